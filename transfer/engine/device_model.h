// The session's devices and the transfer run: the registered sources and
// targets, the views' visitors and page ids, the same-name policy and run().
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "transfer/engine/device.h"
#include "transfer/engine/visitor.h"

class DeviceModel {
 public:
  DeviceModel() = default;
  ~DeviceModel();  // sources first, then targets
  DeviceModel(const DeviceModel&) = delete;
  DeviceModel& operator=(const DeviceModel&) = delete;

  // Registers device under name and makes it current. A name that is
  // already registered keeps its device (the new one is destroyed) and that
  // device becomes current. addTarget also makes name the current target name.
  void addSource(const std::string& name, std::unique_ptr<vesk::Device> device);
  void addTarget(const std::string& name, std::unique_ptr<vesk::Device> device);
  // Make the device of name current; false (current unchanged) for unknown
  // names. selectTarget stores name as current target name in any case.
  bool selectSource(const std::string& name);
  bool selectTarget(const std::string& name);
  vesk::Device* sourceDevice() const { return source_; }
  vesk::Device* targetDevice() const { return target_; }
  const std::string& currentTargetName() const { return targetName_; }
  vesk::Device* findTarget(const std::string& name) const;
  // The names of all targets, in map order (appended).
  void targetNames(std::vector<std::string>& out) const;

  // Take ownership of the views' visitors.
  void setSourceVisitor(std::unique_ptr<vesk::Visitor> visitor);
  void setTargetVisitor(std::unique_ptr<vesk::Visitor> visitor);
  // Let every device of a side that has no page id yet accept that side's
  // visitor and keep the returned page id by name.
  void buildSourceIds();
  void buildTargetIds();
  const std::map<std::string, int>& sourceIds() const { return sourceIds_; }
  const std::map<std::string, int>& targetIds() const { return targetIds_; }
  // The id of name, else of name lower-cased; id unchanged when neither is known.
  void targetIdByName(int& id, const std::string& name) const;
  // The first target name in map order with that id; name unchanged when none.
  void targetNameById(std::string& name, int id) const;

  // Puts the bare file names back for the entries of the target of page id.
  void resetTargetNamesById(int id);
  // Recomputes the target names of the target of page id under the current
  // same-name policy (Rename, Overwrite or Skip) against the names that
  // already exist on the target.
  void applySameNamePolicy(int id);
  // applySameNamePolicy for every target id, then "changeOverFlag".
  void applySameNamePolicyAll();
  // Sends "changeLanguage" through the status channel.
  void languageChanged();

  // Asks the running transfer to stop at its next chunk (any thread).
  void requestCancel() { cancel_ = true; }
  bool cancelRequested() const { return cancel_; }

  // Transfers the selected files of the current source to the current
  // target; results go into the source's entries, events to the status
  // channel ("_vesk_" last). False when the run stopped early.
  bool run();

 private:
  using DeviceMap = std::map<std::string, std::unique_ptr<vesk::Device>>;
  vesk::Device* registerDevice(DeviceMap& map, const std::string& name, std::unique_ptr<vesk::Device> device);
  void buildIds(DeviceMap& devices, vesk::Visitor* visitor, std::map<std::string, int>& ids);
  bool runBody();

  vesk::Device* source_ = nullptr;
  vesk::Device* target_ = nullptr;
  std::string targetName_;
  DeviceMap sources_;
  DeviceMap targets_;
  std::unique_ptr<vesk::Visitor> sourceVisitor_;
  std::unique_ptr<vesk::Visitor> targetVisitor_;
  std::map<std::string, int> sourceIds_;
  std::map<std::string, int> targetIds_;
  std::atomic<bool> cancel_{false};
};
