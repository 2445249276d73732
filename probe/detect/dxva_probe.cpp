// The hardware decoder probe: VA-API on the first DRM render node, loaded at
// run time (libva.so.2 and libva-drm.so.2). Result codes: 0 the probe ran;
// 9 libva missing; 15 no render node; 17 the display does not initialise;
// 19 the decoder profiles cannot be read.
#include <va/va.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dynlib.h"
#include "platform/file_io.h"
#include "platform/gpu_facts.h"
#include "probe/detect/detections.h"
#include "probe/detect/explain.h"

namespace kov {

namespace {

// These are the result codes listed at the top of the file, returned by RunProbe and ProbeDisplay.
constexpr int kProbeRan = 0;
constexpr int kNoLibrary = 9;
constexpr int kNoAdapter = 15;
constexpr int kNoDeviceManager = 17;
constexpr int kNoDecoderList = 19;

// These are bits of modeMask; several profiles of one codec set the same bit.
constexpr int kModeH264 = 1;
constexpr int kModeVc1 = 2;
constexpr int kModeMpeg2 = 4;

// The first five pointers are required by RunProbe. The two callback setters are optional and stay
// null when libva lacks them.
struct VaApi {
  VADisplay (*getDisplayDrm)(int fd) = nullptr;
  VAStatus (*initialize)(VADisplay display, int* major, int* minor) = nullptr;
  VAStatus (*terminate)(VADisplay display) = nullptr;
  int (*maxNumProfiles)(VADisplay display) = nullptr;
  VAStatus (*queryConfigProfiles)(VADisplay display, VAProfile* list, int* count) = nullptr;
  VAMessageCallback (*setErrorCallback)(VADisplay display, VAMessageCallback callback, void* context) = nullptr;
  VAMessageCallback (*setInfoCallback)(VADisplay display, VAMessageCallback callback, void* context) = nullptr;
};

int ModeBit(VAProfile profile) {
  switch (profile) {
    case VAProfileH264Main:
    case VAProfileH264High:
    case VAProfileH264ConstrainedBaseline:
    case VAProfileH264MultiviewHigh:
    case VAProfileH264StereoHigh: return kModeH264;
    case VAProfileVC1Simple:
    case VAProfileVC1Main:
    case VAProfileVC1Advanced: return kModeVc1;
    case VAProfileMPEG2Simple:
    case VAProfileMPEG2Main: return kModeMpeg2;
    // Any other profile, such as HEVC or VP9, adds no bit.
    default:
      // The deprecated baseline profile is still reported by some drivers.
      return static_cast<int>(profile) == 5 ? kModeH264 : 0;
  }
}

// libva reports on standard error by default; the probe's output is its log.
void VaQuiet(void*, const char*) {}

int ProbeDisplay(const VaApi& va, VADisplay display, int& modeMask) {
  // The callbacks are set before vaInitialize so that its own messages are silenced too.
  if (va.setErrorCallback) va.setErrorCallback(display, VaQuiet, nullptr);
  if (va.setInfoCallback) va.setInfoCallback(display, VaQuiet, nullptr);
  int major = 0;
  int minor = 0;
  const VAStatus init = va.initialize(display, &major, &minor);
  if (init != VA_STATUS_SUCCESS) {
    Explain("dxva", "vaInitialize failed with VA status %d (no VA-API driver for the node)", static_cast<int>(init));
    return kNoDeviceManager;
  }
  int result = kProbeRan;
  const int capacity = va.maxNumProfiles(display);
  // A non-positive capacity gives an empty vector, and the query is then skipped by the test
  // below.
  std::vector<VAProfile> profiles(static_cast<size_t>(capacity > 0 ? capacity : 0));
  int count = 0;
  if (capacity <= 0 || va.queryConfigProfiles(display, profiles.data(), &count) != VA_STATUS_SUCCESS) {
    Explain("dxva", "the VA driver's decode profiles cannot be read");
    result = kNoDecoderList;
  } else {
    // The clamp keeps the loop inside the vector even if the driver reports more profiles than it
    // announced.
    if (count > capacity) count = capacity;
    // Bits are ORed into the caller's mask, not assigned, so the caller starts it at 0.
    for (int i = 0; i < count; ++i) modeMask |= ModeBit(profiles[static_cast<size_t>(i)]);
    Explain("dxva", "VA-API %d.%d, %d profiles: H.264 %s, VC-1 %s, MPEG-2 %s", major, minor, count,
            modeMask & kModeH264 ? "yes" : "no (no H.264 decode profile)", modeMask & kModeVc1 ? "yes" : "no",
            modeMask & kModeMpeg2 ? "yes" : "no");
  }
  // Terminate follows every successful initialize, including when the profile list could not be
  // read.
  va.terminate(display);
  return result;
}

int RunProbe(int& modeMask) {
  platform::LibraryHandle libva = platform::LoadLibraryFile("libva.so.2");
  // libva-drm is tried only after libva loaded, so the message names whichever library failed
  // first.
  platform::LibraryHandle libvaDrm = libva ? platform::LoadLibraryFile("libva-drm.so.2") : nullptr;
  VaApi va;
  // The result stays kNoLibrary when either library or any required symbol is missing.
  int result = kNoLibrary;
  if (!libva || !libvaDrm) Explain("dxva", "%s cannot be loaded", libva ? "libva-drm.so.2" : "libva.so.2");
  if (libva && libvaDrm && platform::ResolveProc(libvaDrm, "vaGetDisplayDRM", va.getDisplayDrm) &&
      platform::ResolveProc(libva, "vaInitialize", va.initialize) &&
      platform::ResolveProc(libva, "vaTerminate", va.terminate) &&
      platform::ResolveProc(libva, "vaMaxNumProfiles", va.maxNumProfiles) &&
      platform::ResolveProc(libva, "vaQueryConfigProfiles", va.queryConfigProfiles)) {
    // Failure to resolve these two is ignored; ProbeDisplay checks them for null.
    platform::ResolveProc(libva, "vaSetErrorCallback", va.setErrorCallback);
    platform::ResolveProc(libva, "vaSetInfoCallback", va.setInfoCallback);
    const std::string node = platform::FirstRenderNode();
    // An empty node name skips the open, and both cases end in kNoAdapter with different
    // explanations.
    const int fd = node.empty() ? -1 : platform::OpenDevice(node);
    if (fd < 0) {
      if (node.empty()) {
        Explain("dxva", "no DRM render node (/dev/dri/renderD*)");
      } else {
        Explain("dxva", "the render node %s cannot be opened: %s", node.c_str(), std::strerror(errno));
      }
      result = kNoAdapter;
    } else {
      VADisplay display = va.getDisplayDrm(fd);
      if (!display) Explain("dxva", "vaGetDisplayDRM gave no display for %s", node.c_str());
      // The display is terminated inside ProbeDisplay before the descriptor is closed below.
      result = display ? ProbeDisplay(va, display, modeMask) : kNoDeviceManager;
      platform::CloseFile(fd);
    }
  } else if (libva && libvaDrm) {
    Explain("dxva",
            "libva.so.2 or libva-drm.so.2 lacks one of vaGetDisplayDRM, vaInitialize, vaTerminate, "
            "vaMaxNumProfiles, vaQueryConfigProfiles");
  }
  platform::FreeLibraryFile(libvaDrm);
  platform::FreeLibraryFile(libva);
  return result;
}

}  // namespace

// The first call runs the probe; later calls return its stored result and mask without touching
// libva again.
int DxvaProbe(int& modeMask) {
  static bool done = false;
  static int result = 0;
  static int mask = 0;
  if (!done) {
    // done is set before the probe runs, so even a failed probe is never repeated.
    done = true;
    result = RunProbe(mask);
  }
  modeMask = mask;
  return result;
}

}  // namespace kov
