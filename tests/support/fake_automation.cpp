/*
 * Fakes for the automation interfaces, driven by a shared script object. Each fake holds the
 * script's shared_ptr, reads its settings and failure flags from it, and appends the names of many
 * calls to script->calls so tests can check their order. The application object leads to its
 * library playlist and to a source with playlists, tracks and tracks' details. The media player
 * leads through its services, libraries and collections down to video lists and items. The scoped
 * classes register a factory for a class id and put back the previous one when destroyed.
 */
#include "tests/support/fake_automation.h"

#include "platform/automation.h"

namespace testsupport {

namespace {

using Script = std::shared_ptr<FakeITunesScript>;

// Holds its own copy of the FakeTrack, so later edits to the script do not reach tracks already
// handed out. IsFileTrack is not logged.
class Track : public platform::ITunesTrack {
 public:
  Track(Script s, FakeTrack t) : s_(std::move(s)), t_(std::move(t)) {}
  bool Name(std::string& name) override {
    s_->calls.push_back("Name");
    name = t_.name;
    return true;
  }
  bool IsFileTrack() override { return t_.fileTrack; }
  bool Location(std::optional<std::string>& path) override {
    s_->calls.push_back("Location");
    // On a scripted failure path is left as it was.
    if (t_.locationFails) return false;
    path = t_.location;
    return true;
  }

 private:
  Script s_;
  FakeTrack t_;
};

class Tracks : public platform::ITunesTrackCollection {
 public:
  Tracks(Script s, std::vector<FakeTrack> t) : s_(std::move(s)), t_(std::move(t)) {}
  bool Count(long& count) override {
    count = static_cast<long>(t_.size());
    return true;
  }
  bool Item(long index, std::shared_ptr<platform::ITunesTrack>& track) override {
    // Indices start at 1: index 1 is t_[0], while 0 and count + 1 fail.
    if (index < 1 || index > static_cast<long>(t_.size()) || t_[index - 1].itemFails) return false;
    track = std::make_shared<Track>(s_, t_[index - 1]);
    return true;
  }

 private:
  Script s_;
  std::vector<FakeTrack> t_;
};

// Copied from the script when Item is called; each Tracks call builds a new collection from that
// copy.
class Playlist : public platform::ITunesPlaylist {
 public:
  Playlist(Script s, FakePlaylist p) : s_(std::move(s)), p_(std::move(p)) {}
  bool Kind(long& kind) override {
    kind = p_.kind;
    return true;
  }
  bool IsUserPlaylist() override { return p_.userPlaylist; }
  bool SpecialKind(long& kind) override {
    kind = p_.specialKind;
    return true;
  }
  bool Tracks(std::shared_ptr<platform::ITunesTrackCollection>& tracks) override {
    tracks = std::make_shared<testsupport::Tracks>(s_, p_.tracks);
    return true;
  }

 private:
  Script s_;
  FakePlaylist p_;
};

// Reads s_->playlists on each call, so tests can change the playlists between calls.
class Playlists : public platform::ITunesPlaylistCollection {
 public:
  explicit Playlists(Script s) : s_(std::move(s)) {}
  bool Count(long& count) override {
    count = static_cast<long>(s_->playlists.size());
    return true;
  }
  bool Item(long index, std::shared_ptr<platform::ITunesPlaylist>& playlist) override {
    if (index < 1 || index > static_cast<long>(s_->playlists.size()) || s_->playlists[index - 1].itemFails) {
      return false;
    }
    playlist = std::make_shared<Playlist>(s_, s_->playlists[index - 1]);
    return true;
  }

 private:
  Script s_;
};

class Source : public platform::ITunesSource {
 public:
  explicit Source(Script s) : s_(std::move(s)) {}
  bool Playlists(std::shared_ptr<platform::ITunesPlaylistCollection>& playlists) override {
    playlists = std::make_shared<testsupport::Playlists>(s_);
    return true;
  }

