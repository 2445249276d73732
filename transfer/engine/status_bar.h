// The engine's text and event channel to the main dialog.
#pragma once

#include <string>

namespace vesk {

// Event words sent through StatusBar::setText.
constexpr const char* kEventOneFileDown = "one_file_down";
constexpr const char* kEventChangeOverFlag = "changeOverFlag";
constexpr const char* kEventChangeLanguage = "changeLanguage";
constexpr const char* kEventRunEnded = "_vesk_";

class StatusBar {
 public:
  virtual ~StatusBar() = default;
  // A status text or one of the event words above.
  virtual void setText(const std::string& text) = 0;
  // A message id the main dialog reacts to (10014 lost target, 10015 cancelled).
  virtual void setCode(int code) = 0;
};

}  // namespace vesk
