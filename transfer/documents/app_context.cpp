#include "transfer/documents/app_context.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/file_io.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/trace.h"
#include "transfer/documents/device_profile_file.h"
#include "transfer/documents/profile_loader.h"
#include "transfer/documents/task_document.h"
#include "transfer/engine/device_factory.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/file_entry.h"
#include "transfer/engine/target_devices.h"
#include "transfer/engine/text_table.h"

namespace {

std::unique_ptr<AppContext>& InstanceHolder() {
  static std::unique_ptr<AppContext> holder;
  return holder;
}

size_t BarCount(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '|')); }

// A task item as the converter wrote it: path|type|target|, or with a
// fourth field holding a selection flag (a state file used as a task).
bool IsWellFormedItem(const std::string& item) {
  const size_t bars = BarCount(item);
  if (item.empty() || item[0] == '|' || item.back() != '|') return false;
  if (bars == 3) return true;
  if (bars != 4) return false;
  const size_t third = item.find('|', item.find('|', item.find('|') + 1) + 1);
  const std::string flag = item.substr(third + 1, item.size() - third - 2);
  return flag == "0" || flag == "1";
}

struct TaskItem {
  std::string text;  // path|type|target| (a flag field removed)
  bool carried;      // false: the format cannot carry this item
};

// The task's items, with the pieces of an item whose path holds the item
// separator joined back (such a path leaves pieces with too few fields and
// more separators than the count says), so that it can be refused whole
// rather than read as a file relative to the working folder.
std::vector<TaskItem> TaskItems(const profileex::commandLine& task) {
  std::vector<std::string_view> pieces;
  pieces.reserve(task.itemCount());
  for (size_t i = 0; i < task.itemCount(); ++i) pieces.push_back(task.item(i));
  const std::string& separator = task.itemSeparator();
  const std::string_view tail = task.itemListTail();
  for (size_t from = 0; from < tail.size();) {
    size_t end = tail.find(separator, from);
    if (end == std::string::npos) end = tail.size();
    pieces.push_back(tail.substr(from, end - from));
    from = end + separator.size();
  }
  std::vector<TaskItem> items;
  items.reserve(pieces.size());
  std::string joined;
  size_t parts = 0;
  for (const std::string_view piece : pieces) {
    if (parts > 0) joined += separator;
    joined += piece;
    ++parts;
    if (BarCount(joined) < 3) continue;
    const bool carried = parts == 1 && IsWellFormedItem(joined);
    TaskItem item{std::move(joined), carried};
    if (item.carried && BarCount(item.text) == 4) item.text.erase(item.text.rfind('|', item.text.size() - 2) + 1);
    items.push_back(std::move(item));
    joined.clear();
    parts = 0;
  }
  if (parts > 0) items.push_back({joined, false});
  return items;
}

// Renames a damaged state file out of the way without replacing anything:
// path.bad, else path.bad.2, path.bad.3, ... Empty when it cannot be moved.
std::string KeepAsBad(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    const std::string kept = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
    platform::FileStatus status;
    if (platform::StatusOf(kept, status, platform::Links::kNoFollow)) continue;
    if (platform::RenameFile(path, kept)) return kept;
    return std::string();
  }
  return std::string();
}

std::string SystemErrorText(int error) { return error ? std::strerror(error) : "unknown error"; }

// What follows a file's name when its save failed: the writer's reason,
// which is worded to follow the name ("cannot be written: No space left on
// device"), else the system's error.
std::string SaveFailureText(const std::string& reason, int error) {
  return reason.empty() ? "could not be written: " + SystemErrorText(error) : reason;
}

}  // namespace

AppContext::AppContext() : settings_(platform::ProgramFilePath()) { vesk::setEngineEnv(this); }

AppContext::~AppContext() {
  model_.reset();
  if (&vesk::engineEnv() == this) vesk::setEngineEnv(nullptr);
}

AppContext& AppContext::instance() {
  std::unique_ptr<AppContext>& holder = InstanceHolder();
  if (!holder) holder.reset(new AppContext);
  return *holder;
}

void AppContext::destroyInstance() { InstanceHolder().reset(); }

bool AppContext::lookupText(std::string& out, int id) {
  if (lookup_) return lookup_(out, id);
  return vesk::BuiltinAppString(id, out);
}

