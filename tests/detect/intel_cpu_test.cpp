/*
 * Replaces CPUID with a fake that answers from the globals below, then checks how
 * kov::IntelCPUInfo decides Media SDK support from the processor signature or brand, how
 * BrandModelText trims a brand, and that the decision is made once and logged. SetProcessor sets
 * the fake processor and clears the call counter; the fixture installs the fake in SetUp and
 * removes it in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/cpu_facts.h"
#include "probe/detect/detections.h"
#include "probe/detect/intel_detect.h"

namespace {

uint32_t g_signature = 0;
char g_brand[48];
bool g_hasBrand = false;
int g_calls = 0;

// Answers only leaves 0, 1, 0x80000000 and the three brand leaves. The extended maximum is
// 0x80000008 only when a brand is set, so the brand leaves are in range only then; any other leaf
// returns false.
bool FakeCpuid(uint32_t leaf, uint32_t regs[4]) {
  ++g_calls;
  if (leaf == 0) {
    regs[0] = 0xd;
    return true;
  }
  if (leaf == 1) {
    regs[0] = g_signature;
    return true;
  }
  if (leaf == 0x80000000u) {
    regs[0] = g_hasBrand ? 0x80000008u : 0x80000001u;
    return true;
  }
  if (leaf >= 0x80000002u && leaf <= 0x80000004u) {
    // Each brand leaf copies its 16-byte slice of the 48-byte brand; for example, leaf 0x80000003
    // copies bytes 16 to 31.
    std::memcpy(regs, g_brand + (leaf - 0x80000002u) * 16, 16);
    return true;
  }
  return false;
}

class IntelCpuTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetCpuidForTesting(FakeCpuid); }
  void TearDown() override { platform::SetCpuidForTesting(nullptr); }
  void SetProcessor(uint32_t signature, const char* brand) {
    g_signature = signature;
    g_hasBrand = brand != nullptr;
    std::memset(g_brand, 0, sizeof g_brand);
    if (brand) std::memcpy(g_brand, brand, std::min(std::strlen(brand), sizeof g_brand));
    // Clearing the counter lets EvaluatedOnceAndLogged see only the CPUID calls made after the
    // processor changes.
    g_calls = 0;
  }
};

TEST_F(IntelCpuTest, SignatureOrBrandDecides) {
  struct Case {
    uint32_t signature;
    const char* brand;
    bool supported;
  } cases[] = {
      {0x306C3, nullptr, true},                               // Haswell by signature
      {0x306C3, "AMD Ryzen 7 5800X 8-Core Processor", true},  // the brand is not needed
      {0x206A7, nullptr, true},
      {0x306AF, nullptr, true},
      {0x206A0, nullptr, false},                                    // stepping 0 is left out
      {0x306A0, "Intel(R) Core(TM) i5-3570K CPU @ 3.40GHz", true},  // the table decides
      {0x306A0, "Intel(R) Pentium(R) CPU G2020 @ 2.90GHz", false},
      {0x306D4, "Intel(R) Core(TM) i5-5200U CPU @ 2.20GHz", false},        // Broadwell: not listed
      {0x206A0, "       Intel(R) Core(TM) i5-2500K CPU @ 3.30GHz", true},  // leading blanks, at-sign
      {0x206A0, "Intel(R) Core(TM)   i7-4770K    CPU", true},              // runs of blanks collapse
      {0x206A0, "Intel(R) Core(TM) i5-2500 CPU @ 3.30GHz", true},
      {0x206A0, "Intel(R) Core(TM) i5-2500X CPU @ 3.30GHz", false},
      {0x206A0, "Intel(R) @ 3.30GHz", false},
      {0x206A0, "Intel", false},
      {0xA20F10, "AMD Ryzen 7 5800X 8-Core Processor", false},
  };
  // Each case builds a new IntelCPUInfo, so no earlier answer is reused. It then checks the stored
  // signature, the 0/1 supported flag and the stored brand, which is empty when no brand is set.
  for (const Case& c : cases) {
    SetProcessor(c.signature, c.brand);
    kov::IntelCPUInfo info;
    EXPECT_EQ(info.IsIntelMediaSDKSupport(), c.supported) << std::hex << c.signature << " " << (c.brand ? c.brand : "");
    EXPECT_EQ(info.signature, static_cast<int32_t>(c.signature));
    EXPECT_EQ(info.supported, c.supported ? 1 : 0);
    EXPECT_EQ(info.brand, c.brand ? c.brand : "");
  }
}

TEST_F(IntelCpuTest, ModelTextDropsMakerPrefixAndClock) {
  EXPECT_EQ(kov::BrandModelText("Intel(R) Core(TM) i5-2500K CPU @ 3.30GHz"), "Core(TM) i5-2500K CPU");
  EXPECT_EQ(kov::BrandModelText("  Intel(R)  Core(TM)   i7-4770K  CPU  "), "Core(TM) i7-4770K CPU");
  EXPECT_EQ(kov::BrandModelText("Intel(R) Xeon(R) CPU E3-1225 v3 @ 3.20GHz"), "Xeon(R) CPU E3-1225 v3");
  // An empty string results when nothing is left once the maker prefix and everything from "@" on
  // are dropped.
  EXPECT_EQ(kov::BrandModelText("Intel(R) @"), "");
  EXPECT_EQ(kov::BrandModelText("@"), "");
  EXPECT_EQ(kov::BrandModelText(""), "");
}

TEST_F(IntelCpuTest, EvaluatedOnceAndLogged) {
  SetProcessor(0x306C3, "Intel(R) Core(TM) i7-4770 CPU @ 3.40GHz");
  kov::IntelCPUInfo info;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(info.IsIntelMediaSDKSupport());
  const int calls = g_calls;
  // Switching to a processor that the table rejects without a brand must change neither the second
  // answer nor the call count; this shows the result is kept in the object.
  SetProcessor(0x206A0, nullptr);
  EXPECT_TRUE(info.IsIntelMediaSDKSupport());
  EXPECT_EQ(g_calls, 0) << "CPUID must not run again";
  EXPECT_GT(calls, 0);
  const std::string log = testing::internal::GetCapturedStdout();
  // The signature is logged in lowercase hex, and the brand is logged as read, with a trailing
  // blank.
  EXPECT_NE(log.find("info: IntelCPUInfo::IsIntelMediaSDKSupport: nProcessorSignature = 306c3 \n"), std::string::npos)
      << log;
  EXPECT_NE(
      log.find("info: IntelCPUInfo::IsIntelMediaSDKSupport: strCPUBrand = Intel(R) Core(TM) i7-4770 CPU @ 3.40GHz \n"),
      std::string::npos)
      << log;
}

}  // namespace
