// The fake driver libraries' configuration: the file named by FAKEGPU_CONFIG,
// one "key value" per line, read again on every call so that a test can
// change it between calls. A key may repeat (devices, platforms). When the
// file has a "calls PATH" line, every fake call appends its name to PATH.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fakegpu {

inline std::vector<std::string> Values(const std::string& key) {
  std::vector<std::string> values;
  const char* path = std::getenv("FAKEGPU_CONFIG");
  if (!path) return values;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, key.size(), key) == 0 && (line.size() == key.size() || line[key.size()] == ' ')) {
      values.push_back(line.size() > key.size() ? line.substr(key.size() + 1) : "");
    }
  }
  return values;
}

inline long Number(const std::string& key, long fallback) {
  std::vector<std::string> values = Values(key);
  return values.empty() ? fallback : std::strtol(values.back().c_str(), nullptr, 0);
}

// A value's fields separated by "|".
inline std::vector<std::string> Fields(const std::string& value) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t bar = value.find('|');; bar = value.find('|', from)) {
    fields.push_back(value.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return fields;
}

inline long Field(const std::vector<std::string>& fields, size_t i, long fallback) {
  return i < fields.size() && !fields[i].empty() ? std::strtol(fields[i].c_str(), nullptr, 0) : fallback;
}

inline void Record(const char* call) {
  std::vector<std::string> paths = Values("calls");
  if (paths.empty()) return;
  if (FILE* out = std::fopen(paths.back().c_str(), "a")) {
    std::fprintf(out, "%s\n", call);
    std::fclose(out);
  }
}

// With a "key PATH" line, waits while the file PATH exists, so that a test
// can hold the probe at this call and let it go by removing the file. (A
// minute in all per process: a test that never lets go does not hang.)
inline void HoldWhileFileExists(const std::string& key) {
  static int budgetMs = 60000;
  std::vector<std::string> paths = Values(key);
  if (paths.empty()) return;
  struct stat st;
  const timespec pause{0, 1000000};
  for (; budgetMs > 0 && stat(paths.back().c_str(), &st) == 0; --budgetMs) nanosleep(&pause, nullptr);
}

}  // namespace fakegpu