int AppContext::deviceKindFromName(const std::string& word) { return vesk::deviceKindFromWord(word); }

std::string AppContext::appDataFolder() {
  const std::string folder = platform::UserAppDataFolder() + "Ferrona" + platform::kPathSeparatorText;
  if (!platform::IsFolder(folder)) platform::MakeFolders(folder, true);
  return folder;
}

std::string AppContext::stateFilePath() {
  if (!stateFileOverride_.empty()) return stateFileOverride_;
  return appDataFolder() + "init0.ferrona";
}

std::string AppContext::profileFolder() const {
  return profileFolderOverride_.empty() ? vesk::ProfileFolder() : profileFolderOverride_;
}

std::string AppContext::taskPathFromCommandLine(const std::string& commandLine) {
  std::string program = platform::ProgramFilePath();
  for (char& c : program)
    if (c == '\\') c = '/';
  std::string rest = commandLine;
  const size_t at = program.empty() ? std::string::npos : rest.find(program);
  if (at != std::string::npos) rest.erase(0, std::min(rest.size(), at + program.size() + 2));
  size_t blanks = 0;
  while (blanks < rest.size() && rest[blanks] == ' ') ++blanks;
  rest.erase(0, blanks);
  return rest;
}

void AppContext::takeCommandLine(const std::string& commandLine) {
  const std::string rest = taskPathFromCommandLine(commandLine);
  if (!rest.empty() && !importTaskFile(rest)) notices_.push_back("The " + importError_ + ".");
}

