/*
 * Runs Kovcheck. argv[1] names the shared stream, argv[2] gives its buffer size, argv[3] onward
 * are keywords, and argv[8], when present, is a log folder. It detects the video cards, opens the
 * stream, and runs each keyword's check in order, trying cardinfo's record first. The Intel
 * processor record is a process-wide pointer created on the cardinfo keyword. It is deleted after
 * the checks, and again by IntelRecordOwner when the try block is left, including by an exception.
 */
#include "probe/driver/kovcheck_run.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "probe/detect/detections.h"
#include "probe/driver/kovcheck_checks.h"
#include "probe/fifo/fifo_stream.h"
#include "probe/log/probe_log.h"

namespace kov {

namespace {

constexpr const char* kModule = "main";
constexpr int kExitFailed = 1;

// The log folder made absolute against the working directory, ending with
// "/" (empty stays empty).
std::string AbsoluteFolder(const std::string& folder) {
  // Example: "logs" run from /tmp gives "/tmp/logs/". If absolute() fails, the given text is
  // normalised instead.
  if (folder.empty()) return folder;
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(folder, ec);
  if (ec) path = folder;
  std::string text = path.lexically_normal().generic_string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

bool FolderExists(const std::string& folder) {
  std::error_code ec;
  auto status = std::filesystem::status(folder, ec);
  // Accepts any existing entry of a known type, not only folders.
  return status.type() != std::filesystem::file_type::not_found && status.type() != std::filesystem::file_type::none &&
         status.type() != std::filesystem::file_type::unknown;
}

std::string LocalTimeText() {
  std::time_t now = std::time(nullptr);
  char text[64] = {};
  // ctime_r needs 26 bytes; on failure only the newline the banner needs is returned.
  if (!ctime_r(&now, text)) return "\n";
  return text;  // ends with a newline, as the banner expects
}

// Owns the Intel processor record for the run.
struct IntelRecordOwner {
  // Resetting the pointer after delete makes the second release harmless, since delete of nullptr
  // does nothing.
  ~IntelRecordOwner() {
    delete currentIntelCPUInfo();
    setCurrentIntelCPUInfo(nullptr);
  }
};

void RunChecks(libutilos::FifoStreamBase* stream, int argc, const char* const* argv) {
  // argv[3] exists because RunKovcheck requires argc >= 4. This call puts cardinfo's record first
  // but does not create the Intel processor record.
  if (std::strcmp(argv[3], "cardinfo") != 0) kov_check::check_cardinfo(stream, "cardinfo");
  for (int i = 3; i < argc; ++i) {
    const char* word = argv[i];
    try {
      if (std::strcmp(word, "cardinfo") == 0) {
        // Created once, however often cardinfo is named; later cardinfo calls write nothing.
        if (!currentIntelCPUInfo()) setCurrentIntelCPUInfo(new IntelCPUInfo());
        kov_check::check_cardinfo(stream, word);
      } else if (std::strcmp(word, "dxva") == 0) {
        kov_check::check_dxva(stream, word);
      } else if (std::strcmp(word, "cuda") == 0) {
        kov_check::check_cuda(stream, word);
      } else if (std::strcmp(word, "aticodec") == 0) {
        kov_check::check_aticodec(stream, word);
      } else if (std::strcmp(word, "intelcodec") == 0) {
        kov_check::check_intelcodec(stream, word);
      }
    } catch (...) { KOV_LOG(kModule, kLevelInfo, "%s", word); }
  }
}

}  // namespace

int RunKovcheck(int argc, const char* const* argv) {
  // Too few arguments: nothing is done and the exit code is 0.
  if (argc < 4) return 0;
  ProbeLog& log = ProbeLog::instance();
  const std::string streamName = argv[1];
  const int bufferSize = std::atoi(argv[2]);
  // The host pads the keywords to five with "-", which matches no check, so the folder lands at
  // argv[8].
  std::string folder = AbsoluteFolder(argc >= 9 ? argv[8] : "");
  if (!folder.empty() && FolderExists(folder)) {
    std::string path = folder + kLogFileName;
    if (!log.openFile(path)) {
      KOV_LOG(kModule, kLevelError, "cannot create log file: %s", path.c_str());
      return kExitFailed;
    }
    // The threshold is raised only when a log file was opened.
    log.setThreshold(kLevelInfo);
  }
  KOV_LOG(kModule, kLevelInfo, "The Kovcheck %s - %s", kKovcheckVersion, LocalTimeText().c_str());
  int exitCode = 0;
  try {
    DetectAllVideoCardInfos();
    IntelRecordOwner intelRecord;
    auto stream = std::make_unique<libutilos::FifoStream>(streamName, true);
    bool opened = false;
    try {
      opened = stream->OpenShared(bufferSize, 8);
    } catch (const smart::module_error& e) {
      KOV_LOG(kModule, kLevelError, "%s", e.what());
      exitCode = kExitFailed;
    }
    if (opened) {
      RunChecks(stream.get(), argc, argv);
      // The stream is destroyed here, before the processor record is freed and "end" is logged.
      stream.reset();
      delete currentIntelCPUInfo();
      setCurrentIntelCPUInfo(nullptr);
      KOV_LOG(kModule, kLevelInfo, "end\n");
    }
  } catch (const std::exception& e) {
    KOV_LOG(kModule, kLevelError, "%s", e.what());
    exitCode = kExitFailed;
  } catch (...) {
    KOV_LOG(kModule, kLevelError, "unexpected error");
    exitCode = kExitFailed;
  }
  // Reached on every path after the banner, including failures, so an opened log file is always
  // closed.
  log.closeFile();
  return exitCode;
}

}  // namespace kov
