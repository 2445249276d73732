// The time of day, for time stamps in logs.
#pragma once

#include <cstdint>

namespace platform {

struct WallTime {
  int64_t seconds = 0;  // since 1970-01-01 00:00 UTC
  int microseconds = 0;
};
WallTime WallClockNow();

}  // namespace platform