 private:
  Script s_;
};

class Library : public platform::ITunesLibraryPlaylist {
 public:
  explicit Library(Script s) : s_(std::move(s)) {}
  bool AddFile(const std::string& path, std::shared_ptr<platform::ITunesOperationStatus>& status) override {
    // Logged before the failure check, so failed attempts show up in calls as well.
    s_->calls.push_back("AddFile " + path);
    if (s_->addFileFails) return false;
    status = std::make_shared<platform::ITunesOperationStatus>();
    return true;
  }
  bool Save() override {
    s_->calls.push_back("Save");
    return !s_->saveFails;
  }

 private:
  Script s_;
};

class Application : public platform::ITunesApplication {
 public:
  // objects counts the Application instances alive, so tests can check that every one was
  // released.
  explicit Application(Script s) : s_(std::move(s)) { ++s_->objects; }
  ~Application() override { --s_->objects; }
  bool Version(std::string& version) override {
    s_->calls.push_back("Version");
    if (s_->versionFails) return false;
    version = s_->version;
    return true;
  }
  bool LibraryPlaylist(std::shared_ptr<platform::ITunesLibraryPlaylist>& playlist) override {
    s_->calls.push_back("LibraryPlaylist");
    if (s_->libraryPlaylistFails) return false;
    playlist = std::make_shared<Library>(s_);
    return true;
  }
  bool LibrarySource(std::shared_ptr<platform::ITunesSource>& source) override {
    s_->calls.push_back("LibrarySource");
    if (s_->librarySourceFails) return false;
    source = std::make_shared<Source>(s_);
    return true;
  }
  bool Quit() override {
    s_->calls.push_back("Quit");
    return true;
  }

 private:
  Script s_;
};

// ---- media player ----

using PlayerScript = std::shared_ptr<FakeMediaPlayerScript>;

class Media : public platform::MediaItem {
 public:
  explicit Media(std::string url) : url_(std::move(url)) {}
  bool sourceURL(std::string& url) override {
    // The URL "!" makes sourceURL fail, which makes appendItem reject the item.
    if (url_ == "!") return false;
    url = url_;
    return true;
  }

 private:
  std::string url_;
};

class VideoList : public platform::MediaPlaylist {
 public:
  VideoList(PlayerScript s, size_t lib) : s_(std::move(s)), lib_(lib) {}
  std::vector<std::string>& videos() { return s_->libraries[lib_].videos; }
  bool count(long& count) override {
    count = static_cast<long>(videos().size());
    return true;
  }
  bool item(long index, std::shared_ptr<platform::MediaItem>& media) override {
    // Unlike the track and playlist collections, indices start at 0 here.
    if (index < 0 || index >= static_cast<long>(videos().size())) return false;
    media = std::make_shared<Media>(videos()[index]);
    return true;
  }
  // Needs an item with a readable URL. The call is only logged; videos is not changed, so count
  // stays the same.
  bool appendItem(const std::shared_ptr<platform::MediaItem>& media) override {
    std::string url;
    if (!media || !media->sourceURL(url)) return false;
    s_->calls.push_back("appendItem " + std::to_string(lib_) + " " + url);
    return true;
  }

 private:
  PlayerScript s_;
  size_t lib_;
};

class Collection : public platform::MediaCollection {
 public:
  Collection(PlayerScript s, size_t lib) : s_(std::move(s)), lib_(lib) {}
  bool add(const std::string& url, std::shared_ptr<platform::MediaItem>& media) override {
    s_->calls.push_back("add " + std::to_string(lib_) + " " + url);
    if (s_->libraries[lib_].addFails) return false;
    media = std::make_shared<Media>(url);
    return true;
  }
  bool HasQueryInterface() override { return s_->libraries[lib_].queryInterface; }
  // Logs the arguments. For library 1, "Video", "Title", ascending, the entry is
  // "getPlaylistByQuery 1 Video Title ascending".
  bool getPlaylistByQuery(const std::string& mediaType, const std::string& sortAttribute, bool sortAscending,
                          std::shared_ptr<platform::MediaPlaylist>& playlist) override {
    s_->calls.push_back("getPlaylistByQuery " + std::to_string(lib_) + " " + mediaType + " " + sortAttribute +
                        (sortAscending ? " ascending" : " descending"));
    playlist = std::make_shared<VideoList>(s_, lib_);
    return true;
  }

