// The console sender: Ambrill's transfer without a window.
// It starts as Ambrill does (a task file is imported into the state file and
// the device model is built from the state file), then sends the queued
// files of every ready target, prints each result and the completion
// summary, drops the transferred files and saves the state file.
//
// Queued files are the state file's entries whose selection flag is "1"
// (every file of a freshly imported task). Exit codes: 0 every queued file
// arrived, 1 some did not, 2 bad input (a task or state file that does not
// load, no target) with a one-line reason on stderr, 128 + N when stopped by
// signal N (SIGINT, SIGTERM, SIGHUP): the current file's copy ends at its
// next chunk and is removed, what arrived is recorded and printed.
#include "transfer/documents/send/sender.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/file_lock.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "transfer/documents/app_context.h"
#include "transfer/documents/profile_loader.h"
#include "transfer/documents/task_document.h"
#include "transfer/engine/device_file.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/file_entry.h"
#include "transfer/engine/ipod_device.h"
#include "transfer/engine/orphan_temporaries.h"
#include "transfer/engine/psp_device.h"
#include "transfer/engine/size_text.h"
#include "transfer/engine/text_table.h"
#include "transfer/engine/visitor.h"
#include "transfer/engine/windows_mobile_device.h"

namespace send {

namespace {

const char* const kProgram = "ambrill-send";
FILE* g_out = stdout;
FILE* g_err = stderr;

std::string Text(int id) {
  std::string text;
  AppContext::instance().lookupText(text, id);
  return text;
}

// printf-style "%s" filling of a table text.
std::string Printf(const std::string& text, const std::string& arg) {
  std::string out;
  size_t from = 0, at;
  while ((at = text.find("%s", from)) != std::string::npos) {
    out.append(text, from, at - from);
    out += arg;
    from = at + 2;
  }
  out.append(text, from, std::string::npos);
  return out;
}

// Prints each line of a multi-line text with an indent.
void PrintIndented(const std::string& text, const char* indent) {
  size_t from = 0;
  while (from <= text.size()) {
    size_t nl = text.find('\n', from);
    if (nl == std::string::npos) nl = text.size();
    if (nl > from) std::fprintf(g_out, "%s%s\n", indent, text.substr(from, nl - from).c_str());
    from = nl + 1;
  }
}

// Progress of the file being sent: a line redrawn in place on a terminal,
// plain lines at every quarter otherwise.
class ConsoleProgress : public vesk::ProgressBar {
 public:
  explicit ConsoleProgress(bool terminal) : terminal_(terminal) {}

  void beginFile(const std::string& path, uint64_t size) {
    finishLine();
    name_ = platform::FileNamePart(path);
    size_ = size;
    done_ = 0;
    total_ = 0;
    lastQuarter_ = -1;
    started_ = std::chrono::steady_clock::now();
    active_ = true;
  }
  // Ends the redrawn line before other output.
  void finishLine() {
    if (terminal_ && drawn_) std::fprintf(g_out, "\n");
    drawn_ = false;
    active_ = false;
    std::fflush(g_out);
  }

  void setRange(int, int max) override { total_ = max > 0 ? max : 0; }
  void setValue(int) override {}
  void setPosition(int value) override {
    if (value == 0 && active_ && total_ > 0 && done_ >= total_) show(true);
  }
  int value() override { return done_; }
  void step() override {
    ++done_;
    show(done_ >= total_);
  }

 private:
  void show(bool last) {
    if (!active_ || total_ <= 0) return;
    const uint64_t bytes = std::min<uint64_t>(uint64_t(done_) * vesk::kChunkSize, size_);
    const int percent = size_ ? int(bytes * 100 / size_) : 100;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double rate = seconds > 0 ? double(bytes) / (1024.0 * 1024.0) / seconds : 0.0;
    if (terminal_) {
      std::fprintf(g_out, "\r  %-40.40s %3d%% %8.1f MB/s", name_.c_str(), percent, rate);
      drawn_ = true;
      std::fflush(g_out);
    } else {
      const int quarter = percent / 25;
      if (quarter == lastQuarter_ && !last) return;
      if (last && lastQuarter_ == 4) return;
      lastQuarter_ = last ? 4 : quarter;
      std::fprintf(g_out, "  %s %d%% %.1f MB/s\n", name_.c_str(), last ? 100 : percent, rate);
    }
  }

