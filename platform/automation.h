// Seams for the outside media programs reached through automation on
// Windows: iTunes and Windows Media Player. Each interface below offers
// exactly the operations the transfer targets call, with the results they
// rely on; every operation returns false when the call fails.
//
// Objects are made through a process-wide table that maps a class identity
// to a factory. On Linux the table starts with two providers that do those
// programs' job for the targets: the iTunes class is a mounted iPod's own
// database (libgpod), the player class the first MTP device (libmtp); both
// libraries are loaded when first needed. With no iPod mounted or no MTP
// device found, creation fails and the targets behave as when the program is
// not installed. Tests register their own factories in their place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Class identities of the two programs' application objects.
constexpr const char* kITunesApplicationClass = "{DC0C2640-1415-4644-875C-6F4D769839BA}";
constexpr const char* kMediaPlayerClass = "{6BF52A52-394A-11D3-B153-00C04F79FAA6}";

// Base of every object a factory makes.
class AutomationObject {
 public:
  virtual ~AutomationObject() = default;
};

// ---- iTunes ----

// A track of a playlist (the object and, when it answers, the file track).
class ITunesTrack {
 public:
  virtual ~ITunesTrack() = default;
  virtual bool Name(std::string& name) = 0;
  // Whether the track answers the file track interface.
  virtual bool IsFileTrack() = 0;
  // The file path of a file track; success with no value when it has none.
  virtual bool Location(std::optional<std::string>& path) = 0;
};

class ITunesTrackCollection {
 public:
  virtual ~ITunesTrackCollection() = default;
  virtual bool Count(long& count) = 0;
  virtual bool Item(long index, std::shared_ptr<ITunesTrack>& track) = 0;  // index from 1
};

class ITunesPlaylist {
 public:
  static constexpr long kUserPlaylistKind = 2;
  static constexpr long kMoviesSpecialKind = 7;
  virtual ~ITunesPlaylist() = default;
  virtual bool Kind(long& kind) = 0;
  // Whether the playlist answers the user playlist interface.
  virtual bool IsUserPlaylist() = 0;
  virtual bool SpecialKind(long& kind) = 0;
  virtual bool Tracks(std::shared_ptr<ITunesTrackCollection>& tracks) = 0;
};

class ITunesPlaylistCollection {
 public:
  virtual ~ITunesPlaylistCollection() = default;
  virtual bool Count(long& count) = 0;
  virtual bool Item(long index, std::shared_ptr<ITunesPlaylist>& playlist) = 0;  // index from 1
};

class ITunesSource {
 public:
  virtual ~ITunesSource() = default;
  virtual bool Playlists(std::shared_ptr<ITunesPlaylistCollection>& playlists) = 0;
};

// What AddFile hands back when iTunes accepted the file.
class ITunesOperationStatus {
 public:
  virtual ~ITunesOperationStatus() = default;
};

class ITunesLibraryPlaylist {
 public:
  virtual ~ITunesLibraryPlaylist() = default;
  virtual bool AddFile(const std::string& path, std::shared_ptr<ITunesOperationStatus>& status) = 0;
  // Makes every file added so far lasting. iTunes keeps its library itself
  // (nothing to do); the iPod provider writes the iPod's database. False
  // when that failed: the files added since the last save are then gone
  // again, and the earlier database stays as it was.
  virtual bool Save() { return true; }
};

class ITunesApplication : public AutomationObject {
 public:
  // iTunes' version; the iPod provider answers the iPod's name and model.
  virtual bool Version(std::string& version) = 0;
  virtual bool LibraryPlaylist(std::shared_ptr<ITunesLibraryPlaylist>& playlist) = 0;
  virtual bool LibrarySource(std::shared_ptr<ITunesSource>& source) = 0;
  // iTunes quits; the iPod provider removes the iPod safely (EjectDrive).
  virtual bool Quit() = 0;
};

// ---- Windows Media Player ----

class MediaItem {
 public:
  virtual ~MediaItem() = default;
  virtual bool sourceURL(std::string& url) = 0;
};

class MediaPlaylist {
 public:
  virtual ~MediaPlaylist() = default;
  virtual bool count(long& count) = 0;
  virtual bool item(long index, std::shared_ptr<MediaItem>& media) = 0;  // index from 0
  virtual bool appendItem(const std::shared_ptr<MediaItem>& media) = 0;
};

class MediaCollection {
 public:
  virtual ~MediaCollection() = default;
  virtual bool add(const std::string& url, std::shared_ptr<MediaItem>& media) = 0;
  // Whether the collection answers the second media collection interface,
  // which offers getPlaylistByQuery.
  virtual bool HasQueryInterface() = 0;
  // The items of mediaType, sorted; the query itself is always empty here.
  virtual bool getPlaylistByQuery(const std::string& mediaType, const std::string& sortAttribute, bool sortAscending,
                                  std::shared_ptr<MediaPlaylist>& playlist) = 0;
};

class MediaLibrary {
 public:
  static constexpr long kLocalLibrary = 2;
  virtual ~MediaLibrary() = default;
  virtual bool type(long& type) = 0;
  virtual bool mediaCollection(std::shared_ptr<MediaCollection>& collection) = 0;
};

class MediaLibraryServices {
 public:
  static constexpr long kAllLibraries = 1;
  virtual ~MediaLibraryServices() = default;
  virtual bool getCountByType(long type, long& count) = 0;
  virtual bool getLibraryByType(long type, long index, std::shared_ptr<MediaLibrary>& library) = 0;  // from 0
};

class MediaPlayer : public AutomationObject {
 public:
  // The player's version ("12.0.7600.16385"); the MTP provider answers the
  // device's friendly name or model, which never starts with a digit.
  virtual bool versionInfo(std::string& version) = 0;
  virtual bool LibraryServices(std::shared_ptr<MediaLibraryServices>& services) = 0;
};

// ---- the class table ----

using AutomationFactory = std::function<std::shared_ptr<AutomationObject>()>;

// Registers the factory of a class identity (compared without regard to
// case), replacing an earlier one; an empty factory removes the entry.
// Returns the factory it replaced (empty when there was none), so that a
// caller can put it back.
AutomationFactory RegisterAutomationClass(const std::string& classId, AutomationFactory factory);

// A new object of the class; nullptr when no factory is registered or the
// factory made nothing.
std::shared_ptr<AutomationObject> CreateAutomationObject(const std::string& classId);

// Why the last creation on this thread made nothing: the kind, and the
// reason in English ("no iPod is mounted", "... cannot be read: ...");
// kNone and empty when it made an object or the factory gave no reason.
enum class AutomationFailure {
  kNone,
  kNoDevice,          // no iPod mounted, no MTP device found or opened
  kUnreadableDevice,  // the device is there but its contents cannot be read
  kMissingLibrary,    // the provider's library is not installed
};
AutomationFailure LastAutomationFailureKind();
std::string LastAutomationFailure();
// Called by a factory that makes nothing, to say why.
void SetAutomationFailure(AutomationFailure kind, const std::string& reason);

// Progress of the file a provider is handing to the device (bytes sent of
// total); set by the caller around AddFile or add, on this thread only.
using AutomationProgress = std::function<void(uint64_t sent, uint64_t total)>;
void SetAutomationProgress(AutomationProgress progress);
void ReportAutomationProgress(uint64_t sent, uint64_t total);

// The application objects of the two programs, or nullptr.
std::shared_ptr<ITunesApplication> CreateITunesApplication();
std::shared_ptr<MediaPlayer> CreateMediaPlayer();

}  // namespace platform
