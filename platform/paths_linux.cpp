/*
 * Finds system locations from environment variables, /proc/self/exe and getcwd, and creates chains
 * of folders. Folder results pass through WithTrailingSeparator, so callers can append a file name
 * directly.
 */
#include "platform/paths.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include <vector>

namespace platform {

namespace {

// Unset and empty variables both come back as empty text, so callers treat them alike.
std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
  std::string home = EnvText("HOME");
  return home.empty() ? std::string("/") : home;
}

}  // namespace

std::string WithTrailingSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != kPathSeparator) folder += kPathSeparator;
  return folder;
}

std::string ProgramFilePath() {
  std::vector<char> buffer(PATH_MAX + 1);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return std::string();
    // readlink adds no terminator and silently truncates, so a result that fills the whole buffer
    // may be cut off; the buffer is then doubled and the read repeated.
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

std::string ProgramFolder() {
  std::string file = ProgramFilePath();
  size_t slash = file.rfind(kPathSeparator);
  // Keeps the final slash: /usr/bin/app gives /usr/bin/, and an empty path gives empty.
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::string UserAppDataFolder() {
  std::string base = EnvText("XDG_CONFIG_HOME");
  if (base.empty()) base = WithTrailingSeparator(HomeFolder()) + ".config";
  return WithTrailingSeparator(base);
}

std::string UserDataFolder() {
  std::string base = EnvText("XDG_DATA_HOME");
  if (base.empty()) base = WithTrailingSeparator(HomeFolder()) + ".local/share";
  return WithTrailingSeparator(base);
}

std::string TempFolder() {
  std::string base = EnvText("TMPDIR");
  if (base.empty()) base = "/tmp";
  return WithTrailingSeparator(base);
}

std::string RawCommandLine(int argc, const char* const* argv) {
  std::string program = ProgramFilePath();
  if (program.empty() && argc > 0) program = argv[0];
  std::string line = "\"" + program + "\"";
  for (int i = 1; i < argc; ++i) {
    line += ' ';
    line += argv[i];
  }
  return line;
}

bool MakeFolders(const std::string& folder, bool privateFolders) {
  if (folder.empty()) return false;
  const mode_t mode = privateFolders ? 0700 : 0755;
  std::string path;
  size_t pos = 0;
  while (pos != std::string::npos) {
    // Cuts at the next separator after pos, so "/a/b" makes "/a" and then "/a/b"; searching from
    // pos + 1 skips a leading slash.
    size_t next = folder.find(kPathSeparator, pos + 1);
    path = folder.substr(0, next);
    // Parts that already exist are accepted here; the final stat checks that the target is a
    // folder, since EEXIST is also returned for a file.
    if (!path.empty() && mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return false;
    pos = next;
  }
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CurrentFolder() {
  std::vector<char> buffer(PATH_MAX);
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return WithTrailingSeparator(buffer.data());
    // Only a buffer that is too small is retried, doubling at most eight times.
    if (errno != ERANGE) break;
    buffer.resize(buffer.size() * 2);
  }
  return "/";
}

}  // namespace platform
