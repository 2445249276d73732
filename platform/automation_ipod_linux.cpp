// The iTunes seam on Linux: the database of a mounted iPod, through libgpod
// (loaded at run time). The "application" is the iPod's iTunesDB; adding a
// file copies it into the iPod's music folders and adds a movie track to the
// master playlist and the Movies playlist; the library's tracks are the
// database's.
//
// Safety: a video is copied to a hidden temporary beside its place and
// renamed once it is flushed; the database is written to a temporary in
// iPod_Control/iTunes/, flushed, parsed again and only then renamed over
// iTunesDB. A replaced track's file is removed only after the database that
// no longer names it is in place.
#include <fcntl.h>
#include <gpod/itdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/automation_internal.h"
#include "platform/drives.h"
#include "platform/dynlib.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace platform {

namespace {

// Relative to a drive root that ends in '/', so root + kDatabase is a full path.
constexpr const char* kDatabase = "iPod_Control/iTunes/iTunesDB";
constexpr const char* kMoviesPlaylist = "Movies";
// 1 MiB copy buffer; progress is reported after each chunk.
constexpr size_t kCopyChunk = 1 << 20;

// The libgpod functions used, and the glib ones that free what it returns.
struct Gpod {
  decltype(&itdb_parse) parse = nullptr;
  decltype(&itdb_parse_file) parseFile = nullptr;
  decltype(&itdb_write_file) writeFile = nullptr;
  decltype(&itdb_free) free = nullptr;
  decltype(&itdb_track_new) trackNew = nullptr;
  decltype(&itdb_track_add) trackAdd = nullptr;
  decltype(&itdb_track_remove) trackRemove = nullptr;
  decltype(&itdb_playlist_new) playlistNew = nullptr;
  decltype(&itdb_playlist_add) playlistAdd = nullptr;
  decltype(&itdb_playlist_add_track) playlistAddTrack = nullptr;
  decltype(&itdb_playlist_remove_track) playlistRemoveTrack = nullptr;
  decltype(&itdb_playlist_mpl) mpl = nullptr;
  decltype(&itdb_playlist_is_mpl) isMpl = nullptr;
  decltype(&itdb_musicdirs_number) musicDirs = nullptr;
  decltype(&itdb_filename_on_ipod) filenameOnIpod = nullptr;
  decltype(&itdb_device_get_ipod_info) ipodInfo = nullptr;
  decltype(&itdb_info_get_ipod_model_name_string) modelName = nullptr;
  decltype(&itdb_info_get_ipod_generation_string) generationName = nullptr;
  decltype(&g_free) gFree = nullptr;
  decltype(&g_strdup) gStrdup = nullptr;
  decltype(&g_error_free) gErrorFree = nullptr;
  bool loaded = false;
};

// Resolves once per process under call_once, so concurrent first callers wait for it. A failed
// load is not retried, and later calls return the same struct with loaded still false.
const Gpod& LoadGpod() {
  static Gpod gpod;
  static std::once_flag once;
  std::call_once(once, [] {
    // If the library cannot be opened, every pointer stays null and loaded stays false.
    LibraryHandle library = LoadLibraryFile("libgpod.so.4");
    if (!library) return;
    // glib's functions are found through libgpod's own dependencies.
    bool ok = ResolveProc(library, "itdb_parse", gpod.parse) &&
              ResolveProc(library, "itdb_parse_file", gpod.parseFile) &&
              ResolveProc(library, "itdb_write_file", gpod.writeFile) && ResolveProc(library, "itdb_free", gpod.free) &&
              ResolveProc(library, "itdb_track_new", gpod.trackNew) &&
              ResolveProc(library, "itdb_track_add", gpod.trackAdd) &&
              ResolveProc(library, "itdb_track_remove", gpod.trackRemove) &&
              ResolveProc(library, "itdb_playlist_new", gpod.playlistNew) &&
              ResolveProc(library, "itdb_playlist_add", gpod.playlistAdd) &&
              ResolveProc(library, "itdb_playlist_add_track", gpod.playlistAddTrack) &&
              ResolveProc(library, "itdb_playlist_remove_track", gpod.playlistRemoveTrack) &&
              ResolveProc(library, "itdb_playlist_mpl", gpod.mpl) &&
              ResolveProc(library, "itdb_playlist_is_mpl", gpod.isMpl) &&
              ResolveProc(library, "itdb_musicdirs_number", gpod.musicDirs) &&
              ResolveProc(library, "itdb_filename_on_ipod", gpod.filenameOnIpod) &&
              ResolveProc(library, "itdb_device_get_ipod_info", gpod.ipodInfo) &&
              ResolveProc(library, "itdb_info_get_ipod_model_name_string", gpod.modelName) &&
              ResolveProc(library, "itdb_info_get_ipod_generation_string", gpod.generationName) &&
              ResolveProc(library, "g_free", gpod.gFree) && ResolveProc(library, "g_strdup", gpod.gStrdup) &&
              ResolveProc(library, "g_error_free", gpod.gErrorFree);
    // The && chain stops at the first missing symbol, so loaded is true only when every pointer is
    // set.
    gpod.loaded = ok;  // the library stays loaded for the process
  });
  return gpod;
}

// Copies the message out and frees the GError, so the caller owns nothing afterwards. A null error
// or null message gives "unknown error".
std::string TakeError(const Gpod& gpod, GError* error) {
  if (!error) return "unknown error";
  std::string text = error->message ? error->message : "unknown error";
  gpod.gErrorFree(error);
  return text;
}

// Also used on folders after a rename, so that the new directory entry reaches the disk.
bool FlushPath(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A name the iPod's FAT file system takes: characters it refuses (and ":",
// the separator of the database's paths) become "_".
std::string FatName(const std::string& name) {
  // For example, "a:b?.m4v" becomes "a_b_.m4v". Bytes of 0x80 and above are left as they are.
  std::string out = name;
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || std::strchr(":\"*?<>|\\", c)) c = '_';
  }
  return out;
}

