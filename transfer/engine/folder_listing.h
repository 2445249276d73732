// Lists a folder the way the targets compare names against it.
#pragma once

#include <string>
#include <vector>

namespace vesk {

// Appends folder + "/" + name for every entry of the folder (one trailing
// "/" of folder is dropped first; "." and ".." are left out; sub-folders are
// named, not descended into), sorted by name. When folder is not a directory
// the folder text itself is appended instead.
void listFolder(const std::string& folder, std::vector<std::string>& out);

}  // namespace vesk
