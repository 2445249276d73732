// The providers that the class table of platform/automation.h starts with.
#pragma once

#include <memory>

#include "platform/automation.h"

namespace platform {

// The database of the first mounted iPod (libgpod), or nullptr with the
// reason set (SetAutomationFailure).
std::shared_ptr<AutomationObject> MakeIpodApplication();

// The first MTP device that libmtp finds, or nullptr with the reason set.
std::shared_ptr<AutomationObject> MakeMtpPlayer();

}  // namespace platform
