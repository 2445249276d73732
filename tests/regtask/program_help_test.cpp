// Every program of the application folder answers -h and --help with its
// usage on stdout and exit 0, and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/scratch.h"

namespace {

TEST(ProgramHelp, EveryProgramPrintsItsUsageAndChangesNothing) {
  testsupport::ScratchDir scratch;
  testsupport::ScopedEnv tmp("TMPDIR", scratch.path());
  testsupport::ScopedEnv config("XDG_CONFIG_HOME", scratch / "config");
  testsupport::ScopedEnv registry("FERRONA_REGISTRY_DIR", scratch / "registry");
  for (const char* program : {"ambrill", "ambrill-send", "kovcheck-host", "regtool", "Taskreg"}) {
    if (!std::filesystem::exists(std::string(FERRONA_APP_DIR) + "/" + program)) continue;  // a build without the GUI
    for (const char* flag : {"-h", "--help"}) {
      SCOPED_TRACE(std::string(program) + " " + flag);
      const testsupport::ProcessResult r =
          testsupport::RunProcess({std::string(FERRONA_APP_DIR) + "/" + program, flag});
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_NE(r.out.find("Usage"), std::string::npos) << r.out;
      // No task file, state file or registry was made.
      EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
    }
  }
}

}  // namespace
