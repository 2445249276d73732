// A device of the session: source and target side together, with what every
// concrete device class implements.
#pragma once

#include <memory>

#include "transfer/engine/device_file.h"
#include "transfer/engine/in_device.h"
#include "transfer/engine/out_device.h"

namespace vesk {

class Visitor;

// Device status codes.
constexpr int kStatusPresent = 1000;
constexpr int kStatusAbsent = 1001;

class Device : public InDevice, public OutDevice {
 public:
  Device() = default;
  ~Device() override = default;

  virtual int kind() const = 0;
  // kStatusPresent or kStatusAbsent.
  virtual int status() = 0;
  // Connects to the device or its software before a run.
  virtual bool open() = 0;
  virtual void close() = 0;
  // A new writer for this device, or nullptr (the reason goes to the trace).
  virtual std::unique_ptr<Device_File> createWriter() = 0;
  // Calls the visitor's operation for the concrete class; returns its answer.
  virtual int accept(Visitor& visitor) = 0;
  // Whether the Rename policy may be used on this target.
  virtual bool canRename() const = 0;
  // A new reader for a file of this device, or nullptr (traced).
  virtual std::unique_ptr<Device_File> createReader() = 0;

 protected:
  std::unique_ptr<Device_File> newReader() override { return createReader(); }
};

}  // namespace vesk
