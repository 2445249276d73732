/*
 * Puts an error number into an engine trace text and writes it only while platform tracing is
 * enabled.
 */
#include "transfer/engine/engine_trace.h"

#include "platform/trace.h"

namespace vesk {

void traceError(const std::string& text, int error) {
  if (!platform::TraceEnabled()) return;
  std::string line = text;
  size_t at = line.find("%d");
  if (at != std::string::npos) line.replace(at, 2, std::to_string(error));
  platform::Trace(line);
}

}  // namespace vesk
