#include "transfer/engine/device_model.h"

#include <cctype>
#include <chrono>
#include <unordered_map>
#include <unordered_set>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "transfer/engine/engine_env.h"
#include "transfer/engine/existing_names.h"
#include "transfer/engine/progress_bar.h"
#include "transfer/engine/size_text.h"
#include "transfer/engine/status_bar.h"
#include "transfer/engine/text_table.h"

using vesk::Device;
using vesk::Device_File;
using vesk::FileFailure;

namespace {

// Stand-ins while the application has installed no channel.
class SilentStatus : public vesk::StatusBar {
 public:
  void setText(const std::string&) override {}
  void setCode(int) override {}
};

class SilentProgress : public vesk::ProgressBar {
 public:
  void setRange(int, int) override {}
  void setValue(int) override {}
  void setPosition(int) override {}
  int value() override { return 0; }
  void step() override {}
};

vesk::StatusBar& statusChannel() {
  static SilentStatus silent;
  vesk::StatusBar* channel = vesk::engineEnv().statusChannel();
  return channel ? *channel : silent;
}

vesk::ProgressBar& progressChannel() {
  static SilentProgress silent;
  vesk::ProgressBar* channel = vesk::engineEnv().progressChannel();
  return channel ? *channel : silent;
}

std::string message(int id, const std::string& arg1, const std::string& arg2 = std::string()) {
  return vesk::SubstituteArgs(vesk::engineText(id), arg1, arg2);
}

// The extension of the file name with its ".", upper-cased; empty without one.
std::string upperExtension(const std::string& path) {
  const std::string name = platform::FileNamePart(path);
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return std::string();
  std::string ext = name.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

// True when target names the source file itself: the same text or the same
// file reached through another name. The files' identities are asked of the
// opened reader and writer where they know them (they learnt them opening
// the files), else of the file system.
bool isSameFile(const Device_File& reader, const Device_File& writer) {
  if (reader.path() == writer.path()) return true;
  vesk::FileIdentity source, target;
  if (!reader.identity(source)) {
    platform::FileStatus facts;
    if (!platform::StatusOf(reader.path(), facts)) return false;
    source = {facts.device, facts.inode};
  }
  if (!writer.identity(target)) return false;
  return source == target;
}

// Closes a device on every way out of the run.
class DeviceCloser {
 public:
  explicit DeviceCloser(Device* device) : device_(device) {}
  ~DeviceCloser() { device_->close(); }
  DeviceCloser(const DeviceCloser&) = delete;
  DeviceCloser& operator=(const DeviceCloser&) = delete;

 private:
  Device* device_;
};

}  // namespace

DeviceModel::~DeviceModel() {
  source_ = nullptr;
  target_ = nullptr;
  sources_.clear();
  targets_.clear();
}

Device* DeviceModel::registerDevice(DeviceMap& map, const std::string& name, std::unique_ptr<Device> device) {
  auto found = map.find(name);
  if (found != map.end()) return found->second.get();
  if (!device) return nullptr;
  Device* raw = device.get();
  map.emplace(name, std::move(device));
  return raw;
}

void DeviceModel::addSource(const std::string& name, std::unique_ptr<Device> device) {
  if (Device* registered = registerDevice(sources_, name, std::move(device))) source_ = registered;
}

void DeviceModel::addTarget(const std::string& name, std::unique_ptr<Device> device) {
  if (Device* registered = registerDevice(targets_, name, std::move(device))) {
    target_ = registered;
    targetName_ = name;
  }
}

bool DeviceModel::selectSource(const std::string& name) {
  auto found = sources_.find(name);
  if (found == sources_.end()) return false;
  source_ = found->second.get();
  return true;
}

bool DeviceModel::selectTarget(const std::string& name) {
  targetName_ = name;
  auto found = targets_.find(name);
  if (found == targets_.end()) return false;
  target_ = found->second.get();
  return true;
}

Device* DeviceModel::findTarget(const std::string& name) const {
  auto found = targets_.find(name);
  return found == targets_.end() ? nullptr : found->second.get();
}

void DeviceModel::targetNames(std::vector<std::string>& out) const {
  for (const auto& entry : targets_) out.push_back(entry.first);
}

void DeviceModel::setSourceVisitor(std::unique_ptr<vesk::Visitor> visitor) {
  if (visitor.get() == sourceVisitor_.get()) {
    visitor.release();  // the same object again: keep it, never delete it twice
    return;
  }
  sourceVisitor_ = std::move(visitor);
}

void DeviceModel::setTargetVisitor(std::unique_ptr<vesk::Visitor> visitor) {
  if (visitor.get() == targetVisitor_.get()) {
    visitor.release();
    return;
  }
  targetVisitor_ = std::move(visitor);
}

void DeviceModel::buildIds(DeviceMap& devices, vesk::Visitor* visitor, std::map<std::string, int>& ids) {
  if (!visitor) return;
  for (auto& entry : devices) {
    // A device that has its page already is not visited again (targets can
    // join a running session; their pages are made then).
    if (ids.count(entry.first)) continue;
    int id = entry.second->accept(*visitor);
    ids.emplace(entry.first, id);
  }
}

void DeviceModel::buildSourceIds() { buildIds(sources_, sourceVisitor_.get(), sourceIds_); }
void DeviceModel::buildTargetIds() { buildIds(targets_, targetVisitor_.get(), targetIds_); }

void DeviceModel::targetIdByName(int& id, const std::string& name) const {
  auto found = targetIds_.find(name);
  if (found == targetIds_.end()) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    found = targetIds_.find(lower);
  }
  if (found != targetIds_.end()) id = found->second;
}

