#include "transfer/engine/folder_listing.h"

#include <dirent.h>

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
  DIR* dir = ::opendir(opened.c_str());
  if (!dir) return;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  // The directory order of Linux file systems is arbitrary; names are sorted
  // so that listings, and the renames made against them, are repeatable.
  std::sort(names.begin(), names.end());
  out.reserve(out.size() + names.size());
  for (const std::string& name : names) out.push_back(path + "/" + name);
}

}  // namespace vesk