// Length of a GList; used to compare track counts after a write.
size_t CountOf(const GList* list) {
  size_t count = 0;
  for (; list; list = list->next) ++count;
  return count;
}

// ASCII case-insensitive comparison, because on FAT, names that differ only in case collide.
bool SameIgnoringCase(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// The playing time of an MP4 or QuickTime file from its movie header, in
// milliseconds; 0 when the file has none that can be read.
uint32_t Mp4DurationMs(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return 0;
  // Succeeds only when every requested byte was read. pread leaves the descriptor's file offset
  // unchanged.
  auto readAt = [fd](uint64_t offset, unsigned char* out, size_t size) {
    return ::pread(fd, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
  };
  // Big-endian unsigned value of 1 to 8 bytes.
  auto be = [](const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
  };
  // Walks the boxes between begin and end; returns the offset of the body
  // of the first box of that type, or 0.
  auto find = [&](uint64_t begin, uint64_t end, const char* type, uint64_t& bodyEnd) -> uint64_t {
    uint64_t at = begin;
    // The guard caps the walk at 4096 boxes, so a file made of tiny boxes cannot keep it going.
    for (int guard = 0; guard < 4096 && at + 8 <= end; ++guard) {
      unsigned char head[16];
      if (!readAt(at, head, 8)) return 0;
      uint64_t size = be(head, 4);
      uint64_t header = 8;
      // Size 1 means a 64-bit size follows the type, making the header 16 bytes.
      if (size == 1) {
        if (!readAt(at + 8, head + 8, 8)) return 0;
        size = be(head + 8, 8);
        header = 16;
      } else if (size == 0) {
        // Size 0 means the box runs to the end of its parent.
        size = end - at;
      }
      // Rejecting size < header guarantees at least 8 bytes of progress, so the walk always
      // advances. A box reaching past its parent ends the search with 0.
      if (size < header || at + size > end) return 0;
      if (std::memcmp(head + 4, type, 4) == 0) {
        bodyEnd = at + size;
        return at + header;
      }
      at += size;
    }
    return 0;
  };
  uint64_t moovEnd = 0;
  // moov is searched at the top level; mvhd is searched only inside moov's body.
  uint64_t moov = find(0, static_cast<uint64_t>(st.st_size), "moov", moovEnd);
  if (!moov) return 0;
  uint64_t mvhdEnd = 0;
  uint64_t mvhd = find(moov, moovEnd, "mvhd", mvhdEnd);
  if (!mvhd) return 0;
  unsigned char body[32];
  // Version 0 needs 20 bytes: 4 for version and flags, then creation, modification, timescale and
  // duration at 4 bytes each.
  if (mvhdEnd - mvhd < 20 || !readAt(mvhd, body, std::min<uint64_t>(sizeof body, mvhdEnd - mvhd))) return 0;
  uint64_t timescale = 0;
  uint64_t duration = 0;
  // Version 1 has 8-byte creation and modification times. That puts timescale at 20 and a 64-bit
  // duration at 24, 32 bytes in all.
  if (body[0] == 1) {
    if (mvhdEnd - mvhd < 32) return 0;
    timescale = be(body + 20, 4);
    duration = be(body + 24, 8);
  } else {
    timescale = be(body + 12, 4);
    duration = be(body + 16, 4);
  }
  if (timescale == 0) return 0;
  // Splits the division so that duration * 1000 cannot overflow. Duration 90061 at timescale 600
  // gives 150 * 1000 + 61 * 1000 / 600 = 150101 ms.
  const uint64_t ms = duration / timescale * 1000 + duration % timescale * 1000 / timescale;
  return ms > 0xffffffffu ? 0xffffffffu : static_cast<uint32_t>(ms);
}

// Copies source into folder as name through a hidden temporary; the file is
// flushed before it takes its name. Nothing is left behind on failure.
bool CopyToIpod(int in, uint64_t size, const std::string& folder, const std::string& name, std::string& reason) {
  // The leading '.' hides the temporary. It sits in the target folder (which ends in '/'), so the
  // rename stays on one file system.
  std::string temp = folder + "." + name + ".part-XXXXXX";
  std::vector<char> pattern(temp.begin(), temp.end());
  pattern.push_back('\0');
  // mkostemp fills in the XXXXXX in place, hence the writable copy and the read-back into temp.
  int out = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (out < 0) {
    reason = "cannot create a file in " + folder + ": " + std::strerror(errno);
    return false;
  }
  temp = pattern.data();
  std::vector<char> buffer(kCopyChunk);
  uint64_t sent = 0;
  bool ok = true;
  ReportAutomationProgress(0, size);
  for (;;) {
    // Reads at the running offset, independent of the descriptor position.
    ssize_t got = ::pread(in, buffer.data(), buffer.size(), static_cast<off_t>(sent));
    // Interrupted reads and writes are retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = std::string("cannot read the file: ") + std::strerror(errno);
      ok = false;
      break;
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      // A write that returns 0 is reported as a full disk (ENOSPC), so the loop cannot spin.
      if (put <= 0) {
        reason = std::string("cannot write to the iPod: ") + std::strerror(put < 0 ? errno : ENOSPC);
        ok = false;
        break;
      }
      done += put;
    }
    if (!ok) break;
    sent += static_cast<uint64_t>(got);
    ReportAutomationProgress(sent, size);
  }
  // Flushed before the rename, so the final name never shows a partly written file.
  if (ok && ::fsync(out) != 0) {
    reason = std::string("cannot flush the file on the iPod: ") + std::strerror(errno);
    ok = false;
  }
  // A close error counts only when nothing failed before, which keeps the first reason.
  if (::close(out) != 0 && ok) {
    reason = std::string("cannot close the file on the iPod: ") + std::strerror(errno);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), (folder + name).c_str()) != 0) {
    reason = std::string("cannot name the file on the iPod: ") + std::strerror(errno);
    ok = false;
  }
  // On any failure the temporary goes and the final name is never created.
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The result is ignored: the file is already in place under its name.
  FlushPath(folder);
  return true;
}

