// The console sender (ambrill-send) as a library: the program's main only
// reads its arguments and installs its signal handlers. RunSender starts as
// Ambrill does — a task (or the files given with their devices) is imported
// into the state file under the queue's lock, the device model is built
// from the state file — then sends the queued files of every ready target,
// prints each result and the completion summary, drops the transferred
// files and saves the state file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace send {

struct Options {
  bool dryRun = false;
  std::vector<std::string> targets;  // --to PROFILE, in order
  std::vector<std::string> files;    // the task file, or with --to the files to send
};

// Runs the sender; results and progress go to out, messages to err.
// Returns the exit status: 0 every queued file arrived, 1 some did not, 2
// bad input, 128 + N when stopped by signal N.
int RunSender(const Options& options, FILE* out, FILE* err);

// Asks a running sender to stop (async-signal-safe: a signal handler calls
// it): the current file ends at its next chunk, what arrived is recorded.
void RequestStop(int signal);
// The signal that asked for the stop, 0 when none.
int StopSignal();

}  // namespace send
