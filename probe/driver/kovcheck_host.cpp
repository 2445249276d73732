#include "probe/driver/kovcheck_host.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "probe/driver/check_record.h"
#include "probe/driver/host_records.h"
#include "probe/fifo/fifo_stream.h"

namespace kov {

namespace {

constexpr size_t kKeywordSlots = 5;  // positions 3 to 7
constexpr const char* kFiller = "-";
constexpr const char* kKeywords[] = {"cardinfo", "dxva", "cuda", "aticodec", "intelcodec"};
// How long one wait for a record lasts before the loop looks again; the
// end of Kovcheck wakes it at once.
constexpr uint32_t kReadWaitMs = 200;

bool IsKeyword(const std::string& word) {
  for (const char* k : kKeywords) {
    if (word == k) return true;
  }
  return false;
}

// The record's check name (its NUL-terminated first 256 bytes).
std::string CheckName(const void* block, uint32_t size) {
  const char* text = static_cast<const char*>(block);
  const size_t limit = size < kov::kCheckNameSize ? size : kov::kCheckNameSize;
  return std::string(text, strnlen(text, limit));
}

const char* kUsage =
    "Usage: kovcheck-host [--size BYTES] [--log-dir DIR] [--explain] KEYWORD...\n"
    "Runs Kovcheck on a fresh stream and prints one JSON line per record.\n"
    "  KEYWORD        cardinfo dxva cuda aticodec intelcodec\n"
    "  --size BYTES   the stream's buffer (default 65536)\n"
    "  --log-dir DIR  an existing folder for kovcheck_internal.log\n"
    "  --explain      after the records, one line per check with the reasons for its answer\n"
    "  -h, --help     this text\n";

}  // namespace

bool ParseHostArguments(int argc, const char* const* argv, HostOptions& options, std::string& error) {
  options = HostOptions();
  bool optionsDone = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!optionsDone && arg == "--") {
      optionsDone = true;
    } else if (!optionsDone && arg == "--explain") {
      options.explain = true;
    } else if (!optionsDone && (arg == "-h" || arg == "--help")) {
      options.help = true;
      return true;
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
        // Kovcheck writes no log to a folder that is not there, silently:
        // the host refuses it instead.
        std::error_code ec;
        if (!std::filesystem::is_directory(value, ec)) {
          error = "--log-dir: \"" + value + "\" is no folder" +
                  (std::filesystem::exists(value, ec) ? "" : " (it does not exist)");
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
  if (options.keywords.empty()) {
    error = "no keyword";
    return false;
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

std::vector<std::string> ExplanationLines(const std::vector<std::string>& keywords, const std::string& reasons) {
  std::vector<std::string> checks = {"cardinfo"};
  for (const std::string& word : keywords) {
    if (IsKeyword(word) && std::find(checks.begin(), checks.end(), word) == checks.end()) checks.push_back(word);
  }
  std::map<std::string, std::vector<std::string>> byCheck;
  size_t from = 0;
  while (from < reasons.size()) {
    size_t end = reasons.find('\n', from);
    if (end == std::string::npos) end = reasons.size();
    const std::string line = reasons.substr(from, end - from);
    from = end + 1;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::vector<std::string>& list = byCheck[line.substr(0, tab)];
    const std::string reason = line.substr(tab + 1);
    if (std::find(list.begin(), list.end(), reason) == list.end()) list.push_back(reason);
  }
  std::vector<std::string> lines;
  for (const std::string& check : checks) {
    std::string text;
    for (const std::string& reason : byCheck[check]) text += (text.empty() ? "" : "; ") + reason;
    if (text.empty()) text = "no reason given (Kovcheck did not reach the check)";
    lines.push_back("explain " + check + ": " + text);
  }
  return lines;
}

std::string UniqueStreamName() {
  unsigned char random[8] = {};
  if (!platform::RandomBytes(random, sizeof random)) {
    uint64_t fallback = static_cast<uint64_t>(clock()) ^ reinterpret_cast<uintptr_t>(&random);
    std::memcpy(random, &fallback, sizeof random);
  }
  char hex[17];
  for (size_t i = 0; i < sizeof random; ++i) std::snprintf(hex + 2 * i, 3, "%02x", random[i]);
  return "kovcheck-host-" + std::to_string(platform::CurrentProcessId()) + "-" + hex;
}

std::string MissingRecords(const std::vector<std::string>& keywords, const std::map<std::string, size_t>& records) {
  // How many records each keyword asks for: one each time it is named, but
  // "cardinfo" writes one record however often it is named.
  std::map<std::string, size_t> asked;
  size_t named = 0;
  for (const std::string& word : keywords) {
    if (!IsKeyword(word)) continue;
    ++named;
    ++asked[word];
  }
  if (asked.count("cardinfo")) asked["cardinfo"] = 1;
  std::string list;
  size_t missing = 0;
  for (const char* k : kKeywords) {
    auto a = asked.find(k);
    if (a == asked.end()) continue;
    auto r = records.find(k);
    const size_t got = r == records.end() ? 0 : r->second;
    if (got >= a->second) continue;
    const size_t lost = a->second - got;
    missing += lost;
    if (!list.empty()) list += ", ";
    list += k;
    if (lost > 1) list += " (" + std::to_string(lost) + " times)";
  }
  if (missing == 0) return std::string();
  return "no record for " + std::to_string(missing) + " of " + std::to_string(named) + " keywords: " + list +
         " (a check that does not apply to this machine writes none; a record that finds the stream full is lost)";
}

int RunHost(int argc, const char* const* argv) {
  HostOptions options;
  std::string error;
  if (!ParseHostArguments(argc, argv, options, error)) {
    std::fprintf(stderr, "kovcheck-host: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::string name = UniqueStreamName();
  std::vector<std::string> args;
  if (!KovcheckArguments(name, options, args, error)) {
    std::fprintf(stderr, "kovcheck-host: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  // --explain: Kovcheck appends its reasons to a private file named by
  // KOVCHECK_EXPLAIN (probe/detect/explain.h) in its environment; records and
  // log stay as they are. Without --explain the variable is taken out.
  std::string explainFile;
  std::vector<std::string> environment;
  for (std::string& entry : platform::CurrentEnvironment()) {
    if (entry.compare(0, 17, "KOVCHECK_EXPLAIN=") != 0) environment.push_back(std::move(entry));
  }
  if (options.explain) {
    const std::string prefix = platform::TempFolder() + "kovcheck-explain-";
    if (!platform::CreateTempFile(prefix, explainFile)) {
      std::fprintf(stderr, "kovcheck-host: cannot create %sXXXXXX: %s\n", prefix.c_str(), std::strerror(errno));
      return 3;
    }
    environment.push_back("KOVCHECK_EXPLAIN=" + explainFile);
  }
  struct RemoveFile {
    const std::string& path;
    ~RemoveFile() {
      if (!path.empty()) platform::RemoveFile(path);
    }
  } removeExplainFile{explainFile};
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
  std::fflush(stdout);
  std::fflush(stderr);
  int pid = 0;
  int rc = platform::StartProgram(program, args, environment, true, pid);
  if (rc != 0) {
    std::fprintf(stderr, "kovcheck-host: cannot start %s: %s\n", program.c_str(), std::strerror(rc));
    return 3;
  }
  // Records are read while Kovcheck runs: it never waits for room, so a
  // record that finds the buffer full is lost. A second thread waits for
  // Kovcheck's end and then raises the stop flag, which wakes the reader.
  platform::ProgramEnd end;
  int waitError = 0;
  std::thread waiter([&] {
    waitError = platform::WaitForProgram(pid, end);
    stream.SetStopFlag(1);
  });
  std::map<std::string, size_t> records;  // per check name
  auto print = [&](void* block, int index) {
    const uint32_t size = stream.BlockSize(index);
    std::string json = RecordToJson(static_cast<const unsigned char*>(block), size);
    if (json.empty()) {
      std::fprintf(stderr, "kovcheck-host: skipped a block too small for a record\n");
    } else {
      std::printf("%s\n", json.c_str());
      ++records[CheckName(block, size)];
    }
    stream.ReleaseReadBlock(index);
  };
  int index = -1;
  while (!stream.StopFlag()) {
    void* block = stream.TryAcquireReadBlock(index, 0);
    if (!block) {
      // Nothing to do for now: what was printed goes out (also into a pipe)
      // before the wait.
      std::fflush(stdout);
      block = stream.AcquireReadBlock(kReadWaitMs, index, 0);
    }
    if (block) print(block, index);
  }
  waiter.join();
  // What Kovcheck committed just before it ended.
  while (void* block = stream.TryAcquireReadBlock(index, 0)) print(block, index);
  if (options.explain) {
    // Our own private file; what Kovcheck wrote is bounded like any file we read.
    std::string reasons, whyNot;  // a file that cannot be read adds no lines
    platform::ReadRegularFile(explainFile, uint64_t(16) << 20, reasons, whyNot);
    for (const std::string& line : ExplanationLines(options.keywords, reasons)) std::printf("%s\n", line.c_str());
  }
  std::fflush(stdout);
  if (waitError != 0) {
    std::fprintf(stderr, "kovcheck-host: lost %s: %s\n", program.c_str(), std::strerror(waitError));
    return 3;
  }
  // After a normal run, the keywords that brought fewer records than asked.
  const std::string missing =
      end.exited && end.exitCode == 0 ? MissingRecords(options.keywords, records) : std::string();
  if (!missing.empty()) std::fprintf(stderr, "kovcheck-host: %s\n", missing.c_str());

  if (end.exited) {
    if (end.exitCode != 0) std::fprintf(stderr, "kovcheck-host: Kovcheck exited with %d\n", end.exitCode);
    return end.exitCode;
  }
  if (end.signal != 0) {
    std::fprintf(stderr, "kovcheck-host: Kovcheck ended by signal %d\n", end.signal);
    return 128 + end.signal;
  }
  return 1;
}

}  // namespace kov
