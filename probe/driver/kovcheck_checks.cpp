/*
 * Implements the checks; each writes at most one record into the stream. AcquireRecord reserves a
 * zero-filled block of the check's size and copies the keyword into the name. The check then fills
 * success, result and any tail integers, the latter through PutInt at byte offsets past the
 * 268-byte head, and commits the block with tag 0. File-level state caches answers: cardinfo
 * writes once per process, and dxva probes once and repeats that answer. cuda and aticodec need
 * the matching vendor bit from processVendorFlags; intelcodec needs the Intel processor record
 * that RunChecks creates on the cardinfo keyword.
 */
#include "probe/driver/kovcheck_checks.h"

#include <climits>
#include <cstring>
#include <optional>

#include "probe/detect/detections.h"
#include "probe/detect/explain.h"
#include "probe/driver/check_record.h"
#include "probe/log/probe_log.h"

namespace kov_check {

namespace {

// Results kept for the life of the process: a keyword named twice reports
// the same values again (cardinfo writes only once). The CUDA detection
// keeps its own answer, and reports mode type 0 on every later call.
bool g_cardInfoWritten = false;
// Empty until the first dxva check; afterwards holds the probe's return code and mode mask.
std::optional<std::pair<int, int>> g_dxva;  // result code, mode mask

// A zero-filled block of size bytes with the record head filled in, or nullptr.
kov::CheckRecord* AcquireRecord(libutilos::FifoStreamBase* stream, size_t size, const char* keyword) {
  // AcquireWriteBlock takes an int32_t size, so a larger request is refused before the cast.
  if (size > INT32_MAX) return nullptr;
  void* block = stream->AcquireWriteBlock(static_cast<int32_t>(size));
  if (!block) return nullptr;
  // Zeroing leaves every field the check does not set at 0, including the padding bytes and
  // payloadBytes.
  std::memset(block, 0, size);
  auto* record = static_cast<kov::CheckRecord*>(block);
  // Copies at most 255 bytes; byte 255 stays 0 from the memset, so the name is always terminated.
  // A null keyword gives an empty name.
  std::strncpy(record->name, keyword ? keyword : "", kov::kCheckNameSize - 1);
  return record;
}

// offset counts bytes from the start of the record; 268 is the first tail integer.
void PutInt(kov::CheckRecord* record, size_t offset, int32_t value) {
  std::memcpy(reinterpret_cast<unsigned char*>(record) + offset, &value, sizeof value);
}

}  // namespace

bool check_cardinfo(libutilos::FifoStreamBase* stream, const char* keyword) {
  if (!stream) return false;
  // The flag is set before any work. A cardinfo record lost to a full stream is therefore never
  // tried again, yet later calls still return true.
  if (g_cardInfoWritten) return true;
  g_cardInfoWritten = true;
  int count = 0;
  // This first call passes no buffer and only reads count back. On failure or a negative count,
  // the record carries no adapters.
  if (!kov::GetVideoCardInfoEx(nullptr, count) || count < 0) count = 0;
  // A record must fit a 32-bit block size.
  const int maxCount = static_cast<int>((INT32_MAX - kov::kCheckRecordSize) / kov::kCardInfoEntrySize);
  if (count > maxCount) count = maxCount;
  size_t payload = static_cast<size_t>(count) * kov::kCardInfoEntrySize;
  kov::CheckRecord* record = AcquireRecord(stream, kov::kCheckRecordSize + payload, keyword);
  // A full stream loses the record, yet this still counts as written.
  if (!record) return true;
  record->success = 1;
  record->payloadBytes = static_cast<uint32_t>(payload);
  record->result = 0;
  if (count > 0) {
    int filled = count;
    // The entries are written straight after the head. filled starts at the space reserved;
    // entries left unwritten stay zero.
    kov::GetVideoCardInfoEx(reinterpret_cast<unsigned char*>(record) + kov::kCheckRecordSize, filled);
  }
  stream->CommitWriteBlock(kov::kRecordTag);
  return true;
}

bool check_dxva(libutilos::FifoStreamBase* stream, const char* keyword) {
  if (!stream) return false;
  // (COM is initialised around the probe on Windows; nothing to do here.)
  if (!g_dxva) {
    int mask = 0;
    // Runs only on the first dxva call; every later record reuses this code and mask.
    int code = kov::DxvaProbe(mask);
    g_dxva = std::make_pair(code, mask);
  }
  kov::CheckRecord* record = AcquireRecord(stream, kov::kDxvaRecordSize, keyword);
  if (!record) return true;
  record->success = g_dxva->first == 0 ? 1 : 0;
  record->result = g_dxva->second;
  stream->CommitWriteBlock(kov::kRecordTag);
  return true;
}

bool check_cuda(libutilos::FifoStreamBase* stream, const char* keyword) {
  if (!stream) return false;
  if (!(kov::processVendorFlags().bits & kov::VendorFlags::kNvidia)) {
    kov::Explain("cuda", "no record: no NVIDIA adapter among the listed display adapters");
    return false;
  }
  int modeType = 0;
  int capability = 0;
  const int status = kov::DetectVideoCard_CUDA(modeType, capability);
  const char* module = "kov_check::check_cuda";
  KOV_LOG(module, kov::kLevelInfo, "cudaStatus = %d , modeType = %d , devCap = %d", status, modeType, capability);
  kov::CheckRecord* record = AcquireRecord(stream, kov::kCudaRecordSize, keyword);
  if (!record) return true;
  record->success = status == 0 ? 1 : 0;
  record->result = modeType;
  // Tail layout matching the 276-byte size and RecordToJson's two tail integers: modeType at 268,
  // capability at 272. result also repeats modeType.
  PutInt(record, 268, modeType);
  PutInt(record, 272, capability);
  KOV_LOG(module, kov::kLevelInfo, "AcquireWriteBlock OK.");
  stream->CommitWriteBlock(kov::kRecordTag);
  return true;
}

bool check_aticodec(libutilos::FifoStreamBase* stream, const char* keyword) {
  if (!stream) return false;
  if (!(kov::processVendorFlags().bits & kov::VendorFlags::kAmd)) {
    kov::Explain("aticodec", "no record: no AMD adapter among the listed display adapters");
    return false;
  }
  // Queried before the block is acquired, so a slow query does not hold an open write block.
  int filterType = kov::get_ati_filter_type();
  kov::CheckRecord* record = AcquireRecord(stream, kov::kAtiRecordSize, keyword);
  if (!record) return true;
  record->success = 1;
  record->result = filterType;
  stream->CommitWriteBlock(kov::kRecordTag);
  return true;
}

bool check_intelcodec(libutilos::FifoStreamBase* stream, const char* keyword) {
  if (!stream) return false;
  kov::IntelCPUInfo* info = kov::currentIntelCPUInfo();
  // Null until RunChecks meets the keyword "cardinfo"; cardinfo's automatic first record does not
  // create it.
  if (!info) {
    kov::Explain("intelcodec", "no record: the processor is examined only after the keyword cardinfo");
    return false;
  }
  if (!info->IsIntelMediaSDKSupport()) {
    kov::Explain("intelcodec", "no record: the processor (signature %x, \"%s\") is no Quick Sync one",
                 static_cast<unsigned>(info->signature), info->brand.c_str());
    return false;
  }
  const bool intelAdapter = kov::processVendorFlags().bits & kov::VendorFlags::kIntel;
  if (!intelAdapter) kov::Explain("intelcodec", "mode type 0: no Intel adapter among the listed display adapters");
  // Without an Intel adapter the record is still written, with success 1 and mode type 0.
  int modeType = intelAdapter ? kov::IntelModeType() : 0;
  kov::CheckRecord* record = AcquireRecord(stream, kov::kIntelRecordSize, keyword);
  if (!record) return true;
  record->success = 1;
  record->result = modeType;
  // The one tail integer is always 1 here, because only processors passing IsIntelMediaSDKSupport
  // reach this line.
  PutInt(record, 268, 1);
  KOV_LOG("kov_check::check_intelcodec", kov::kLevelInfo, "modeType = %d , b_isQuickSyncVideoIntelCpu = %d", modeType,
          1);
  stream->CommitWriteBlock(kov::kRecordTag);
  return true;
}

}  // namespace kov_check
