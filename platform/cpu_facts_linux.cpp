/*
 * Answers CPUID and physical-memory queries on Linux. A non-null replacement function takes over
 * every Cpuid call, and a non-zero fixed size replaces the kernel's memory figure.
 */
#include "platform/cpu_facts.h"

#include <cpuid.h>
#include <sys/sysinfo.h>

namespace platform {

namespace {

CpuidFunction g_cpuid = nullptr;
uint64_t g_memory = 0;

bool HardwareCpuid(uint32_t leaf, uint32_t regs[4]) {
  // __get_cpuid checks the leaf against the maximum of its range.
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(leaf, &a, &b, &c, &d)) return false;
  regs[0] = a;
  regs[1] = b;
  regs[2] = c;
  regs[3] = d;
  return true;
}

}  // namespace

bool Cpuid(uint32_t leaf, uint32_t regs[4]) {
  // Registers start zeroed, so a failed hardware leaf, or a replacement that fills only some
  // registers, leaves zeros in the rest.
  regs[0] = regs[1] = regs[2] = regs[3] = 0;
  return g_cpuid ? g_cpuid(leaf, regs) : HardwareCpuid(leaf, regs);
}

uint64_t TotalPhysicalMemory() {
  if (g_memory) return g_memory;
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

void SetCpuidForTesting(CpuidFunction function) { g_cpuid = function; }

void SetPhysicalMemoryForTesting(uint64_t bytes) { g_memory = bytes; }

}  // namespace platform
