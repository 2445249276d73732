// A small stand-in for the probe's log, used by the detection tests while the
// log module is not part of the build: the same line format, written to
// standard output (and to a file when one is open).
#include <sys/time.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "probe/log/probe_log.h"

namespace kov {

// Shared by every ProbeLog through state(). The threshold starts at kLevelDebug, and no file is
// open until openFile.
struct ProbeLog::State {
  int threshold = kLevelDebug;
  FILE* file = nullptr;
};

ProbeLog& ProbeLog::instance() {
  static ProbeLog log;
  return log;
}

ProbeLog::State* ProbeLog::state() {
  static State s;
  return &s;
}

void ProbeLog::write(const char* module, int level, const char* format, ...) {
  // Levels above the threshold are dropped before any formatting.
  if (level > state()->threshold) return;
  static const char* const kNames[] = {"ERROR", "info", "debug"};
  // Levels 0 to 2 map to ERROR, info and debug; any other level is written as debug.
  const char* name = level >= 0 && level <= 2 ? kNames[level] : "debug";
  timeval now {};
  gettimeofday(&now, nullptr);
  // Seconds into the day of the epoch time, so the stamp is UTC: 3723 gives 01:02:03.
  const long seconds = now.tv_sec % 86400;
  char line[4096];
  int used = module ? std::snprintf(line, sizeof line, "%02i:%02i:%02i:%03i %s: %s: ", int(seconds / 3600),
                                    int(seconds / 60 % 60), int(seconds % 60), int(now.tv_usec / 1000), name, module)
                    : std::snprintf(line, sizeof line, "%02i:%02i:%02i:%03i %s: ", int(seconds / 3600),
                                    int(seconds / 60 % 60), int(seconds % 60), int(now.tv_usec / 1000), name);
  va_list args;
  va_start(args, format);
  const int room = static_cast<int>(sizeof line) - used;
  const int length = std::vsnprintf(line + used, static_cast<size_t>(room), format, args);
  va_end(args);
  // vsnprintf returns the untruncated length. When the text didn't fit, used becomes 4095 and the
  // newline below replaces the final NUL, so a line is at most 4096 bytes.
  used = length >= room - 1 ? static_cast<int>(sizeof line) - 1 : used + length;
  line[used++] = '\n';
  // Each line goes to the open file first and then to standard output, and both are flushed at
  // once.
  if (state()->file) {
    std::fwrite(line, 1, static_cast<size_t>(used), state()->file);
    std::fflush(state()->file);
  }
  std::fwrite(line, 1, static_cast<size_t>(used), stdout);
  std::fflush(stdout);
}

bool ProbeLog::openFile(const std::string& path) {
  // Any file already open is closed first, and the new one is opened for appending.
  closeFile();
  state()->file = std::fopen(path.c_str(), "ab");
  return state()->file != nullptr;
}

void ProbeLog::closeFile() {
  if (state()->file) std::fclose(state()->file);
  state()->file = nullptr;
}

void ProbeLog::setThreshold(int threshold) { state()->threshold = threshold; }

// The const_cast lets this const member reach the non-const state() accessor.
int ProbeLog::threshold() const { return const_cast<ProbeLog*>(this)->state()->threshold; }

}  // namespace kov
