/*
 * Tests vesk::WindowsMobile_Device against a scripted fake media player. A FakeMediaPlayerScript
 * records every automation call as a text line in calls, and its fields (version, libraries,
 * failure flags) steer the fake's answers. ScopedFakeMediaPlayer installs that fake for as long as
 * it lives, so each test builds the script first and the device after it. Tests then change script
 * fields between calls on the same device to drive it through its cases. CallsStartingWith narrows
 * the recorded calls to one kind, such as "add" or "appendItem", so their order and arguments can
 * be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_automation.h"
#include "transfer/engine/windows_mobile_device.h"

namespace {

using testsupport::FakeMediaLibrary;
using testsupport::FakeMediaPlayerScript;
using testsupport::ScopedFakeMediaPlayer;

// Keeps recorded order. A call shorter than prefix compares only the characters it has, so it
// fails the match instead of throwing.
std::vector<std::string> CallsStartingWith(const FakeMediaPlayerScript& script, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : script.calls) {
    if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
  }
  return found;
}

// versionBelow11 is static and reaches no player. In these cases the leading number decides: 9 and
// 10 are below, and 11 and 12 are not, even as a bare "11". An empty text, or one that starts with
// a letter such as "x11", counts as below.
TEST(WindowsMobileDevice, VersionBelow11) {
  struct Case {
    const char* version;
    bool below;
  };
  const Case cases[] = {{"9.0.0.4503", true},
                        {"10.00.00.4036", true},
                        {"11.0.5721.5145", false},
                        {"12.0.7600.16385", false},
                        {"", true},
                        {"x11", true},
                        {"11", false}};
  for (const Case& c : cases) {
    // Streaming the version names the failing case in the test output.
    EXPECT_EQ(vesk::WindowsMobile_Device::versionBelow11(c.version), c.below) << c.version;
  }
}

TEST(WindowsMobileDevice, AbsentWithoutThePlayerOrWithAnOldOne) {
  // Registering kMediaPlayerClass with a default AutomationFactory leaves no working player while
  // this object lives.
  auto none =
      std::make_unique<testsupport::ScopedAutomationClass>(platform::kMediaPlayerClass, platform::AutomationFactory());
  vesk::WindowsMobile_Device mobile;
  // Without a player the device reports 1001, refuses open and listing, and cannot rename, while
  // kind() still gives 104.
  EXPECT_EQ(mobile.status(), 1001);
  EXPECT_FALSE(mobile.open());
  std::vector<std::string> names;
  EXPECT_FALSE(mobile.listExisting(names));
  EXPECT_FALSE(mobile.canRename());
  EXPECT_EQ(mobile.kind(), 104);

  // The empty registration is removed before the fake is installed, and the same device object is
  // used from here on.
  none.reset();
  auto script = std::make_shared<FakeMediaPlayerScript>();
  ScopedFakeMediaPlayer fake(script);
  // Status reflects the player present at each call, not at construction: the device built without
  // a player now reports 1000.
  EXPECT_EQ(mobile.status(), 1000);
  script->version = "9.0.0.4503";
  // A version below 11 turns status back to 1001 without rebuilding the device.
  EXPECT_EQ(mobile.status(), 1001);
  // A writer is still handed out for an old player, but its open fails before any library receives
  // an add call.
  std::unique_ptr<vesk::Device_File> file = mobile.createWriter();
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(file->open("/v/a.mp4", vesk::kAccessWrite));
  EXPECT_TRUE(CallsStartingWith(*script, "add").empty());
}

// Two local libraries, one remote, one that cannot be had.
class MediaLibraries : public ::testing::Test {
 protected:
  // Library order sets the index seen in recorded calls: first is 0, remote is 1 (type 1), missing
  // is 2 and second is 3. The "!" entry never appears in listExisting's result.
  MediaLibraries() {
    FakeMediaLibrary first;
    first.videos = {"/v/old.wmv", "!", "/v/other.mp4"};
    FakeMediaLibrary remote;
    remote.type = 1;
    remote.videos = {"/remote/x.wmv"};
    FakeMediaLibrary missing;
    missing.libraryFails = true;
    FakeMediaLibrary second;
    second.videos = {"/v/second.wmv"};
    script_->libraries = {first, remote, missing, second};
  }
  // Member order matters: script_ exists before fake_ installs it, and fake_ exists before mobile_
  // is constructed; destruction runs in reverse.
  std::shared_ptr<FakeMediaPlayerScript> script_ = std::make_shared<FakeMediaPlayerScript>();
  ScopedFakeMediaPlayer fake_{script_};
  vesk::WindowsMobile_Device mobile_;
};

// A single open adds the path to libraries 0 and 3 only, appends it to a playlist in each, and
// queries library 0's playlist once. The writer takes no content, so write returns false.
TEST_F(MediaLibraries, TheFileGoesIntoBothLocalLibraries) {
  std::unique_ptr<vesk::Device_File> file = mobile_.createWriter();
  ASSERT_TRUE(file->open("/home/me/clip.wmv", 0));
  EXPECT_EQ(CallsStartingWith(*script_, "add"),
            (std::vector<std::string>{"add 0 /home/me/clip.wmv", "add 3 /home/me/clip.wmv"}));
  EXPECT_EQ(CallsStartingWith(*script_, "appendItem"),
            (std::vector<std::string>{"appendItem 0 /home/me/clip.wmv", "appendItem 3 /home/me/clip.wmv"}));
  EXPECT_EQ(CallsStartingWith(*script_, "getPlaylistByQuery 0"),
            (std::vector<std::string>{"getPlaylistByQuery 0 video Title ascending"}));
  EXPECT_FALSE(file->write("x"));

  script_->libraries[0].addFails = true;  // refused by one library: passed over
  // Library 3 has no queryInterface, so it gets the add but no appendItem; library 0 refuses the
  // add, so it gets no append either.
  script_->libraries[3].queryInterface = false;
  // Cleared so that the next checks see only the calls of this open.
  script_->calls.clear();
  // Open succeeds because library 3 still accepted the add.
  EXPECT_TRUE(file->open("/home/me/two.wmv", 0));
  EXPECT_EQ(CallsStartingWith(*script_, "add"),
            (std::vector<std::string>{"add 0 /home/me/two.wmv", "add 3 /home/me/two.wmv"}));
  EXPECT_TRUE(CallsStartingWith(*script_, "appendItem").empty());

  script_->libraries[3].addFails = true;  // no library took it: not arrived
  EXPECT_FALSE(file->open("/home/me/none.wmv", 0));

  // With the library count failing as well, open still reports failure.
  script_->countFails = true;
  EXPECT_FALSE(file->open("/home/me/three.wmv", 0));
}

// The provider on Linux answers its device's name instead of a version:
// such a name is never held against the version rule, and it is kept.
TEST_F(MediaLibraries, ADeviceNameInPlaceOfTheVersionIsUsable) {
  struct Case {
    const char* version;
    int status;
  } cases[] = {{"Galaxy S5", 1000}, {"7 Plus", 1000}, {"10.0.0.1", 1001}, {"12.0.7600.16385", 1000}};
  // The fixture device is reused, and each status call reads script_->version anew.
  for (const Case& c : cases) {
    script_->version = c.version;
    EXPECT_EQ(mobile_.status(), c.status) << c.version;
    if (c.status == 1000) { EXPECT_EQ(mobile_.versionText(), c.version); }
  }
}

// Names come from libraries 0 and 3 in library order. The remote library, the one that fails to
// load and the "!" item are all left out. If the services query fails, listing returns false.
TEST_F(MediaLibraries, ExistingNamesAreTheVideoItemsOfTheLocalLibraries) {
  std::vector<std::string> names;
  ASSERT_TRUE(mobile_.listExisting(names));
  EXPECT_EQ(names, (std::vector<std::string>{"/v/old.wmv", "/v/other.mp4", "/v/second.wmv"}));
  script_->servicesFail = true;
  names.clear();
  EXPECT_FALSE(mobile_.listExisting(names));
}

}  // namespace
