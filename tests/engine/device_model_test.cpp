/*
 * Tests DeviceModel: registration and selection of named source and target devices, ownership of
 * visitors, page id assignment, a run without devices, and the same-name policy. The policy sets
 * the final target name and the skip mark of every source entry for one target. TestEngineEnv
 * supplies the policy number the model reads and records the status texts it posts. The
 * SameNamePolicy fixture gives one target a write folder that already holds a.mp4 and a(1).mp4,
 * and a second target that may not rename. It then checks the names and skip marks left on the
 * source entries after each policy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/engine_fakes.h"
#include "tests/support/scratch.h"
#include "transfer/engine/custom_device.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/local_device.h"

namespace {

using testsupport::CountingVisitor;
using testsupport::WriteFile;

// A target that may not rename (like the iTunes and Windows Media targets):
// it keeps the source folder and knows no existing names.
class NoRenameTarget : public vesk::Custom_Device {
 public:
  // listExisting succeeds with no names and makeTargetDir changes nothing, so names for this
  // target depend only on canRename returning false.
  bool canRename() const override { return false; }
  bool listExisting(std::vector<std::string>&) override { return true; }
  bool makeTargetDir(std::string&, const std::string&) override { return true; }
};

// Counts its own destruction.
class TrackedVisitor : public CountingVisitor {
 public:
  // Holds a reference, so the counter must outlive the visitor.
  explicit TrackedVisitor(int& destroyed) : destroyed_(destroyed) {}
  ~TrackedVisitor() override { ++destroyed_; }

 private:
  int& destroyed_;
};

TEST(DeviceModel, RegistrationAndSelection) {
  DeviceModel model;
  auto first = std::make_unique<vesk::Custom_Device>();
  vesk::Device* firstRaw = first.get();
  model.addTarget("B", std::move(first));
  model.addTarget("A", std::make_unique<vesk::Custom_Device>());
  // A, registered last, is current at this point.
  vesk::Device* aRaw = model.targetDevice();
  EXPECT_EQ(model.currentTargetName(), "A");
  // A name already registered keeps its device, which becomes current.
  model.addTarget("B", std::make_unique<vesk::Custom_Device>());
  EXPECT_EQ(model.targetDevice(), firstRaw);

  // An unknown name fails and keeps the current device, yet currentTargetName reports the
  // requested name.
  EXPECT_FALSE(model.selectTarget("missing"));
  EXPECT_EQ(model.targetDevice(), firstRaw);
  EXPECT_EQ(model.currentTargetName(), "missing");
  EXPECT_TRUE(model.selectTarget("A"));
  EXPECT_EQ(model.targetDevice(), aRaw);

  std::vector<std::string> names;
  model.targetNames(names);
  // Names come back as A, B although B was registered first.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));

  model.addSource("local", std::make_unique<vesk::Local_Device>());
  EXPECT_FALSE(model.selectSource("other"));
  EXPECT_TRUE(model.selectSource("local"));
  EXPECT_EQ(model.sourceDevice()->kind(), 100);
}

TEST(DeviceModel, VisitorsAndPageIds) {
  int destroyed = 0;
  {
    DeviceModel model;
    model.addSource("local", std::make_unique<vesk::Local_Device>());
    model.addTarget("Zeta", std::make_unique<vesk::Custom_Device>());
    model.addTarget("alpha", std::make_unique<vesk::Custom_Device>());
    model.setSourceVisitor(std::make_unique<TrackedVisitor>(destroyed));
    model.setSourceVisitor(std::make_unique<TrackedVisitor>(destroyed));
    // Setting a second visitor destroys the first one; the model's destruction accounts for the
    // other two, making three.
    EXPECT_EQ(destroyed, 1);
    model.setTargetVisitor(std::make_unique<TrackedVisitor>(destroyed));
    model.buildSourceIds();
    model.buildTargetIds();
    model.buildTargetIds();  // existing names keep their ids
    EXPECT_EQ(model.sourceIds().at("local"), 129);
    EXPECT_EQ(model.targetIds().at("Zeta"), 500);
    EXPECT_EQ(model.targetIds().at("alpha"), 501);

    int id = -1;
    model.targetIdByName(id, "Zeta");
    EXPECT_EQ(id, 500);
    // Name lookup ignores case, while unknown names and unknown ids leave the out argument
    // unchanged.
    model.targetIdByName(id, "ALPHA");
    EXPECT_EQ(id, 501);
    id = -1;
    model.targetIdByName(id, "none");
    EXPECT_EQ(id, -1);
    std::string name = "keep";
    model.targetNameById(name, 501);
    EXPECT_EQ(name, "alpha");
    name = "keep";
    model.targetNameById(name, 7);
    EXPECT_EQ(name, "keep");
  }
  EXPECT_EQ(destroyed, 3);
}

TEST(DeviceModel, RunWithoutDevicesEndsAtOnce) {
  testsupport::TestEngineEnv env;
  DeviceModel model;
  EXPECT_FALSE(model.run());
  model.addSource("local", std::make_unique<vesk::Local_Device>());
  EXPECT_FALSE(model.run());
  // Each failed run posts one status text.
  EXPECT_EQ(env.status.texts, (std::vector<std::string>{"_vesk_", "_vesk_"}));
}

class SameNamePolicy : public ::testing::Test {
 protected:
  SameNamePolicy() {
    model_.addSource("local", std::make_unique<vesk::Local_Device>());
    auto target = std::make_unique<vesk::Custom_Device>();
    DeviceProfile profile;
    profile.name = "Player";
    // The profile sends the MP4 type to dst_. An entry whose type is not listed, such as M4V,
    // keeps a bare file name.
    profile.writePath = "MP4:" + dst_ + "|";
    target->setProfile(profile);
    model_.addTarget("Player", std::move(target));
    model_.addTarget("Phone", std::make_unique<NoRenameTarget>());
    model_.setTargetVisitor(std::make_unique<CountingVisitor>());
    model_.buildTargetIds();
    model_.targetIdByName(playerId_, "Player");
    model_.targetIdByName(phoneId_, "Phone");
    WriteFile(dst_ + "a.mp4", "taken");
    WriteFile(dst_ + "a(1).mp4", "taken");
    model_.sourceDevice()->setEntries({"/v/a.mp4|mp4|Player|1|", "/w/a.mp4|MP4|Player|1|", "/v/b.mp4|MP4|Player|1|",
                                       "/v/c.m4v|M4V|Player|1|", "/v/a.mp4|MP4|Phone|1|"});
  }

  // Return, in entry order, the final name and skip mark of each source entry.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const FileEntry& e : model_.sourceDevice()->entries()) out.push_back(e.targetName);
    return out;
  }
  std::vector<bool> skips() {
    std::vector<bool> out;
    for (const FileEntry& e : model_.sourceDevice()->entries()) out.push_back(e.skip);
    return out;
  }

  testsupport::TestEngineEnv env_;
  testsupport::ScratchDir scratch_;
  // dst_ is built from scratch_, which is declared before it.
  std::string dst_ = scratch_ / "dst/";
  DeviceModel model_;
  int playerId_ = 0;
  int phoneId_ = 0;
};

TEST_F(SameNamePolicy, RenameGivesEachFileItsOwnFreeName) {
  env_.policy = 1;
  // a.mp4 and a(1).mp4 exist, so the first a.mp4 becomes a(2) and the second a(3), since a(2) is
  // now taken by the run. The lower-case "mp4" type still matches the profile. The Phone entry is
  // left with its bare name.
  model_.applySameNamePolicy(playerId_);
  EXPECT_EQ(names(),
            (std::vector<std::string>{dst_ + "a(2).mp4", dst_ + "a(3).mp4", dst_ + "b.mp4", "c.m4v", "a.mp4"}));
  model_.applySameNamePolicy(phoneId_);
  // No renames on a target that does not allow them: the source folder stays.
  EXPECT_EQ(names().back(), "/v/a.mp4");
}

TEST_F(SameNamePolicy, OverwriteAndSkip) {
  env_.policy = 2;
  // Under overwrite the first a.mp4 replaces the existing file. The second would collide with it,
  // and a(1) exists, so it becomes a(2).
  model_.applySameNamePolicy(playerId_);
  // Overwrite replaces what was there before; the second a.mp4 of the run
  // must not replace the first, so it is renamed as Rename would.
  EXPECT_EQ(names(), (std::vector<std::string>{dst_ + "a.mp4", dst_ + "a(2).mp4", dst_ + "b.mp4", "c.m4v", "a.mp4"}));
  EXPECT_EQ(skips(), (std::vector<bool>{false, false, false, false, false}));

  env_.policy = 3;
  model_.applySameNamePolicy(playerId_);
  // Skip marks both a.mp4 entries because a.mp4 already exists on the target; b and c are free.
  EXPECT_EQ(skips(), (std::vector<bool>{true, true, false, false, false}));
  // A later policy clears the marks again.
  env_.policy = 1;
  model_.applySameNamePolicy(playerId_);
  EXPECT_EQ(skips(), (std::vector<bool>{false, false, false, false, false}));
}

// Two files of one name from different folders, with nothing of that name
// on the target before the run: under every policy each entry of the run
// has its own final name, or the later one is skipped.
TEST_F(SameNamePolicy, TwoEntriesOfARunNeverShareAFinalName) {
  // None of these names exists in dst_, so only the run's own entries can collide.
  model_.sourceDevice()->setEntries(
      {"/v/new.mp4|MP4|Player|1|", "/w/new.mp4|MP4|Player|1|", "/x/new.mp4|MP4|Player|1|"});
  struct Case {
    int policy;
    std::vector<std::string> names;
    std::vector<bool> skips;
  };
  const Case cases[] = {
      {1, {"new.mp4", "new(1).mp4", "new(2).mp4"}, {false, false, false}},
      {2, {"new.mp4", "new(1).mp4", "new(2).mp4"}, {false, false, false}},
      {3, {"new.mp4", "new.mp4", "new.mp4"}, {false, true, true}},
  };
  for (const Case& c : cases) {
    env_.policy = c.policy;
    model_.applySameNamePolicy(playerId_);
    std::vector<std::string> expected;
    for (const std::string& name : c.names) expected.push_back(dst_ + name);
    EXPECT_EQ(names(), expected) << "policy " << c.policy;
    EXPECT_EQ(skips(), c.skips) << "policy " << c.policy;
  }
}

TEST_F(SameNamePolicy, AllTargetsAndResetting) {
  env_.policy = 2;
  // Applies the policy to Player and Phone alike, so the Phone entry falls back to its source
  // path. One changeOverFlag status is posted for the whole pass.
  model_.applySameNamePolicyAll();
  EXPECT_EQ(names(),
            (std::vector<std::string>{dst_ + "a.mp4", dst_ + "a(2).mp4", dst_ + "b.mp4", "c.m4v", "/v/a.mp4"}));
  EXPECT_EQ(env_.status.texts, std::vector<std::string>{"changeOverFlag"});
  // Only Player's entries return to bare file names; the Phone entry keeps its source path.
  model_.resetTargetNamesById(playerId_);
  EXPECT_EQ(names(), (std::vector<std::string>{"a.mp4", "a.mp4", "b.mp4", "c.m4v", "/v/a.mp4"}));
  model_.languageChanged();
  EXPECT_EQ(env_.status.texts.back(), "changeLanguage");
}

TEST_F(SameNamePolicy, UnreadableTargetLeavesNamesAlone) {
  DeviceProfile profile = model_.findTarget("Player")->profile();
  // With no write path the target cannot be listed, so the policy leaves the entry's name as it
  // was, and so does an unknown id.
  profile.writePath.clear();
  model_.findTarget("Player")->setProfile(profile);
  model_.sourceDevice()->entries().front().targetName = "kept";
  model_.applySameNamePolicy(playerId_);
  EXPECT_EQ(names().front(), "kept");
  model_.applySameNamePolicy(12345);
  EXPECT_EQ(names().front(), "kept");
}

}  // namespace