// One parsed database of a mounted iPod and what was done to it since it
// was last written.
class IpodDatabase {
 public:
  // Takes ownership of db, which the destructor frees; root ends in '/'.
  IpodDatabase(const Gpod& gpod, std::string root, Itdb_iTunesDB* db) : gpod_(gpod), root_(std::move(root)), db_(db) {}
  ~IpodDatabase() {
    // Files of tracks that never reached a written database are not kept.
    for (const std::string& path : added_) ::unlink(path.c_str());
    gpod_.free(db_);
  }
  // Not copyable, because a copy would free db twice; it is shared through Database instead.
  IpodDatabase(const IpodDatabase&) = delete;
  IpodDatabase& operator=(const IpodDatabase&) = delete;

  const std::string& root() const { return root_; }

  // For example, master playlist "Pod", generation "X" and capacity 30 give "Pod, iPod X 30 GB"
  // (%g prints 30.0 as "30").
  std::string versionText() const {
    std::string name;
    if (Itdb_Playlist* mpl = gpod_.mpl(db_)) name = mpl->name ? mpl->name : "";
    std::string model;
    if (const Itdb_IpodInfo* info = gpod_.ipodInfo(db_->device)) {
      const char* generation = gpod_.generationName(info->ipod_generation);
      const char* modelName = gpod_.modelName(info->ipod_model);
      // An empty generation, or one reading "Unknown", falls back to the model name.
      if (generation && *generation && std::strcmp(generation, "Unknown") != 0) {
        model = std::string("iPod ") + generation;
      } else if (modelName) {
        model = std::string("iPod ") + modelName;
      }
      if (info->capacity > 0) {
        char capacity[32];
        std::snprintf(capacity, sizeof capacity, " %g GB", info->capacity);
        model += capacity;
      }
    }
    if (model.empty()) model = "iPod";
    return name.empty() ? model : name + ", " + model;
  }

