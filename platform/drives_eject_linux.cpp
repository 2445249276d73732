// Safe removal through the udisks2 D-Bus service: every file system of the
// drive is unmounted, then the drive is powered off.
#include <systemd/sd-bus.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/drives.h"
#include "platform/trace.h"

namespace platform {

namespace {

constexpr const char* kService = "org.freedesktop.UDisks2";
constexpr const char* kManagerPath = "/org/freedesktop/UDisks2";
constexpr const char* kBlockInterface = "org.freedesktop.UDisks2.Block";
constexpr const char* kFilesystemInterface = "org.freedesktop.UDisks2.Filesystem";
constexpr const char* kDriveInterface = "org.freedesktop.UDisks2.Drive";
// EjectDrive makes at most this many TryEject calls, pausing kRetryPause between them but not
// after the last one.
constexpr int kEjectTries = 3;
constexpr std::chrono::milliseconds kRetryPause{500};

// What one managed object of the GetManagedObjects reply says. Only objects whose Block interface
// has a Drive property are kept, so drive is never empty in a stored object.
struct BlockObject {
  std::string path;
  std::string drive;  // object path of its drive ("/" for none)
  bool hasFilesystem = false;
  std::vector<std::string> mountPoints;  // without trailing "/" or NUL
};

// A lone "/" is kept so the root folder still compares; "/media/usb//" becomes "/media/usb".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Owns one sd-bus connection for the length of an EjectDrive call and closes it in the destructor.
// get() is nullptr when no connection could be made, and callers must check it before use.
class Bus {
 public:
  Bus() {
    const char* address = std::getenv("FERRONA_UDISKS_BUS_ADDRESS");
    if (address && *address) {
      if (sd_bus_new(&bus_) < 0) return;
      // A private address needs the client flag before start. On any failure the half-built
      // connection is flushed and dropped, and sd_bus_flush_close_unref returns nullptr, which
      // leaves bus_ empty.
      if (sd_bus_set_address(bus_, address) < 0 || sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0) {
        bus_ = sd_bus_flush_close_unref(bus_);
      }
    } else if (sd_bus_open_system(&bus_) < 0) {
      bus_ = nullptr;
    }
  }
  ~Bus() { sd_bus_flush_close_unref(bus_); }
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;
  sd_bus* get() const { return bus_; }

