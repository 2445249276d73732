#include <gtest/gtest.h>

#include <memory>

#include "platform/automation.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/fake_automation.h"
#include "tests/support/scratch.h"

namespace {

// The shipped table holds the iPod provider; without a mounted iPod it
// makes nothing and says why. Unknown classes make nothing.
TEST(AutomationTable, TheIpodProviderNeedsAMountedIpod) {
  testsupport::ScratchDir scratch;
  testsupport::DriveFixture drives(scratch.path());
  drives.addDisk("sdb", "8:16", true, true, "Kingston", "DataTraveler");
  drives.addPartition("sdb", "sdb1", "8:17", "AAAA-BBBB", "STICK");
  drives.mount("8:17", "media/STICK");
  EXPECT_EQ(platform::CreateITunesApplication(), nullptr);
  EXPECT_EQ(platform::LastAutomationFailure(), "no iPod is mounted");
  EXPECT_EQ(platform::CreateAutomationObject("{00000000-0000-0000-0000-000000000000}"), nullptr);
  EXPECT_EQ(platform::LastAutomationFailure(), "");
}

TEST(AutomationTable, RegisteredFactoryMakesObjectsUntilRemoved) {
  auto script = std::make_shared<testsupport::FakeITunesScript>();
  {
    testsupport::ScopedFakeITunes fake(script);
    // Class identities compare without regard to case.
    auto object = platform::CreateAutomationObject("{dc0c2640-1415-4644-875c-6f4d769839ba}");
    ASSERT_NE(object, nullptr);
    auto app = platform::CreateITunesApplication();
    ASSERT_NE(app, nullptr);
    std::string version;
    EXPECT_TRUE(app->Version(version));
    EXPECT_EQ(version, "12.9.0.164");
    EXPECT_EQ(script->objects, 2);
    // An object of another kind under the player's identity is not a player.
    testsupport::ScopedAutomationClass other(platform::kMediaPlayerClass,
                                             [] { return std::make_shared<platform::AutomationObject>(); });
    EXPECT_EQ(platform::CreateMediaPlayer(), nullptr);
  }
  EXPECT_EQ(script->objects, 0);
  {
    // The provider that was there before the fake is back.
    testsupport::ScratchDir scratch;
    testsupport::DriveFixture drives(scratch.path());
    EXPECT_EQ(platform::CreateITunesApplication(), nullptr);
    EXPECT_EQ(platform::LastAutomationFailure(), "no iPod is mounted");
  }

  script->installed = false;  // a factory that makes nothing
  testsupport::ScopedFakeITunes fake(script);
  EXPECT_EQ(platform::CreateITunesApplication(), nullptr);
}

}  // namespace
