// Temporaries that a killed run or an unplugged device left behind: files
// named like the atomic writer's temporaries ("." + name + ".part-XXXXXX")
// that no live writer holds. They are invisible to the user but take space,
// so a run clears the folders it is about to write to before it checks
// whether its files fit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "transfer/engine/file_entry.h"

namespace vesk {

// True when name (a file name without folder) has exactly the form of a
// writer's temporary: a leading ".", at least one character, then ".part-"
// and six characters of [A-Za-z0-9] at the end.
bool isTemporaryName(const std::string& name);

// What a sweep removed.
struct OrphanSweep {
  size_t count = 0;
  uint64_t bytes = 0;  // their sizes added up
};

// Removes, from each folder (not below it), the regular files with a
// temporary's name that no writer holds: a file whose exclusive lock can be
// taken at once belongs to no live writer. Symbolic links, folders and any
// other name are never touched; folders that are missing or unreadable are
// passed over.
OrphanSweep removeOrphanTemporaries(const std::vector<std::string>& folders);

// The folders that the entries taking part in a run write to: the folder part
// (ending with "/") of each non-excluded entry's target name, each once, in
// the order first met. Entries whose target name has no folder, or lies in
// the entry's own source folder (targets that are handed the source path),
// are left out: a user's own folder is never swept.
std::vector<std::string> targetFolders(const std::list<FileEntry>& entries);

}  // namespace vesk
