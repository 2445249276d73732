#include "platform/named_objects.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/win_error.h"

namespace platform {

namespace {

void SetError(int* error, int value) {
  if (error) *error = value;
}

void SetReason(std::string* reason, const std::string& text) {
  if (reason) *reason = text;
}

std::string ErrnoText(int code) { return std::strerror(code); }

void SleepMs(long ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
}

// The small objects (mutex, event) start with a state word so that exactly
// one process initialises the pthread objects, whoever created the name.
enum : uint32_t { kUninitialised = 0, kInitialising = 1, kReady = 2 };

constexpr int kInitialisationWaitMs = 2000;

// Claims initialisation (true: the caller initialises and then calls
// MarkReady) or waits until another process has finished it. ok tells
// whether the object is usable; reason says why it is not.
bool ClaimInitialisation(uint32_t* state, bool* ok, std::string* reason) {
  auto* word = reinterpret_cast<std::atomic<uint32_t>*>(state);
  uint32_t expected = kUninitialised;
  for (int waited = 0; waited < kInitialisationWaitMs; ++waited) {
    expected = kUninitialised;
    if (word->compare_exchange_strong(expected, kInitialising, std::memory_order_acq_rel)) {
      *ok = true;
      return true;
    }
    if (expected == kReady) {
      *ok = true;
      return false;
    }
    if (expected != kInitialising) break;  // not one of ours
    SleepMs(1);
  }
  *ok = false;
  char text[160];
  if (expected == kInitialising) {
    std::snprintf(text, sizeof text, "was not initialised: its state word stayed 1 (being initialised) for %d ms",
                  kInitialisationWaitMs);
  } else {
    std::snprintf(text, sizeof text, "is not initialised: its state word is 0x%08x, not 0, 1 or 2", expected);
  }
  SetReason(reason, text);
  return false;
}

void MarkReady(uint32_t* state) {
  reinterpret_cast<std::atomic<uint32_t>*>(state)->store(kReady, std::memory_order_release);
}

// Maps a small object of `size` bytes that starts with its state word; the
// process that claims it runs init (true when the pthread objects are made).
// A mapping that is too small or an object that never becomes ready is
// closed again.
template <typename Init>
bool OpenSmallObject(SharedMapping& mapping, const std::string& name, size_t size, const char* kind, int* error,
                     std::string* reason, Init init) {
  if (!mapping.Open(name, size, nullptr, error, reason)) return false;
  bool ok = false;
  if (mapping.size() < size) {
    SetReason(reason, "is " + std::to_string(mapping.size()) + " bytes, smaller than the " + std::to_string(size) +
                          " bytes of " + kind);
  } else {
    auto* state = reinterpret_cast<uint32_t*>(mapping.data());
    if (ClaimInitialisation(state, &ok, reason)) {
      ok = init();
      MarkReady(state);
      if (!ok) SetReason(reason, std::string("cannot be initialised: the pthread calls for ") + kind + " failed");
    }
  }
  if (!ok) {
    mapping.Close();
    SetError(error, kErrorInvalidHandle);
    return false;
  }
  SetError(error, kErrorSuccess);
  return true;
}

// Locks a robust mutex; a dead holder's mutex is made consistent. No
// spinning before the kernel wait: with two processes trading a lock many
// times a second, polling keeps both cores fighting over its cache line,
// while a short sleep lets the holder run on alone for a while (measured
// with the FIFO stream benchmark: spinning was up to three times slower).
bool LockRobust(pthread_mutex_t* mutex, int* recovered) {
  int rc = pthread_mutex_lock(mutex);
  if (rc == EOWNERDEAD) {
    pthread_mutex_consistent(mutex);
    if (recovered) ++*recovered;
    return true;
  }
  return rc == 0;
}

bool InitRobustMutex(pthread_mutex_t* mutex) {
  pthread_mutexattr_t attr;
  if (pthread_mutexattr_init(&attr) != 0) return false;
  pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
  pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST);
  int rc = pthread_mutex_init(mutex, &attr);
  pthread_mutexattr_destroy(&attr);
  return rc == 0;
}

}  // namespace

std::string SharedObjectName(const std::string& name) {
  if (name.empty()) return std::string();
  std::string out = "/";
  out.reserve(name.size() + 1);
  for (char c : name) {
    bool keep =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    out += keep ? c : '_';
  }
  return out;
}

