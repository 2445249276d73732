// Matching a display adapter's description against a CUDA device name.
//
// The two sources name the same card differently: the PCI ID database gives
// "NVIDIA Corporation GK104 [GeForce GTX 760]" (chip, then the marketing name
// in brackets, sometimes several separated by "/"), the CUDA driver gives
// "NVIDIA GeForce GTX 760" (older drivers "GeForce GTX 760"). The rule:
//  - adapter side: the text inside the last pair of brackets, split at "/"
//    into alternatives; without brackets, the whole description;
//  - both sides: a leading vendor word ("NVIDIA Corporation" or "NVIDIA") is
//    dropped, runs of blanks count as one, letters compare without case;
//  - they match when the CUDA name occurs in an alternative as whole words
//    (so "GeForce GTX 760" matches "GeForce GTX 760 Ti" as the plain
//    substring test on Windows descriptions did, but not "GeForce GTX 7600").
#pragma once

#include <string>

namespace kov {

bool AdapterMatchesCudaName(const std::string& description, const std::string& cudaName);

}  // namespace kov
