#include "transfer/documents/app_context.h"

#include <cstdlib>
#include <list>
#include <map>
#include <vector>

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

void AppContext::takeCommandLine(const std::string& commandLine) {
  std::string program = platform::ProgramFilePath();
  for (char& c : program)
    if (c == '\\') c = '/';
  std::string rest = commandLine;
  const size_t at = program.empty() ? std::string::npos : rest.find(program);
  if (at != std::string::npos) rest.erase(0, std::min(rest.size(), at + program.size() + 2));
  size_t blanks = 0;
  while (blanks < rest.size() && rest[blanks] == ' ') ++blanks;
  rest.erase(0, blanks);
  if (!rest.empty()) importTaskFile(rest);
}

bool AppContext::importTaskFile(const std::string& path) {
  profileex::commandLine task;
  if (!task.load(path)) {
    platform::Trace("task file does not load: " + path);
    return false;
  }
  profileex::commandLine state;
  state.setSourceDevice(task.sourceDevice());
  state.setTargetDevices(task.targetDevices());
  state.setLanguage(task.language());
  for (const std::string& item : task.items()) state.addItem(item, "1|", "");
  // Written beside and renamed over: a failed write keeps the previous state.
  return state.save(stateFilePath());
}

bool AppContext::buildFromStateFile() {
  vesk::registerTargetDevices();  // LOCAL and CUSTOM are always known
  const std::string path = stateFilePath();
  if (!platform::FileExists(path)) {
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
  profileex::commandLine state;
  if (!state.load(path)) return false;
  settings_.setLanguage(uint32_t(std::atoi(state.language().c_str())));
  model_.reset(new DeviceModel);

  stateSourceName_ = state.sourceDevice();
  std::unique_ptr<vesk::Device> source = vesk::DeviceFactory::create(deviceKindFromName(stateSourceName_));
  if (!source) return false;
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
    if (!target) return false;
    target->setProfile(profile);
    model_->addTarget(profile.name, std::move(target));
  }
  std::vector<std::string> targets;
  model_->targetNames(targets);
  return !targets.empty();
}

bool AppContext::saveStateFile() {
  if (stateSourceName_.empty() || !model_) return false;
  vesk::Device* source = model_->sourceDevice();
  if (!source) return false;
  profileex::commandLine state;
  state.setSourceDevice(stateSourceName_);
  state.setLanguage(std::to_string(settings_.language()));
  std::string targetText;
  auto addEntries = [&](const std::string& name, const std::list<FileEntry>& entries) {
    if (entries.empty()) return;
    targetText += name + "|";
    for (const FileEntry& e : entries)
      state.addItem(e.sourcePath + "|" + e.typeTag + "|" + name + "|", e.selected ? "1|" : "0|", "");
  };
  std::vector<std::string> names;
  model_->targetNames(names);
  std::map<std::string, bool> known;
  for (const std::string& name : names) {
    known[name] = true;
    std::list<FileEntry> entries;
    source->entriesForTarget(entries, name);
    addEntries(name, entries);
  }
  // Files of a target whose profile did not load this time are kept with
  // their target, so that they come back once the profile loads again.
  std::vector<std::string> others;
  std::map<std::string, std::list<FileEntry>> byTarget;
  for (const FileEntry& e : source->entries()) {
    if (known.count(e.targetKey)) continue;
    if (!byTarget.count(e.targetKey)) others.push_back(e.targetKey);
    byTarget[e.targetKey].push_back(e);
  }
  for (const std::string& name : others) addEntries(name, byTarget[name]);
  state.setTargetDevices(targetText);
  const bool saved = state.save(stateFilePath());
  if (!saved) platform::Trace("state file not written: " + stateFilePath());
  return saved;
}

void AppContext::release() {
  saveStateFile();
  model_.reset();
}
