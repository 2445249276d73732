// One file on a device, opened for reading or for writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vesk {

// Access masks of open().
constexpr uint32_t kAccessRead = 0x80000000u;
constexpr uint32_t kAccessWrite = 0x40000000u;

// Every reader hands out chunks of this size; a shorter chunk is the last.
constexpr size_t kChunkSize = 262144;

// Why the last open, read or write of a file failed.
enum class FileFailure {
  kNone,
  kNoFolder,  // a byte-copy target name without a folder
  kIo,        // the system refused (see the trace for the error number)
  kNoSpace,   // the target's file system is full
};

// What one chunk of a content copy came to.
enum class ChunkResult {
  kMore,         // a full chunk went over; more may follow
  kLast,         // the last (short or empty) chunk went over
  kReadFailed,   // the reader failed; nothing of the chunk was written
  kWriteFailed,  // the writer refused the chunk
};

// Which file a name leads to: its file system and its number there.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
};

class Device_File {
 public:
  virtual ~Device_File() = default;
  Device_File(const Device_File&) = delete;
  Device_File& operator=(const Device_File&) = delete;

  // Opens path with kAccessRead or kAccessWrite; a file accepts only the
  // access it supports and answers false for the other.
  virtual bool open(const std::string& path, uint32_t access) = 0;
  // Releases the file. A writer completes the file it wrote.
  virtual void close() = 0;
  // Replaces buffer with the next chunk; true when more data may follow
  // (exactly when a full chunk was read).
  virtual bool read(std::string& buffer) = 0;
  // Writes the whole buffer.
  virtual bool write(const std::string& buffer) = 0;

  // Moves the next chunk of reader into this writer, through buffer. A
  // writer may move the bytes by a faster way than read() and write() when
  // it knows the reader; the chunk sizes stay the same.
  virtual ChunkResult copyChunkFrom(Device_File& reader, std::string& buffer) {
    const bool more = reader.read(buffer);
    if (reader.lastFailure() != FileFailure::kNone) return ChunkResult::kReadFailed;
    if (!write(buffer)) return ChunkResult::kWriteFailed;
    return more ? ChunkResult::kMore : ChunkResult::kLast;
  }

  // Completes a written file; false when it could not be completed (then
  // nothing new appears under its name). Plain files simply close. A
  // byte-copy writer may hold the completed file back (heldCount() grows)
  // and place it later with settle().
  virtual bool commit() {
    close();
    return true;
  }
  // Completed files not yet placed under their names.
  virtual size_t heldCount() const { return 0; }
  // True when the held files should be settled now.
  virtual bool settleDue() const { return false; }
  // Places every held file under its name; appends one outcome per held
  // file, in commit order. A file that could not be placed is removed.
  virtual void settle(std::vector<bool>& /*outcomes*/) {}
  // Drops a partly written file: nothing of it stays on the device and an
  // earlier file of the same name is left as it was. Plain files simply close.
  virtual void discard() { close(); }
  // True when the writer stores the given bytes under the opened name (a
  // byte copy); the run never opens such a writer on the source file itself.
  virtual bool storesContent() const { return false; }
  // The size of the opened file, for a reader that learnt it when it opened
  // the file; false when not known.
  virtual bool knownSize(uint64_t& /*bytes*/) const { return false; }
  // For a reader the opened file; for a byte-copy writer the file its target
  // name held when it was opened. False when not known or (a writer) when
  // the name was free.
  virtual bool identity(FileIdentity& /*out*/) const { return false; }

  // Why the last open, read or write failed (kIo also marks a failed read,
  // which otherwise looks like the end of the file).
  FileFailure lastFailure() const { return lastFailure_; }

  const std::string& path() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }
  const std::string& typeTag() const { return typeTag_; }
  void setTypeTag(const std::string& typeTag) { typeTag_ = typeTag; }

 protected:
  Device_File() = default;
  void setLastFailure(FileFailure failure) { lastFailure_ = failure; }

 private:
  std::string path_;
  std::string typeTag_;
  FileFailure lastFailure_ = FileFailure::kNone;
};

}  // namespace vesk
