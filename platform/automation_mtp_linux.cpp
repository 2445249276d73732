// The Windows Media Player seam on Linux: the first MTP device that libmtp
// (loaded at run time) finds. The player has one local library whose media
// collection is the device's video folder: the device's default video
// folder, else a "Video" folder at the root of its first storage (created
// when the first file is sent). Adding a file sends it there; the video
// items are the files of that folder.
#include <libmtp.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/automation_internal.h"
#include "platform/dynlib.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace platform {

namespace {

// Name of the root folder that takes sent files when the device has no usable default video
// folder; it is matched without regard to case.
constexpr const char* kVideoFolder = "Video";

// Entry points of libmtp, resolved at run time so the program starts without the library; loaded
// is true only when every one was found and the library was initialised.
struct Mtp {
  decltype(&LIBMTP_Init) init = nullptr;
  decltype(&LIBMTP_Detect_Raw_Devices) detect = nullptr;
  decltype(&LIBMTP_Open_Raw_Device_Uncached) open = nullptr;
  decltype(&LIBMTP_Release_Device) release = nullptr;
  decltype(&LIBMTP_Get_Friendlyname) friendlyName = nullptr;
  decltype(&LIBMTP_Get_Modelname) modelName = nullptr;
  decltype(&LIBMTP_Get_Storage) getStorage = nullptr;
  decltype(&LIBMTP_Get_Files_And_Folders) list = nullptr;
  decltype(&LIBMTP_Get_Filemetadata) metadata = nullptr;
  decltype(&LIBMTP_Create_Folder) createFolder = nullptr;
  decltype(&LIBMTP_Send_File_From_File) send = nullptr;
  decltype(&LIBMTP_Delete_Object) remove = nullptr;
  decltype(&LIBMTP_new_file_t) newFile = nullptr;
  decltype(&LIBMTP_destroy_file_t) destroyFile = nullptr;
  decltype(&LIBMTP_Clear_Errorstack) clearErrors = nullptr;
  bool loaded = false;
};

const Mtp& LoadMtp() {
  static Mtp mtp;
  static std::once_flag once;
  // Runs once per process, even with racing callers; a failed load is not retried, so installing
  // libmtp later takes effect only in a new process.
  std::call_once(once, [] {
    LibraryHandle library = LoadLibraryFile("libmtp.so.9");
    if (!library) return;
    // The && chain stops at the first missing symbol and leaves the rest null, which is why
    // callers test loaded rather than single pointers.
    bool ok = ResolveProc(library, "LIBMTP_Init", mtp.init) &&
              ResolveProc(library, "LIBMTP_Detect_Raw_Devices", mtp.detect) &&
              ResolveProc(library, "LIBMTP_Open_Raw_Device_Uncached", mtp.open) &&
              ResolveProc(library, "LIBMTP_Release_Device", mtp.release) &&
              ResolveProc(library, "LIBMTP_Get_Friendlyname", mtp.friendlyName) &&
              ResolveProc(library, "LIBMTP_Get_Modelname", mtp.modelName) &&
              ResolveProc(library, "LIBMTP_Get_Storage", mtp.getStorage) &&
              ResolveProc(library, "LIBMTP_Get_Files_And_Folders", mtp.list) &&
              ResolveProc(library, "LIBMTP_Get_Filemetadata", mtp.metadata) &&
              ResolveProc(library, "LIBMTP_Create_Folder", mtp.createFolder) &&
              ResolveProc(library, "LIBMTP_Send_File_From_File", mtp.send) &&
              ResolveProc(library, "LIBMTP_Delete_Object", mtp.remove) &&
              ResolveProc(library, "LIBMTP_new_file_t", mtp.newFile) &&
              ResolveProc(library, "LIBMTP_destroy_file_t", mtp.destroyFile) &&
              ResolveProc(library, "LIBMTP_Clear_Errorstack", mtp.clearErrors);
    // LIBMTP_Init runs only once all symbols have resolved.
    if (ok) mtp.init();
    mtp.loaded = ok;
  });
  return mtp;
}

// A text that libmtp allocated, taken over.
std::string TakeText(char* text) {
  // A null text becomes an empty string.
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

// One object of a folder listing: its MTP object id, its file name (empty when the device gave
// none) and whether it is a folder.
struct Entry {
  uint32_t id;
  std::string name;
  bool folder;
};

// An open MTP device, released with its last user.
class Connection {
 public:
  Connection(const Mtp& mtp, LIBMTP_mtpdevice_t* device) : mtp_(mtp), device_(device) {
    name_ = TakeText(mtp_.friendlyName(device_));
    if (name_.empty()) name_ = TakeText(mtp_.modelName(device_));
    if (name_.empty()) name_ = "MTP device";
    // A player's version is digits and dots; a name must never read as one.
    if (name_.find_first_not_of("0123456789.") == std::string::npos) name_ += " (MTP)";
  }
  // Runs when the last shared owner goes; the player, services, library and collection objects
  // made from it each hold the same shared pointer.
  ~Connection() { mtp_.release(device_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const std::string& name() const { return name_; }
  // True while the device still answers.
  bool answers() {
    std::lock_guard<std::mutex> guard(lock_);
    // LIBMTP_Get_Storage returns 0 on success; on failure its errors are cleared so they are not
    // read as a failure by a later check of the error stack.
    if (mtp_.getStorage(device_, LIBMTP_STORAGE_SORTBY_NOTSORTED) == 0) return true;
    mtp_.clearErrors(device_);
    return false;
  }

  // The files of the video folder; false when the device cannot be read.
  bool videoFiles(std::vector<std::string>& names) {
    std::lock_guard<std::mutex> guard(lock_);
    uint32_t folder = 0;
    uint32_t storage = 0;
    if (!findVideoFolder(folder, storage)) return false;
    if (folder == 0) return true;  // no video folder yet: it holds nothing
    std::vector<Entry> entries;
    if (!listFolder(storage, folder, entries)) return false;
    for (const Entry& entry : entries) {
      if (!entry.folder) names.push_back(entry.name);
    }
    // Sorted by name so the playlist order is stable and a descending query only has to reverse
    // it.
    std::sort(names.begin(), names.end());
    return true;
  }

  // Sends path into the video folder. A file of the same name that was
  // there goes once the new one has arrived; a failed send leaves no
  // object behind.
  bool send(const std::string& path, std::string& reason) {
    std::lock_guard<std::mutex> guard(lock_);
    struct stat st;
    // Only regular files are sent; a missing path or a directory fails before the device is
    // touched.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      reason = path + " cannot be read";
      return false;
    }
    uint32_t folder = 0;
    uint32_t storage = 0;
    if (!findVideoFolder(folder, storage)) {
      reason = "the device's storage cannot be read";
      return false;
    }
    if (folder == 0) {
      std::string name = kVideoFolder;
      // Created at the root of the storage findVideoFolder chose; libmtp takes a writable char
      // pointer, hence the local copy, and returns 0 when it refuses.
      folder = mtp_.createFolder(device_, &name[0], LIBMTP_FILES_AND_FOLDERS_ROOT, storage);
      if (folder == 0) {
        reason = "the device refused to create its Video folder";
        mtp_.clearErrors(device_);
        return false;
      }
    }
    const std::string name = FileNamePart(path);
    // This listing lets a failed send tell a partial object from the files that were already
    // there, and lets a successful one find the earlier file of the same name.
    std::vector<Entry> before;
    if (!listFolder(storage, folder, before)) {
      reason = "the device's video folder cannot be read";
      return false;
    }
    LIBMTP_file_t* file = mtp_.newFile();
    file->filename = ::strdup(name.c_str());
    file->filesize = static_cast<uint64_t>(st.st_size);
    file->filetype = FileTypeOf(name);
    file->parent_id = folder;
    file->storage_id = storage;
    // Reports zero of the full size first, so the caller learns the total before libmtp's first
    // callback.
    ReportAutomationProgress(0, file->filesize);
    const int failed = mtp_.send(device_, path.c_str(), file, &Progress, nullptr);
    // Read before destroyFile frees the metadata; libmtp fills item_id when it assigns the new
    // object an id.
    const uint32_t sentId = file->item_id;
    mtp_.destroyFile(file);
    if (failed) {
      reason = "the device stopped taking the file";
      mtp_.clearErrors(device_);
      removePartial(storage, folder, name, before, sentId);
      return false;
    }
    // Send first, delete after: a failed send never loses the earlier copy, and a failed delete is
    // only traced while the send still counts as a success.
    for (const Entry& entry : before) {
      if (!entry.folder && entry.name == name && entry.id != sentId && mtp_.remove(device_, entry.id) != 0) {
        mtp_.clearErrors(device_);
        Trace("MTP: the earlier " + name + " could not be removed");
      }
    }
    return true;
  }

 private:
  // Forwards libmtp's transfer progress to the calling thread's progress callback; returning 0
  // lets the transfer continue, since a nonzero return makes libmtp cancel it.
  static int Progress(uint64_t const sent, uint64_t const total, void const* const) {
    ReportAutomationProgress(sent, total);
    return 0;
  }

  // Looks at the text after the last dot, in any case: "clip.M4V" gives MP4, while "clip" or
  // "clip.mkv" give UNKNOWN.
  static LIBMTP_filetype_t FileTypeOf(const std::string& name) {
    const size_t dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    if (::strcasecmp(ext.c_str(), "wmv") == 0) return LIBMTP_FILETYPE_WMV;
    if (::strcasecmp(ext.c_str(), "mp4") == 0 || ::strcasecmp(ext.c_str(), "m4v") == 0) return LIBMTP_FILETYPE_MP4;
    if (::strcasecmp(ext.c_str(), "avi") == 0) return LIBMTP_FILETYPE_AVI;
    if (::strcasecmp(ext.c_str(), "mov") == 0) return LIBMTP_FILETYPE_QT;
    return LIBMTP_FILETYPE_UNKNOWN;
  }

  bool listFolder(uint32_t storage, uint32_t folder, std::vector<Entry>& entries) {
    LIBMTP_file_t* files = mtp_.list(device_, storage, folder);
    // An empty folder also yields null, so null counts as a failure only when libmtp left errors
    // on the stack.
    if (!files && device_->errorstack) {
      mtp_.clearErrors(device_);
      return false;
    }
    // Each node is freed as it is read, so its next pointer is saved beforehand.
    while (files) {
      LIBMTP_file_t* next = files->next;
      entries.push_back(
          {files->item_id, files->filename ? files->filename : "", files->filetype == LIBMTP_FILETYPE_FOLDER});
      mtp_.destroyFile(files);
      files = next;
    }
    return true;
  }

  // The default video folder, else a root folder named Video on the first
  // storage; folder 0 when there is none yet.
  bool findVideoFolder(uint32_t& folder, uint32_t& storage) {
    // Storage is fetched only when the device has none cached; a failed fetch or a device with no
    // storage both fail the search.
    if (!device_->storage && mtp_.getStorage(device_, LIBMTP_STORAGE_SORTBY_NOTSORTED) != 0) {
      mtp_.clearErrors(device_);
      return false;
    }
    if (!device_->storage) return false;
    if (device_->default_video_folder != 0) {
      // The default folder is used only when its metadata can be read, which also gives its
      // storage; otherwise the search falls back to the root of the first storage.
      if (LIBMTP_file_t* meta = mtp_.metadata(device_, device_->default_video_folder)) {
        folder = device_->default_video_folder;
        storage = meta->storage_id;
        mtp_.destroyFile(meta);
        return true;
      }
      mtp_.clearErrors(device_);
    }
    storage = device_->storage->id;
    folder = 0;
    std::vector<Entry> root;
    if (!listFolder(storage, LIBMTP_FILES_AND_FOLDERS_ROOT, root)) return false;
    for (const Entry& entry : root) {
      // A root folder named "VIDEO" or "video" matches as well; the first match wins.
      if (entry.folder && ::strcasecmp(entry.name.c_str(), kVideoFolder) == 0) {
        folder = entry.id;
        break;
      }
    }
    return true;
  }

  // Deletes what a failed send left: the object it reported, or any object
  // of that name that was not in the folder before.
  void removePartial(uint32_t storage, uint32_t folder, const std::string& name, const std::vector<Entry>& before,
                     uint32_t sentId) {
    // A failed delete only clears the errors; nothing is reported from here, since the send has
    // already failed.
    if (sentId != 0 && mtp_.remove(device_, sentId) != 0) mtp_.clearErrors(device_);
    std::vector<Entry> after;
    if (!listFolder(storage, folder, after)) return;
    for (const Entry& entry : after) {
      if (entry.folder || entry.name != name) continue;
      // A file counts as old when its id was in the listing taken before the send, so an earlier
      // copy of the same name survives the cleanup.
      const bool old = std::any_of(before.begin(), before.end(), [&](const Entry& e) { return e.id == entry.id; });
      if (!old && mtp_.remove(device_, entry.id) != 0) mtp_.clearErrors(device_);
    }
  }

  const Mtp& mtp_;
  LIBMTP_mtpdevice_t* device_;
  std::string name_;
  std::mutex lock_;  // one call on the device at a time
};

using Device = std::shared_ptr<Connection>;

class Item : public MediaItem {
 public:
  explicit Item(std::string url) : url_(std::move(url)) {}
  bool sourceURL(std::string& url) override {
    url = url_;
    return true;
  }

 private:
  std::string url_;
};

class VideoList : public MediaPlaylist {
 public:
  explicit VideoList(std::vector<std::string> urls) : urls_(std::move(urls)) {}
  bool count(long& count) override {
    count = static_cast<long>(urls_.size());
    return true;
  }
  bool item(long index, std::shared_ptr<MediaItem>& media) override {
    // An index out of range fails and leaves media untouched.
    if (index < 0 || index >= static_cast<long>(urls_.size())) return false;
    media = std::make_shared<Item>(urls_[static_cast<size_t>(index)]);
    return true;
  }
  // The file is in the video folder already.
  bool appendItem(const std::shared_ptr<MediaItem>&) override { return true; }

 private:
  std::vector<std::string> urls_;
};

// Items are named "Video/<file name>": the folder and the file's name.
class VideoFolder : public MediaCollection {
 public:
  explicit VideoFolder(Device device) : device_(std::move(device)) {}
  // Sends the file itself and names the new item from kVideoFolder and the local file name, even
  // when the device's default video folder is named otherwise.
  bool add(const std::string& url, std::shared_ptr<MediaItem>& media) override {
    std::string reason;
    if (!device_->send(url, reason)) {
      Trace("MTP: " + url + " was not sent to " + device_->name() + ": " + reason);
      return false;
    }
    media = std::make_shared<Item>(std::string(kVideoFolder) + "/" + FileNamePart(url));
    return true;
  }
  bool HasQueryInterface() override { return true; }
  // The query text and attribute are ignored: every query lists all files of the video folder, by
  // name ascending or descending.
  bool getPlaylistByQuery(const std::string&, const std::string&, bool sortAscending,
                          std::shared_ptr<MediaPlaylist>& playlist) override {
    std::vector<std::string> names;
    // A device read failure fails the query; a device with no video folder yet gives an empty
    // playlist.
    if (!device_->videoFiles(names)) return false;
    if (!sortAscending) std::reverse(names.begin(), names.end());
    for (std::string& name : names) name = std::string(kVideoFolder) + "/" + name;
    playlist = std::make_shared<VideoList>(std::move(names));
    return true;
  }

 private:
  Device device_;
};

class Library : public MediaLibrary {
 public:
  explicit Library(Device device) : device_(std::move(device)) {}
  bool type(long& type) override {
    type = kLocalLibrary;
    return true;
  }
  bool mediaCollection(std::shared_ptr<MediaCollection>& collection) override {
    // A new collection on each call, each sharing the one connection.
    collection = std::make_shared<VideoFolder>(device_);
    return true;
  }

 private:
  Device device_;
};

class Services : public MediaLibraryServices {
 public:
  explicit Services(Device device) : device_(std::move(device)) {}
  // Reports one library for any type; getLibraryByType accepts only index 0.
  bool getCountByType(long, long& count) override {
    count = 1;
    return true;
  }
  bool getLibraryByType(long, long index, std::shared_ptr<MediaLibrary>& library) override {
    if (index != 0) return false;
    library = std::make_shared<Library>(device_);
    return true;
  }

 private:
  Device device_;
};

class MtpPlayer : public MediaPlayer {
 public:
  explicit MtpPlayer(Device device) : device_(std::move(device)) {}
  bool versionInfo(std::string& version) override {
    // The version is the device's name, which the Connection constructor keeps from reading as a
    // dotted number.
    version = device_->name();
    return true;
  }
  bool LibraryServices(std::shared_ptr<MediaLibraryServices>& services) override {
    services = std::make_shared<Services>(device_);
    return true;
  }

 private:
  Device device_;
};

}  // namespace

std::shared_ptr<AutomationObject> MakeMtpPlayer() {
  const Mtp& mtp = LoadMtp();
  if (!mtp.loaded) {
    SetAutomationFailure(AutomationFailure::kMissingLibrary, "libmtp (libmtp.so.9) is not installed");
    return nullptr;
  }
  // A device takes one session at a time: while a player of this process
  // holds it (a run), later players share that session.
  static std::mutex liveLock;
  // The weak pointer owns nothing: once the last player of a run is gone, the Connection releases
  // the device and the next call opens it again.
  static std::weak_ptr<Connection> live;
  // Held through detection and opening, so two callers cannot both open the device at once.
  std::lock_guard<std::mutex> guard(liveLock);
  if (Device shared = live.lock()) {
    // A shared session is reused only while it answers; a silent one fails the call instead of
    // opening a second session beside it.
    if (shared->answers()) return std::make_shared<MtpPlayer>(shared);
    SetAutomationFailure(AutomationFailure::kNoDevice, "the MTP device stopped answering");
    return nullptr;
  }
  LIBMTP_raw_device_t* raw = nullptr;
  int count = 0;
  // Detect allocates the raw device array, which is freed here on every path.
  if (mtp.detect(&raw, &count) != LIBMTP_ERROR_NONE || count <= 0 || !raw) {
    std::free(raw);
    SetAutomationFailure(AutomationFailure::kNoDevice, "no MTP device was found");
    return nullptr;
  }
  // Only the first detected device is opened.
  LIBMTP_mtpdevice_t* device = mtp.open(&raw[0]);
  std::free(raw);
  if (!device) {
    SetAutomationFailure(AutomationFailure::kNoDevice,
                         "the MTP device could not be opened (another program may be using it)");
    return nullptr;
  }
  Device connection = std::make_shared<Connection>(mtp, device);
  // Remembered so that players made while this one lives share its session.
  live = connection;
  return std::make_shared<MtpPlayer>(connection);
}

}  // namespace platform
