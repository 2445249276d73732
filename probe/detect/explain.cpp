#include "probe/detect/explain.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/file_io.h"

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
  platform::AppendToExistingFile(path, line);
}

}  // namespace kov