void DeviceModel::targetNameById(std::string& name, int id) const {
  for (const auto& entry : targetIds_) {
    if (entry.second == id) {
      name = entry.first;
      return;
    }
  }
}

void DeviceModel::resetTargetNamesById(int id) {
  if (!source_) return;
  std::string name;
  targetNameById(name, id);
  source_->resetTargetNames(name);
}

void DeviceModel::applySameNamePolicy(int id) {
  std::string name;
  targetNameById(name, id);
  Device* target = findTarget(name);
  if (!target || !source_) return;
  std::vector<std::string> existing;
  if (!target->listExisting(existing)) return;
  for (std::string& listed : existing) listed = target->sameNameKey(listed);
  vesk::ExistingNames names(existing);

  int policy = vesk::engineEnv().sameNamePolicy();
  if (policy == 1 && !target->canRename()) policy = 2;
  // Final names taken by earlier entries of this target: within one run two
  // entries never take the same name. Overwrite replaces only files that
  // were there before, so a later entry of the same name is renamed as
  // Rename would (where the target can rename); Skip skips it.
  std::unordered_set<std::string> taken;
  for (FileEntry& entry : source_->entries()) {
    if (entry.targetKey != name) continue;
    entry.skip = false;
    entry.targetName = platform::FileNamePart(entry.sourcePath);
    std::string dir = platform::DirectoryPart(entry.sourcePath);
    if (!target->resolveTargetDir(dir, entry.typeTag)) continue;
    std::string full = dir + entry.targetName;
    // Targets whose names are the source paths compare file names only.
    const std::string key = target->sameNameKey(full);
    const bool takenInRun = taken.count(key) != 0;
    if (policy == 1 || (policy == 2 && takenInRun && target->canRename())) {
      // One pass over the listing may end on a name that an earlier element
      // holds (x(1).mp4 listed before x.mp4); renaming goes on until the name
      // is free, so Rename never replaces a file on the target.
      names.makeFree(full);
      // Later entries of this target must not pick the same new name.
      names.add(full);
      entry.targetName = full;
    } else if (policy == 3) {
      entry.targetName = full;
      if (names.contains(key) || takenInRun) entry.skip = true;
    } else {
      entry.targetName = full;
      if (!names.contains(key)) names.add(key);  // a later entry renames away from it
    }
    taken.insert(target->sameNameKey(entry.targetName));
  }
}

void DeviceModel::applySameNamePolicyAll() {
  for (const auto& entry : targetIds_) applySameNamePolicy(entry.second);
  statusChannel().setText(vesk::kEventChangeOverFlag);
}

void DeviceModel::languageChanged() { statusChannel().setText(vesk::kEventChangeLanguage); }

bool DeviceModel::run() {
  bool ok = false;
  try {
    ok = runBody();
  } catch (...) {
    platform::Trace("transfer run stopped by an error");
    ok = false;
  }
  // A stop request belongs to the run it was made in: one that no chunk loop
  // saw (a name-only target) must not cancel the next run's first file.
  cancel_ = false;
  statusChannel().setText(vesk::kEventRunEnded);
  return ok;
}

namespace {

// The files of one run between an open source and target: results, events,
// the files the writer holds back and the lost-target handling. Results go
// to the run's own entries (the pair source path and target), never to an
// entry of the same file for another target.
class FileMover {
 public:
  FileMover(Device& source, Device& target, Device_File& writer, std::atomic<bool>& cancel)
      : source_(source),
        target_(target),
        writer_(writer),
        cancel_(cancel),
        status_(statusChannel()),
        progress_(progressChannel()) {
    buffer_.reserve(vesk::kChunkSize);
  }
  ~FileMover() { reportArrivals(); }
  FileMover(const FileMover&) = delete;
  FileMover& operator=(const FileMover&) = delete;

