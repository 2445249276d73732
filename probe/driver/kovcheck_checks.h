// Kovcheck's checks. Each gets the stream and the keyword (the record name),
// writes at most one record and returns true when it wrote (or had already
// written) its record, false when it wrote nothing.
#pragma once

#include "probe/fifo/fifo_stream.h"

namespace kov_check {

bool check_cardinfo(libutilos::FifoStreamBase* stream, const char* keyword);
bool check_dxva(libutilos::FifoStreamBase* stream, const char* keyword);
bool check_cuda(libutilos::FifoStreamBase* stream, const char* keyword);
bool check_aticodec(libutilos::FifoStreamBase* stream, const char* keyword);
bool check_intelcodec(libutilos::FifoStreamBase* stream, const char* keyword);

}  // namespace kov_check
