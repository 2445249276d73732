// A stand-in for the udisks2 service on a private bus, for the eject tests.
// It offers one removable drive whose partitions are mounted at the folders
// given with --mount, and one internal disk mounted at "/". Every Unmount and
// PowerOff call is logged with a monotonic millisecond time stamp.
//
//   udisks_standin --address ADDR --log FILE [--mount DIR]... [--busy N]
//
// --busy N: the first N Unmount calls answer DeviceBusy (-1: every call).
#include <systemd/sd-bus.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Object paths of the two drives. Each partition's Drive property points at one of them, which is
// how a client gets from a mount point to the drive to power off.
constexpr const char* kDrive = "/org/freedesktop/UDisks2/drives/Sony_PSP_1234";
constexpr const char* kInternalDrive = "/org/freedesktop/UDisks2/drives/Internal_Disk";

// mounted starts true and is cleared by a successful Unmount, after which MountPoints reports an
// empty array.
struct Partition {
  std::string path;
  std::string drive;
  std::string mountPoint;
  bool mounted = true;
};

// Set from --log and --busy. A positive g_busy counts the busy answers still to give, and a
// negative one never changes.
std::string g_logPath;
long g_busy = 0;

// The file is opened and closed for each line so a line is on disk as soon as the call is
// answered. For example tv_sec 12 and tv_nsec 345678901 give 12345 ms. When the file cannot be
// opened, the line is dropped.
void Log(const std::string& line) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  long long ms = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  if (FILE* f = std::fopen(g_logPath.c_str(), "a")) {
    std::fprintf(f, "%lld %s\n", ms, line.c_str());
    std::fclose(f);
  }
}

// userdata is the Partition this vtable was registered with in main.
int GetDrive(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
  return sd_bus_message_append(reply, "o", static_cast<Partition*>(userdata)->drive.c_str());
}

// Each mount point is sent as a NUL-terminated byte array inside an array of arrays. An unmounted
// partition sends an empty outer array.
int GetMountPoints(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
                   sd_bus_error*) {
  auto* part = static_cast<Partition*>(userdata);
  int r = sd_bus_message_open_container(reply, 'a', "ay");
  if (r < 0) return r;
  if (part->mounted) {
    std::string bytes = part->mountPoint;
    bytes.push_back('\0');
    r = sd_bus_message_append_array(reply, 'y', bytes.data(), bytes.size());
    if (r < 0) return r;
  }
  return sd_bus_message_close_container(reply);
}

// The call is logged before the busy check, so refused tries appear in the log too. With --busy 1,
// the first call is refused and g_busy drops to 0, so the second succeeds.
int Unmount(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  auto* part = static_cast<Partition*>(userdata);
  Log("Unmount " + part->path);
  if (g_busy != 0) {
    if (g_busy > 0) --g_busy;
    return sd_bus_error_set(error, "org.freedesktop.UDisks2.Error.DeviceBusy", "target is busy");
  }
  part->mounted = false;
  return sd_bus_reply_method_return(m, "");
}

// One handler serves both drive objects; the logged path tells which one was powered off.
int PowerOff(sd_bus_message* m, void*, sd_bus_error*) {
  Log(std::string("PowerOff ") + sd_bus_message_get_path(m));
  return sd_bus_reply_method_return(m, "");
}

// Block and Filesystem interfaces are put on every partition object, and the Drive interface on
// the two drive objects.
const sd_bus_vtable kBlockTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Drive", "o", GetDrive, 0, 0),
    SD_BUS_VTABLE_END,
};

const sd_bus_vtable kFilesystemTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("MountPoints", "aay", GetMountPoints, 0, 0),
    SD_BUS_METHOD("Unmount", "a{sv}", "", Unmount, 0),
    SD_BUS_VTABLE_END,
};

const sd_bus_vtable kDriveTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("PowerOff", "a{sv}", "", PowerOff, 0),
    SD_BUS_VTABLE_END,
};

}  // namespace

int main(int argc, char** argv) {
  std::string address;
  std::vector<std::string> mounts;
  // Options are read in pairs, so an unknown option skips its value and a final option without a
  // value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--address") address = argv[i + 1];
    else if (option == "--log") g_logPath = argv[i + 1];
    else if (option == "--mount") mounts.push_back(argv[i + 1]);
    else if (option == "--busy") g_busy = std::strtol(argv[i + 1], nullptr, 10);
  }
  sd_bus* bus = nullptr;
  if (sd_bus_new(&bus) < 0 || sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
      sd_bus_start(bus) < 0) {
    std::fprintf(stderr, "udisks_standin: cannot connect to %s\n", address.c_str());
    return 1;
  }
  // Partitions are named sdb1, sdb2 and so on in --mount order, followed by the internal sda1 at
  // "/". unique_ptr keeps each Partition at a fixed address while the vector grows, because the
  // vtables hold pointers to them.
  std::vector<std::unique_ptr<Partition>> parts;
  for (size_t i = 0; i < mounts.size(); ++i) {
    parts.push_back(std::make_unique<Partition>(
        Partition{"/org/freedesktop/UDisks2/block_devices/sdb" + std::to_string(i + 1), kDrive, mounts[i], true}));
  }
  parts.push_back(
      std::make_unique<Partition>(Partition{"/org/freedesktop/UDisks2/block_devices/sda1", kInternalDrive, "/", true}));
  // The object manager at the UDisks2 root lets a client enumerate the partition and drive
  // objects.
  sd_bus_add_object_manager(bus, nullptr, "/org/freedesktop/UDisks2");
  for (auto& part : parts) {
    sd_bus_add_object_vtable(bus, nullptr, part->path.c_str(), "org.freedesktop.UDisks2.Block", kBlockTable,
                             part.get());
    sd_bus_add_object_vtable(bus, nullptr, part->path.c_str(), "org.freedesktop.UDisks2.Filesystem", kFilesystemTable,
                             part.get());
  }
  sd_bus_add_object_vtable(bus, nullptr, kDrive, "org.freedesktop.UDisks2.Drive", kDriveTable, nullptr);
  sd_bus_add_object_vtable(bus, nullptr, kInternalDrive, "org.freedesktop.UDisks2.Drive", kDriveTable, nullptr);
  if (sd_bus_request_name(bus, "org.freedesktop.UDisks2", 0) < 0) {
    std::fprintf(stderr, "udisks_standin: cannot own the name\n");
    return 1;
  }
  // Logged only after the name is owned; the tests wait for this line.
  Log("ready");
  // Processes queued messages until none is left, then waits without a timeout. An interrupted
  // wait is retried, and any other error ends the program.
  for (;;) {
    int r = sd_bus_process(bus, nullptr);
    if (r < 0) return 1;
    if (r > 0) continue;
    if (sd_bus_wait(bus, UINT64_MAX) < 0 && errno != EINTR) return 1;
  }
}
