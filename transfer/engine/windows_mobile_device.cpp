/*
 * Drives the Windows Mobile target through the media-player automation seam. UsablePlayer creates
 * a player and rejects one whose version text is made of digits and dots and begins below 11.
 * status() and open() both go through it, and open() keeps the player so that the run's writers
 * share it. Writers made without a player, and every reader, create one per opened file. Writing
 * adds the file's path to each local library's collection and its video playlist, and listing
 * reads the source URLs back from those playlists.
 */
#include "transfer/engine/windows_mobile_device.h"

#include <cstdlib>
#include <memory>

#include "platform/automation.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "transfer/engine/automation_progress.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/visitor.h"

namespace vesk {

namespace {

constexpr const char* kVideoType = "video";
constexpr const char* kSortByTitle = "Title";

// A player's version is digits and dots; the Linux provider answers the
// name of its device instead, which is never held against the version rule.
bool IsPlayerVersion(const std::string& version) {
  // An empty text also counts as a version here; atoi then reads it as 0, so a player that reports
  // no version is rejected. A text such as "Phone" is a device name and is never tested.
  return version.empty() || version.find_first_not_of("0123456789.") == std::string::npos;
}

// The player when it exists and is recent enough, else nullptr; version
// gets its version text, reason why there is none.
std::shared_ptr<platform::MediaPlayer> UsablePlayer(std::string* versionOut = nullptr, std::string* reason = nullptr) {
  std::shared_ptr<platform::MediaPlayer> player = platform::CreateMediaPlayer();
  if (!player) {
    if (reason) *reason = platform::LastAutomationFailure();
    return nullptr;
  }
  std::string version;
  // The result of versionInfo is not checked; when it fails, version stays empty and is rejected
  // by the empty-version rule above.
  player->versionInfo(version);
  platform::Trace("Windows Media Player " + version);
  if (IsPlayerVersion(version) && WindowsMobile_Device::versionBelow11(version)) {
    if (reason) *reason = "Windows Media Player " + version + " is older than version 11";
    return nullptr;
  }
  // versionOut is written only on success, so a failed check leaves the caller's text as it was.
  if (versionOut) *versionOut = version;
  return player;
}

// Calls visit(collection) for the media collection of every local library;
// false when the libraries cannot be counted.
template <typename Visit>
bool ForEachLocalCollection(platform::MediaPlayer& player, Visit visit) {
  std::shared_ptr<platform::MediaLibraryServices> services;
  long count = 0;
  // Libraries that cannot be fetched, are not local, or have no collection are skipped without
  // comment; true therefore means only that the libraries could be counted, even when none of them
  // was visited.
  if (!player.LibraryServices(services) || !services) return false;
  if (!services->getCountByType(platform::MediaLibraryServices::kAllLibraries, count)) return false;
  for (long index = 0; index < count; ++index) {
    std::shared_ptr<platform::MediaLibrary> library;
    long type = 0;
    if (!services->getLibraryByType(platform::MediaLibraryServices::kAllLibraries, index, library) || !library) {
      continue;
    }
    if (!library->type(type) || type != platform::MediaLibrary::kLocalLibrary) continue;
    std::shared_ptr<platform::MediaCollection> collection;
    if (!library->mediaCollection(collection) || !collection) continue;
    visit(*collection);
  }
  return true;
}

std::shared_ptr<platform::MediaPlaylist> VideoPlaylist(platform::MediaCollection& collection) {
  std::shared_ptr<platform::MediaPlaylist> playlist;
  // A collection without query support gives no video playlist, so it counts neither for listing
  // nor for the playlist step of writing.
  if (!collection.HasQueryInterface()) return nullptr;
  if (!collection.getPlaylistByQuery(kVideoType, kSortByTitle, true, playlist)) return nullptr;
  return playlist;
}

}  // namespace

int WindowsMobile_Device::kind() const { return kDeviceMobile; }

int WindowsMobile_Device::status() {
  std::string version;
  // absentReason_ receives the provider's reason only when no usable player exists; it is cleared
  // on success.
  if (!UsablePlayer(&version, &absentReason_)) return kStatusAbsent;
  absentReason_.clear();
  if (!version.empty()) version_ = version;
  return kStatusPresent;
}

bool WindowsMobile_Device::open() {
  // Each call creates a new player and drops the one kept before.
  player_ = UsablePlayer();
  return player_ != nullptr;
}

void WindowsMobile_Device::close() { player_.reset(); }

// player_ is null before open() and after close(); a writer made then creates its own player in
// WindowsMobile_File::open.
std::unique_ptr<Device_File> WindowsMobile_Device::createWriter() {
  return std::make_unique<WindowsMobile_File>(player_);
}

std::unique_ptr<Device_File> WindowsMobile_Device::createReader() { return std::make_unique<WindowsMobile_File>(); }

int WindowsMobile_Device::accept(Visitor& visitor) { return visitor.visitWindowsMobile(*this); }

// atoi reads only the leading digits: "11.0.5721" gives 11, which is not below 11; "9.0" gives 9;
// a text that starts with a non-digit gives 0, which is below 11.
bool WindowsMobile_Device::versionBelow11(const std::string& version) { return std::atoi(version.c_str()) < 11; }

bool WindowsMobile_Device::listExisting(std::vector<std::string>& names) {
  std::shared_ptr<platform::MediaPlayer> player = UsablePlayer();
  if (!player) return false;
  return ForEachLocalCollection(*player, [&](platform::MediaCollection& collection) {
    std::shared_ptr<platform::MediaPlaylist> playlist = VideoPlaylist(collection);
    long count = 0;
    // Collections without a video playlist, or whose item count fails, add nothing.
    if (!playlist || !playlist->count(count)) return;
    for (long i = 0; i < count; ++i) {
      std::shared_ptr<platform::MediaItem> media;
      std::string url;
      // Items that fail are skipped. names is appended to and never cleared, so a caller's earlier
      // entries stay.
      if (!playlist->item(i, media) || !media || !media->sourceURL(url)) continue;
      platform::Trace(url);
      names.push_back(url);
    }
  });
}

// Accepts every type tag, because the libraries choose where the file is kept.
bool WindowsMobile_Device::makeTargetDir(std::string&, const std::string&) { return true; }

std::string WindowsMobile_Device::sameNameKey(const std::string& name) const { return platform::FileNamePart(name); }

bool WindowsMobile_File::open(const std::string& path, uint32_t) {
  // The device's kept player is preferred; only a writer without one pays for creating a player
  // per file.
  std::shared_ptr<platform::MediaPlayer> player = player_ ? player_ : UsablePlayer();
  if (!player) return false;
  // Keeps the provider's progress reporting open for all of the adds below.
  ScopedAutomationProgress progress(path);
  bool added = false;
  ForEachLocalCollection(*player, [&](platform::MediaCollection& collection) {
    std::shared_ptr<platform::MediaItem> media;
    // The file is offered to every local collection; one success is enough for true. A failed
    // playlist append does not undo the add.
    if (!collection.add(path, media) || !media) return;
    added = true;
    if (std::shared_ptr<platform::MediaPlaylist> videos = VideoPlaylist(collection)) videos->appendItem(media);
  });
  return added;
}

// The whole transfer happens in open(), so no bytes ever flow through read or write.
bool WindowsMobile_File::read(std::string&) { return false; }

bool WindowsMobile_File::write(const std::string&) { return false; }

}  // namespace vesk