  // Finds the first ordinary playlist named "Movies". The master, smart and podcast playlists are
  // skipped even when they carry that name.
  Itdb_Playlist* movies() const {
    for (GList* l = db_->playlists; l; l = l->next) {
      auto* playlist = static_cast<Itdb_Playlist*>(l->data);
      if (!gpod_.isMpl(playlist) && !playlist->is_spl && !playlist->podcastflag && playlist->name &&
          std::strcmp(playlist->name, kMoviesPlaylist) == 0) {
        return playlist;
      }
    }
    return nullptr;
  }
  Itdb_Playlist* master() const { return gpod_.mpl(db_); }

  // Where a track's file is: resolved on the iPod when it is there, else
  // its place by the database; no value for a track without a file.
  std::optional<std::string> location(Itdb_Track* track) const {
    if (!track->ipod_path || !*track->ipod_path) return std::nullopt;
    // The string libgpod returns is copied and then released with g_free.
    if (gchar* found = gpod_.filenameOnIpod(track)) {
      std::string path = found;
      gpod_.gFree(found);
      return path;
    }
    // Fallback when libgpod finds no file. ":iPod_Control:Music:F03:a.m4v" under root "/mnt/"
    // gives "/mnt/iPod_Control/Music/F03/a.m4v".
    std::string path = root_;
    for (const char* c = track->ipod_path[0] == ':' ? track->ipod_path + 1 : track->ipod_path; *c; ++c) {
      path += *c == ':' ? '/' : *c;
    }
    return path;
  }

