/*
 * Works through the iTunes automation seam. status() and open() each create an application object,
 * and open() keeps it together with its library playlist. Readers and writers are Ipod_Files that
 * share that library pointer, so they cannot be made before open(). An Ipod_File adds its file to
 * the library on open, holds it on commit, and settle() saves the library once for all held files,
 * recording the save's result once per file. listExisting uses an application object of its own
 * and collects the tracks of the movies playlist.
 */
#include "transfer/engine/ipod_device.h"

#include "platform/files.h"
#include "platform/trace.h"
#include "transfer/engine/automation_progress.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/visitor.h"

namespace vesk {

namespace {

// The tracks of one movies playlist: a location, or the name of a track
// that has none; tracks whose calls fail are passed over.
void AppendMovieTracks(platform::ITunesPlaylist& playlist, std::vector<std::string>& names) {
  std::shared_ptr<platform::ITunesTrackCollection> tracks;
  long count = 0;
  if (!playlist.Tracks(tracks) || !tracks || !tracks->Count(count)) return;
  // The collections are numbered from 1, so j runs from 1 to count inclusive.
  for (long j = 1; j <= count; ++j) {
    std::shared_ptr<platform::ITunesTrack> track;
    if (!tracks->Item(j, track) || !track || !track->IsFileTrack()) continue;
    std::optional<std::string> location;
    // A failed Location call skips the track. A call that succeeds with an empty location falls
    // back to the track's name.
    if (!track->Location(location)) continue;
    if (location) {
      names.push_back(*location);
    } else {
      std::string name;
      if (track->Name(name)) names.push_back(name);
    }
  }
}

bool IsMoviesPlaylist(platform::ITunesPlaylist& playlist) {
  long kind = 0;
  long special = 0;
  // The conditions short-circuit, so SpecialKind is asked only of playlists that already passed
  // the kind and user-playlist checks.
  return playlist.Kind(kind) && kind == platform::ITunesPlaylist::kUserPlaylistKind && playlist.IsUserPlaylist() &&
         playlist.SpecialKind(special) && special == platform::ITunesPlaylist::kMoviesSpecialKind;
}

}  // namespace

int Ipod_Device::kind() const { return kDeviceIpod; }

int Ipod_Device::status() {
  std::shared_ptr<platform::ITunesApplication> application = platform::CreateITunesApplication();
  if (!application) {
    // Both are kept for absentReason() and absentKind(); version_ keeps whatever an earlier
    // status() stored.
    absentReason_ = platform::LastAutomationFailure();
    absentKind_ = platform::LastAutomationFailureKind();
    return kStatusAbsent;
  }
  absentReason_.clear();
  absentKind_ = platform::AutomationFailure::kNone;
  std::string version;
  // Only non-empty version text replaces the kept one; a failed Version call leaves the earlier
  // text.
  if (application->Version(version) && !version.empty()) version_ = version;
  return kStatusPresent;
}

bool Ipod_Device::open() {
  // Each open() creates a new application object and replaces any kept from an earlier open.
  application_ = platform::CreateITunesApplication();
  if (!application_) {
    platform::Trace("there is no itunes software in system");
    return false;
  }
  if (!application_->LibraryPlaylist(library_) || !library_) {
    platform::Trace("get itunes library err");
    library_.reset();
    application_.reset();  // a failed open keeps nothing alive
    return false;
  }
  return true;
}

void Ipod_Device::close() {
  library_.reset();
  application_.reset();
}

std::unique_ptr<Device_File> Ipod_Device::createWriter() {
  if (!application_ || !library_) {
    platform::Trace("can`t create itunes file to trans");
    return nullptr;
  }
  // Writers made here hold their own shared reference to the library, so a later close() does not
  // pull it away from them.
  return std::make_unique<Ipod_File>(library_);
}

std::unique_ptr<Device_File> Ipod_Device::createReader() {
  if (!application_ || !library_) {
    platform::Trace("can`t create itunes file for trans");
    return nullptr;
  }
  return std::make_unique<Ipod_File>(library_);
}

int Ipod_Device::accept(Visitor& visitor) { return visitor.visitIpod(*this); }

bool Ipod_Device::listExisting(std::vector<std::string>& names) {
  // This uses its own application object, independent of open(), so it also works before open().
  std::shared_ptr<platform::ITunesApplication> application = platform::CreateITunesApplication();
  if (!application) return false;
  std::shared_ptr<platform::ITunesSource> source;
  std::shared_ptr<platform::ITunesPlaylistCollection> playlists;
  long count = 0;
  if (!application->LibrarySource(source) || !source) return false;
  // A failure while reaching the playlist collection fails the whole listing; a failing Item call
  // below skips only that playlist.
  if (!source->Playlists(playlists) || !playlists || !playlists->Count(count)) return false;
  for (long i = 1; i <= count; ++i) {
    std::shared_ptr<platform::ITunesPlaylist> playlist;
    if (!playlists->Item(i, playlist) || !playlist) continue;
    if (IsMoviesPlaylist(*playlist)) AppendMovieTracks(*playlist, names);
  }
  return true;
}

bool Ipod_Device::makeTargetDir(std::string&, const std::string&) { return true; }

// For example "Movies/clip.m4v" gives "clip.m4v".
std::string Ipod_Device::sameNameKey(const std::string& name) const { return platform::FileNamePart(name); }

bool Ipod_Device::quitITunes() {
  std::shared_ptr<platform::ITunesApplication> application = platform::CreateITunesApplication();
  return application && application->Quit();
}

bool Ipod_File::open(const std::string& path, uint32_t) {
  // Cleared first, so after a failed open a commit cannot succeed on the strength of an earlier
  // add.
  added_ = false;
  std::shared_ptr<platform::ITunesOperationStatus> status;
  // The progress scope covers only the AddFile call.
  ScopedAutomationProgress progress(path);
  if (library_ && library_->AddFile(path, status) && status) {
    added_ = true;
    return true;
  }
  platform::Trace("add file to itunes library err");
  return false;
}

bool Ipod_File::commit() {
  if (!added_) return false;
  added_ = false;
  // The clock starts with the first held file. Example: commits at 0 s, 1 s and 2.5 s give held_ 3
  // with firstHeld_ at 0 s, so settleDue() is true from 3 s on.
  if (held_++ == 0) firstHeld_ = std::chrono::steady_clock::now();
  return true;
}

bool Ipod_File::settleDue() const {
  return held_ > 0 && std::chrono::steady_clock::now() - firstHeld_ >= std::chrono::seconds(3);
}

void Ipod_File::settle(std::vector<bool>& outcomes) {
  if (held_ == 0) return;
  // One save covers every held file; without a library the save counts as failed.
  const bool saved = library_ && library_->Save();
  if (!saved) platform::Trace("save itunes library err");
  // One outcome per held file, all the same. Example: three held files and a failed save append
  // three false. Resetting held_ lets the next commit restart the clock.
  outcomes.insert(outcomes.end(), held_, saved);
  held_ = 0;
}

// Ipod_File moves no bytes, so read and write both return false.
bool Ipod_File::read(std::string&) { return false; }

bool Ipod_File::write(const std::string&) { return false; }

}  // namespace vesk
