// The engine's trace sink: failures the user does not see. It writes nothing
// unless the environment variable AMBRILL_TRACE names a file to append to.
#pragma once

#include <string>

namespace platform {

// Appends one line: the text, and " (error N)" when error is not 0.
void Trace(const std::string& text, int error = 0);

// True when tracing is switched on (AMBRILL_TRACE set and not empty).
bool TraceEnabled();

}  // namespace platform
