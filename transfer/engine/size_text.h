// File sizes and the texts the views show for sizes and counts.
#pragma once

#include <cstdint>
#include <string>

namespace vesk {

// Size of a regular file in bytes; 0 for folders, missing or unreadable files.
uint64_t fileSizeOf(const std::string& path);

// bytes as megabytes, cut two digits after the point: "1.5 MB", "12.34 MB",
// "1024 MB".
std::string megabyteText(uint64_t bytes);

// A file's size in the largest unit that keeps at most three whole digits
// (KB, MB, GB, else TB), cut two digits after the point: "1.5 KB", "4.76 MB".
std::string fileSizeText(uint64_t bytes);
inline std::string fileSizeTextOf(const std::string& path) { return fileSizeText(fileSizeOf(path)); }

// A whole number in decimal without grouping.
std::string numberText(uint64_t value);

}  // namespace vesk
