// Loads arbitrary bytes as a task or state file; whatever loads must come back
// unchanged after the state file form is written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "transfer/documents/task_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  profileex::commandLine task;
  if (!task.loadText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  profileex::commandLine state;
  state.setSourceDevice(task.sourceDevice());
  state.setTargetDevices(task.targetDevices());
  state.setLanguage(task.language());
  for (const std::string& item : task.items()) state.addItem(item, "1|", "");
  const std::string text = state.saveText();
  profileex::commandLine back;
  if (!back.loadText(text)) std::abort();
  if (back.targetDevices() != task.targetDevices() || back.language() != task.language()) std::abort();
  if (!task.sourceDevice().empty() && back.sourceDevice() != task.sourceDevice()) std::abort();
  const auto items = back.items();
  const auto original = task.items();
  if (items.size() != original.size()) std::abort();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] != original[i] + "1|") std::abort();
  return 0;
}