namespace {

// The path and target fields of an item ("path|type|target|..."), the key of
// its entry.
std::string PairKey(const std::string& item) {
  const size_t first = item.find('|');
  if (first == std::string::npos) return item;
  const size_t second = item.find('|', first + 1);
  const size_t third = second == std::string::npos ? std::string::npos : item.find('|', second + 1);
  const std::string target = second == std::string::npos
                                 ? std::string()
                                 : item.substr(second + 1, third == std::string::npos ? third : third - second - 1);
  return item.substr(0, first) + '\n' + target;
}

// The names of a target text ("a|b|"), in order.
std::vector<std::string> TargetNames(const std::string& text) {
  std::vector<std::string> names;
  size_t from = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
    names.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  return names;
}

bool SameWord(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

bool AppContext::loadTask(const std::string& path, profileex::commandLine& task) {
  importError_.clear();
  if (task.load(path)) return true;
  platform::Trace("task file does not load: " + path);
  importError_ = "task file " + path + " does not load: " +
                 (task.lastError().empty() ? std::string("not a task document") : task.lastError());
  return false;
}

std::vector<std::string> AppContext::carriedItems(const profileex::commandLine& task) {
  // An entry is the pair (source path, target): the same pair twice would
  // send the file twice.
  std::vector<std::string> items;
  std::unordered_set<std::string> seen;
  for (TaskItem& item : TaskItems(task)) {
    if (!item.carried) {
      notices_.push_back("Left out \"" + item.text + "\": a file name holding \"|\" or \"" + task.itemSeparator() +
                         "\" cannot be transferred. Rename the file and queue it again.");
      continue;
    }
    if (seen.insert(PairKey(item.text)).second) items.push_back(std::move(item.text));
  }
  return items;
}

bool AppContext::importTaskFile(const std::string& path) {
  profileex::commandLine task;
  return loadTask(path, task) && importTask(task, path);
}

bool AppContext::importTask(const profileex::commandLine& task, const std::string& name) {
  importError_.clear();
  imported_.clear();
  const std::vector<std::string> items = carriedItems(task);
  for (const std::string& item : items) {
    FileEntry entry = FileEntry::fromItemText(item);
    imported_.emplace_back(entry.sourcePath, entry.targetKey);
  }
  const std::string& path = name;
  const std::string statePath = stateFilePath();

  // The files still queued stay queued: the task's files are added to them
  // (a task's file already queued for the same target is queued once, and
  // selected again). A state file of another source device is replaced, and
  // one that does not load is kept aside; neither is ever lost.
  profileex::commandLine previous;
  bool merge = false;
  platform::FileStatus stateStatus;
  if (platform::StatusOf(statePath, stateStatus) && stateStatus.kind == platform::FileKind::kRegular &&
      stateStatus.size > 0) {
    if (!previous.load(statePath)) {
      const std::string kept = KeepAsBad(statePath);
      notices_.push_back("The saved transfer list " + statePath + " was damaged" +
                         (kept.empty() ? std::string() : "; it was kept as " + kept) + ".");
    } else if (SameWord(previous.sourceDevice(), task.sourceDevice())) {
      merge = true;
    } else if (previous.itemCount() > 0) {
      const std::string kept = KeepAsBad(statePath);
      notices_.push_back("The files still queued from " + previous.sourceDevice() + " were kept in " +
                         (kept.empty() ? statePath : kept) + "; the task from " + task.sourceDevice() +
                         " replaces them.");
    }
  }

  profileex::commandLine state;
  state.setSourceDevice(task.sourceDevice());
  state.setLanguage(task.language());
  std::vector<std::string> targets;
  std::set<std::string> listed;
  std::map<std::string, size_t> queuedAt;  // pair -> index among the items kept
  std::vector<std::string> kept;
  if (merge) {
    for (const std::string& name : TargetNames(previous.targetDevices()))
      if (listed.insert(name).second) targets.push_back(name);
    kept.reserve(previous.itemCount() + items.size());
    for (size_t i = 0; i < previous.itemCount(); ++i) {
      kept.emplace_back(previous.item(i));
      queuedAt.emplace(PairKey(kept.back()), kept.size() - 1);
    }
  }
  for (const std::string& name : TargetNames(task.targetDevices()))
    if (listed.insert(name).second) targets.push_back(name);
  for (const std::string& item : items) {
    auto at = queuedAt.find(PairKey(item));
    if (at == queuedAt.end()) {
      kept.push_back(item + "1|");
    } else {
      // Queued already: the task asks for it, so it is selected again.
      std::string& text = kept[at->second];
      const size_t flagStart = text.size() >= 2 ? text.rfind('|', text.size() - 2) : std::string::npos;
      if (!text.empty() && text.back() == '|' && flagStart != std::string::npos)
        text.replace(flagStart + 1, text.size() - flagStart - 2, "1");
    }
  }
  std::string targetText;
  for (const std::string& name : targets) targetText += name + "|";
  state.setTargetDevices(targetText);
  size_t keptBytes = 0;
  for (const std::string& item : kept) keptBytes += item.size();
  state.reserveItems(kept.size(), keptBytes);
  for (const std::string& item : kept) state.addItem(item, "", "");
  // Written beside and renamed over: a failed write keeps the previous state.
  errno = 0;
  if (!state.save(statePath)) {
    const int error = errno;
    importError_ = "the task " + path + " was read, but the state file " + statePath + " " +
                   SaveFailureText(state.lastError(), error);
    return false;
  }
  return true;
}

int AppContext::addTaskToSession(const std::string& path, std::vector<std::string>& newTargets) {
  profileex::commandLine task;
  if (!loadTask(path, task)) return -1;
  return addTaskToSession(task, path, newTargets);
}

int AppContext::addTaskToSession(const profileex::commandLine& task, const std::string& name,
                                 std::vector<std::string>& newTargets) {
  importError_.clear();
  imported_.clear();
  const std::string& path = name;
  const std::vector<std::string> items = carriedItems(task);
  vesk::Device* source = model_ ? model_->sourceDevice() : nullptr;
  // A session that started without a state file is the local source; it
  // takes a task of the local source and records it from now on.
  const std::string sessionSource = stateSourceName_.empty() ? std::string("local") : stateSourceName_;
  if (!source || !SameWord(sessionSource, task.sourceDevice())) {
    importError_ = "the task " + path + " comes from the source device " + task.sourceDevice() +
                   ", not from this session's " + sessionSource;
    return -1;
  }
  const std::string current = model_->currentTargetName();
  for (const std::string& name : TargetNames(task.targetDevices())) {
    if (name.empty() || model_->findTarget(name)) continue;
    DeviceProfile profile;
    profile.name = name;
    if (!vesk::loadProfileFrom(profileFolder(), profile)) {
      platform::Trace("device profile does not load: " + name);
    } else if (std::unique_ptr<vesk::Device> target =
                   vesk::DeviceFactory::create(deviceKindFromName(profile.deviceName))) {
      target->setProfile(profile);
      model_->addTarget(name, std::move(target));
      newTargets.push_back(name);
    }
    if (stateTargetText_.find(name + "|") != 0 && stateTargetText_.find("|" + name + "|") == std::string::npos)
      stateTargetText_ += name + "|";
  }
  model_->selectTarget(current);
  if (stateSourceName_.empty()) stateSourceName_ = task.sourceDevice();

  std::unordered_set<std::string> present;
  for (const FileEntry& e : source->entries()) present.insert(e.sourcePath + '\n' + e.targetKey);
  int added = 0;
  for (const std::string& item : items) {
    FileEntry entry = FileEntry::fromItemText(item + "1|");
    imported_.emplace_back(entry.sourcePath, entry.targetKey);
    if (!present.insert(entry.sourcePath + '\n' + entry.targetKey).second) continue;
    source->entries().push_back(std::move(entry));
    ++added;
  }
  saveStateFile();
  return added;
}

bool AppContext::taskForFiles(const std::vector<std::string>& files, const std::vector<std::string>& targets,
                              profileex::commandLine& task) {
  profileex::commandLine built;
  std::string targetText;
  for (const std::string& target : targets) targetText += target + "|";
  built.setTargetDevices(targetText);
  const std::string folder = platform::CurrentFolder();
  for (const std::string& file : files) {
    const std::string path = !file.empty() && file[0] == '/' ? file : folder + file;
    // The type tag is the extension, upper case, as the converter writes it.
    const std::string name = platform::FileNamePart(path);
    const size_t dot = name.rfind('.');
    std::string tag = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& target : targets) built.addItem(path, tag, target);
  }
  // Through the document's text, so that the files are read exactly as the
  // items of a task file are.
  return task.loadText(built.saveText());
}

bool AppContext::splitArguments(const std::vector<std::string>& arguments, std::vector<std::string>& targets,
                                std::vector<std::string>& files, std::string& taskFile, std::string& error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "--to" || arg.rfind("--to=", 0) == 0) {
      const std::string name = arg == "--to" ? (i + 1 < arguments.size() ? arguments[++i] : "") : arg.substr(5);
      if (name.empty()) {
        error = "--to needs the name of a device profile";
        return false;
      }
      targets.push_back(name);
    } else if (arg == "--") {
      files.insert(files.end(), arguments.begin() + long(i) + 1, arguments.end());
      break;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty() && !targets.empty()) {
    error = "--to names a device but no file to send to it";
    return false;
  }
  // One argument that is a task document keeps its meaning.
  if (targets.empty() && files.size() == 1) {
    const std::string& only = files.front();
    std::string lower = only.size() >= 4 ? only.substr(only.size() - 4) : std::string();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    profileex::commandLine task;
    if (lower == ".xml" || task.load(only)) {
      taskFile = only;
      files.clear();
    }
  }
  return true;
}

