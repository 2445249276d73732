#include "transfer/engine/folder_listing.h"

#include <algorithm>

#include "platform/files.h"

namespace vesk {

void listFolder(const std::string& folder, std::vector<std::string>& out) {
  std::string path = folder;
  if (!path.empty() && path.back() == '/') path.pop_back();
  // "/" itself loses its only character; list the root then.
  const std::string opened = path.empty() && !folder.empty() ? std::string("/") : path;
  if (!platform::IsFolder(opened)) {
    out.push_back(path);
    return;
  }
  // Names come sorted: the directory order of Linux file systems is
  // arbitrary, and listings (and the renames made against them) must repeat.
  std::vector<std::string> names;
  if (!platform::FolderEntryNames(opened, names)) return;
  out.reserve(out.size() + names.size());
  for (const std::string& name : names) out.push_back(path + "/" + name);
}

}  // namespace vesk
