// Fakes for the engine's edges: recording status and progress channels, an
// engine environment that installs them, a visitor that hands out page ids
// and a custom target whose writer records what it is given and can lose
// its device or fail after a number of chunks. Header-only, so that only the
// engine's tests link the engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "transfer/engine/atomic_write_file.h"
#include "transfer/engine/custom_device.h"
#include "transfer/engine/engine_env.h"
#include "transfer/engine/progress_bar.h"
#include "transfer/engine/status_bar.h"
#include "transfer/engine/text_table.h"
#include "transfer/engine/visitor.h"

namespace testsupport {

class RecordingStatusBar : public vesk::StatusBar {
 public:
  void setText(const std::string& text) override {
    texts.push_back(text);
    if (onText) onText(text);
  }
  void setCode(int code) override { codes.push_back(code); }
  int count(const std::string& text) const {
    int n = 0;
    for (const std::string& t : texts) n += t == text;
    return n;
  }
  std::vector<std::string> texts;
  std::vector<int> codes;
  std::function<void(const std::string&)> onText;  // called after recording
};

// Records every call as a short text ("range 0 2", "value 1", "position 0",
// "step"); onStep runs after each step (to request a stop mid-file).
class RecordingProgressBar : public vesk::ProgressBar {
 public:
  void setRange(int min, int max) override {
    calls.push_back("range " + std::to_string(min) + " " + std::to_string(max));
  }
  void setValue(int value) override { calls.push_back("value " + std::to_string(value)); }
  void setPosition(int value) override { calls.push_back("position " + std::to_string(value)); }
  int value() override { return 0; }
  void step() override {
    calls.push_back("step");
    ++steps;
    if (onStep) onStep(steps);
  }
  std::vector<std::string> calls;
  int steps = 0;
  std::function<void(int)> onStep;
};

// Installs itself as the engine environment for its lifetime.
class TestEngineEnv : public vesk::EngineEnv {
 public:
  TestEngineEnv() { vesk::setEngineEnv(this); }
  ~TestEngineEnv() override { vesk::setEngineEnv(nullptr); }
  TestEngineEnv(const TestEngineEnv&) = delete;
  TestEngineEnv& operator=(const TestEngineEnv&) = delete;

  vesk::StatusBar* statusChannel() override { return &status; }
  vesk::ProgressBar* progressChannel() override { return &progress; }
  bool lookupText(std::string& out, int id) override { return vesk::BuiltinAppString(id, out); }
  int sameNamePolicy() override { return policy; }
  int zuneMode() override { return 1; }
  void arrivalsDurable() override {
    if (onArrivals) onArrivals();
  }

  RecordingStatusBar status;
  std::function<void()> onArrivals;
  RecordingProgressBar progress;
  int policy = 1;
};

// Page ids: 129 for a local device, 500 + n for the n-th custom device seen.
class CountingVisitor : public vesk::Visitor {
 public:
  int visitLocal(vesk::Local_Device&) override { return 129; }
  int visitIpod(vesk::Ipod_Device&) override { return 159; }
  int visitPsp(vesk::Psp_Device&) override { return 130; }
  int visitWindowsMobile(vesk::WindowsMobile_Device&) override { return 0; }
  int visitCustom(vesk::Custom_Device&) override { return 500 + customSeen++; }
  int visitZune(vesk::Zune_Device&) override { return 171; }
  int customSeen = 0;
};

// A custom target whose writers record the size of every chunk and can,
// after failAfterWrites successful writes, fail the next write: with
// loseDevice the device then reports absent (a lost connection), else it
// stays present and refuses just that one write.
class FakeTarget : public vesk::Custom_Device {
 public:
  class Writer : public vesk::AtomicWrite_File {
   public:
    explicit Writer(FakeTarget& device) : device_(device) {}
    bool write(const std::string& buffer) override {
      if (device_.failAfterWrites >= 0 && device_.writesDone >= device_.failAfterWrites) {
        if (device_.loseDevice) {
          device_.present = false;
        } else {
          device_.failAfterWrites = -1;  // a refusal once; later writes succeed
        }
        return false;
      }
      ++device_.writesDone;
      device_.writeSizes.push_back(buffer.size());
      return AtomicWrite_File::write(buffer);
    }
    // Every chunk goes through write(), where the failures are injected.
    vesk::ChunkResult copyChunkFrom(vesk::Device_File& reader, std::string& buffer) override {
      return Device_File::copyChunkFrom(reader, buffer);
    }

   private:
    FakeTarget& device_;
  };

  int status() override { return present ? 1000 : 1001; }
  bool open() override {
    ++opens;
    return openResult;
  }
  void close() override { ++closes; }
  std::unique_ptr<vesk::Device_File> createWriter() override {
    if (!giveWriter) return nullptr;
    return std::make_unique<Writer>(*this);
  }

  bool present = true;
  bool openResult = true;
  bool giveWriter = true;
  bool loseDevice = true;
  int failAfterWrites = -1;
  int writesDone = 0;
  int opens = 0;
  int closes = 0;
  std::vector<size_t> writeSizes;
};

}  // namespace testsupport