size_t SystemPageSize() {
  long size = sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<size_t>(size) : 4096;
}

unsigned ProcessorCount() {
  long count = sysconf(_SC_NPROCESSORS_ONLN);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

void LockPages(void* address, size_t size) {
  if (address && size) (void)mlock(address, size);
}

// ---- SharedMapping ----

SharedMapping::~SharedMapping() { Close(); }

bool SharedMapping::Open(const std::string& name, size_t size, bool* existed, int* error, std::string* reason) {
  Close();
  if (existed) *existed = false;
  SetError(error, kErrorSuccess);
  if (size == 0) {
    SetError(error, kErrorInvalidParameter);
    SetReason(reason, "cannot be made with 0 bytes");
    return false;
  }
  if (name.empty()) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
      SetReason(reason, "cannot be made: " + ErrnoText(errno));
      SetError(error, LastWin32Error());
      return false;
    }
    data_ = static_cast<unsigned char*>(p);
    size_ = size;
    created_ = true;
    return true;
  }
  std::string objectName = SharedObjectName(name);
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = shm_open(objectName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      // Reserve the backing store now, so that touching a page later can
      // never fail with SIGBUS when /dev/shm runs full.
      int rc = ftruncate(fd, static_cast<off_t>(size)) == 0 ? 0 : errno;
      if (rc == 0) {
        rc = posix_fallocate(fd, 0, static_cast<off_t>(size));
        if (rc == EOPNOTSUPP || rc == EINVAL) rc = 0;
      }
      void* p = rc == 0 ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
      if (rc == 0 && p == MAP_FAILED) rc = errno;
      close(fd);
      if (rc != 0) {
        shm_unlink(objectName.c_str());
        SetReason(reason, "cannot be created with " + std::to_string(size) + " bytes: " + ErrnoText(rc));
        SetError(error, Win32ErrorFromErrno(rc));
        return false;
      }
      data_ = static_cast<unsigned char*>(p);
      size_ = size;
      created_ = true;
      objectName_ = objectName;
      return true;
    }
    if (errno != EEXIST) {
      SetReason(reason, "cannot be created: " + ErrnoText(errno));
      SetError(error, LastWin32Error());
      return false;
    }
    fd = shm_open(objectName.c_str(), O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // removed meanwhile: try to create it again
      SetReason(reason, "cannot be opened: " + ErrnoText(errno));
      SetError(error, LastWin32Error());
      return false;
    }
    // The creator may not have sized it yet.
    struct stat st {};
    for (int waited = 0; waited < 500; ++waited) {
      if (fstat(fd, &st) != 0 || st.st_size > 0) break;
      SleepMs(1);
    }
    if (st.st_size <= 0) {
      close(fd);
      SetReason(reason, "has no size: its creator did not size it within 500 ms");
      SetError(error, kErrorInvalidHandle);
      return false;
    }
    void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    int rc = p == MAP_FAILED ? errno : 0;
    close(fd);
    if (rc != 0) {
      SetReason(reason, "cannot be mapped: " + ErrnoText(rc));
      SetError(error, Win32ErrorFromErrno(rc));
      return false;
    }
    data_ = static_cast<unsigned char*>(p);
    size_ = static_cast<size_t>(st.st_size);
    created_ = false;
    if (existed) *existed = true;
    SetError(error, kErrorAlreadyExists);
    return true;
  }
  SetReason(reason, "cannot be opened: it kept disappearing between creating and opening it");
  SetError(error, kErrorAccessDenied);
  return false;
}

void SharedMapping::Close() {
  if (data_) munmap(data_, size_);
  if (created_ && !objectName_.empty()) shm_unlink(objectName_.c_str());
  data_ = nullptr;
  size_ = 0;
  created_ = false;
  objectName_.clear();
}

// ---- NamedMutex ----

struct NamedMutex::Shared {
  uint32_t state;
  uint32_t reserved;
  pthread_mutex_t mutex;
};

NamedMutex::Shared* NamedMutex::shared() const { return reinterpret_cast<Shared*>(mapping_.data()); }

