/*
 * Tests the built-in text table, which answers ids 101 to 132 and 10011 to 10015 and leaves the
 * output untouched for other ids. Also covers %1/%2 substitution and the default engine
 * environment that serves these texts.
 */
#include <gtest/gtest.h>

#include "transfer/engine/engine_env.h"
#include "transfer/engine/text_table.h"

namespace {

TEST(TextTable, KnownAndUnknownIds) {
  std::string out = "keep";
  EXPECT_FALSE(vesk::BuiltinAppString(133, out));
  EXPECT_FALSE(vesk::BuiltinAppString(10016, out));
  EXPECT_EQ(out, "keep");
  ASSERT_TRUE(vesk::BuiltinAppString(131, out));
  EXPECT_EQ(out, "Transfer finished.");
  ASSERT_TRUE(vesk::BuiltinAppString(10012, out));
  EXPECT_EQ(out, "File type (%1) is not supported by %2.");
  for (int id = 101; id <= 132; ++id) EXPECT_TRUE(vesk::BuiltinAppString(id, out)) << id;
  for (int id = 10011; id <= 10015; ++id) EXPECT_TRUE(vesk::BuiltinAppString(id, out)) << id;
}

TEST(TextTable, SubstitutionIsOnePass) {
  EXPECT_EQ(vesk::SubstituteArgs("File type (%1) is not supported by %2.", ".AVI", "PSP"),
            "File type (.AVI) is not supported by PSP.");
  // Substituted text is not scanned again, so a %2 brought in by the first argument stays as it
  // is. A % without a digit after it is kept.
  EXPECT_EQ(vesk::SubstituteArgs("%1-%2", "%2", "x"), "%2-x");
  EXPECT_EQ(vesk::SubstituteArgs("100%", "a"), "100%");
}

TEST(EngineEnv, DefaultEnvironmentUsesBuiltinTexts) {
  EXPECT_EQ(vesk::engineText(10015), "Transfer was cancelled.");
  EXPECT_EQ(vesk::engineText(99), "");
  EXPECT_EQ(vesk::engineEnv().statusChannel(), nullptr);
  EXPECT_EQ(vesk::engineEnv().sameNamePolicy(), 1);
}

}  // namespace
