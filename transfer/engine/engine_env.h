// What the engine needs from the application around it: the status and
// progress channels, the settings it reads, and texts by message id. The
// application context implements this and installs itself; until then a
// default environment answers (no channels, built-in English texts, policy
// Rename, Zune mode 1).
#pragma once

#include <string>

namespace vesk {

class StatusBar;
class ProgressBar;

class EngineEnv {
 public:
  virtual ~EngineEnv() = default;
  // The installed channels, or nullptr.
  virtual StatusBar* statusChannel() = 0;
  virtual ProgressBar* progressChannel() = 0;
  // Text of a message id in the current language; false for unknown ids
  // (out is then left untouched).
  virtual bool lookupText(std::string& out, int id) = 0;
  // Same-name policy: 1 Rename, 2 Overwrite, 3 Skip.
  virtual int sameNamePolicy() = 0;
  // Zune mode: 1 add the output folders to the monitored folders, 2 copy.
  virtual int zuneMode() = 0;
  // Called by the run each time files have durably arrived on the target
  // (their entries carry resultOk), so that the application can record
  // them at once: a killed run must not send them again.
  virtual void arrivalsDurable() {}
};

// The environment in use (never null).
EngineEnv& engineEnv();

// Installs env (not owned; nullptr restores the default environment).
void setEngineEnv(EngineEnv* env);

// Text of id through the environment, or an empty text.
std::string engineText(int id);

}  // namespace vesk