int AppContext::profileStatus(const std::string& name) {
  vesk::registerTargetDevices();
  DeviceProfile profile;
  profile.name = name;
  if (!vesk::loadProfileFrom(profileFolder(), profile)) return 0;
  std::unique_ptr<vesk::Device> device = vesk::DeviceFactory::create(deviceKindFromName(profile.deviceName));
  if (!device) return 0;
  device->setProfile(profile);
  return device->status();
}

std::vector<std::string> AppContext::sessionTargets() const {
  std::vector<std::string> names;
  if (stateSourceName_.empty() || !model_) return names;
  model_->targetNames(names);
  return names;
}

bool AppContext::takeArguments(const std::vector<std::string>& arguments) {
  argumentError_.clear();
  filesWithoutTarget_.clear();
  queueAdded_ = false;
  std::vector<std::string> targets;
  std::vector<std::string> files;
  std::string taskFile;
  if (!splitArguments(arguments, targets, files, taskFile, argumentError_)) return false;
  if (!taskFile.empty()) {
    if (!importTaskFile(taskFile)) notices_.push_back("The " + importError_ + ".");
    return true;
  }
  if (files.empty()) return true;
  for (const std::string& name : targets) {
    DeviceProfile profile;
    profile.name = name;
    std::string reason;
    if (!vesk::loadProfileFrom(profileFolder(), profile, reason)) {
      argumentError_ = "no usable device profile " + name + " in " + profileFolder() + ": " + reason;
      return false;
    }
  }
  queueAdded_ = !targets.empty();
  if (targets.empty()) {
    // The devices of the last run, when there was one.
    profileex::commandLine state;
    if (state.load(stateFilePath()))
      for (const std::string& name : TargetNames(state.targetDevices()))
        if (!name.empty()) targets.push_back(name);
  }
  if (targets.empty()) {
    filesWithoutTarget_ = files;
    return true;
  }
  return addFilesFor(files, targets);
}

