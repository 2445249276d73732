// The process-wide table of device kinds and the functions that create them.
// LOCAL and CUSTOM are always registered; other kinds register themselves
// through registerKind (call it explicitly at start-up: static registrar
// objects in a static library may be dropped by the linker).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "transfer/engine/device.h"

namespace vesk {

using DeviceCreator = std::function<std::unique_ptr<Device>()>;

class DeviceFactory {
 public:
  // A new device of kind, owned by the caller; nullptr for an unregistered kind.
  static std::unique_ptr<Device> create(int kind);
  // Registers (or replaces) the creator of kind.
  static void registerKind(int kind, DeviceCreator creator);
  // Removes a kind (LOCAL and CUSTOM stay); for tests.
  static void unregisterKind(int kind);
  static bool isRegistered(int kind);
  // The registered kinds, ascending.
  static std::vector<int> kinds();
};

}  // namespace vesk
