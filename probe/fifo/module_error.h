// The error raised when a module cannot get what it needs to work at all.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace smart {

class module_error : public std::runtime_error {
 public:
  module_error(const std::string& what, int64_t value = 0) : std::runtime_error(what), value_(value) {}
  // The quantity that could not be had (for the stream: the buffer size).
  int64_t value() const { return value_; }

 private:
  int64_t value_;
};

}  // namespace smart
