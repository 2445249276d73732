// The engine's progress channel.
#pragma once

namespace vesk {

class ProgressBar {
 public:
  virtual ~ProgressBar() = default;
  virtual void setRange(int min, int max) = 0;
  virtual void setValue(int value) = 0;
  virtual void setPosition(int value) = 0;
  virtual int value() = 0;
  // One step per transferred chunk.
  virtual void step() = 0;
};

}  // namespace vesk
