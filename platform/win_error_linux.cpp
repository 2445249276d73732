/*
 * Translates errno values into the Win32 error numbers the header declares, folding related errno
 * values (EACCES, EPERM and EISDIR, for one) onto a single number.
 */
#include "platform/win_error.h"

#include <cerrno>

namespace platform {

int Win32ErrorFromErrno(int err) {
  switch (err) {
    case 0: return kErrorSuccess;
    case ENOENT: return kErrorFileNotFound;
    case ENOTDIR: return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return kErrorAccessDenied;
    case EROFS: return kErrorWriteProtect;
    case EEXIST: return kErrorAlreadyExists;
    case ENOSPC:
    case EDQUOT: return kErrorDiskFull;
    case ENOMEM: return kErrorNotEnoughMemory;
    case EMFILE:
    case ENFILE: return kErrorTooManyOpenFiles;
    case EBADF: return kErrorInvalidHandle;
    case EINVAL: return kErrorInvalidParameter;
    case ENAMETOOLONG: return kErrorFilenameTooLong;
    case ENOTEMPTY: return kErrorDirNotEmpty;
    case EBUSY:
    case ETXTBSY: return kErrorBusy;
    // A non-blocking lock that is already held fails with EWOULDBLOCK, which is reported as a
    // sharing violation.
    case EWOULDBLOCK: return kErrorSharingViolation;
    case EPIPE: return kErrorBrokenPipe;
    case ETIMEDOUT: return kErrorTimeout;
    case ENODEV:
    case ENXIO:
    case EIO: return kErrorDeviceNotConnected;
    // Any errno value not listed above becomes kErrorInvalidFunction (1).
    default: return kErrorInvalidFunction;
  }
}

// Reads errno at once, so it must be called before anything else can overwrite errno.
int LastWin32Error() { return Win32ErrorFromErrno(errno); }

}  // namespace platform
