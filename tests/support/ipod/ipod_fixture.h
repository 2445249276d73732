// A real iPod on a scratch folder: libgpod itself lays out the iPod (its
// own initialisation, with a model number), and a fixture system tree
// presents the folder as the mounted volume of a USB drive "Apple iPod".
// Reading parses the database afresh with libgpod, as a player would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/drive_fixture.h"

namespace testsupport {

struct IpodTrack {
  std::string title;
  std::string file;   // the track's file on the iPod (empty when it is missing)
  uint64_t size = 0;  // the size the database names
  uint32_t mediaType = 0;
  int32_t lengthMs = 0;
  bool inMaster = false;
  bool inMovies = false;
};

class IpodFixture {
 public:
  // folder: a scratch folder ending with "/"; the iPod is mounted at
  // folder + "media/IPOD/".
  explicit IpodFixture(const std::string& folder, const std::string& model = "MA446",
                       const std::string& name = "Anna's iPod");

  const std::string& root() const { return root_; }
  DriveFixture& drives() { return drives_; }
  std::string databasePath() const { return root_ + "iPod_Control/iTunes/iTunesDB"; }

  // Puts a song on the iPod the way another program does (libgpod's copy
  // and write): a track in the master playlist only.
  void addSong(const std::string& title, const std::string& bytes);

  // A fresh parse of the iPod; false (with error) when the database does
  // not parse.
  bool read(std::vector<IpodTrack>& tracks, std::string* error = nullptr) const;

 private:
  DriveFixture drives_;
  std::string folder_;
  std::string root_;
};

}  // namespace testsupport
