#include "probe/detect/cuda_name_match.h"

#include <gtest/gtest.h>

namespace {

TEST(CudaNameMatchTest, MatchesTheNamesBothSourcesGive) {
  struct Case {
    const char* description;
    const char* cudaName;
    bool match;
  } cases[] = {
      // PCI ID database names against current and older CUDA names.
      {"NVIDIA Corporation GK104 [GeForce GTX 760]", "NVIDIA GeForce GTX 760", true},
      {"NVIDIA Corporation GK104 [GeForce GTX 760]", "GeForce GTX 760", true},
      {"NVIDIA Corporation GK104 [GeForce GTX 760]", "nvidia geforce  gtx 760", true},
      {"NVIDIA Corporation GK104 [GeForce GTX 680]", "NVIDIA GeForce GTX 760", false},
      {"NVIDIA Corporation TU117M [GeForce GTX 1650 Mobile / Max-Q]", "NVIDIA GeForce GTX 1650", true},
      {"NVIDIA Corporation GA104GL [RTX A4000]", "NVIDIA RTX A4000", true},
      {"NVIDIA Corporation GP104 [GeForce GTX 1080]", "NVIDIA GeForce GTX 108", false},
      // The chip name outside the brackets is not the marketing name.
      {"NVIDIA Corporation GK104 [GeForce GTX 760]", "GK104", false},
      // Descriptions without brackets (Windows style, unknown IDs).
      {"NVIDIA GeForce GTX 760", "GeForce GTX 760", true},
      {"NVIDIA Corporation Device 2684", "NVIDIA GeForce RTX 4090", false},
      {"NVIDIA Corporation GK104 [GeForce GTX 760]", "NVIDIA", false},
      {"NVIDIA Corporation GK104 [GeForce GTX 760]", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kov::AdapterMatchesCudaName(c.description, c.cudaName), c.match) << c.description << " / " << c.cudaName;
  }
}

}  // namespace
