// Device kinds: the numbers that choose a device class, and their words.
#pragma once

#include <string>

namespace vesk {

enum DeviceKind : int {
  kDeviceLocal = 100,
  kDeviceIpod = 102,
  kDevicePsp = 103,
  kDeviceMobile = 104,
  kDeviceZune = 105,
  kDeviceCustom = 107,
};

// The kind of a device word, compared upper-cased: LOCAL, IPOD, PSP, MOBILE,
// ZUNE; any other word (also empty) is CUSTOM.
int deviceKindFromWord(const std::string& word);

}  // namespace vesk
