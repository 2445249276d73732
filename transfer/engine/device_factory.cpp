/*
 * Keeps a mutex-guarded map from device kind to creator function, seeded with LOCAL and CUSTOM;
 * lookups, registration and listing all lock it.
 */
#include "transfer/engine/device_factory.h"

#include <map>
#include <mutex>

#include "transfer/engine/custom_device.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/local_device.h"

namespace vesk {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<int, DeviceCreator> creators{
      {kDeviceLocal, [] { return std::unique_ptr<Device>(std::make_unique<Local_Device>()); }},
      {kDeviceCustom, [] { return std::unique_ptr<Device>(std::make_unique<Custom_Device>()); }},
  };
};

Registry& registry() {
  // A function-local static is built on first use, so registrations made from other static
  // initialisers find it ready.
  static Registry instance;
  return instance;
}

}  // namespace

std::unique_ptr<Device> DeviceFactory::create(int kind) {
  DeviceCreator creator;
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    auto found = registry().creators.find(kind);
    if (found == registry().creators.end()) return nullptr;
    creator = found->second;
  }
  // The creator is copied out and called after the lock is released, so a creator that itself
  // calls the factory does not deadlock; an empty creator gives nullptr.
  return creator ? creator() : nullptr;
}

void DeviceFactory::registerKind(int kind, DeviceCreator creator) {
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().creators[kind] = std::move(creator);
}

void DeviceFactory::unregisterKind(int kind) {
  // The two seeded kinds are never removed, so create() keeps working for them.
  if (kind == kDeviceLocal || kind == kDeviceCustom) return;
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().creators.erase(kind);
}

bool DeviceFactory::isRegistered(int kind) {
  std::lock_guard<std::mutex> lock(registry().mutex);
  return registry().creators.count(kind) != 0;
}

std::vector<int> DeviceFactory::kinds() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  std::vector<int> result;
  for (const auto& entry : registry().creators) result.push_back(entry.first);
  return result;
}

}  // namespace vesk
