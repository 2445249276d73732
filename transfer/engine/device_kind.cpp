/*
 * Maps a device word to its kind case-insensitively, so "Psp" becomes "PSP" and kDevicePsp, while
 * "" or "phone" fall to kDeviceCustom.
 */
#include "transfer/engine/device_kind.h"

#include <cctype>

namespace vesk {

int deviceKindFromWord(const std::string& word) {
  std::string upper;
  upper.reserve(word.size());
  for (char c : word) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "LOCAL") return kDeviceLocal;
  if (upper == "IPOD") return kDeviceIpod;
  if (upper == "PSP") return kDevicePsp;
  if (upper == "MOBILE") return kDeviceMobile;
  if (upper == "ZUNE") return kDeviceZune;
  return kDeviceCustom;
}

}  // namespace vesk
