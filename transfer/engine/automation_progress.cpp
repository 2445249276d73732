/*
 * Mirrors an automation provider's progress callback onto the engine's progress bar for as long as
 * the object lives, counting whole chunks as steps.
 */
#include "transfer/engine/automation_progress.h"

#include "platform/automation.h"
#include "transfer/engine/device_file.h"
#include "transfer/engine/engine_env.h"
#include "transfer/engine/progress_bar.h"
#include "transfer/engine/status_bar.h"

namespace vesk {

ScopedAutomationProgress::ScopedAutomationProgress(std::string path) : path_(std::move(path)) {
  platform::SetAutomationProgress([this](uint64_t sent, uint64_t total) { report(sent, total); });
}

ScopedAutomationProgress::~ScopedAutomationProgress() {
  // The callback captures this, so it is cleared before the object goes away.
  platform::SetAutomationProgress({});
  if (started_) {
    if (ProgressBar* progress = engineEnv().progressChannel()) progress->setPosition(0);
  }
}

void ScopedAutomationProgress::report(uint64_t sent, uint64_t total) {
  ProgressBar* progress = engineEnv().progressChannel();
  if (!progress) return;
  // The plus one counts the final short chunk: 600,000 bytes give 2 + 1 = 3 steps, and an empty
  // file gives 1.
  const uint64_t chunks = total / kChunkSize + 1;
  if (!started_) {
    started_ = true;
    if (StatusBar* status = engineEnv().statusChannel()) status->setText(path_);
    progress->setRange(0, static_cast<int>(static_cast<uint32_t>(chunks)));
    progress->setValue(1);
    progress->setPosition(0);
  }
  // A chunk counts once it went over whole; the last, short one at the end.
  uint64_t due = sent >= total ? chunks : sent / kChunkSize;
  // steps_ only grows, so repeated reports of the same amount add no steps.
  for (; steps_ < due; ++steps_) progress->step();
}

}  // namespace vesk
