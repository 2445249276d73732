#include "transfer/engine/orphan_temporaries.h"

#include <algorithm>
#include <unordered_set>

#include "platform/files.h"
#include "platform/trace.h"
#include "platform/unheld_files.h"

namespace vesk {

namespace {

constexpr char kPartMark[] = ".part-";
constexpr size_t kPartMarkSize = sizeof(kPartMark) - 1;
constexpr size_t kSuffixSize = 6;

bool isSuffixChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

bool isTemporaryName(const std::string& name) {
  // "." + at least one character + ".part-" + six characters.
  const size_t tail = kPartMarkSize + kSuffixSize;
  if (name.size() < 2 + tail || name[0] != '.') return false;
  if (name.compare(name.size() - tail, kPartMarkSize, kPartMark) != 0) return false;
  return std::all_of(name.end() - kSuffixSize, name.end(), isSuffixChar);
}

OrphanSweep removeOrphanTemporaries(const std::vector<std::string>& folders) {
  OrphanSweep sweep;
  for (const std::string& folder : folders) {
    // A writer holds its temporary locked until it is renamed or removed.
    platform::RemovedFiles removed;
    if (!platform::RemoveUnheldFiles(folder, isTemporaryName, removed) || removed.count == 0) continue;
    sweep.count += removed.count;
    sweep.bytes += removed.bytes;
    platform::Trace("removed " + std::to_string(removed.count) + " orphaned temporaries (" +
                    std::to_string(removed.bytes) + " bytes) in " + folder);
  }
  return sweep;
}

std::vector<std::string> targetFolders(const std::list<FileEntry>& entries) {
  std::vector<std::string> folders;
  std::unordered_set<std::string> seen;
  for (const FileEntry& entry : entries) {
    if (entry.excluded()) continue;
    std::string folder = platform::DirectoryPart(entry.targetName);
    // A target that keeps files in places of its own (an iPod, a player,
    // the Zune software's folders) is handed the source path: the source's
    // folder is the user's, never swept.
    if (folder.empty() || folder == platform::DirectoryPart(entry.sourcePath)) continue;
    if (seen.insert(folder).second) folders.push_back(std::move(folder));
  }
  return folders;
}

}  // namespace vesk
