// Shows the progress of a file that an automation provider hands to its
// device (platform/automation.h) on the engine's progress channel, in the
// steps the run uses for a byte copy: one per 262,144-byte chunk.
#pragma once

#include <cstdint>

namespace vesk {

class ScopedAutomationProgress {
 public:
  ScopedAutomationProgress();
  ~ScopedAutomationProgress();
  ScopedAutomationProgress(const ScopedAutomationProgress&) = delete;
  ScopedAutomationProgress& operator=(const ScopedAutomationProgress&) = delete;

 private:
  void report(uint64_t sent, uint64_t total);

  bool started_ = false;
  uint64_t steps_ = 0;
};

}  // namespace vesk
