// Registers the device kinds of the outside targets (PSP, iPod, Windows
// Mobile, Zune) in the device factory. Call once at start-up.
#pragma once

namespace vesk {

void registerTargetDevices();

}  // namespace vesk
