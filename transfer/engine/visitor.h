// Double dispatch over the concrete devices: the source and target views
// implement it and return the id of the page they made for the device.
#pragma once

namespace vesk {

class Local_Device;
class Ipod_Device;
class Psp_Device;
class WindowsMobile_Device;
class Custom_Device;
class Zune_Device;

class Visitor {
 public:
  virtual ~Visitor() = default;
  virtual int visitLocal(Local_Device& device) = 0;
  virtual int visitIpod(Ipod_Device& device) = 0;
  virtual int visitPsp(Psp_Device& device) = 0;
  virtual int visitWindowsMobile(WindowsMobile_Device& device) = 0;
  virtual int visitCustom(Custom_Device& device) = 0;
  virtual int visitZune(Zune_Device& device) = 0;
};

}  // namespace vesk
