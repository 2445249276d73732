// Shows the progress of a file that an automation provider hands to its
// device (platform/automation.h) on the engine's progress channel, in the
// steps the run uses for a byte copy: one per 262,144-byte chunk. The file's
// path goes to the status channel as the file starts, as the run does for a
// byte copy, so that the channel knows which file the steps belong to.
#pragma once

#include <cstdint>
#include <string>

namespace vesk {

class ScopedAutomationProgress {
 public:
  explicit ScopedAutomationProgress(std::string path);
  ~ScopedAutomationProgress();
  ScopedAutomationProgress(const ScopedAutomationProgress&) = delete;
  ScopedAutomationProgress& operator=(const ScopedAutomationProgress&) = delete;

 private:
  void report(uint64_t sent, uint64_t total);

  std::string path_;
  bool started_ = false;
  uint64_t steps_ = 0;
};

}  // namespace vesk