bool NamedMutex::Open(const std::string& name, int* error, std::string* reason) {
  static_assert(offsetof(Shared, state) == 0, "the state word comes first");
#if defined(__x86_64__)
  static_assert(offsetof(Shared, mutex) == 8 && sizeof(Shared) == 48, "the documented mutex layout");
#endif
  Close();
  return OpenSmallObject(mapping_, name, sizeof(Shared), "a mutex", error, reason,
                         [this] { return InitRobustMutex(&shared()->mutex); });
}

void NamedMutex::Close() { mapping_.Close(); }

bool NamedMutex::Lock() { return isOpen() && LockRobust(&shared()->mutex, &recovered_); }

void NamedMutex::Unlock() {
  if (isOpen()) pthread_mutex_unlock(&shared()->mutex);
}

// ---- NamedEvent ----

struct NamedEvent::Shared {
  uint32_t state;
  uint32_t signalled;
  pthread_mutex_t mutex;
  pthread_cond_t cond;
};

NamedEvent::Shared* NamedEvent::shared() const { return reinterpret_cast<Shared*>(mapping_.data()); }

bool NamedEvent::Open(const std::string& name, int* error, std::string* reason) {
  static_assert(offsetof(Shared, state) == 0, "the state word comes first");
#if defined(__x86_64__)
  static_assert(offsetof(Shared, signalled) == 4 && offsetof(Shared, mutex) == 8 && offsetof(Shared, cond) == 48 &&
                    sizeof(Shared) == 96,
                "the documented event layout");
#endif
  Close();
  return OpenSmallObject(mapping_, name, sizeof(Shared), "an event", error, reason, [this] {
    Shared* s = shared();
    s->signalled = 0;
    bool ok = InitRobustMutex(&s->mutex);
    pthread_condattr_t attr;
    if (ok && pthread_condattr_init(&attr) == 0) {
      pthread_condattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
      pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
      ok = pthread_cond_init(&s->cond, &attr) == 0;
      pthread_condattr_destroy(&attr);
    }
    return ok;
  });
}

void NamedEvent::Close() { mapping_.Close(); }

void NamedEvent::Set() {
  if (!isOpen()) return;
  Shared* s = shared();
  // Setting a set event changes nothing: skip the mutex and the wake-up.
  if (__atomic_load_n(&s->signalled, __ATOMIC_ACQUIRE) != 0) return;
  if (!LockRobust(&s->mutex, nullptr)) return;
  __atomic_store_n(&s->signalled, 1u, __ATOMIC_RELEASE);
  pthread_mutex_unlock(&s->mutex);
  // Woken after the mutex is let go, so that a waiter does not wake only to
  // block on it. A waiter that saw the flag clear is already waiting: it
  // looked at the flag and began its wait under the mutex.
  pthread_cond_broadcast(&s->cond);
}

void NamedEvent::Reset() {
  if (!isOpen()) return;
  Shared* s = shared();
  // Resetting a clear event changes nothing.
  if (__atomic_load_n(&s->signalled, __ATOMIC_ACQUIRE) == 0) return;
  if (!LockRobust(&s->mutex, nullptr)) return;
  __atomic_store_n(&s->signalled, 0u, __ATOMIC_RELEASE);
  pthread_mutex_unlock(&s->mutex);
}

bool NamedEvent::Wait(uint32_t timeoutMs) {
  if (!isOpen()) return false;
  Shared* s = shared();
  // A set event answers at once.
  if (__atomic_load_n(&s->signalled, __ATOMIC_ACQUIRE) != 0) return true;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += static_cast<time_t>(timeoutMs / 1000);
  deadline.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  if (!LockRobust(&s->mutex, nullptr)) return false;
  bool signalled = __atomic_load_n(&s->signalled, __ATOMIC_RELAXED) != 0;
  while (!signalled) {
    int rc = timeoutMs == kInfiniteWait ? pthread_cond_wait(&s->cond, &s->mutex)
                                        : pthread_cond_timedwait(&s->cond, &s->mutex, &deadline);
    if (rc == EOWNERDEAD) {
      pthread_mutex_consistent(&s->mutex);
      rc = 0;
    }
    signalled = __atomic_load_n(&s->signalled, __ATOMIC_RELAXED) != 0;
    if (rc != 0 && rc != EINTR) break;  // time-out or an unusable condition
  }
  pthread_mutex_unlock(&s->mutex);
  return signalled;
}

}  // namespace platform