 private:
  sd_bus* bus_ = nullptr;
};

// Calls a method that takes only an empty option dictionary.
bool CallWithNoOptions(sd_bus* bus, const std::string& path, const char* interface, const char* method) {
  sd_bus_error error = SD_BUS_ERROR_NULL;
  // The "a{sv}" signature with a count of 0 sends an empty options dictionary as the only
  // argument.
  int r = sd_bus_call_method(bus, kService, path.c_str(), interface, method, &error, nullptr, "a{sv}", 0);
  if (r < 0) Trace(std::string(method) + " " + path + ": " + (error.name ? error.name : "failed"));
  sd_bus_error_free(&error);
  return r >= 0;
}

// Reads one property value of a Block or Filesystem interface into object;
// other values are skipped.
int ReadProperty(sd_bus_message* m, const std::string& interface, BlockObject& object) {
  const char* name = nullptr;
  int r = sd_bus_message_read(m, "s", &name);
  if (r < 0) return r;
  char type = 0;
  const char* contents = nullptr;
  // The variant's contents signature is peeked without consuming it, so the property can be
  // matched by type before anything is read.
  r = sd_bus_message_peek_type(m, &type, &contents);
  if (r < 0) return r;
  std::string property = name ? name : "";
  std::string signature = contents ? contents : "";
  if (interface == kBlockInterface && property == "Drive" && signature == "o") {
    const char* drive = nullptr;
    // The variant holds an object path; DriveOfMountPoint treats "/" as no drive.
    if ((r = sd_bus_message_read(m, "v", "o", &drive)) < 0) return r;
    object.drive = drive ? drive : "";
    return 0;
  }
  if (interface == kFilesystemInterface && property == "MountPoints" && signature == "aay") {
    // MountPoints is a variant holding an array of byte arrays. Each path arrives NUL-terminated,
    // and the NUL is stripped, so "/media/usb\0" becomes "/media/usb".
    if ((r = sd_bus_message_enter_container(m, 'v', "aay")) < 0) return r;
    if ((r = sd_bus_message_enter_container(m, 'a', "ay")) < 0) return r;
    while ((r = sd_bus_message_at_end(m, 0)) == 0) {
      const void* data = nullptr;
      size_t size = 0;
      if ((r = sd_bus_message_read_array(m, 'y', &data, &size)) < 0) return r;
      std::string point(static_cast<const char*>(data), size);
      while (!point.empty() && point.back() == '\0') point.pop_back();
      object.mountPoints.push_back(WithoutTrailingSlash(point));
    }
    // The loop ends with r at 1 when the array is exhausted, or negative on a read error.
    if (r < 0) return r;
    if ((r = sd_bus_message_exit_container(m)) < 0) return r;
    // The two exits close the inner array and then the variant, in the reverse of the order they
    // were entered.
    return sd_bus_message_exit_container(m);
  }
  // Any other property has its variant skipped, which keeps the reader in step for the next
  // dictionary entry.
  return sd_bus_message_skip(m, "v");
}

// Walks the interface dictionary of one object: it marks the Filesystem interface and hands each
// property to ReadProperty. Every entered container is exited in turn, and any negative sd-bus
// result is returned at once.
int ReadInterfaces(sd_bus_message* m, BlockObject& object) {
  int r = sd_bus_message_enter_container(m, 'a', "{sa{sv}}");
  if (r < 0) return r;
  while ((r = sd_bus_message_enter_container(m, 'e', "sa{sv}")) > 0) {
    const char* name = nullptr;
    if ((r = sd_bus_message_read(m, "s", &name)) < 0) return r;
    std::string interface = name ? name : "";
    if (interface == kFilesystemInterface) object.hasFilesystem = true;
    if ((r = sd_bus_message_enter_container(m, 'a', "{sv}")) < 0) return r;
    while ((r = sd_bus_message_enter_container(m, 'e', "sv")) > 0) {
      if ((r = ReadProperty(m, interface, object)) < 0) return r;
      if ((r = sd_bus_message_exit_container(m)) < 0) return r;
    }
    if (r < 0) return r;
    if ((r = sd_bus_message_exit_container(m)) < 0) return r;
    if ((r = sd_bus_message_exit_container(m)) < 0) return r;
  }
  if (r < 0) return r;
  return sd_bus_message_exit_container(m);
}

// The block-device objects that udisks2 manages now.
bool ReadBlockObjects(sd_bus* bus, std::vector<BlockObject>& objects) {
  objects.clear();
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int r = sd_bus_call_method(bus, kService, kManagerPath, "org.freedesktop.DBus.ObjectManager", "GetManagedObjects",
                             &error, &reply, "");
  sd_bus_error_free(&error);
  if (r < 0) return false;
  // If entering the array fails, r stays negative, the loop is skipped and false is returned.
  r = sd_bus_message_enter_container(reply, 'a', "{oa{sa{sv}}}");
  while (r >= 0 && (r = sd_bus_message_enter_container(reply, 'e', "oa{sa{sv}}")) > 0) {
    const char* path = nullptr;
    BlockObject object;
    if ((r = sd_bus_message_read(reply, "o", &path)) < 0) break;
    object.path = path ? path : "";
    if ((r = ReadInterfaces(reply, object)) < 0) break;
    if ((r = sd_bus_message_exit_container(reply)) < 0) break;
    // Objects with no Drive property on a Block interface are dropped. A block whose drive is "/"
    // is still kept.
    if (!object.drive.empty()) objects.push_back(object);
  }
  sd_bus_message_unref(reply);
  // The service answers in no particular order; unmount in a stable one.
  std::sort(objects.begin(), objects.end(), [](const BlockObject& a, const BlockObject& b) { return a.path < b.path; });
  // A parse error ends the walk early; the objects read so far stay in the list, sorted, and false
  // is returned.
  return r >= 0;
}

// The drive object that holds the file system mounted at mountPoint, or "".
std::string DriveOfMountPoint(const std::vector<BlockObject>& objects, const std::string& mountPoint) {
  for (const BlockObject& object : objects) {
    for (const std::string& point : object.mountPoints) {
      if (point == mountPoint && object.drive != "/") return object.drive;
    }
  }
  return "";
}

// One eject try: unmount what of the drive is still mounted, power it off.
bool TryEject(sd_bus* bus, const std::string& drive) {
  std::vector<BlockObject> objects;
  if (!ReadBlockObjects(bus, objects)) return false;
  for (const BlockObject& object : objects) {
    if (object.drive != drive || !object.hasFilesystem || object.mountPoints.empty()) continue;
    if (!CallWithNoOptions(bus, object.path, kFilesystemInterface, "Unmount")) return false;
  }
  return CallWithNoOptions(bus, drive, kDriveInterface, "PowerOff");
}

}  // namespace

bool EjectDrive(const std::string& mountRoot) {
  // The root is trimmed to the form udisks2 reports: "/media/usb/" becomes "/media/usb", and "/"
  // stays "/".
  std::string mountPoint = WithoutTrailingSlash(mountRoot);
  if (mountPoint.empty()) return false;
  Bus bus;
  if (!bus.get()) {
    Trace("no connection to the udisks2 service");
    return false;
  }
  std::vector<BlockObject> objects;
  if (!ReadBlockObjects(bus.get(), objects)) return false;
  // The drive is looked up once. Every retry works on that object path, even after its file
  // systems are unmounted.
  std::string drive = DriveOfMountPoint(objects, mountPoint);
  if (drive.empty()) return false;
  // With three tries there are two pauses, after tries 1 and 2, so at most 1 s is spent waiting.
  for (int attempt = 1; attempt <= kEjectTries; ++attempt) {
    if (TryEject(bus.get(), drive)) return true;
    if (attempt < kEjectTries) std::this_thread::sleep_for(kRetryPause);
  }
  return false;
}

}  // namespace platform