  // Order: check the source, pick a folder, read the duration, copy, record the copy, drop
  // same-named tracks, then build the track and put it in the master playlist and Movies. The
  // database file is untouched until save.
  bool add(const std::string& source, std::string& reason) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    // Only regular files are taken; the descriptor is closed on every early return.
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
      reason = source + " cannot be read";
      if (in >= 0) ::close(in);
      return false;
    }
    const std::string name = FatName(FileNamePart(source));
    std::string folder;
    if (!chooseFolder(name, folder)) {
      ::close(in);
      reason = "the iPod has no music folder free for " + name;
      return false;
    }
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    const uint32_t duration = Mp4DurationMs(in);
    const bool copied = CopyToIpod(in, size, folder, name, reason);
    ::close(in);
    if (!copied) return false;
    const std::string path = folder + name;
    // Recorded before any database change, so the destructor or a failed save removes the file if
    // no written database ever names it.
    added_.push_back(path);

    // Runs after the copy succeeded, so a failed copy leaves the existing tracks alone.
    replaceTracksNamed(name);
    Itdb_Track* track = gpod_.trackNew();
    const size_t dot = name.rfind('.');
    // The title is the name without its last extension; a name whose only dot is at the start
    // stays whole. "a.b.m4v" gives "a.b", and ".m4v" stays ".m4v".
    track->title = gpod_.gStrdup((dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)).c_str());
    track->filetype = gpod_.gStrdup("MPEG-4 video file");
    // Valid because chooseFolder builds folders from root_. For example, root +
    // "iPod_Control/Music/F03/a.m4v" becomes ":iPod_Control:Music:F03:a.m4v".
    std::string ipodPath = ":" + path.substr(root_.size());
    for (char& c : ipodPath) {
      if (c == '/') c = ':';
    }
    track->ipod_path = gpod_.gStrdup(ipodPath.c_str());
    // The size is clamped to the 32-bit field, and the duration to the signed 32-bit range.
    track->size = size > 0xffffffffu ? 0xffffffffu : static_cast<guint32>(size);
    track->tracklen = static_cast<gint32>(duration > 0x7fffffffu ? 0x7fffffffu : duration);
    track->mediatype = ITDB_MEDIATYPE_MOVIE;
    track->movie_flag = 1;
    track->transferred = TRUE;
    track->time_added = std::time(nullptr);
    track->time_modified = track->time_added;
    // Position -1 appends, here and in both playlists.
    gpod_.trackAdd(db_, track, -1);
    gpod_.playlistAddTrack(master(), track, -1);
    Itdb_Playlist* playlist = movies();
    // Movies is created on the first add when the iPod has none.
    if (!playlist) {
      playlist = gpod_.playlistNew(kMoviesPlaylist, FALSE);
      gpod_.playlistAdd(db_, playlist, -1);
    }
    gpod_.playlistAddTrack(playlist, track, -1);
    return true;
  }

  // Writes the database when anything changed since the last write.
  bool save(std::string& reason) {
    if (added_.empty() && replaced_.empty()) return true;
    if (writeDatabase(reason)) {
      // Replaced files are unlinked only now that the database in place no longer names them.
      for (const std::string& path : replaced_) ::unlink(path.c_str());
      added_.clear();
      replaced_.clear();
      return true;
    }
    // The database on the iPod is the one before these changes: the new
    // files go, the replaced ones stay, and the memory follows the disk.
    for (const std::string& path : added_) ::unlink(path.c_str());
    added_.clear();
    replaced_.clear();
    GError* error = nullptr;
    // Reparsing makes memory match the disk again. If the parse fails, the error is dropped and
    // db_ stays as it was.
    if (Itdb_iTunesDB* fresh = gpod_.parse(root_.c_str(), &error)) {
      gpod_.free(db_);
      db_ = fresh;
    } else {
      TakeError(gpod_, error);
    }
    return false;
  }

  Itdb_iTunesDB* db() const { return db_; }

 private:
  // A music folder (F00, F01, ...) that holds no file of that name yet,
  // starting at a random one as iTunes spreads files.
  bool chooseFolder(const std::string& name, std::string& folder) const {
    // Number of music folders libgpod reports; zero or fewer means there is nowhere to put the
    // file.
    const int count = gpod_.musicDirs(db_);
    if (count <= 0) return false;
    // One generator per thread, seeded from the time and the process id.
    static thread_local std::minstd_rand random(static_cast<unsigned>(std::time(nullptr)) ^
                                                static_cast<unsigned>(::getpid()));
    // With 20 folders and start 7, the order is F07 … F19, then F00 … F06.
    const int start = static_cast<int>(random() % static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) {
      char dir[16];
      std::snprintf(dir, sizeof dir, "F%02d", (start + i) % count);
      const std::string candidate = root_ + "iPod_Control/Music/" + dir + "/";
      std::vector<std::string> names;
      // A missing folder is created. A folder that cannot be made or listed is skipped.
      if (!IsFolder(candidate) && ::mkdir(candidate.c_str(), 0755) != 0) continue;
      if (!FolderEntryNames(candidate, names)) continue;
      bool taken = false;
      for (const std::string& existing : names) taken = taken || SameIgnoringCase(existing, name);
      if (!taken) {
        folder = candidate;
        return true;
      }
    }
    return false;
  }

  // Drops every movie track whose file has that name; their files go once
  // the database without them is written.
  void replaceTracksNamed(const std::string& name) {
    // Only members of Movies are considered; same-named tracks elsewhere remain.
    Itdb_Playlist* playlist = movies();
    if (!playlist) return;
    // Collected first, because removing tracks while walking playlist->members would break the
    // walk.
    std::vector<Itdb_Track*> doomed;
    for (GList* l = playlist->members; l; l = l->next) {
      auto* track = static_cast<Itdb_Track*>(l->data);
      std::optional<std::string> path = location(track);
      if (path && FileNamePart(*path) == name) doomed.push_back(track);
    }
    for (Itdb_Track* track : doomed) {
      std::optional<std::string> path = location(track);
      bool ours = false;
      // A file copied in this session is removed at once. One already on the iPod goes to
      // replaced_, and save unlinks it only after the new database is in place.
      for (auto it = added_.begin(); path && it != added_.end(); ++it) {
        if (*it == *path) {
          ::unlink(path->c_str());  // added in this session and never written: goes at once
          added_.erase(it);
          ours = true;
          break;
        }
      }
      if (path && !ours) replaced_.push_back(*path);
      // The track leaves every playlist before trackRemove takes it out of the database.
      for (GList* l = db_->playlists; l; l = l->next) {
        gpod_.playlistRemoveTrack(static_cast<Itdb_Playlist*>(l->data), track);
      }
      gpod_.trackRemove(track);
    }
  }

  // Writes to a temporary beside iTunesDB, flushes it, parses it back and compares track counts,
  // then renames it over iTunesDB. On any failure the temporary is removed, so iTunesDB is either
  // the old file or the whole new one.
  bool writeDatabase(std::string& reason) {
    const std::string target = root_ + kDatabase;
    std::string temp = root_ + "iPod_Control/iTunes/.iTunesDB.part-XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
      reason = "cannot create a file beside " + target + ": " + std::strerror(errno);
      return false;
    }
    ::close(fd);
    temp = pattern.data();
    GError* error = nullptr;
    bool ok = gpod_.writeFile(db_, temp.c_str(), &error);
    if (!ok) reason = "cannot write the iPod's database: " + TakeError(gpod_, error);
    if (ok && !FlushPath(temp)) {
      reason = "cannot flush the iPod's database";
      ok = false;
    }
    if (ok) {
      // What takes the database's place must parse as it.
      error = nullptr;
      Itdb_iTunesDB* check = gpod_.parseFile(temp.c_str(), &error);
      if (!check) {
        reason = "the written database does not read back: " + TakeError(gpod_, error);
        ok = false;
      } else {
        // Matching track counts are the check that the file holds the whole database.
        ok = CountOf(check->tracks) == CountOf(db_->tracks);
        if (!ok) reason = "the written database does not read back whole";
        gpod_.free(check);
      }
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
      reason = "cannot replace " + target + ": " + std::strerror(errno);
      ok = false;
    }
    if (!ok) {
      ::unlink(temp.c_str());
      return false;
    }
    // The result is ignored, since the new database already has its name.
    FlushPath(root_ + "iPod_Control/iTunes/");
    return true;
  }

  // Refers to the function-static Gpod, which lives for the whole process.
  const Gpod& gpod_;
  std::string root_;
  Itdb_iTunesDB* db_;
  std::vector<std::string> added_;     // files copied since the last write
  std::vector<std::string> replaced_;  // files of tracks dropped since then
};

