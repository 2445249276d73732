// kovcheck-host: creates a stream, runs Kovcheck from the same folder on it
// and prints Kovcheck's records as JSON lines.
//   kovcheck-host [--size BYTES] [--log-dir DIR] [--explain] KEYWORD...
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kov {

struct HostOptions {
  int size = 65536;
  std::string logDir;  // empty: no log file
  std::vector<std::string> keywords;
  bool help = false;     // -h or --help: print the usage, run nothing
  bool explain = false;  // --explain: one line per check with its reasons after the records
};

// Parses the command line; false with a message in error on bad usage (no
// keyword, an unknown option, a --log-dir that is no existing folder).
bool ParseHostArguments(int argc, const char* const* argv, HostOptions& options, std::string& error);

// Kovcheck's arguments after the program path: stream name, size, the
// keywords, and with a log folder the keywords padded to five (with "-",
// which is no keyword) and the folder as argument 8.
bool KovcheckArguments(const std::string& streamName, const HostOptions& options, std::vector<std::string>& args,
                       std::string& error);

// The keywords that got fewer records than they ask for, as a sentence for
// the end of a run ("" when every keyword got its records). records counts
// the records read per check name; words that are no keyword ask for
// nothing, "cardinfo" asks for one record however often it is named.
std::string MissingRecords(const std::vector<std::string>& keywords, const std::map<std::string, size_t>& records);

// The lines --explain prints after the records: "explain CHECK: REASON; ..."
// for "cardinfo" (its record always comes) and each keyword named, in the
// order first named. reasons is what Kovcheck wrote to the file named by
// KOVCHECK_EXPLAIN, one "CHECK<TAB>REASON" line each; a reason given twice
// shows once.
std::vector<std::string> ExplanationLines(const std::vector<std::string>& keywords, const std::string& reasons);

// A stream name no other run uses.
std::string UniqueStreamName();

int RunHost(int argc, const char* const* argv);

}  // namespace kov
