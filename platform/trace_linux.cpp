/*
 * Appends each trace line to the file named by AMBRILL_TRACE, reopening it on every call under a
 * process-wide mutex so that calls from several threads write one whole line at a time.
 */
#include "platform/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

std::mutex& TraceMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

bool TraceEnabled() {
  const char* target = std::getenv("AMBRILL_TRACE");
  return target && *target;
}

void Trace(const std::string& text, int error) {
  const char* target = std::getenv("AMBRILL_TRACE");
  if (!target || !*target) return;
  std::string line = text;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  if (error != 0) line += " (error " + std::to_string(error) + ")";
  line += '\n';
  std::lock_guard<std::mutex> lock(TraceMutex());
  int fd = open(target, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  ssize_t written = write(fd, line.data(), line.size());
  (void)written;
  close(fd);
}

}  // namespace platform
