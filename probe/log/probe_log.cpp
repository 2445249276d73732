/*
 * Formats each log line into a per-thread buffer and writes it with fwrite to the open file, if
 * there is one, and always to standard output, flushing both. The threshold and the file live in
 * one State object. It is made on the first call, never deleted, and shared by every ProbeLog
 * call; only the threshold is atomic.
 */
#include "probe/log/probe_log.h"

#include <atomic>
#include <cstdio>
#include <memory>

#include "platform/wall_clock.h"

namespace kov {

struct ProbeLog::State {
  std::atomic<int> threshold{kLevelDebug};
  std::FILE* file = nullptr;
};

ProbeLog& ProbeLog::instance() {
  static ProbeLog log;
  return log;
}

ProbeLog::State* ProbeLog::state() {
  // Lives until process exit so that late writers still find it.
  static State* s = new State();
  return s;
}

const ProbeLog::State* ProbeLog::state() const { return const_cast<ProbeLog*>(this)->state(); }

const char* ProbeLog::levelName(int level) {
  switch (level) {
    case kLevelError: return "ERROR";
    case kLevelInfo: return "info";
    case kLevelDebug: return "debug";
    default: return "";
  }
}

void ProbeLog::setThreshold(int threshold) { state()->threshold = threshold; }

int ProbeLog::threshold() const { return state()->threshold; }

bool ProbeLog::openFile(const std::string& path) {
  closeFile();
  state()->file = std::fopen(path.c_str(), "ab");
  return state()->file != nullptr;
}

void ProbeLog::closeFile() {
  if (state()->file) {
    std::fclose(state()->file);
    state()->file = nullptr;
  }
}

bool ProbeLog::fileOpen() const { return state()->file != nullptr; }

void ProbeLog::write(const char* module, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeV(module, level, format, args);
  va_end(args);
}

void ProbeLog::writeV(const char* module, int level, const char* format, va_list args) {
  State* s = state();
  // Lower numbers are more severe. With threshold kLevelInfo (1), errors (0) and info (1) pass and
  // debug (2) is dropped.
  if (level > s->threshold) return;
  // One buffer per thread, made on first use by that thread.
  thread_local std::unique_ptr<char[]> buffer;
  if (!buffer) buffer.reset(new char[kLogLineBufferSize]);
  char* line = buffer.get();

  const platform::WallTime now = platform::WallClockNow();
  // Reduces the time to the second of the day: 90061 s gives 3661, which prints as 01:01:01.
  long secondOfDay = static_cast<long>(now.seconds % 86400);
  int hour = static_cast<int>(secondOfDay / 3600);
  int minute = static_cast<int>(secondOfDay / 60 % 60);
  int second = static_cast<int>(secondOfDay % 60);
  int milli = now.microseconds / 1000;

  // Text occupies at most room bytes; the newline takes the last one.
  const size_t room = kLogLineBufferSize - 1;
  int header =
      module ? std::snprintf(line, room + 1, "%02i:%02i:%02i:%03i %s: %s: ", hour, minute, second, milli,
                             levelName(level), module)
             : std::snprintf(line, room + 1, "%02i:%02i:%02i:%03i %s: ", hour, minute, second, milli, levelName(level));
  // snprintf returns the length it wanted to write, so the header is clipped to room; a negative
  // result counts as no header.
  size_t used = header < 0 ? 0 : (static_cast<size_t>(header) < room ? static_cast<size_t>(header) : room);
  if (used < room) {
    int n = std::vsnprintf(line + used, room - used + 1, format ? format : "", args);
    // The message is clipped the same way. With used 30 and a 5000-character message, vsnprintf
    // writes 4065 characters plus its zero, and used becomes 4095.
    if (n > 0) used += static_cast<size_t>(n) < room - used ? static_cast<size_t>(n) : room - used;
  }
  // used is at most room, so the newline lands at index 4095 at the latest and overwrites the
  // zero. The line is written by length, not as a C string.
  line[used++] = '\n';

  if (s->file) {
    std::fwrite(line, 1, used, s->file);
    std::fflush(s->file);
  }
  std::fwrite(line, 1, used, stdout);
  std::fflush(stdout);
}

}  // namespace kov