bool AppContext::addFilesFor(const std::vector<std::string>& files, const std::vector<std::string>& targets) {
  profileex::commandLine task;
  if (!taskForFiles(files, targets, task)) {
    importError_ = "the files cannot be put into a task";
  } else if (importTask(task, "of the files given")) {
    filesWithoutTarget_.clear();
    return true;
  }
  notices_.push_back("The " + importError_ + ".");
  return false;
}

void AppContext::queueLastImported() {
  if (!model_ || !model_->sourceDevice()) return;
  std::unordered_set<std::string> pairs;
  for (const auto& pair : imported_) pairs.insert(pair.first + '\n' + pair.second);
  for (FileEntry& entry : model_->sourceDevice()->entries())
    if (pairs.count(entry.sourcePath + '\n' + entry.targetKey)) entry.selected = true;
  saveStateFile();
}

std::vector<std::string> AppContext::installedProfiles() const {
  std::vector<std::string> names;
  std::vector<std::string> files;
  platform::FolderEntryNames(profileFolder(), files);
  const std::string extension = ".ferrona";
  for (const std::string& file : files) {
    if (file.size() > extension.size() &&
        file.compare(file.size() - extension.size(), extension.size(), extension) == 0)
      names.push_back(file.substr(0, file.size() - extension.size()));
  }
  return names;
}

bool AppContext::buildLocalToLocal() {
  stateSourceName_.clear();
  stateTargetText_.clear();
  std::unique_ptr<vesk::Device> source = vesk::DeviceFactory::create(vesk::kDeviceLocal);
  std::unique_ptr<vesk::Device> target = vesk::DeviceFactory::create(vesk::kDeviceLocal);
  if (!source || !target) return false;
  model_.reset(new DeviceModel);
  model_->addSource("local", std::move(source));
  model_->selectSource("local");
  model_->addTarget("local", std::move(target));
  model_->selectTarget("local");
  return true;
}