using Database = std::shared_ptr<IpodDatabase>;

// A snapshot of title and location taken when the playlist collection is built; later database
// changes do not alter it.
class Track : public ITunesTrack {
 public:
  Track(std::string name, std::optional<std::string> location)
      : name_(std::move(name)), location_(std::move(location)) {}
  bool Name(std::string& name) override {
    name = name_;
    return true;
  }
  // Every track here answers as a file track; one with no file reports success with no location.
  bool IsFileTrack() override { return true; }
  bool Location(std::optional<std::string>& path) override {
    path = location_;
    return true;
  }

 private:
  std::string name_;
  std::optional<std::string> location_;
};

using TrackList = std::vector<std::shared_ptr<ITunesTrack>>;

// The tracks of a playlist as they are now.
TrackList TracksOf(const IpodDatabase& db, Itdb_Playlist* playlist) {
  TrackList tracks;
  for (GList* l = playlist->members; l; l = l->next) {
    auto* track = static_cast<Itdb_Track*>(l->data);
    // A null title becomes an empty name.
    tracks.push_back(std::make_shared<Track>(track->title ? track->title : "", db.location(track)));
  }
  return tracks;
}

class Tracks : public ITunesTrackCollection {
 public:
  explicit Tracks(TrackList tracks) : tracks_(std::move(tracks)) {}
  bool Count(long& count) override {
    count = static_cast<long>(tracks_.size());
    return true;
  }
  // Indexes run from 1. With 3 tracks, 1 to 3 are accepted and read tracks_[0] to tracks_[2].
  bool Item(long index, std::shared_ptr<ITunesTrack>& track) override {
    if (index < 1 || index > static_cast<long>(tracks_.size())) return false;
    track = tracks_[static_cast<size_t>(index - 1)];
    return true;
  }

