// transfer_bench make-data FOLDER COUNT BYTES: writes COUNT files of BYTES
//   random-looking bytes into FOLDER (f00000.bin, ...).
// transfer_bench copy FROM TO: copies every regular file of FROM into the
//   folder TO through DeviceModel::run() with a custom target that copies
//   file contents, and fails when any file did not arrive.
// transfer_bench copy-recorded FROM TO STATE: the same, and each time the run
//   makes arrivals durable the files still to send are written to the state
//   file STATE, as the programs do (the cost of recording arrivals).
// transfer_bench drop-cache FOLDER: flushes the file systems, then drops
//   every regular file of FOLDER from the page cache, so that the next copy
//   reads them from the disk.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "transfer/documents/task_document.h"
#include "transfer/engine/custom_device.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/engine_env.h"
#include "transfer/engine/local_device.h"
#include "transfer/engine/text_table.h"

namespace {

int makeData(const std::string& folder, long count, long long bytes) {
  platform::MakeFolders(platform::WithTrailingSeparator(folder));
  std::string data(static_cast<size_t>(bytes), '\0');
  uint64_t x = 88172645463325252ull;
  for (long i = 0; i < count; ++i) {
    for (char& c : data) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      c = static_cast<char>(x);
    }
    char name[32];
    std::snprintf(name, sizeof name, "f%05ld.bin", i);
    if (!platform::WriteFileAtomically(platform::WithTrailingSeparator(folder) + name, data)) {
      std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
      return 1;
    }
  }
  return 0;
}

int dropCache(const std::string& folder) {
  ::sync();
  const std::string from = platform::WithTrailingSeparator(folder);
  DIR* dir = ::opendir(from.c_str());
  if (!dir) {
    std::fprintf(stderr, "cannot list %s\n", folder.c_str());
    return 1;
  }
  int status = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = ::open((from + entry->d_name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) status = 1;
    if (fd >= 0) ::close(fd);
  }
  ::closedir(dir);
  return status;
}

// Writes the entries not yet arrived to a state file whenever the run says
// arrivals are durable, the way the application context records them.
class RecordingEnv : public vesk::EngineEnv {
 public:
  RecordingEnv(const std::list<FileEntry>& entries, std::string statePath)
      : entries_(entries), statePath_(std::move(statePath)) {
    vesk::setEngineEnv(this);
  }
  ~RecordingEnv() override { vesk::setEngineEnv(nullptr); }
  vesk::StatusBar* statusChannel() override { return nullptr; }
  vesk::ProgressBar* progressChannel() override { return nullptr; }
  bool lookupText(std::string& out, int id) override { return vesk::BuiltinAppString(id, out); }
  int sameNamePolicy() override { return 1; }
  int zuneMode() override { return 1; }
  void arrivalsDurable() override {
    profileex::commandLine state;
    state.setSourceDevice("local");
    state.setTargetDevices("Bench|");
    for (const FileEntry& e : entries_) {
      if (!e.resultOk) state.addItem(e.sourcePath + "|" + e.typeTag + "|Bench|", "1|", "");
    }
    state.save(statePath_);
    ++saves;
  }
  int saves = 0;

 private:
  const std::list<FileEntry>& entries_;
  std::string statePath_;
};

int copy(const std::string& fromFolder, const std::string& toFolder, const std::string& statePath = std::string()) {
  const std::string from = platform::WithTrailingSeparator(fromFolder);
  const std::string to = platform::WithTrailingSeparator(toFolder);
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(from.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] != '.') names.push_back(entry->d_name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());

  DeviceModel model;
  model.addSource("local", std::make_unique<vesk::Local_Device>());
  auto target = std::make_unique<vesk::Custom_Device>();
  DeviceProfile profile;
  profile.name = "Bench";
  profile.deviceName = "Bench";
  profile.writeType = "COPYWITHFILECONTENT";
  profile.extensionList = ".BIN|";
  profile.writePath = "BIN:" + to + "|";
  target->setProfile(profile);
  model.addTarget("Bench", std::move(target));
  auto& entries = model.sourceDevice()->entries();
  for (const std::string& name : names) {
    entries.push_back(FileEntry::fromItemText(from + name + "|BIN|Bench|1|"));
    entries.back().selected = true;
    entries.back().targetName = to + name;
  }
  std::unique_ptr<RecordingEnv> recording;
  if (!statePath.empty()) recording = std::make_unique<RecordingEnv>(entries, statePath);
  if (!model.run()) {
    std::fprintf(stderr, "the run stopped early\n");
    return 1;
  }
  for (const FileEntry& entry : entries) {
    if (!entry.resultOk) {
      std::fprintf(stderr, "%s: %s\n", entry.sourcePath.c_str(), entry.resultText.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "make-data" && argc == 5) return makeData(argv[2], std::atol(argv[3]), std::atoll(argv[4]));
  if (mode == "copy" && argc == 4) return copy(argv[2], argv[3]);
  if (mode == "copy-recorded" && argc == 5) return copy(argv[2], argv[3], argv[4]);
  if (mode == "drop-cache" && argc == 3) return dropCache(argv[2]);
  std::fprintf(stderr,
               "usage: transfer_bench make-data FOLDER COUNT BYTES | copy FROM TO | copy-recorded FROM TO STATE | "
               "drop-cache FOLDER\n");
  return 2;
}
