// Trace texts of the engine that carry a Windows error number in "%d".
#pragma once

#include <string>

namespace vesk {

// Sends text to the trace sink with its first "%d" replaced by error.
void traceError(const std::string& text, int error);

}  // namespace vesk
