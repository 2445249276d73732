// The class table of the automation seams. It starts with the iPod provider
// in the place of iTunes and the MTP provider in the place of Windows Media
// Player (automation_ipod_linux.cpp, automation_mtp_linux.cpp).
#include "platform/automation.h"

#include <cctype>
#include <map>
#include <mutex>

#include "platform/automation_internal.h"

namespace platform {

namespace {

// One mutex, built on first use, guards every lookup and change of the class table below.
std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

// Upper-cases each byte, so class ids that differ only in letter case share one table entry.
std::string ClassKey(const std::string& classId) {
  std::string key = classId;
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// Seeded with the two built-in providers the first time any caller touches the table.
std::map<std::string, AutomationFactory>& Table() {
  static std::map<std::string, AutomationFactory> table{
      {ClassKey(kITunesApplicationClass), MakeIpodApplication},
      {ClassKey(kMediaPlayerClass), MakeMtpPlayer},
  };
  return table;
}

// The failure and progress state is per thread, so a failure read back describes the last creation
// made on the same thread.
thread_local std::string t_failure;
thread_local AutomationFailure t_failureKind = AutomationFailure::kNone;
thread_local AutomationProgress t_progress;

}  // namespace

// Returns the factory that was registered before, or an empty one; passing an empty factory
// removes the class and registers nothing.
AutomationFactory RegisterAutomationClass(const std::string& classId, AutomationFactory factory) {
  std::lock_guard<std::mutex> guard(TableLock());
  AutomationFactory previous;
  auto found = Table().find(ClassKey(classId));
  if (found != Table().end()) {
    previous = std::move(found->second);
    Table().erase(found);
  }
  if (factory) Table()[ClassKey(classId)] = std::move(factory);
  return previous;
}

std::shared_ptr<AutomationObject> CreateAutomationObject(const std::string& classId) {
  // Cleared first so that a failure left by an earlier call on this thread is not reported for
  // this one; a failing factory sets it again.
  t_failure.clear();
  t_failureKind = AutomationFailure::kNone;
  AutomationFactory factory;
  {
    std::lock_guard<std::mutex> guard(TableLock());
    auto found = Table().find(ClassKey(classId));
    // An unknown class yields null with no failure recorded.
    if (found == Table().end()) return nullptr;
    // Copied out, so the table may change while the factory runs.
    factory = found->second;
  }
  return factory();  // outside the lock: a factory may take its time
}

std::string LastAutomationFailure() { return t_failure; }

AutomationFailure LastAutomationFailureKind() { return t_failureKind; }

void SetAutomationFailure(AutomationFailure kind, const std::string& reason) {
  t_failureKind = kind;
  t_failure = reason;
}

void SetAutomationProgress(AutomationProgress progress) { t_progress = std::move(progress); }

// Does nothing until a callback has been set on this thread.
void ReportAutomationProgress(uint64_t sent, uint64_t total) {
  if (t_progress) t_progress(sent, total);
}

std::shared_ptr<ITunesApplication> CreateITunesApplication() {
  // Null when the class is unregistered, when its factory fails, or when the object it makes is
  // not an ITunesApplication.
  return std::dynamic_pointer_cast<ITunesApplication>(CreateAutomationObject(kITunesApplicationClass));
}

std::shared_ptr<MediaPlayer> CreateMediaPlayer() {
  return std::dynamic_pointer_cast<MediaPlayer>(CreateAutomationObject(kMediaPlayerClass));
}

}  // namespace platform
