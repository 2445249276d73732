/*
 * Lays out a libgpod iPod on a scratch folder shown as a mounted USB drive: the constructor
 * registers a disk and partition with the drive fixture, mounts the partition and has libgpod
 * initialise it. addSong and read each parse the database from disk afresh and free it before
 * returning, so only the root path is kept between calls.
 */
#include "tests/support/ipod/ipod_fixture.h"

#include <gpod/itdb.h>
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/scratch.h"

namespace testsupport {

namespace {

// Turns a GError into its message and frees it, so each error may be passed here only once; a null
// error or one without a message gives "unknown error".
std::string ErrorText(GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

}  // namespace

IpodFixture::IpodFixture(const std::string& folder, const std::string& model, const std::string& name)
    : drives_(folder), folder_(folder) {
  drives_.addDisk("sdc", "8:32", true, true, "Apple", "iPod");
  drives_.addPartition("sdc", "sdc2", "8:34", "4E1F-0C2A", "IPOD");
  root_ = drives_.mount("8:34", "media/IPOD");
  GError* error = nullptr;
  // A failed initialisation is recorded as a test failure, but construction still finishes.
  if (!itdb_init_ipod(root_.c_str(), model.c_str(), name.c_str(), &error)) {
    ADD_FAILURE() << "libgpod could not initialise the iPod: " << ErrorText(error);
  }
}

void IpodFixture::addSong(const std::string& title, const std::string& bytes) {
  const std::string source = folder_ + title + ".mp3";
  WriteFile(source, bytes);
  GError* error = nullptr;
  Itdb_iTunesDB* db = itdb_parse(root_.c_str(), &error);
  // gtest evaluates the streamed message only when the check fails, so ErrorText frees the error
  // just in that case.
  ASSERT_NE(db, nullptr) << ErrorText(error);
  Itdb_Track* track = itdb_track_new();
  track->title = g_strdup(title.c_str());
  track->size = static_cast<guint32>(bytes.size());
  track->mediatype = ITDB_MEDIATYPE_AUDIO;
  // The track joins the database and then the master playlist, which is all addSong gives it; the
  // copy gives it its file on the iPod and the write saves the database.
  itdb_track_add(db, track, -1);
  itdb_playlist_add_track(itdb_playlist_mpl(db), track, -1);
  EXPECT_TRUE(itdb_cp_track_to_ipod(track, source.c_str(), &error)) << ErrorText(error);
  EXPECT_TRUE(itdb_write(db, &error)) << ErrorText(error);
  itdb_free(db);
}

bool IpodFixture::read(std::vector<IpodTrack>& tracks, std::string* errorText) const {
  GError* error = nullptr;
  Itdb_iTunesDB* db = itdb_parse(root_.c_str(), &error);
  if (!db) {
    const std::string text = ErrorText(error);
    if (errorText) *errorText = text;
    return false;
  }
  Itdb_Playlist* master = itdb_playlist_mpl(db);
  Itdb_Playlist* movies = nullptr;
  for (GList* l = db->playlists; l; l = l->next) {
    auto* playlist = static_cast<Itdb_Playlist*>(l->data);
    // The movies playlist is found by the name "Movies" and is never the master; if several match,
    // the last one wins.
    if (!itdb_playlist_is_mpl(playlist) && playlist->name && std::strcmp(playlist->name, "Movies") == 0) {
      movies = playlist;
    }
  }
  for (GList* l = db->tracks; l; l = l->next) {
    auto* track = static_cast<Itdb_Track*>(l->data);
    IpodTrack out;
    out.title = track->title ? track->title : "";
    if (gchar* file = itdb_filename_on_ipod(track)) {
      out.file = file;
      g_free(file);
    }
    out.size = track->size;
    out.mediaType = track->mediatype;
    out.lengthMs = track->tracklen;
    // A missing master or movies playlist reads as not containing the track. Tracks are appended,
    // so a vector passed in non-empty keeps its earlier entries.
    out.inMaster = master && itdb_playlist_contains_track(master, track);
    out.inMovies = movies && itdb_playlist_contains_track(movies, track);
    tracks.push_back(out);
  }
  itdb_free(db);
  return true;
}

}  // namespace testsupport
