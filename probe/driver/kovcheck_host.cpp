#include "probe/driver/kovcheck_host.h"

#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/paths.h"
#include "probe/driver/host_records.h"
#include "probe/fifo/fifo_stream.h"

extern char** environ;

namespace kov {

namespace {

constexpr size_t kKeywordSlots = 5;  // positions 3 to 7
constexpr const char* kFiller = "-";

const char* kUsage = "usage: kovcheck-host [--size BYTES] [--log-dir DIR] KEYWORD...\n";

}  // namespace

bool ParseHostArguments(int argc, const char* const* argv, HostOptions& options, std::string& error) {
  options = HostOptions();
  bool optionsDone = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!optionsDone && arg == "--") {
      optionsDone = true;
    } else if (!optionsDone && (arg == "--size" || arg == "--log-dir")) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      std::string value = argv[++i];
      if (arg == "--log-dir") {
        if (value.empty()) {
          error = "--log-dir needs a folder";
          return false;
        }
        options.logDir = value;
        continue;
      }
      char* end = nullptr;
      errno = 0;
      long size = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || errno != 0 || size <= 0 || size > INT_MAX) {
        error = "--size needs a positive number of bytes, not \"" + value + "\"";
        return false;
      }
      options.size = static_cast<int>(size);
    } else if (!optionsDone && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      error = "unknown option " + arg;
      return false;
    } else {
      options.keywords.push_back(arg);
    }
  }
  return true;
}

bool KovcheckArguments(const std::string& streamName, const HostOptions& options, std::vector<std::string>& args,
                       std::string& error) {
  args = {streamName, std::to_string(options.size)};
  args.insert(args.end(), options.keywords.begin(), options.keywords.end());
  if (!options.logDir.empty()) {
    if (options.keywords.size() > kKeywordSlots) {
      error = "at most five keywords fit before the log folder";
      return false;
    }
    while (args.size() < 2 + kKeywordSlots) args.push_back(kFiller);
    args.push_back(options.logDir);
  }
  return true;
}

std::string UniqueStreamName() {
  unsigned char random[8] = {};
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    uint64_t fallback = static_cast<uint64_t>(clock()) ^ reinterpret_cast<uintptr_t>(&random);
    std::memcpy(random, &fallback, sizeof random);
  }
  char hex[17];
  for (size_t i = 0; i < sizeof random; ++i) std::snprintf(hex + 2 * i, 3, "%02x", random[i]);
  return "kovcheck-host-" + std::to_string(getpid()) + "-" + hex;
}

int RunHost(int argc, const char* const* argv) {
  HostOptions options;
  std::string error;
  if (!ParseHostArguments(argc, argv, options, error)) {
    std::fprintf(stderr, "kovcheck-host: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  std::string name = UniqueStreamName();
  std::vector<std::string> args;
  if (!KovcheckArguments(name, options, args, error)) {
    std::fprintf(stderr, "kovcheck-host: %s\n", error.c_str());
    return 2;
  }
  libutilos::FifoStream stream(name, true);
  try {
    stream.OpenShared(options.size, 8);
  } catch (const smart::module_error& e) {
    std::fprintf(stderr, "kovcheck-host: %s\n", e.what());
    return 3;
  }

  // Kovcheck from our own folder, no shell; its standard output (the log
  // lines) goes to our standard error.
  std::string program = platform::ProgramFolder() + "Kovcheck";
  std::vector<char*> childArgv;
  childArgv.push_back(const_cast<char*>(program.c_str()));
  for (auto& a : args) childArgv.push_back(const_cast<char*>(a.c_str()));
  childArgv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, childArgv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    std::fprintf(stderr, "kovcheck-host: cannot start %s: %s\n", program.c_str(), std::strerror(rc));
    return 3;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      std::fprintf(stderr, "kovcheck-host: lost %s: %s\n", program.c_str(), std::strerror(errno));
      return 3;
    }
  }

  int index = -1;
  while (void* block = stream.TryAcquireReadBlock(index, 0)) {
    std::string json = RecordToJson(static_cast<const unsigned char*>(block), stream.BlockSize(index));
    if (json.empty()) std::fprintf(stderr, "kovcheck-host: skipped a block too small for a record\n");
    else std::printf("%s\n", json.c_str());
    stream.ReleaseReadBlock(index);
  }
  std::fflush(stdout);

  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) != 0)
      std::fprintf(stderr, "kovcheck-host: Kovcheck exited with %d\n", WEXITSTATUS(status));
    return WEXITSTATUS(status);
  }
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "kovcheck-host: Kovcheck ended by signal %d\n", WTERMSIG(status));
    return 128 + WTERMSIG(status);
  }
  return 1;
}

}  // namespace kov
