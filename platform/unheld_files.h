// Removing files that a writer left behind: a writer holds its file locked
// (flock) while it works on it, so a file nobody holds is one whose writer
// is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct RemovedFiles {
  uint64_t count = 0;
  uint64_t bytes = 0;
};

// Removes the regular files directly in folder whose names wanted accepts
// and that no process holds locked; links and other kinds of file are left
// alone, and so is a name that was swapped for another file while it was
// looked at. A file system without locks makes every file look held. The
// names are read before anything is removed. Adds what went to removed;
// false when the folder cannot be read.
bool RemoveUnheldFiles(const std::string& folder, const std::function<bool(const std::string&)>& wanted,
                       RemovedFiles& removed);

}  // namespace platform