  // Moves one entry; false when the run must stop.
  bool move(FileEntry& entry);
  // Places the files the writer holds back and records them; false when
  // the target was lost meanwhile.
  bool settleHeld();
  // Tells the application about arrivals it has not heard of yet.
  void reportArrivals() {
    if (!unreported_) return;
    unreported_ = false;
    lastReport_ = std::chrono::steady_clock::now();
    vesk::engineEnv().arrivalsDurable();
  }

 private:
  enum class Copy { kDone, kFailed, kCancelled, kLost };

  void record(FileEntry& entry, bool ok, const std::string& text) {
    entry.resultOk = ok;
    entry.resultText = text;
  }
  // A file that arrived without being held back is durable at once; those
  // are reported at most once a second so that many small files do not
  // rewrite the application's records for each file.
  void arrivedDirectly() {
    unreported_ = true;
    if (std::chrono::steady_clock::now() - lastReport_ >= std::chrono::seconds(1)) reportArrivals();
  }
  std::string lostText() const { return message(10014, target_.deviceName()); }
  std::string writeFailureText(const std::string& targetName) const {
    if (writer_.lastFailure() == FileFailure::kNoSpace)
      return vesk::SubstituteArgs("%2 has no space left; %1 was not written.", targetName, target_.deviceName());
    return vesk::SubstituteArgs("Error when writing file %1 on %2.", targetName, target_.deviceName());
  }
  bool targetPresent() { return target_.status() == vesk::kStatusPresent; }
  // The device is gone: record it for the entry, tell the main dialog, stop.
  bool lostTarget(FileEntry& entry);
  Copy copyChunks(Device_File& reader, const FileEntry& entry, int chunks, std::string& failure);

  struct HeldFile {
    FileEntry* entry;
    std::string targetName;
  };

