#include "probe/detect/explain.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kov {

void Explain(const char* check, const char* format, ...) {
  const char* path = std::getenv(kExplainVariable);
  if (!path || !*path || !check) return;
  char reason[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(reason, sizeof reason, format, args);
  va_end(args);
  // One line per reason: tabs and line breaks inside become blanks.
  std::string line = std::string(check) + "\t";
  for (const char* c = reason; *c; ++c) line += (*c == '\n' || *c == '\r' || *c == '\t') ? ' ' : *c;
  line += '\n';
  // Opened per reason, appending: the host reads the file after Kovcheck
  // ended, and a failure to write changes nothing else.
  const int fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return;
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = write(fd, line.data() + done, line.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
}

}  // namespace kov
