// Feeds the input to the drive listing as /proc/self/mountinfo (below a
// scratch system root with a removable disk in /sys/block), and to the
// descriptor text cleaner at every small offset.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/drives_internal.h"

namespace {

// Scratch system root made on the first input. It stays empty until Setup has run, which is how
// the entry point recognises its first call.
std::string g_root;

void Write(const std::string& path, const std::string& data) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
  }
}

// Builds one removable disk, sdb with partition sdb1, under the scratch root, and names that root
// in FERRONA_SYSROOT for the drive code. The tree is removed at process exit.
void Setup() {
  char pattern[] = "/tmp/fuzz-drives-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  g_root = pattern;
  for (const char* dir : {"/proc", "/proc/self", "/sys", "/sys/block", "/sys/block/sdb", "/sys/block/sdb/device",
                          "/sys/block/sdb/sdb1"}) {
    mkdir((g_root + dir).c_str(), 0755);
  }
  Write(g_root + "/sys/block/sdb/dev", "8:16\n");
  Write(g_root + "/sys/block/sdb/removable", "1\n");
  Write(g_root + "/sys/block/sdb/device/vendor", "Sony    \n");
  Write(g_root + "/sys/block/sdb/device/model", "PSP\n");
  Write(g_root + "/sys/block/sdb/sdb1/dev", "8:17\n");
  Write(g_root + "/sys/block/sdb/sdb1/partition", "1\n");
  setenv("FERRONA_SYSROOT", g_root.c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (g_root.empty()) Setup();
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Each input replaces the whole mountinfo file, so nothing from an earlier input carries over.
  Write(g_root + "/proc/self/mountinfo", input);
  std::vector<platform::RemovableDrive> drives;
  platform::ListRemovableDrives(drives);
  for (const platform::RemovableDrive& drive : drives) {
    // Every listed root must end in '/', because callers append relative paths to it (rootPath +
    // "iPod_Control/...").
    if (drive.rootPath.empty() || drive.rootPath.back() != '/') std::abort();
  }
  platform::DecodeMountField(input);
  // Offsets run from -1 to 8, and the flag follows parity. In C++, -1 % 2 is -1, so offset -1 gets
  // false, 0 gets true and 1 gets false.
  for (long offset = -1; offset <= 8; ++offset) {
    platform::ReadDescriptorText(input.data(), input.size(), offset, offset % 2 == 0);
  }
  return 0;
}
