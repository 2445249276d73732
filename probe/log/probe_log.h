// The probe's text log: lines "HH:MM:SS:mmm LEVEL: module: message" written
// to the log file (when one is open) and to standard output.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace kov {

enum LogLevel : int { kLevelError = 0, kLevelInfo = 1, kLevelDebug = 2 };

// Size of each thread's line buffer; a line never exceeds it, newline included.
constexpr size_t kLogLineBufferSize = 4096;

class ProbeLog {
 public:
  static ProbeLog& instance();

  // Writes one line when level <= threshold; module may be nullptr.
  void write(const char* module, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void writeV(const char* module, int level, const char* format, va_list args);

  // Opens path for appending (closing an earlier file); false when it fails.
  bool openFile(const std::string& path);
  void closeFile();
  bool fileOpen() const;
  void setThreshold(int threshold);
  int threshold() const;

  // "ERROR", "info" or "debug"; "level N" texts are not produced.
  static const char* levelName(int level);

 private:
  ProbeLog() = default;
  struct State;
  State* state();
  const State* state() const;
};

}  // namespace kov

#define KOV_LOG(module, level, ...) ::kov::ProbeLog::instance().write(module, level, __VA_ARGS__)
