// ambrill-send [--dry-run] [TASKFILE] | [--dry-run] --to PROFILE... FILE...:
// Ambrill's transfer without a window (see transfer/documents/send/sender.h).
// Exit codes: 0 every queued file arrived, 1 some did not, 2 bad input with a
// one-line reason on stderr, 128 + N when stopped by signal N (SIGINT,
// SIGTERM, SIGHUP): the current file's copy ends at its next chunk and is
// removed, what arrived is recorded and printed.
#include <csignal>
#include <cstdio>
#include <string>

#include "transfer/documents/send/sender.h"

namespace {

const char* const kProgram = "ambrill-send";

int Usage(FILE* out) {
  std::fprintf(out,
               "Usage: %s [--dry-run] [TASKFILE]\n"
               "       %s [--dry-run] --to PROFILE [--to PROFILE...] FILE...\n"
               "Imports TASKFILE (if given) into the state file, or queues each FILE for the\n"
               "device of each PROFILE (a device profile of the Ambrill/ folder beside the\n"
               "program), then sends the queued files to every ready target.\n"
               "--dry-run prints the plan and changes nothing.\n"
               "Exit status: 0 all queued files arrived, 1 some did not, 2 bad input,\n"
               "128 + N stopped by signal N.\n",
               kProgram, kProgram);
  return out == stdout ? 0 : 2;
}

int Fail(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", kProgram, reason.c_str());
  return 2;
}

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = send::RequestStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking wait ends early
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  send::Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dry-run") {
      opt.dryRun = true;
    } else if (arg == "-h" || arg == "--help") {
      return Usage(stdout);
    } else if (arg == "--to" || arg.rfind("--to=", 0) == 0) {
      std::string profile = arg == "--to" ? (i + 1 < argc ? argv[++i] : "") : arg.substr(5);
      if (profile.empty()) return Fail("--to needs the name of a device profile");
      opt.targets.push_back(profile);
    } else if (arg == "--") {
      for (++i; i < argc; ++i) opt.files.push_back(argv[i]);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail("unknown option " + arg);
    } else {
      opt.files.push_back(arg);
    }
  }
  // Files are sent only to a device named with --to, never to a guessed one.
  if (opt.targets.empty() && opt.files.size() > 1) {
    std::fprintf(stderr, "%s: several files given without --to PROFILE; name the device to send them to\n", kProgram);
    return Usage(stderr);
  }
  if (!opt.targets.empty() && opt.files.empty()) {
    std::fprintf(stderr, "%s: --to names a device but no file to send to it\n", kProgram);
    return Usage(stderr);
  }
  InstallStopSignals();
  return send::RunSender(opt, stdout, stderr);
}
