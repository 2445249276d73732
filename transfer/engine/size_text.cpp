#include "transfer/engine/size_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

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
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    traceError("CreateFile failed with error %d.\n", platform::LastWin32Error());
    return 0;
  }
  uint64_t size = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) size = static_cast<uint64_t>(st.st_size);
  ::close(fd);
  return size;
}

std::string megabyteText(uint64_t bytes) {
  return shortNumber(static_cast<double>(bytes) / 1024 / 1024) + " MB";
}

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
