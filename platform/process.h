// Starting other programs: a program file with its arguments, no shell, in
// the background. The started program runs on its own; it is reaped when it
// ends, so no zombie stays behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Starts program (a path) with the arguments (the program's own name first
// is added here); false when it cannot be started.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments = {});

// --- A program started and waited for (kovcheck-host starts Kovcheck) ---
// Starts program with the arguments (the program's own name first is added
// here) and exactly the environment given ("NAME=value" each); with
// outputToStandardError its standard output is our standard error. 0 with
// the process id in processId, else the error number.
int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, bool outputToStandardError, int& processId);
// This process's environment, "NAME=value" each, for a program started with
// it changed.
std::vector<std::string> CurrentEnvironment();
// How a started program ended.
struct ProgramEnd {
  bool exited = false;  // by itself, with exitCode
  int exitCode = 0;
  int signal = 0;  // else the signal that ended it (0: neither)
};
// Waits for a program StartProgram started (interruptions retried); 0, or
// the error number when it cannot be waited for.
int WaitForProgram(int processId, ProgramEnd& end);

// --- This process ---
int CurrentProcessId();
// An id of the calling thread, unique among the threads that live at once.
uint64_t CurrentThreadId();
// size bytes from the system's random source; false when it gave fewer.
bool RandomBytes(void* out, size_t size);

}  // namespace platform