  Device& source_;
  Device& target_;
  Device_File& writer_;
  std::atomic<bool>& cancel_;
  vesk::StatusBar& status_;
  vesk::ProgressBar& progress_;
  std::vector<HeldFile> held_;
  std::string buffer_;
  bool unreported_ = false;
  std::chrono::steady_clock::time_point lastReport_ = std::chrono::steady_clock::now();
};

// Held files wait at most for a file of this size before they are placed.
constexpr uint64_t kSettleBeforeFileBytes = 64ull << 20;

bool FileMover::lostTarget(FileEntry& entry) {
  platform::Trace("target device not exist");
  writer_.discard();
  settleHeld();
  const std::string text = lostText();
  record(entry, false, text);
  status_.setCode(10014);
  status_.setText(text);
  return false;
}

bool FileMover::settleHeld() {
  if (held_.empty()) return true;
  std::vector<bool> outcomes;
  writer_.settle(outcomes);
  std::vector<HeldFile> held;
  held.swap(held_);
  bool present = true;
  bool arrived = false;
  for (size_t i = 0; i < held.size(); ++i) {
    if (i < outcomes.size() && outcomes[i]) {
      record(*held[i].entry, true, std::string());
      status_.setText(vesk::kEventOneFileDown);
      arrived = true;
      continue;
    }
    present = present && targetPresent();
    record(*held[i].entry, false, present ? writeFailureText(held[i].targetName) : lostText());
  }
  if (arrived) {
    unreported_ = true;
    reportArrivals();
  }
  return present;
}

FileMover::Copy FileMover::copyChunks(Device_File& reader, const FileEntry& entry, int chunks, std::string& failure) {
  progress_.setRange(0, chunks);
  progress_.setValue(1);
  progress_.setPosition(0);
  bool more = true;
  do {
    if (cancel_.exchange(false)) return Copy::kCancelled;
    const vesk::ChunkResult chunk = writer_.copyChunkFrom(reader, buffer_);
    if (chunk == vesk::ChunkResult::kReadFailed) {
      failure = vesk::SubstituteArgs("Error when reading file %1 on %2.", entry.sourcePath, source_.deviceName());
      break;
    }
    if (chunk == vesk::ChunkResult::kWriteFailed) {
      if (!targetPresent()) return Copy::kLost;
      failure = writeFailureText(entry.targetName);
      break;
    }
    more = chunk == vesk::ChunkResult::kMore;
    progress_.step();
  } while (more);
  progress_.setPosition(0);
  return failure.empty() ? Copy::kDone : Copy::kFailed;
}

bool FileMover::move(FileEntry& entry) {
  std::unique_ptr<Device_File> reader;
  if (!source_.openSourceFile(reader, entry)) return true;
  const std::string path = reader->path();
  const std::string ext = upperExtension(path);
  if (!target_.supportsExtension(ext)) {
    record(entry, false, message(10012, ext, target_.deviceName()));
    return true;
  }
  const bool copyContent = target_.writeType() == vesk::kWriteWithFileContent;
  // Every write type needs a source that is there and readable: a target
  // that takes only the name must not report a file that does not exist as
  // arrived.
  if (!reader->open(path, vesk::kAccessRead)) {
    record(entry, false, message(10013, path, source_.deviceName()));
    return true;
  }
  uint64_t size = 0;
  if (!reader->knownSize(size)) size = vesk::fileSizeOf(path);
  const int chunks = static_cast<int>(static_cast<uint32_t>(size / vesk::kChunkSize + 1));
  // A byte-copy writer would replace the source itself (with its own bytes,
  // or with an empty file when only the name is handed over). The same name
  // is caught here; another name of the same file once the writer has looked
  // at what its name holds.
  const auto refuseSameFile = [&] {
    reader->close();
    record(entry, false,
           vesk::SubstituteArgs("%1 is the source file itself and was not copied onto itself.", entry.targetName));
    return true;
  };
  if (writer_.storesContent() && path == entry.targetName) return refuseSameFile();
  if (writer_.heldCount() > 0 && (writer_.settleDue() || size >= kSettleBeforeFileBytes) && !settleHeld()) {
    reader->close();
    return lostTarget(entry);
  }

  writer_.setTypeTag(entry.typeTag);
  if (!writer_.open(entry.targetName, vesk::kAccessWrite)) {
    reader->close();
    if (!targetPresent()) {
      progress_.setPosition(0);
      return lostTarget(entry);
    }
    // The device is there but refuses this file: it failed, the run goes on.
    if (writer_.lastFailure() == FileFailure::kNoFolder) {
      record(entry, false,
             vesk::SubstituteArgs("%1 has no folder for files of type %2.", target_.deviceName(), entry.typeTag));
    } else if (writer_.lastFailure() == FileFailure::kNoSpace) {
      record(entry, false, writeFailureText(entry.targetName));
    } else {
      record(entry, false, message(10013, entry.targetName, target_.deviceName()));
    }
    return true;
  }
  if (writer_.storesContent() && isSameFile(*reader, writer_)) {
    writer_.discard();
    return refuseSameFile();
  }
  if (!copyContent) reader->close();
  status_.setText(path);

  std::string failure;
  if (copyContent) {
    switch (copyChunks(*reader, entry, chunks, failure)) {
      case Copy::kCancelled:
        writer_.discard();
        reader->close();
        settleHeld();
        record(entry, false, vesk::engineText(10015));
        status_.setCode(10015);
        return false;
      case Copy::kLost: reader->close(); return lostTarget(entry);
      case Copy::kDone:
      case Copy::kFailed: break;
    }
  }
  reader->close();
  if (!failure.empty()) {
    writer_.discard();
    record(entry, false, failure);
    return true;
  }
  if (!writer_.commit()) {
    if (!targetPresent()) return lostTarget(entry);
    record(entry, false, writeFailureText(entry.targetName));
    return true;
  }
  if (writer_.heldCount() > held_.size()) {
    held_.push_back({&entry, entry.targetName});
    if (writer_.settleDue() && !settleHeld()) return lostTarget(entry);
    return true;
  }
  record(entry, true, std::string());
  status_.setText(vesk::kEventOneFileDown);
  arrivedDirectly();
  return true;
}

}  // namespace

bool DeviceModel::runBody() {
  Device* source = source_;
  Device* target = target_;
  if (!source || !target) return false;
  vesk::StatusBar& status = statusChannel();

  if (!source->open()) {
    status.setText(vesk::engineText(10011) + source->deviceName() + ".");
    return false;
  }
  DeviceCloser closeSource(source);
  if (!target->open()) {
    status.setText(vesk::engineText(10011) + target->deviceName() + ".");
    return false;
  }
  DeviceCloser closeTarget(target);

  // The run's entries, in list order; the views do not change the list
  // while a run is going on, so the pointers stay valid.
  // Temporaries that killed runs left in the target's folders are removed by
  // the callers, before their free-space check (it must not count them).
  std::vector<FileEntry*> runList;
  for (FileEntry& entry : source->entries()) {
    if (entry.targetKey == targetName_ && !entry.excluded()) runList.push_back(&entry);
  }
  std::unique_ptr<Device_File> writer = target->createWriter();
  if (!writer) return false;

  FileMover mover(*source, *target, *writer, cancel_);
  for (FileEntry* entry : runList) {
    // A stop request also ends the run between files (a target that takes
    // only names has no chunk loop to see it); files not reached stay as
    // they were.
    if (cancel_.exchange(false)) {
      mover.settleHeld();
      status.setCode(10015);
      return false;
    }
    if (!mover.move(*entry)) return false;
  }
  if (!mover.settleHeld()) {
    status.setCode(10014);
    status.setText(message(10014, target->deviceName()));
    return false;
  }
  writer.reset();
  platform::Trace("done");
  return true;
}