  bool terminal_;
  std::string name_;
  uint64_t size_ = 0;
  int done_ = 0;
  int total_ = 0;
  int lastQuarter_ = -1;
  bool active_ = false;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point started_;
};

// For the iPod and portable player targets: the device the provider
// reached (present) or why there is none.
std::string LibraryTargetText(vesk::Device& target, bool present) {
  if (auto* ipod = dynamic_cast<vesk::Ipod_Device*>(&target)) {
    return present ? ipod->versionText() : ipod->absentReason();
  }
  if (auto* mobile = dynamic_cast<vesk::WindowsMobile_Device*>(&target)) {
    return present ? mobile->versionText() : mobile->absentReason();
  }
  return std::string();
}

// Status texts: a source path starts a file; event words are quiet; any
// other text is a message of the run and is printed.
class ConsoleStatus : public vesk::StatusBar {
 public:
  explicit ConsoleStatus(ConsoleProgress& progress) : progress_(progress) {}
  void setText(const std::string& text) override {
    if (text == vesk::kEventOneFileDown || text == vesk::kEventRunEnded || text == vesk::kEventChangeOverFlag ||
        text == vesk::kEventChangeLanguage) {
      progress_.finishLine();
      return;
    }
    platform::FileStatus facts;  // one look tells a file and its size
    if (platform::StatusOf(text, facts) && facts.kind != platform::FileKind::kFolder) {
      progress_.beginFile(text, facts.size);
      return;
    }
    progress_.finishLine();
    PrintIndented(text, "  ");
  }
  void setCode(int) override {}

 private:
  ConsoleProgress& progress_;
};

// Hands out a page id per target device, so that the same-name policy can be
// applied target by target (devices without a page get ids of their own).
class ConsoleVisitor : public vesk::Visitor {
 public:
  int visitLocal(vesk::Local_Device&) override { return next(); }
  int visitIpod(vesk::Ipod_Device&) override { return next(); }
  int visitPsp(vesk::Psp_Device&) override { return next(); }
  int visitWindowsMobile(vesk::WindowsMobile_Device&) override { return next(); }
  int visitCustom(vesk::Custom_Device&) override { return next(); }
  int visitZune(vesk::Zune_Device&) override { return next(); }

 private:
  int next() { return ++id_; }
  int id_ = 0;
};

// The advice text of the completion summary for a kind of target.
int AdviceId(int kind) {
  switch (kind) {
    case vesk::kDevicePsp: return 126;
    case vesk::kDeviceIpod: return 128;
    case vesk::kDeviceZune: return 129;
    default: return 0;
  }
}

// The nearest existing folder at or above path.
std::string ExistingFolder(std::string path) {
  while (!path.empty() && !platform::IsFolder(path)) {
    if (path.back() == '/') path.pop_back();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    path.resize(slash + 1);
  }
  return path.empty() ? "." : path;
}

// True when every file system the queued files go to has room for them.
bool EnoughRoom(const std::list<FileEntry>& queued, std::string& where) {
  struct Need {
    std::string folder;
    uint64_t bytes = 0;
    uint64_t available = 0;
  };
  std::map<uint64_t, Need> needs;  // by file system
  // Each target folder is looked at and asked for its room once, not once
  // per file (null: it could not be asked).
  std::map<std::string, Need*> seen;
  for (const FileEntry& e : queued) {
    const std::string targetFolder = platform::DirectoryPart(e.targetName);
    const auto known = seen.find(targetFolder);
    if (known != seen.end()) {
      if (known->second) known->second->bytes += platform::FileSize(e.sourcePath);
      continue;
    }
    Need*& slot = seen[targetFolder];
    const std::string folder = ExistingFolder(targetFolder);
    platform::FileStatus status;
    uint64_t available = 0;
    if (!platform::StatusOf(folder, status) || !platform::FreeSpace(folder, available)) continue;
    Need& n = needs[status.device];
    n.folder = folder;
    n.bytes += platform::FileSize(e.sourcePath);
    n.available = available;
    slot = &n;
  }
  for (const auto& n : needs) {
    if (n.second.bytes > n.second.available) {
      where = n.second.folder;
      return false;
    }
  }
  return true;
}

int Fail(const std::string& reason) {
  std::fprintf(g_err, "%s: %s\n", kProgram, reason.c_str());
  return 2;
}

// The signal that asked the sender to stop (0: none). RequestStop records it
// and raises the engine's cancel flag, which the run sees at its next chunk
// or before its next file.
volatile sig_atomic_t g_stopSignal = 0;
std::atomic<DeviceModel*> g_model{nullptr};

// Safe removal of the USB drives written to: each drive once, after the last
// target on it has run, and only when a file arrived there.
class DriveRemoval {
 public:
  // Notes the drive of every PSP-kind target before the targets run.
  void plan(const std::vector<std::string>& names, DeviceModel& model) {
    if (AppContext::instance().settings().usbMode() != 2) return;
    for (const std::string& name : names) {
      auto* psp = dynamic_cast<vesk::Psp_Device*>(model.findTarget(name));
      if (!psp || psp->status() != vesk::kStatusPresent || psp->currentRoot().empty()) continue;
      rootOf_[name] = psp->currentRoot();
      lastTargetOn_[psp->currentRoot()] = name;
    }
  }
  // True when the advice to unplug belongs after the removal, not in the
  // target's summary.
  bool removesAfter(const std::string& name) const { return rootOf_.count(name) != 0; }
  // After target name has run (arrived: the files that arrived there).
  void targetDone(const std::string& name, int arrived, DeviceModel& model) {
    auto root = rootOf_.find(name);
    if (root == rootOf_.end()) return;
    arrived_[root->second] += arrived;
    if (lastTargetOn_[root->second] != name || arrived_[root->second] == 0) return;
    auto* psp = dynamic_cast<vesk::Psp_Device*>(model.findTarget(name));
    if (psp && psp->currentRoot() == root->second && psp->ejectCurrentDrive()) {
      std::fprintf(g_out, "  %s was removed safely.\n", root->second.c_str());
      PrintIndented(Text(126), "  ");
    } else {
      std::fprintf(g_out,
                   "  %s could not be removed safely (the udisks2 service is not reachable or the drive is busy); "
                   "unmount it before unplugging the device.\n",
                   root->second.c_str());
    }
  }

