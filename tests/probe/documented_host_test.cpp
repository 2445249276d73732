// The stream's documentation is enough to write a host: documented_host.py,
// written from docs/kovcheck.md alone (Python, with ctypes for the pthread
// calls), gets the same records from Kovcheck as kovcheck-host.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

const std::string kApp = FERRONA_APP_DIR;

size_t LineCount(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(DocumentedHost, GetsTheRecordsKovcheckHostGets) {
  // Two adapters (and a disabled one), so that every kind of record comes.
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  pci.AddDevice({"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"});
  pci.AddDevice({"0000:02:00.0", 0x030000, 0x1234, 0x1111, false, "", ""});
  pci.AddDevice({"0000:03:00.0", 0x030000, 0x1002, 0x67df, true, "amdgpu", ""});
  testsupport::ScratchDir registry;
  testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", root.path());
  testsupport::ScopedEnv registryDir("FERRONA_REGISTRY_DIR", registry.path());
  const std::vector<std::string> keywords = {"cardinfo", "dxva", "cuda", "aticodec", "cuda", "intelcodec", "other"};

  std::vector<std::string> args = {kApp + "/kovcheck-host"};
  args.insert(args.end(), keywords.begin(), keywords.end());
  const testsupport::ProcessResult expected = testsupport::RunProcess(args);
  ASSERT_EQ(expected.exitCode, 0) << expected.err;
  ASSERT_GE(LineCount(expected.out), 5u) << expected.out;  // cardinfo dxva cuda aticodec cuda [intelcodec]

  const std::string name = "documented-host-" + std::to_string(getpid());
  args = {PYTHON3_EXECUTABLE, DOCUMENTED_HOST, kApp + "/Kovcheck", name};
  args.insert(args.end(), keywords.begin(), keywords.end());
  const testsupport::ProcessResult got = testsupport::RunProcess(args);
  EXPECT_EQ(got.exitCode, 0) << got.err;
  EXPECT_EQ(got.out, expected.out) << got.err;
  EXPECT_NE(got.err.find("info: main: end"), std::string::npos) << got.err;
  for (const char* suffix : {"_Lock", "_ReadEvent", "_WriteEvent", "_SharedData", "_SharedBuffer"})
    EXPECT_FALSE(std::filesystem::exists("/dev/shm/" + name + suffix)) << suffix;
}

}  // namespace
