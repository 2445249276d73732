// Kovcheck's program entry: argument handling, the log, the stream and the
// order of checks.
//   Kovcheck STREAM SIZE KEYWORD... [LOGFOLDER as argument 8]
#pragma once

namespace kov {

// The version text of the banner line.
constexpr const char* kKovcheckVersion = "1,0,3,7";
constexpr const char* kLogFileName = "kovcheck_internal.log";

// Runs the probe; 0 on a normal run, non-zero (with the reason logged to
// standard output) when the log file or the stream's buffer cannot be had.
int RunKovcheck(int argc, const char* const* argv);

}  // namespace kov
