/*
 * Reads the time of day with gettimeofday and splits it into whole seconds and microseconds.
 */
#include "platform/wall_clock.h"

#include <sys/time.h>

namespace platform {

WallTime WallClockNow() {
  timeval now{};
  ::gettimeofday(&now, nullptr);
  WallTime t;
  t.seconds = now.tv_sec;
  t.microseconds = static_cast<int>(now.tv_usec);
  return t;
}

}  // namespace platform
