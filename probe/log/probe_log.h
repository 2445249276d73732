// The probe's text log: lines "HH:MM:SS:mmm LEVEL: module: message" written
// to the log file (when one is open) and to standard output.
#pragma once

#include <string>

namespace kov {

enum LogLevel : int { kLevelError = 0, kLevelInfo = 1, kLevelDebug = 2 };

class ProbeLog {
 public:
  static ProbeLog& instance();

  // Writes one line when level <= threshold; module may be nullptr.
  void write(const char* module, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));

  // Opens path for appending (closing an earlier file); false when it fails.
  bool openFile(const std::string& path);
  void closeFile();
  void setThreshold(int threshold);
  int threshold() const;

 private:
  ProbeLog() = default;
  struct State;
  State* state();
};

}  // namespace kov

#define KOV_LOG(module, level, ...) ::kov::ProbeLog::instance().write(module, level, __VA_ARGS__)