 private:
  TrackList tracks_;
};

// The master playlist answers as the library (kind 1), Movies as the
// user playlist of special kind movies.
class Playlist : public ITunesPlaylist {
 public:
  Playlist(TrackList tracks, bool isMovies) : tracks_(std::move(tracks)), movies_(isMovies) {}
  bool Kind(long& kind) override {
    // Kind 1 is the library, answered by the master playlist.
    kind = movies_ ? kUserPlaylistKind : 1;
    return true;
  }
  bool IsUserPlaylist() override { return movies_; }
  bool SpecialKind(long& kind) override {
    kind = movies_ ? kMoviesSpecialKind : 0;
    return true;
  }
  bool Tracks(std::shared_ptr<ITunesTrackCollection>& tracks) override {
    tracks = std::make_shared<platform::Tracks>(tracks_);
    return true;
  }

 private:
  TrackList tracks_;
  bool movies_;
};

class Playlists : public ITunesPlaylistCollection {
 public:
  // The snapshot is taken here: the master playlist first, then Movies when present, so Count is
  // at most 2.
  explicit Playlists(const Database& db) {
    if (Itdb_Playlist* master = db->master())
      items_.push_back(std::make_shared<Playlist>(TracksOf(*db, master), false));
    if (Itdb_Playlist* movies = db->movies()) items_.push_back(std::make_shared<Playlist>(TracksOf(*db, movies), true));
  }
  bool Count(long& count) override {
    count = static_cast<long>(items_.size());
    return true;
  }
  bool Item(long index, std::shared_ptr<ITunesPlaylist>& playlist) override {
    if (index < 1 || index > static_cast<long>(items_.size())) return false;
    playlist = items_[static_cast<size_t>(index - 1)];
    return true;
  }

