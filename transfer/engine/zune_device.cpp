/*
 * Treats the Zune target as a set of folders listed in the registry. open() reads the
 * monitored-folders multi-string value under the current user's key and keeps each folder with a
 * trailing slash, and listing walks those folders recursively for .WMV and .MP4 files. The
 * engine's zune mode picks the writer: mode 2 gives a Zune_File whose target dir is the first
 * monitored folder, mode 1 gives a Zune_File_AddPath that instead adds each default output folder
 * plus "zune" to the monitored list, and any other mode gives no writer. startZuneSoftware takes
 * the program from the registered open command and spawns it detached.
 */
#include "transfer/engine/zune_device.h"

#include <algorithm>
#include <cctype>

#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/trace.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/engine_env.h"
#include "transfer/engine/visitor.h"

namespace vesk {

namespace {

constexpr const char* kGrovelerKey = "Software\\Microsoft\\Zune\\Groveler\\";
constexpr const char* kMonitoredValue = "MonitoredVideoFolders";
constexpr const char* kOpenCommandKey = "SOFTWARE\\Classes\\Applications\\zune.exe\\shell\\open\\";
constexpr const char* kOutputFolderKeys[] = {"Software\\Orvex\\V5\\Generic\\", "Software\\Quillon\\V1\\Generic\\"};
constexpr const char* kOutputFolderValue = "DefOutFolder";
// Checked against the size the first query reports, before any buffer is allocated.
constexpr size_t kMaxValueBytes = 1 << 20;  // far above any folder list

std::string Upper(std::string text) {
  // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values,
  // which it does not accept.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Owns one opened registry key and closes it only if the open succeeded; copying is deleted so a
// handle is never closed twice.
class Key {
 public:
  Key(platform::HKEY root, const char* path) { opened_ = platform::RegOpenKeyA(root, path, &key_) == 0; }
  ~Key() {
    if (opened_) platform::RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  bool opened() const { return opened_; }
  platform::HKEY get() const { return key_; }

 private:
  platform::HKEY key_ = nullptr;
  bool opened_ = false;
};

// A value's bytes and type; false when it cannot be read.
bool ReadValue(platform::HKEY key, const char* name, std::string& data, platform::DWORD& type) {
  platform::DWORD size = 0;
  // The first query passes no buffer and only learns the type and size; the second query reads
  // into a buffer of that size.
  if (platform::RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != 0 || size > kMaxValueBytes) {
    return false;
  }
  data.assign(size, '\0');
  if (platform::RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&data[0]), &size) != 0) {
    return false;
  }
  // The second query may report fewer bytes than the first, so the data is cut to that count and
  // never grown.
  data.resize(std::min<size_t>(size, data.size()));
  return true;
}

bool IsText(platform::DWORD type) {
  return type == platform::kRegSz || type == platform::kRegExpandSz || type == platform::kRegMultiSz;
}

// The strings of a multi-string (or plain string) value, up to the empty one.
std::vector<std::string> SplitStrings(const std::string& data) {
  std::vector<std::string> strings;
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\0', start);
    if (end == std::string::npos) end = data.size();
    if (end == start) break;
    strings.push_back(data.substr(start, end - start));
    start = end + 1;
  }
  return strings;
}

// The first string of a text value (as a string read of it gives).
std::string FirstString(const std::string& data) { return data.substr(0, data.find('\0')); }

bool ReadFolderList(platform::HKEY key, std::vector<std::string>& folders) {
  std::string data;
  platform::DWORD type = 0;
  if (!ReadValue(key, kMonitoredValue, data, type) || !IsText(type)) return false;
  folders = SplitStrings(data);
  return true;
}

bool WriteFolderList(platform::HKEY key, const std::vector<std::string>& folders) {
  std::string data;
  // Each folder ends with a null and one more null closes the list: {"a","b"} becomes "a\0b\0\0",
  // and an empty list is stored as a single null.
  for (const std::string& folder : folders) data += folder + '\0';
  data.push_back('\0');
  return platform::RegSetValueExA(key, kMonitoredValue, 0, platform::kRegMultiSz,
                                  reinterpret_cast<const uint8_t*>(data.data()),
                                  static_cast<platform::DWORD>(data.size())) == 0;
}

std::string WithSlash(std::string folder) {
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

int Zune_Device::kind() const { return kDeviceZune; }

// Because status goes through open(), every status check also reloads folders_.
int Zune_Device::status() { return open() ? kStatusPresent : kStatusAbsent; }

bool Zune_Device::open() {
  std::vector<std::string> folders;
  // On failure folders_ keeps its previous list.
  if (!readMonitoredFolders(folders)) return false;
  folders_.clear();
  for (const std::string& folder : folders) folders_.push_back(WithSlash(folder));
  return true;
}

std::unique_ptr<Device_File> Zune_Device::createWriter() {
  int mode = engineEnv().zuneMode();
  // Mode 2 writes into the monitored folder through Zune_File; mode 1 only extends the monitored
  // list. Any other mode yields nullptr, which the caller has to handle.
  if (mode == 2) return std::make_unique<Zune_File>();
  if (mode == 1) return std::make_unique<Zune_File_AddPath>();
  platform::Trace("can`t create zune file to trans");
  return nullptr;
}

std::unique_ptr<Device_File> Zune_Device::createReader() { return std::make_unique<Zune_File>(); }

int Zune_Device::accept(Visitor& visitor) { return visitor.visitZune(*this); }

bool Zune_Device::canRename() const { return engineEnv().zuneMode() == 2; }

bool Zune_Device::listExisting(std::vector<std::string>& names) {
  // Empty before a successful open() or when the registry lists no folders; a missing folder on
  // disk adds nothing but still returns true.
  if (folders_.empty()) return false;
  for (const std::string& folder : folders_) appendVideoFiles(folder, names);
  return true;
}

bool Zune_Device::makeTargetDir(std::string& dir, const std::string&) {
  int mode = engineEnv().zuneMode();
  // Mode 1 leaves dir untouched, because its writer ignores the path.
  if (mode == 1) return true;
  if (mode != 2) return false;
  // Read anew from the registry rather than from folders_, so it works even without a prior
  // open().
  std::string folder = zuneFolder();
  if (folder.empty()) return false;
  dir = folder;
  return true;
}

bool Zune_Device::readMonitoredFolders(std::vector<std::string>& folders) {
  Key key(platform::kHkeyCurrentUser, kGrovelerKey);
  return key.opened() && ReadFolderList(key.get(), folders);
}

std::string Zune_Device::zuneFolder() {
  std::vector<std::string> folders;
  if (!readMonitoredFolders(folders) || folders.empty()) return "";
  return WithSlash(folders.front());
}

void Zune_Device::defaultOutputFolders(std::vector<std::string>& folders) {
  // Both keys are read independently and in table order; a key or value that is missing, or is not
  // text, is skipped.
  for (const char* path : kOutputFolderKeys) {
    Key key(platform::kHkeyCurrentUser, path);
    std::string data;
    platform::DWORD type = 0;
    if (key.opened() && ReadValue(key.get(), kOutputFolderValue, data, type) && IsText(type)) {
      folders.push_back(FirstString(data));
    }
  }
}

void Zune_Device::appendVideoFiles(const std::string& folder, std::vector<std::string>& out) {
  std::string path = folder;
  // Drops a trailing slash before names are joined, but keeps a lone "/" intact.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  std::vector<std::string> names;
  if (!platform::FolderEntryNames(path, names)) return;
  for (const std::string& name : names) {
    std::string full = path + "/" + name;
    platform::FileStatus info;
    // Links are judged by their own status, not their targets', so a link to a folder is never
    // descended into.
    if (!platform::StatusOf(full, info, platform::Links::kNoFollow)) continue;
    if (info.kind == platform::FileKind::kFolder) {
      appendVideoFiles(full, out);
      continue;
    }
    size_t dot = name.rfind('.');
    // Example: "clip.Wmv" gives ".WMV" and matches; "README" has no dot and gives "".
    std::string ext = dot == std::string::npos ? "" : Upper(name.substr(dot));
    if (ext == ".WMV" || ext == ".MP4") out.push_back(full);
  }
}

std::string Zune_Device::programOfCommand(const std::string& command) {
  std::string program = command;
  // The upper-cased copy has the same length, so its index also cuts the original; 8 is the length
  // of "ZUNE.EXE". Example: "\"C:\\Apps\\zune.exe\" \"%1\"" is cut to "\"C:\\Apps\\zune.exe" and
  // then trimmed to C:\Apps\zune.exe. Without ZUNE.EXE in it, the whole command is only trimmed.
  size_t at = Upper(program).find("ZUNE.EXE");
  if (at != std::string::npos) program.resize(at + 8);
  // The command may quote the program; the quotes are not part of the path.
  size_t begin = program.find_first_not_of(" \t\"");
  // A command made only of blanks and quotes yields "", which is then handed to SpawnDetached.
  if (begin == std::string::npos) return "";
  size_t end = program.find_last_not_of(" \t\"");
  return program.substr(begin, end - begin + 1);
}

Zune_Device::StartResult Zune_Device::startZuneSoftware() {
  Key key(platform::kHkeyLocalMachine, kOpenCommandKey);
  // No open-command key under the local machine means the software is not registered, which is
  // reported apart from a failed start.
  if (!key.opened()) return kZuneNotRegistered;
  // The command is the default value of the "command" sub-key.
  Key command(key.get(), "command");
  std::string data;
  platform::DWORD type = 0;
  // A null value name reads the key's default value.
  if (!command.opened() || !ReadValue(command.get(), nullptr, data, type) || !IsText(type)) return kZuneStartFailed;
  std::string program = programOfCommand(FirstString(data));
  // The program runs on its own and is reaped when it ends.
  if (!platform::SpawnDetached(program)) {
    platform::Trace("can`t open zune software.");
    return kZuneStartFailed;
  }
  return kZuneStarted;
}

// The path is ignored: this writer changes the monitored-folder list instead of storing the file.
bool Zune_File_AddPath::open(const std::string&, uint32_t) {
  Key key(platform::kHkeyCurrentUser, kGrovelerKey);
  std::vector<std::string> folders;
  if (!key.opened() || !ReadFolderList(key.get(), folders)) return false;
  std::vector<std::string> outputs;
  Zune_Device::defaultOutputFolders(outputs);
  bool grew = false;
  for (const std::string& output : outputs) {
    // The output folder and "zune" are joined with no separator added, and duplicates are found
    // only by exact text match.
    std::string candidate = output + "zune";
    if (std::find(folders.begin(), folders.end(), candidate) == folders.end()) {
      folders.push_back(candidate);
      grew = true;
    }
  }
  // The registry is written only when a folder was added; with nothing new, a readable list is
  // enough for true.
  return !grew || WriteFolderList(key.get(), folders);
}

bool Zune_File_AddPath::read(std::string&) { return false; }

// Accepts and discards every buffer, so a copy loop through this writer succeeds without storing
// data.
bool Zune_File_AddPath::write(const std::string&) { return true; }

}  // namespace vesk
