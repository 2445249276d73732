/*
 * Scratch folders, scoped environment variables and file helpers for tests; errors either fail the
 * test through gtest or are dropped through error codes.
 */
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"

namespace testsupport {

ScratchDir::ScratchDir() {
  std::string pattern = platform::TempFolder() + "ferrona-test-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so the pattern is copied into a writable, NUL-terminated
  // buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  // The trailing slash lets callers append names directly.
  path_ = std::string(name.data()) + "/";
}

ScratchDir::~ScratchDir() { RemoveTree(path_); }

ScopedEnv::ScopedEnv(const std::string& name, const std::optional<std::string>& value) : name_(name) {
  // The previous value is kept so the destructor can put it back, or unset the variable when there
  // was none.
  if (const char* old = std::getenv(name.c_str())) old_ = old;
  if (value) setenv(name.c_str(), value->c_str(), 1);
  else unsetenv(name.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (old_) setenv(name_.c_str(), old_->c_str(), 1);
  else unsetenv(name_.c_str());
}

void WriteFile(const std::string& path, const std::string& data) {
  std::error_code ec;
  // Folder creation errors are ignored here; they show up as the stream failing to open or write.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string ReadFile(const std::string& path) {
  std::string data;
  platform::ReadWholeFile(path, data);
  return data;
}

std::string PatternBytes(uint64_t size, uint32_t seed) {
  std::string data(size, '\0');
  // The seed is scrambled by a multiply and an add, so seed 0 starts from state 1; each byte is
  // the low 8 bits of the state after three shift-xor steps, so the same size and seed always give
  // the same bytes.
  uint32_t x = seed * 2654435761u + 1;
  for (uint64_t i = 0; i < size; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    data[i] = static_cast<char>(x & 0xff);
  }
  return data;
}

void RemoveTree(const std::string& path) {
  std::error_code ec;
  // Make read-only folders writable again so that the tree can go.
  for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_directory(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ec);
  }
  // The iterator never visits its starting folder, so that folder's permissions are widened
  // separately before removal.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path, ec);
}

}  // namespace testsupport
