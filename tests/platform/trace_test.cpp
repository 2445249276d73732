/*
 * Checks that platform::Trace writes nothing while AMBRILL_TRACE is unset and, once it names a
 * file, appends one line per call, with an error code following the text as " (error N)".
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/trace.h"
#include "tests/support/scratch.h"

namespace {

TEST(Trace, WritesNothingUnlessAmbrillTraceIsSet) {
  testsupport::ScratchDir dir;
  {
    testsupport::ScopedEnv off("AMBRILL_TRACE", std::nullopt);
    platform::Trace("silent");
  }
  testsupport::ScopedEnv on("AMBRILL_TRACE", dir / "trace.log");
  platform::Trace("ReadFile failed with error 5.\n", 5);
  platform::Trace("done");
  EXPECT_EQ(testsupport::ReadFile(dir / "trace.log"), "ReadFile failed with error 5. (error 5)\ndone\n");
}

}  // namespace
