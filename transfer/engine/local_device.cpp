/*
 * Presents the local file system as a device that is always present. It has nothing to open or
 * close, and its readers and writers are Local_Files allocated with nothrow new; a failed
 * allocation is traced and null is returned. listExisting reports nothing, and makeTargetDir
 * declines, so target folders come only from a write path.
 */
#include "transfer/engine/local_device.h"

#include <new>

#include "platform/trace.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/local_file.h"
#include "transfer/engine/visitor.h"

namespace vesk {

int Local_Device::kind() const { return kDeviceLocal; }
int Local_Device::status() { return kStatusPresent; }
bool Local_Device::open() { return true; }
void Local_Device::close() {}

std::unique_ptr<Device_File> Local_Device::createWriter() {
  std::unique_ptr<Device_File> file(new (std::nothrow) Local_File);
  if (!file) platform::Trace("can`t create local file for trans");
  return file;
}

std::unique_ptr<Device_File> Local_Device::createReader() {
  std::unique_ptr<Device_File> file(new (std::nothrow) Local_File);
  if (!file) platform::Trace("can`t create local file for trans");
  return file;
}

int Local_Device::accept(Visitor& visitor) { return visitor.visitLocal(*this); }
bool Local_Device::listExisting(std::vector<std::string>& /*names*/) { return true; }
bool Local_Device::makeTargetDir(std::string& /*dir*/, const std::string& /*typeTag*/) { return false; }

}  // namespace vesk