bool AppContext::buildFromStateFile() {
  vesk::registerTargetDevices();  // LOCAL and CUSTOM are always known
  const std::string path = stateFilePath();
  if (!platform::FileExists(path)) return buildLocalToLocal();
  profileex::commandLine state;
  if (!state.load(path)) {
    // A regular, readable file that does not load is damaged: it is kept
    // for the user under another name, never deleted. Anything else (a
    // folder, a file the user may not read) stays where it is.
    platform::FileStatus status;
    const bool regular = platform::StatusOf(path, status) && status.kind == platform::FileKind::kRegular;
    const int fd = regular ? platform::OpenToInspect(path) : -1;
    const int openError = errno;
    platform::CloseFile(fd);
    if (fd >= 0) {
      const std::string kept = KeepAsBad(path);
      notices_.push_back(kept.empty()
                             ? "The saved transfer list " + path + " is damaged and could not be moved aside: " +
                                   SystemErrorText(errno) + ". The window starts with no files."
                             : "The saved transfer list " + path + " cannot be used" +
                                   (state.lastError().empty() ? std::string() : " (it " + state.lastError() + ")") +
                                   "; it was kept as " + kept + ". The window starts with no files.");
    } else {
      notices_.push_back("The saved transfer list " + path + " cannot be used: " +
                         (!state.lastError().empty() ? state.lastError()
                          : regular                  ? SystemErrorText(openError)
                                                     : std::string("it is not a regular file")) +
                         ". The window starts with no files.");
    }
    return buildLocalToLocal();
  }
  settings_.setLanguage(uint32_t(std::atoi(state.language().c_str())));
  model_.reset(new DeviceModel);

  stateSourceName_ = state.sourceDevice();
  std::unique_ptr<vesk::Device> source = vesk::DeviceFactory::create(deviceKindFromName(stateSourceName_));
  if (!source) return buildLocalToLocal();
  source->setEntries(state.items());
  model_->addSource(stateSourceName_, std::move(source));
  model_->selectSource(stateSourceName_);

  stateTargetText_ = state.targetDevices();
  std::string rest = stateTargetText_;
  for (size_t bar = rest.find('|'); bar != std::string::npos; bar = rest.find('|')) {
    DeviceProfile profile;
    profile.name = rest.substr(0, bar);
    rest.erase(0, bar + 1);
    if (!vesk::loadProfileFrom(profileFolder(), profile)) {
      platform::Trace("device profile does not load: " + profile.name);
      continue;
    }
    std::unique_ptr<vesk::Device> target = vesk::DeviceFactory::create(deviceKindFromName(profile.deviceName));
    if (!target) continue;
    target->setProfile(profile);
    model_->addTarget(profile.name, std::move(target));
  }
  std::vector<std::string> targets;
  model_->targetNames(targets);
  if (targets.empty()) {
    // Nothing of it can be shown, but its files stay queued for a start at
    // which the profiles are back: the file is left as it is.
    notices_.push_back("None of the devices of the saved transfer list " + path + " (" + stateTargetText_ +
                       ") has a device profile in " + profileFolder() +
                       ". The list is kept for a later start; the window starts with no files.");
    return buildLocalToLocal();
  }
  return true;
}

bool AppContext::saveStateFile() {
  saveError_.clear();
  if (stateSourceName_.empty() || !model_) return false;
  vesk::Device* source = model_->sourceDevice();
  if (!source) return false;
  profileex::commandLine state;
  state.setSourceDevice(stateSourceName_);
  state.setLanguage(std::to_string(settings_.language()));
  // Every target of the session is listed, also one with nothing left to
  // send, so that the next start shows the same devices: the model's
  // targets, then those of the state whose profile did not load this time,
  // then any other target that entries still name.
  std::vector<std::string> order;
  std::set<std::string> listed;
  auto list = [&](const std::string& name) {
    if (!name.empty() && listed.insert(name).second) order.push_back(name);
  };
  std::vector<std::string> names;
  model_->targetNames(names);
  for (const std::string& name : names) list(name);
  std::string rest = stateTargetText_;
  for (size_t bar = rest.find('|'); bar != std::string::npos; bar = rest.find('|')) {
    list(rest.substr(0, bar));
    rest.erase(0, bar + 1);
  }
  std::map<std::string, std::vector<const FileEntry*>> byTarget;
  for (const FileEntry& e : source->entries()) {
    if (e.resultOk) continue;  // arrived: nothing left to send
    list(e.targetKey);
    byTarget[e.targetKey].push_back(&e);
  }
  std::string targetText;
  for (const std::string& name : order) {
    targetText += name + "|";
    for (const FileEntry* e : byTarget[name])
      state.addItem(e->sourcePath + "|" + e->typeTag + "|" + name + "|", e->selected ? "1|" : "0|", "");
  }
  state.setTargetDevices(targetText);
  // Which file stood there before tells, after a failure, whether it is
  // still in place: a save can fail after its rename (the folder flush).
  platform::FileStatus before;
  const bool hadPrevious = platform::StatusOf(stateFilePath(), before);
  errno = 0;
  const bool saved = state.save(stateFilePath());
  if (!saved) {
    const int error = errno;
    saveError_ = "the state file " + stateFilePath() + " " + SaveFailureText(state.lastError(), error);
    platform::FileStatus after;
    previousStateKept_ = hadPrevious && platform::StatusOf(stateFilePath(), after) && after.device == before.device &&
                         after.inode == before.inode;
    platform::Trace(saveError_);
  }
  return saved;
}

void AppContext::arrivalsDurable() { saveStateFile(); }

std::vector<std::string> AppContext::takeNotices() {
  std::vector<std::string> out;
  out.swap(notices_);
  return out;
}

void AppContext::release() {
  saveStateFile();
  model_.reset();
}
