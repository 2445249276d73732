/*
 * Provides the engine environment. A lazily built default, with no channels, built-in texts,
 * Rename policy and Zune mode 1, answers until setEngineEnv installs another;
 * setEngineEnv(nullptr) restores it.
 */
#include "transfer/engine/engine_env.h"

#include "transfer/engine/text_table.h"

namespace vesk {

namespace {

class DefaultEnv : public EngineEnv {
 public:
  StatusBar* statusChannel() override { return nullptr; }
  ProgressBar* progressChannel() override { return nullptr; }
  bool lookupText(std::string& out, int id) override { return BuiltinAppString(id, out); }
  int sameNamePolicy() override { return 1; }
  int zuneMode() override { return 1; }
};

DefaultEnv& defaultEnv() {
  static DefaultEnv env;
  return env;
}

EngineEnv* g_env = nullptr;

}  // namespace

EngineEnv& engineEnv() { return g_env ? *g_env : defaultEnv(); }

void setEngineEnv(EngineEnv* env) { g_env = env; }

// An unknown id leaves text as constructed, so the result is empty.
std::string engineText(int id) {
  std::string text;
  engineEnv().lookupText(text, id);
  return text;
}

}  // namespace vesk
