/*
 * Reads registry tasks from an INI-style task file, applies them through an IRegOperator and then
 * sets the file's Count to 0. LocateTaskFile sets the default path and LoadTasks may replace it.
 * LoadTasks reads the file only through ReadOwnedTaskFile and records the file's device and inode.
 * Execute applies each loaded or added task in order. MarkDone then edits the file only if it
 * still passes the checks and has the same identity.
 */
#include "regtask/task_manager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/file_io.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"

using namespace platform;

namespace {

// Default passed to GetInt, so a stored number equal to 65553 is treated as a missing key.
constexpr UINT kAbsentNumber = 65553;
// Default passed to GetString; a value that literally equals this text reads as missing.
constexpr const char* kAbsentText = "__NULL_DATA__";
constexpr DWORD kTextBufferSize = 1040;

// Indexed by RootType 0 to 4; Apply checks that range before indexing.
const HKEY kRoots[] = {kHkeyClassesRoot, kHkeyCurrentUser, kHkeyLocalMachine, kHkeyUsers, kHkeyCurrentConfig};

// "%d" of the value text: sign and digits, truncated to 32 bits; 0 without digits.
DWORD ParseDword(const std::string& text) {
  // Example: "-1" becomes 4294967295 after the 64-bit then 32-bit casts, and "12abc" becomes 12.
  return static_cast<DWORD>(static_cast<uint64_t>(std::strtoll(text.c_str(), nullptr, 10)));
}

bool ReadNumber(const IniFile& ini, const std::string& section, const char* key, int32_t* out) {
  UINT v = ini.GetInt(section.c_str(), key, static_cast<int>(kAbsentNumber));
  if (v == kAbsentNumber) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

bool ReadText(const IniFile& ini, const std::string& section, const char* key, std::string* out) {
  char buffer[kTextBufferSize];
  ini.GetString(section.c_str(), key, kAbsentText, buffer, sizeof buffer);
  if (std::strcmp(buffer, kAbsentText) == 0) return false;
  *out = buffer;
  return true;
}

// The index of a section named like "%d" for an index below count, else -1.
int64_t SectionIndex(const std::string& name, int32_t count) {
  std::string n = name;
  if (n.empty() || n.size() > 10) return -1;
  if (n.size() > 1 && n[0] == '0') return -1;
  int64_t value = 0;
  for (char c : n) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value < count ? value : -1;
}

}  // namespace

bool ReadOwnedTaskFile(const std::string& path, std::string& text, uint64_t* device, uint64_t* inode) {
  text.clear();
  // Anything but a regular file is left alone without being opened: opening
  // a device can do something, and a FIFO would wait for a writer.
  FileStatus status;
  // This path check only avoids opening non-regular files; the descriptor checks below decide,
  // since the file could be swapped in between.
  if (!StatusOf(path, status, Links::kNoFollow) || status.kind != FileKind::kRegular) return false;
  const int fd = OpenToInspect(path, Links::kNoFollow);
  if (fd < 0) return false;
  // One link only: a second name could be a hard link someone else made to a
  // file of this user.
  bool ok = StatusOf(fd, status) && status.kind == FileKind::kRegular && status.links == 1 &&
            status.owner == EffectiveUser() && !status.othersMayWrite;
  std::string reason;
  // Reading from the already checked descriptor makes the bytes come from the file that passed the
  // checks.
  ok = ok && ReadRegularFileFrom(fd, kMaxIniFileBytes, text, reason) == ReadResult::kOk;
  if (ok) {
    // The identity is written only on success, so callers keep their old values on failure.
    if (device) *device = status.device;
    if (inode) *inode = status.inode;
  }
  CloseFile(fd);
  return ok;
}

bool DRegTaskManager::LocateTaskFile() {
  path_.clear();
  const std::string folder = TempFolder();
  if (!IsFolder(folder)) return false;
  // path_ is kept even if creation fails, so LoadTasks later finds nothing it can read and loads
  // no tasks.
  path_ = folder + kTaskFileName;
  if (!FileExists(path_)) {
    // Never through a link someone else placed in the shared folder.
    CreatePrivateFile(path_);
  }
  return true;
}

void DRegTaskManager::LoadTasks(const char* path) {
  if (path && *path && FileExists(path)) path_ = path;
  tasks_.clear();
  // Resetting first means a failed load leaves no stale tasks, and MarkDone does nothing.
  trusted_ = false;
  if (path_.empty()) return;
  std::string text;
  if (!ReadOwnedTaskFile(path_, text, &device_, &inode_)) return;
  trusted_ = true;
  const IniFile ini(std::move(text));
  int32_t count = 0;
  // A missing or non-positive Count loads nothing, but the file stays trusted, so MarkDone still
  // writes Count = 0.
  if (!ReadNumber(ini, "Task", "Count", &count) || count < 1) return;
  // The sections "0" … "Count-1" in index order, each by its first
  // occurrence: found from the sections the file has, so that a huge Count
  // costs nothing.
  std::vector<std::pair<int64_t, std::string>> sections;
  for (const std::string& name : ini.SectionNames()) {
    std::string trimmed = name;
    int64_t index = SectionIndex(trimmed, count);
    if (index >= 0) sections.emplace_back(index, trimmed);
  }
  // A stable sort keeps file order among equal indexes, so unique keeps the first. Example with
  // Count 3: "2","0","x","0","5" yields indexes 0 and 2.
  std::stable_sort(sections.begin(), sections.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  sections.erase(
      std::unique(sections.begin(), sections.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
      sections.end());
  for (const auto& entry : sections) {
    const std::string& s = entry.second;
    RegTask t;
    // A section missing any of the six keys is skipped whole. For any valueType other than 2,
    // dwordValue stays 0.
    if (ReadNumber(ini, s, "OPType", &t.opType) && ReadNumber(ini, s, "RootType", &t.rootType) &&
        ReadText(ini, s, "KeyPath", &t.keyPath) && ReadText(ini, s, "KeyName", &t.keyName) &&
        ReadNumber(ini, s, "ValueType", &t.valueType) && ReadText(ini, s, "KeyValue", &t.keyValue)) {
      if (t.valueType == 2) t.dwordValue = ParseDword(t.keyValue);
      tasks_.push_back(std::move(t));
    }
  }
}

void DRegTaskManager::Apply(IRegOperator& op, const RegTask& t) {
  // An out-of-range root skips the task silently.
  if (t.rootType < 0 || t.rootType > 4) return;
  HKEY root = kRoots[t.rootType];
  // OPType 1 uses the 64-bit variants. A valueType other than 0 or 2 sets nothing, and an unknown
  // OPType does nothing.
  switch (t.opType) {
    case 0:
      if (t.valueType == 0) op.SetStringValue(root, t.keyPath, t.keyName, t.keyValue);
      if (t.valueType == 2) op.SetDwordValue(root, t.keyPath, t.keyName, t.dwordValue);
      break;
    case 1:
      if (t.valueType == 0) op.SetStringValue64(root, t.keyPath, t.keyName, t.keyValue);
      if (t.valueType == 2) op.SetDwordValue64(root, t.keyPath, t.keyName, t.dwordValue);
      break;
    case 2: op.DeleteValue(root, t.keyPath, t.keyName); break;
    case 3: op.DeleteKeyTree(root, t.keyPath, t.keyName); break;
    default: break;
  }
}

HRESULT DRegTaskManager::Execute() {
  // If allocation fails, no task is applied and the file is not marked done.
  std::unique_ptr<IRegOperator> op(new (std::nothrow) JRegOperator());
  if (!op) return E_POINTER;
  for (const RegTask& t : tasks_) Apply(*op, t);
  // Runs whatever the tasks' results were.
  MarkDone();
  return S_OK;
}

// "Count" = "0" in the file the tasks came from: the same safe file, edited
// from its own bytes and replaced atomically.
void DRegTaskManager::MarkDone() {
  if (path_.empty() || !trusted_) return;
  std::string text;
  uint64_t device = 0;
  uint64_t inode = 0;
  // A file whose device or inode differs from the one loaded is left untouched.
  if (!ReadOwnedTaskFile(path_, text, &device, &inode) || device != device_ || inode != inode_) return;
  std::string reason;
  // If IniEdit returns false, nothing is written.
  if (IniEdit(text, "Task", "Count", "0")) WriteFileAtomically(path_, text, reason, WriteRule::kRegularFileOnly);
}

void DRegTaskManager::Add(int opType, int root, const std::string& path, const std::string& name, int valueType,
                          const std::string& value) {
  RegTask t;
  t.opType = opType;
  t.rootType = root;
  t.keyPath = path;
  t.keyName = name;
  t.valueType = valueType;
  t.keyValue = value;
  // Same parse as LoadTasks. Example: AddSetDword with -5 stores "-5" and dwordValue 4294967291.
  if (valueType == 2) t.dwordValue = ParseDword(value);
  tasks_.push_back(std::move(t));
}

void DRegTaskManager::AddSetString(int root, const std::string& path, const std::string& name,
                                   const std::string& text) {
  Add(0, root, path, name, 0, text);
}
void DRegTaskManager::AddSetDword(int root, const std::string& path, const std::string& name, int32_t number) {
  Add(0, root, path, name, 2, std::to_string(number));
}
void DRegTaskManager::AddSetString64(int root, const std::string& path, const std::string& name,
                                     const std::string& text) {
  Add(1, root, path, name, 0, text);
}
void DRegTaskManager::AddSetDword64(int root, const std::string& path, const std::string& name, int32_t number) {
  Add(1, root, path, name, 2, std::to_string(number));
}
void DRegTaskManager::AddDeleteValue(int root, const std::string& path, const std::string& name) {
  Add(2, root, path, name, 0, "");
}
void DRegTaskManager::AddDeleteKey(int root, const std::string& path, const std::string& name) {
  Add(3, root, path, name, 0, "");
}
