/*
 * Fills the device factory with one creator per outside target kind, so that asking the factory
 * for a PSP, iPod, Windows Mobile or Zune kind yields a fresh, default-constructed device of that
 * class.
 */
#include "transfer/engine/target_devices.h"

#include <memory>

#include "transfer/engine/device_factory.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/ipod_device.h"
#include "transfer/engine/psp_device.h"
#include "transfer/engine/windows_mobile_device.h"
#include "transfer/engine/zune_device.h"

namespace vesk {

namespace {

// Wraps make_unique<T> in a lambda so each factory call builds a new, independent T, returned as a
// Device pointer.
template <typename T>
DeviceCreator Creator() {
  return [] { return std::unique_ptr<Device>(std::make_unique<T>()); };
}

}  // namespace

void registerTargetDevices() {
  DeviceFactory::registerKind(kDeviceIpod, Creator<Ipod_Device>());
  DeviceFactory::registerKind(kDevicePsp, Creator<Psp_Device>());
  DeviceFactory::registerKind(kDeviceMobile, Creator<WindowsMobile_Device>());
  DeviceFactory::registerKind(kDeviceZune, Creator<Zune_Device>());
}

}  // namespace vesk