 private:
  std::map<std::string, std::string> rootOf_;        // target name -> drive root
  std::map<std::string, std::string> lastTargetOn_;  // drive root -> last target on it
  std::map<std::string, int> arrived_;               // drive root -> files arrived there
};

// Sends the queued files of one ready target; false when some did not arrive.
bool SendTarget(DeviceModel& model, const std::string& name, bool dryRun, ConsoleProgress& progress,
                const DriveRemoval& removal, int& arrived) {
  vesk::Device* source = model.sourceDevice();
  vesk::Device* target = model.findTarget(name);
  model.selectTarget(name);
  int id = 0;
  model.targetIdByName(id, name);
  model.applySameNamePolicy(id);  // as a device page does when its device becomes ready

  // The run's entries themselves: results are read from them afterwards,
  // without looking each one up again.
  std::vector<FileEntry*> queued;
  std::list<FileEntry> queuedCopies;
  bool allArrived = true;
  for (FileEntry& e : source->entries()) {
    if (e.targetKey != name || !e.selected) continue;
    if (e.skip) {
      std::fprintf(g_out, "  %s  %s (%s exists on the target)\n", dryRun ? "would skip" : "skipped",
                   e.sourcePath.c_str(), e.targetName.c_str());
      allArrived = false;
      continue;
    }
    queued.push_back(&e);
    queuedCopies.push_back(e);
  }
  if (dryRun) {
    for (const FileEntry* e : queued)
      std::fprintf(g_out, "  send  %s -> %s\n", e->sourcePath.c_str(), e->targetName.c_str());
    return allArrived;
  }
  if (queued.empty()) return allArrived;
  // Orphaned temporaries of earlier runs go before the free-space check.
  const vesk::OrphanSweep swept = vesk::removeOrphanTemporaries(vesk::targetFolders(queuedCopies));
  if (swept.count > 0)
    std::fprintf(g_out, "  removed %zu unfinished file(s) of earlier runs (%s)\n", size_t(swept.count),
                 vesk::fileSizeText(swept.bytes).c_str());
  std::string where;
  if (!EnoughRoom(queuedCopies, where)) {
    PrintIndented(Printf(Text(127), target->deviceName().empty() ? where : target->deviceName()), "  ");
    return false;
  }
  for (FileEntry* e : queued) {
    e->resultOk = false;
    e->resultText.clear();
  }
  model.run();
  progress.finishLine();

  for (const FileEntry* e : queued) {
    if (e->resultOk) {
      ++arrived;
      std::fprintf(g_out, "  arrived  %s -> %s\n", e->sourcePath.c_str(), e->targetName.c_str());
      continue;
    }
    allArrived = false;
    const char* reason = !e->resultText.empty() ? e->resultText.c_str()
                         : g_stopSignal != 0    ? "not sent (cancelled)"
                                                : "not transferred";
    std::fprintf(g_out, "  failed   %s: %s\n", e->sourcePath.c_str(), reason);
  }
  std::list<FileEntry> ofTarget;
  source->entriesForTarget(ofTarget, name);
  const int adviceId = removal.removesAfter(name) ? 0 : AdviceId(target->kind());
  const std::string advice = adviceId ? Text(adviceId) : std::string();
  std::string summary;
  if (arrived == 0) summary = Text(123);
  else if (size_t(arrived) == ofTarget.size()) summary = vesk::SubstituteArgs(Text(125), advice);
  else summary = vesk::SubstituteArgs(Text(124), std::to_string(arrived), advice);
  PrintIndented(summary, "  ");
  source->removeTransferred();
  return allArrived;
}

}  // namespace

void RequestStop(int signal) {
  if (g_stopSignal == 0) g_stopSignal = signal;
  if (DeviceModel* model = g_model.load()) model->requestCancel();
}

int StopSignal() { return int(g_stopSignal); }

int RunSender(const Options& opt, FILE* out, FILE* err) {
  g_out = out;
  g_err = err;
  const std::string taskArg = opt.targets.empty() && !opt.files.empty() ? opt.files.front() : std::string();
  const bool haveWork = !opt.files.empty();

  AppContext& ctx = AppContext::instance();
  std::string scratchState;
  if (opt.dryRun && haveWork) {
    // A dry run imports into a scratch state file; the real one is not touched.
    if (!platform::CreateTempFile(platform::TempFolder() + "ambrill-send-", scratchState))
      return Fail("no scratch file for the dry run");
    ctx.setStateFilePath(scratchState);
  }
  struct Cleanup {
    std::string path;
    ~Cleanup() {
      if (!path.empty()) std::remove(path.c_str());
    }
  } cleanup{scratchState};
  // One process at a time works on the queue; a second one waits for the
  // first and then works on the queue as the first one left it. A dry run
  // only reads it.
  platform::ExclusiveFileLock queueLock;
  if (!opt.dryRun) {
    const std::string lockPath = ctx.queueLockPath();
    platform::ExclusiveFileLock::Result got = queueLock.lock(lockPath, false);
    if (got == platform::ExclusiveFileLock::Result::kBusy) {
      const long holder = platform::ExclusiveFileLock::holderOf(lockPath);
      std::fprintf(g_err, "%s: waiting for another transfer%s to finish with the queue (Ctrl-C stops waiting)\n",
                   kProgram, holder > 0 ? (" (process " + std::to_string(holder) + ")").c_str() : "");
      got = g_stopSignal != 0 ? platform::ExclusiveFileLock::Result::kInterrupted : queueLock.lock(lockPath, true);
    }
    if (got == platform::ExclusiveFileLock::Result::kInterrupted || g_stopSignal != 0)
      return 128 + (g_stopSignal != 0 ? int(g_stopSignal) : SIGINT);
    if (got == platform::ExclusiveFileLock::Result::kFailed)
      return Fail("the queue's lock file " + lockPath + " cannot be opened: " + queueLock.error());
  }
  auto printNotices = [&ctx] {
    for (const std::string& notice : ctx.takeNotices()) std::fprintf(g_err, "%s: %s\n", kProgram, notice.c_str());
  };

  if (!opt.targets.empty()) {
    // Each file to each named device, imported exactly as a task would be.
    for (const std::string& name : opt.targets) {
      DeviceProfile profile;
      profile.name = name;
      std::string reason;
      if (!vesk::loadProfileFrom(ctx.profileFolder(), profile, reason))
        return Fail("no usable device profile " + name + " in " + ctx.profileFolder() + ": " + reason);
    }
    profileex::commandLine task;
    if (!AppContext::taskForFiles(opt.files, opt.targets, task)) return Fail("the files cannot be put into a task");
    if (!ctx.importTask(task, "of the files given")) return Fail(ctx.importError());
  } else if (!taskArg.empty() && !ctx.importTaskFile(taskArg)) {
    std::string reason = ctx.importError();
    // A single file that is no task document was probably meant to be sent.
    if (taskArg.size() > 4 && taskArg.substr(taskArg.size() - 4) != ".xml")
      reason += "; to send files, name their device with --to PROFILE";
    return Fail(reason);
  }
  printNotices();
  const std::string statePath = ctx.stateFilePath();
  if (!platform::FileExists(statePath)) return Fail("no task file given and no state file at " + statePath);
  if (!ctx.buildFromStateFile()) return Fail("no device can be made for the state file " + statePath);
  if (ctx.stateSourceName().empty()) {
    // The state file could not be used (the notice says why and where a
    // damaged one was kept): there is nothing to send.
    const std::vector<std::string> notices = ctx.takeNotices();
    return Fail(notices.empty() ? "the state file " + statePath + " cannot be used" : notices.front());
  }

  DeviceModel& model = *ctx.model();
  vesk::Device* source = model.sourceDevice();
  for (FileEntry& e : source->entries()) e.selected = e.taskFlag;

  auto progressOwned = std::make_unique<ConsoleProgress>(platform::IsTerminal(g_out));
  ConsoleProgress& progress = *progressOwned;
  ctx.setProgressChannel(std::move(progressOwned));
  ctx.setStatusChannel(std::make_unique<ConsoleStatus>(progress));
  model.setTargetVisitor(std::make_unique<ConsoleVisitor>());
  model.buildTargetIds();
  g_model.store(&model);
  if (g_stopSignal != 0) model.requestCancel();

  if (opt.dryRun) std::fprintf(g_out, "Dry run: nothing is sent and the state file is not changed.\n");
  bool allArrived = true;
  bool ranAny = false;
  std::vector<std::string> names;
  model.targetNames(names);
  DriveRemoval removal;
  if (!opt.dryRun) removal.plan(names, model);
  for (const std::string& name : names) {
    if (g_stopSignal != 0) break;
    vesk::Device* target = model.findTarget(name);
    std::list<FileEntry> queued;
    source->runList(queued, name);
    std::fprintf(g_out, "Target %s (%s)\n", name.c_str(),
                 target->deviceName().empty() ? "custom" : target->deviceName().c_str());
    int arrived = 0;
    if (queued.empty()) {
      PrintIndented(Printf(Text(120), name), "  ");
    } else if (const int status = target->status(); status != vesk::kStatusPresent) {
      std::fprintf(g_out, "  the device is not ready (status %d); its %zu file(s) stay queued\n", status,
                   queued.size());
      const std::string reason = LibraryTargetText(*target, false);
      if (!reason.empty()) std::fprintf(g_out, "  %s\n", reason.c_str());
      allArrived = false;
    } else {
      const std::string device = LibraryTargetText(*target, true);
      if (!device.empty()) std::fprintf(g_out, "  device: %s\n", device.c_str());
      allArrived &= SendTarget(model, name, opt.dryRun, progress, removal, arrived);
      ranAny |= !opt.dryRun;
    }
    if (g_stopSignal == 0) removal.targetDone(name, arrived, model);
  }
  g_model.store(nullptr);
  // Queued files of targets whose profile did not load did not arrive either.
  for (const FileEntry& e : source->entries()) {
    if (e.selected && !model.findTarget(e.targetKey)) {
      std::fprintf(g_out, "Target %s: profile not found; %s stays queued\n", e.targetKey.c_str(), e.sourcePath.c_str());
      allArrived = false;
    }
  }
  if (ranAny) PrintIndented(Text(131), "");
  if (g_stopSignal != 0) {
    std::fprintf(g_out, "Stopped by signal %d; the files not sent stay queued.\n", int(g_stopSignal));
    allArrived = false;
  }
  std::fflush(g_out);

  if (!opt.dryRun && !ctx.saveStateFile()) {
    std::fprintf(g_err, "%s: %s%s\n", kProgram, ctx.saveError().c_str(),
                 ctx.previousStateKept() ? "; the previous one is kept" : "");
    allArrived = false;
  }
  AppContext::destroyInstance();
  if (g_stopSignal != 0) return 128 + int(g_stopSignal);
  return allArrived ? 0 : 1;
}

}  // namespace send
