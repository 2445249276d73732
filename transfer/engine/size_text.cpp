#include "transfer/engine/size_text.h"

#include <sstream>

#include "platform/file_io.h"
#include "platform/file_status.h"
#include "platform/win_error.h"
#include "transfer/engine/engine_trace.h"

namespace vesk {

namespace {

// v with the default stream formatting (six significant digits), cut two
// characters after its ".". Values so large that the stream would switch to
// exponent form are written as whole numbers instead, so that the cut never
// turns 1.04858e+06 into 1.04.
std::string shortNumber(double v) {
  std::ostringstream out;
  out << v;
  std::string text = out.str();
  if (text.find_first_of("eE") != std::string::npos) {
    std::ostringstream whole;
    whole.setf(std::ios::fixed);
    whole.precision(0);
    whole << v;
    return whole.str();
  }
  size_t dot = text.find('.');
  if (dot != std::string::npos && dot + 3 < text.size()) text.erase(dot + 3);
  return text;
}

// Digits of the whole part of v.
size_t wholeDigits(double v) { return std::to_string(static_cast<unsigned long long>(v)).size(); }

}  // namespace

uint64_t fileSizeOf(const std::string& path) {
  platform::FileStatus status;
  if (!platform::StatusOf(path, status) || status.kind != platform::FileKind::kRegular) return 0;
  const int fd = platform::OpenToInspect(path);
  if (fd < 0) {
    traceError("CreateFile failed with error %d.\n", platform::LastWin32Error());
    return 0;
  }
  // Asked again of the opened file: the name may have changed hands since.
  uint64_t size = 0;
  if (platform::StatusOf(fd, status) && status.kind == platform::FileKind::kRegular) size = status.size;
  platform::CloseFile(fd);
  return size;
}

std::string megabyteText(uint64_t bytes) { return shortNumber(static_cast<double>(bytes) / 1024 / 1024) + " MB"; }

std::string fileSizeText(uint64_t bytes) {
  double v = static_cast<double>(bytes) / 1024;
  if (wholeDigits(v) <= 3) return shortNumber(v) + " KB";
  v /= 1024;
  if (wholeDigits(v) <= 3) return shortNumber(v) + " MB";
  v /= 1024;
  if (wholeDigits(v) <= 3) return shortNumber(v) + " GB";
  v /= 1024;
  return shortNumber(v) + " TB";
}

std::string numberText(uint64_t value) { return std::to_string(value); }

}  // namespace vesk
