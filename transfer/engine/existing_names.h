// The names that already exist on a target, indexed so that same-name checks
// over long lists stay fast.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace vesk {

// One rename step on a name that may be a full path: "clip.mp4" becomes
// "clip(1).mp4", "clip(3).mp4" becomes "clip(4).mp4", "clip (HD).mp4"
// becomes "clip (1).mp4", "noext" becomes "noext(1)". The name is split at
// its last "." wherever it stands.
std::string renameStep(const std::string& name);

class ExistingNames {
 public:
  explicit ExistingNames(const std::vector<std::string>& names);

  bool contains(const std::string& name) const;
  // Appends name at the end of the list.
  void add(const std::string& name);

  // Walks the names once, in their order; whenever a name equals the current
  // name, the current name takes one rename step and the walk goes on with
  // it. A name that matches an element already passed is not caught.
  void makeUnique(std::string& name) const;
  // Repeats makeUnique until the name is none of the names, so that a name
  // that only an earlier element of the list holds is not chosen either.
  // The result is the first name of the rename chain that no element holds;
  // where a chain was last left off is remembered (names are only ever
  // added), so that many files of one name are renamed in linear time.
  void makeFree(std::string& name);

 private:
  // For a name given to makeFree: the free name it was given last time.
  std::unordered_map<std::string, std::string> chainEnd_;
  // Positions of every name in the list, ascending.
  std::unordered_map<std::string, std::vector<size_t>> positions_;
  size_t count_ = 0;
};

}  // namespace vesk