 private:
  PlayerScript s_;
  size_t lib_;
};

class LibraryItem : public platform::MediaLibrary {
 public:
  LibraryItem(PlayerScript s, size_t lib) : s_(std::move(s)), lib_(lib) {}
  bool type(long& type) override {
    type = s_->libraries[lib_].type;
    return true;
  }
  bool mediaCollection(std::shared_ptr<platform::MediaCollection>& collection) override {
    if (s_->libraries[lib_].collectionFails) return false;
    collection = std::make_shared<Collection>(s_, lib_);
    return true;
  }

 private:
  PlayerScript s_;
  size_t lib_;
};

class Services : public platform::MediaLibraryServices {
 public:
  explicit Services(PlayerScript s) : s_(std::move(s)) {}
  bool getCountByType(long type, long& count) override {
    s_->calls.push_back("getCountByType " + std::to_string(type));
    if (s_->countFails) return false;
    // Returns the number of scripted libraries whatever the type; the type is only logged.
    count = static_cast<long>(s_->libraries.size());
    return true;
  }
  // The type is ignored. The index starts at 0 and picks libraries[index].
  bool getLibraryByType(long, long index, std::shared_ptr<platform::MediaLibrary>& library) override {
    if (index < 0 || index >= static_cast<long>(s_->libraries.size()) || s_->libraries[index].libraryFails) {
      return false;
    }
    library = std::make_shared<LibraryItem>(s_, static_cast<size_t>(index));
    return true;
  }

 private:
  PlayerScript s_;
};

class Player : public platform::MediaPlayer {
 public:
  explicit Player(PlayerScript s) : s_(std::move(s)) {}
  // versionInfo never fails.
  bool versionInfo(std::string& version) override {
    s_->calls.push_back("versionInfo");
    version = s_->version;
    return true;
  }
  bool LibraryServices(std::shared_ptr<platform::MediaLibraryServices>& services) override {
    if (s_->servicesFail) return false;
    services = std::make_shared<Services>(s_);
    return true;
  }

 private:
  PlayerScript s_;
};

}  // namespace

// previous_'s initializer reads classId_ after the move, which needs classId_ to be initialized
// before previous_.
ScopedAutomationClass::ScopedAutomationClass(std::string classId, platform::AutomationFactory factory)
    : classId_(std::move(classId)), previous_(platform::RegisterAutomationClass(classId_, std::move(factory))) {}

// Registers the saved factory again, which removes the fake.
ScopedAutomationClass::~ScopedAutomationClass() { platform::RegisterAutomationClass(classId_, previous_); }

// The factory keeps its own shared_ptr, so the script lives as long as the registration or any
// fake built from it.
ScopedFakeITunes::ScopedFakeITunes(std::shared_ptr<FakeITunesScript> script)
    : scope_(platform::kITunesApplicationClass, [script]() -> std::shared_ptr<platform::AutomationObject> {
        script->calls.push_back("create");
        ++script->creates;
        if (!script->installed) {
          // A failure reason is set only when one is scripted; either way creation yields nullptr.
          if (script->failure != platform::AutomationFailure::kNone) {
            platform::SetAutomationFailure(script->failure, "scripted failure");
          }
          return nullptr;
        }
        return std::make_shared<Application>(script);
      }) {}

ScopedFakeMediaPlayer::ScopedFakeMediaPlayer(std::shared_ptr<FakeMediaPlayerScript> script)
    : scope_(platform::kMediaPlayerClass, [script]() -> std::shared_ptr<platform::AutomationObject> {
        // Unlike the factory above, this one neither counts creations nor sets a failure reason.
        script->calls.push_back("create");
        if (!script->installed) return nullptr;
        return std::make_shared<Player>(script);
      }) {}

}  // namespace testsupport
