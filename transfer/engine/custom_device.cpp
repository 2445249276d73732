/*
 * A profile-driven target that is always present and needs no connection: open always succeeds,
 * close does nothing, and both writer and reader are Custom_File byte-copy files.
 */
#include "transfer/engine/custom_device.h"

#include <new>

#include "platform/trace.h"
#include "transfer/engine/custom_file.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/folder_listing.h"
#include "transfer/engine/visitor.h"

namespace vesk {

int Custom_Device::kind() const { return kDeviceCustom; }
int Custom_Device::status() { return kStatusPresent; }
bool Custom_Device::open() { return true; }
void Custom_Device::close() {}

std::unique_ptr<Device_File> Custom_Device::createWriter() {
  // With nothrow new, file is null when allocation fails; the trace records it and the null goes
  // back to the caller.
  std::unique_ptr<Device_File> file(new (std::nothrow) Custom_File);
  if (!file) platform::Trace("can`t create psp custom to trans");
  return file;
}

std::unique_ptr<Device_File> Custom_Device::createReader() {
  std::unique_ptr<Device_File> file(new (std::nothrow) Custom_File);
  if (!file) platform::Trace("can`t create custom file for trans");
  return file;
}

int Custom_Device::accept(Visitor& visitor) { return visitor.visitCustom(*this); }

bool Custom_Device::listExisting(std::vector<std::string>& names) {
  // listFolder's results are not checked, so once a write path is set the answer is true even if
  // no folder lists anything.
  if (profile().writePath.empty()) return false;
  for (const WritePathEntry& entry : parseWritePath(profile().writePath)) listFolder(entry.path, names);
  return true;
}

bool Custom_Device::makeTargetDir(std::string& /*dir*/, const std::string& /*typeTag*/) { return false; }

}  // namespace vesk
