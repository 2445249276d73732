// DRegTaskManager: finds the task file, loads its tasks, applies them through
// an IRegOperator and marks the list as done ("Count" = "0").
//
// The task file is "OP_RegList.dat" in the temporary folder, or the file
// named on the command line when it exists. Because the temporary folder is
// shared by every user on Linux, a task file is used only when it is a
// regular file (not a symbolic link, no second hard link) owned by the user
// running Taskreg and not writable by group or others, and of at most
// platform::kMaxIniFileBytes (16 MiB); any other file is neither applied nor
// changed, and a FIFO or device is not even opened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "regtask/reg_operator.h"

// One task section of the file.
struct RegTask {
  int32_t opType = 0;
  int32_t rootType = 0;
  std::string keyPath;
  std::string keyName;
  int32_t valueType = 0;
  platform::DWORD dwordValue = 0;  // KeyValue parsed as "%d" when valueType is 2
  std::string keyValue;
};

class DRegTaskManager {
 public:
  static constexpr const char* kTaskFileName = "OP_RegList.dat";

  DRegTaskManager() = default;
  virtual ~DRegTaskManager() = default;
  DRegTaskManager(const DRegTaskManager&) = delete;
  DRegTaskManager& operator=(const DRegTaskManager&) = delete;

  // Temporary folder + "OP_RegList.dat" (created empty when missing); false
  // and no path when the temporary folder does not exist.
  virtual bool LocateTaskFile();
  virtual int Finish() { return 0; }
  // Applies every task in order (results ignored), then writes "Count" = "0"
  // into the task file when one was located and found safe.
  virtual HRESULT Execute();
  // Append tasks of OPType 0, 0, 1, 1, 2, 3.
  virtual void AddSetString(int root, const std::string& path, const std::string& name, const std::string& text);
  virtual void AddSetDword(int root, const std::string& path, const std::string& name, int32_t number);
  virtual void AddSetString64(int root, const std::string& path, const std::string& name, const std::string& text);
  virtual void AddSetDword64(int root, const std::string& path, const std::string& name, int32_t number);
  virtual void AddDeleteValue(int root, const std::string& path, const std::string& name);
  virtual void AddDeleteKey(int root, const std::string& path, const std::string& name);

  // Takes path instead of the located file when it names an existing file,
  // then reads the tasks (an unsafe or unreadable file gives none).
  void LoadTasks(const char* path);

  const std::string& taskFilePath() const { return path_; }
  const std::vector<RegTask>& tasks() const { return tasks_; }
  // True when the task file passed the ownership checks when it was loaded.
  bool taskFileTrusted() const { return trusted_; }

 private:
  void Add(int opType, int root, const std::string& path, const std::string& name, int valueType,
           const std::string& value);
  void Apply(IRegOperator& op, const RegTask& task);
  void MarkDone();

  std::string path_;
  std::vector<RegTask> tasks_;
  bool trusted_ = false;
  uint64_t device_ = 0;  // the identity of the file the tasks came from
  uint64_t inode_ = 0;
};

// Reads a task file through a descriptor opened without following links, and
// only when it is a regular file of at most 16 MiB owned by this user that
// group and others may not write. device/inode receive the file's identity.
bool ReadOwnedTaskFile(const std::string& path, std::string& text, uint64_t* device, uint64_t* inode);
