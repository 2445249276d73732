// Test helpers: a scratch folder removed at the end of the test, scoped
// environment variables and small file utilities.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace testsupport {

// A fresh folder below $TMPDIR (or /tmp); removed with its content on destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // The folder, ending with "/".
  const std::string& path() const { return path_; }
  // path() + relative.
  std::string operator/(const std::string& relative) const { return path_ + relative; }

 private:
  std::string path_;
};

// Sets (or, with nullopt, unsets) an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const std::string& name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Writes data to path, creating missing folders; fails the test on error.
void WriteFile(const std::string& path, const std::string& data);
// The file's bytes; empty when unreadable.
std::string ReadFile(const std::string& path);
// size bytes of a repeatable pattern derived from seed.
std::string PatternBytes(uint64_t size, uint32_t seed = 1);
// Removes a folder tree (no error when missing).
void RemoveTree(const std::string& path);

}  // namespace testsupport