 private:
  std::vector<std::shared_ptr<ITunesPlaylist>> items_;
};

class Source : public ITunesSource {
 public:
  explicit Source(Database db) : db_(std::move(db)) {}
  // Each call builds a fresh snapshot, so it shows files added since the previous call.
  bool Playlists(std::shared_ptr<ITunesPlaylistCollection>& playlists) override {
    playlists = std::make_shared<platform::Playlists>(db_);
    return true;
  }

 private:
  Database db_;
};

// Carries nothing; its presence tells the caller that the file was accepted.
class Added : public ITunesOperationStatus {};

class Library : public ITunesLibraryPlaylist {
 public:
  explicit Library(Database db) : db_(std::move(db)) {}
  bool AddFile(const std::string& path, std::shared_ptr<ITunesOperationStatus>& status) override {
    std::string reason;
    // The reason goes only to the trace; status is left untouched on failure.
    if (!db_->add(path, reason)) {
      Trace("iPod: " + path + " was not added: " + reason);
      return false;
    }
    status = std::make_shared<Added>();
    return true;
  }
  bool Save() override {
    std::string reason;
    if (db_->save(reason)) return true;
    Trace("iPod: the database was not written: " + reason);
    return false;
  }

 private:
  Database db_;
};

class IpodApplication : public ITunesApplication {
 public:
  explicit IpodApplication(Database db) : db_(std::move(db)) {}
  bool Version(std::string& version) override {
    version = db_->versionText();
    return true;
  }
  bool LibraryPlaylist(std::shared_ptr<ITunesLibraryPlaylist>& playlist) override {
    playlist = std::make_shared<Library>(db_);
    return true;
  }
  bool LibrarySource(std::shared_ptr<ITunesSource>& source) override {
    source = std::make_shared<Source>(db_);
    return true;
  }
  // Ejects the drive root; nothing is saved here, so unsaved additions are not written to the
  // database.
  bool Quit() override { return EjectDrive(db_->root()); }

 private:
  Database db_;
};

}  // namespace

// Takes the first removable drive whose root holds the database file. The device is found before
// libgpod is loaded, so with no iPod mounted the library is never loaded.
std::shared_ptr<AutomationObject> MakeIpodApplication() {
  std::vector<RemovableDrive> drives;
  ListRemovableDrives(drives);
  std::string root;
  for (const RemovableDrive& drive : drives) {
    if (FileExists(drive.rootPath + kDatabase)) {
      root = drive.rootPath;
      break;
    }
  }
  if (root.empty()) {
    SetAutomationFailure(AutomationFailure::kNoDevice, "no iPod is mounted");
    return nullptr;
  }
  const Gpod& gpod = LoadGpod();
  if (!gpod.loaded) {
    SetAutomationFailure(AutomationFailure::kMissingLibrary, "libgpod (libgpod.so.4) is not installed");
    return nullptr;
  }
  GError* error = nullptr;
  Itdb_iTunesDB* db = gpod.parse(root.c_str(), &error);
  if (!db) {
    SetAutomationFailure(AutomationFailure::kUnreadableDevice,
                         "the iPod's database " + root + kDatabase + " cannot be read: " + TakeError(gpod, error));
    // Of the three failures here, only the unreadable database is traced.
    Trace(LastAutomationFailure());
    return nullptr;
  }
  // The one IpodDatabase is shared by every object handed out from here, so all of them see the
  // same changes.
  return std::make_shared<IpodApplication>(std::make_shared<IpodDatabase>(gpod, root, db));
}

}  // namespace platform
