// A fake libva-drm.so.2: a display for any open render node.
#include <va/va.h>

#include "fake_config.h"

extern "C" VADisplay vaGetDisplayDRM(int fd) {
  fakegpu::Record("vaGetDisplayDRM");
  static int display;
  return fd >= 0 ? &display : nullptr;
}
