// Processor and memory facts: the CPUID instruction and the amount of
// physical memory. Tests replace both through the seams below.
#pragma once

#include <cstdint>

namespace platform {

// Runs CPUID for leaf (sub-leaf 0) and stores EAX, EBX, ECX, EDX in regs.
// False when the processor has no such leaf (or no CPUID at all).
bool Cpuid(uint32_t leaf, uint32_t regs[4]);

// Total physical memory in bytes (0 when unknown).
uint64_t TotalPhysicalMemory();

// Test seams: a replacement CPUID (nullptr restores the processor's own) and
// a fixed memory size (0 restores the real figure).
using CpuidFunction = bool (*)(uint32_t leaf, uint32_t regs[4]);
void SetCpuidForTesting(CpuidFunction function);
void SetPhysicalMemoryForTesting(uint64_t bytes);

}  // namespace platform
