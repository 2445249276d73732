// Fake iTunes and Windows Media Player providers for the automation seams:
// they answer from a script and record every call in it. Registered in the
// class table for the lifetime of a ScopedFake*, which then puts back the
// provider that was there (on Linux the iPod and MTP providers).
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation.h"

namespace testsupport {

// Puts factory (empty: none) in the place of a class for its lifetime.
class ScopedAutomationClass {
 public:
  ScopedAutomationClass(std::string classId, platform::AutomationFactory factory);
  ~ScopedAutomationClass();
  ScopedAutomationClass(const ScopedAutomationClass&) = delete;
  ScopedAutomationClass& operator=(const ScopedAutomationClass&) = delete;

 private:
  std::string classId_;
  platform::AutomationFactory previous_;
};

struct FakeTrack {
  std::string name;
  std::optional<std::string> location;  // no value: a track without a file location
  bool fileTrack = true;                // answers the file track interface
  bool locationFails = false;
  bool itemFails = false;  // Item(j) fails for this track
};

struct FakePlaylist {
  long kind = 2;  // 2 user playlist
  bool userPlaylist = true;
  long specialKind = 7;  // 7 movies
  bool itemFails = false;
  std::vector<FakeTrack> tracks;
};

struct FakeITunesScript {
  bool installed = true;  // the factory makes an object
  // What a factory that makes nothing says (as the iPod provider does).
  platform::AutomationFailure failure = platform::AutomationFailure::kNone;
  std::string version = "12.9.0.164";
  bool versionFails = false;
  bool libraryPlaylistFails = false;
  bool librarySourceFails = false;
  bool addFileFails = false;
  bool saveFails = false;
  std::vector<FakePlaylist> playlists;
  std::vector<std::string> calls;  // "create", "Version", "AddFile <path>", "Save", "Quit", ...
  int objects = 0;                 // application objects alive
  // Factory calls, readable while a page's worker thread makes them.
  std::atomic<int> creates{0};
};

class ScopedFakeITunes {
 public:
  explicit ScopedFakeITunes(std::shared_ptr<FakeITunesScript> script);
  ScopedFakeITunes(const ScopedFakeITunes&) = delete;
  ScopedFakeITunes& operator=(const ScopedFakeITunes&) = delete;

 private:
  ScopedAutomationClass scope_;
};

struct FakeMediaLibrary {
  long type = 2;              // 2 local
  bool libraryFails = false;  // getLibraryByType fails for this index
  bool collectionFails = false;
  bool addFails = false;
  bool queryInterface = true;
  std::vector<std::string> videos;  // sourceURLs of the "video" playlist; "!" = an item that fails
};

struct FakeMediaPlayerScript {
  bool installed = true;
  std::string version = "12.0.7600.16385";
  bool servicesFail = false;
  bool countFails = false;
  std::vector<FakeMediaLibrary> libraries;
  std::vector<std::string> calls;  // "create", "add <lib> <url>", "appendItem <lib> <url>", ...
};

class ScopedFakeMediaPlayer {
 public:
  explicit ScopedFakeMediaPlayer(std::shared_ptr<FakeMediaPlayerScript> script);
  ScopedFakeMediaPlayer(const ScopedFakeMediaPlayer&) = delete;
  ScopedFakeMediaPlayer& operator=(const ScopedFakeMediaPlayer&) = delete;

 private:
  ScopedAutomationClass scope_;
};

}  // namespace testsupport
