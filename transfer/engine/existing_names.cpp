#include "transfer/engine/existing_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vesk {

namespace {

// Leading decimal digits as a number (atoi without sign or blanks; none
// gives 0). Saturates rather than overflowing.
long long leadingNumber(const std::string& text) {
  long long value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    if (value > 100000000000000000LL) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string renameStep(const std::string& name) {
  size_t dot = name.rfind('.');
  std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  size_t open = stem.rfind('(');
  if (!stem.empty() && stem.back() == ')' && open != std::string::npos) {
    long long number = leadingNumber(stem.substr(open + 1)) + 1;
    stem.erase(open);
    stem += "(" + std::to_string(number) + ")";
  } else {
    stem += "(1)";
  }
  return stem + extension;
}

ExistingNames::ExistingNames(const std::vector<std::string>& names) {
  positions_.reserve(names.size());
  for (const std::string& name : names) add(name);
}

void ExistingNames::add(const std::string& name) { positions_[name].push_back(count_++); }

bool ExistingNames::contains(const std::string& name) const { return positions_.count(name) != 0; }

void ExistingNames::makeUnique(std::string& name) const {
  // The walk position: the next element of the list to compare with.
  size_t position = 0;
  for (;;) {
    auto found = positions_.find(name);
    if (found == positions_.end()) return;
    const std::vector<size_t>& at = found->second;
    auto next = std::lower_bound(at.begin(), at.end(), position);
    if (next == at.end()) return;
    name = renameStep(name);
    position = *next + 1;
  }
}

void ExistingNames::makeFree(std::string& name) {
  if (!contains(name)) return;
  const std::string start = name;
  // Every name of the chain before the remembered end is still taken.
  auto known = chainEnd_.find(start);
  if (known != chainEnd_.end()) name = known->second;
  // Every step renames once while the name is taken; the bound only guards
  // against numbers too large to count up.
  for (size_t step = 0; step <= count_ && contains(name); ++step) name = renameStep(name);
  chainEnd_[start] = name;
}

}  // namespace vesk
