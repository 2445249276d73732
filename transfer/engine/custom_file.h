// The byte-copy writer of a custom target.
#pragma once

#include "transfer/engine/atomic_write_file.h"

namespace vesk {

class Custom_File : public AtomicWrite_File {
 public:
  Custom_File() = default;
};

}  // namespace vesk
