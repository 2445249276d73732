// The class table of the automation seams. Nothing is registered by default:
// iTunes and Windows Media Player do not exist on this system.
#include "platform/automation.h"

#include <cctype>
#include <map>
#include <mutex>

namespace platform {

namespace {

std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

std::map<std::string, AutomationFactory>& Table() {
  static std::map<std::string, AutomationFactory> table;
  return table;
}

std::string ClassKey(const std::string& classId) {
  std::string key = classId;
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

void RegisterAutomationClass(const std::string& classId, AutomationFactory factory) {
  std::lock_guard<std::mutex> guard(TableLock());
  if (factory) Table()[ClassKey(classId)] = std::move(factory);
  else Table().erase(ClassKey(classId));
}

std::shared_ptr<AutomationObject> CreateAutomationObject(const std::string& classId) {
  AutomationFactory factory;
  {
    std::lock_guard<std::mutex> guard(TableLock());
    auto found = Table().find(ClassKey(classId));
    if (found == Table().end()) return nullptr;
    factory = found->second;
  }
  return factory();  // outside the lock: a factory may take its time
}

std::shared_ptr<ITunesApplication> CreateITunesApplication() {
  return std::dynamic_pointer_cast<ITunesApplication>(CreateAutomationObject(kITunesApplicationClass));
}

std::shared_ptr<MediaPlayer> CreateMediaPlayer() {
  return std::dynamic_pointer_cast<MediaPlayer>(CreateAutomationObject(kMediaPlayerClass));
}

}  // namespace platform
