// Win32 error numbers as the programs expect them, and the one place where
// errno values are mapped onto them.
#pragma once

namespace platform {

enum Win32Error : int {
  kErrorSuccess = 0,
  kErrorInvalidFunction = 1,
  kErrorFileNotFound = 2,
  kErrorPathNotFound = 3,
  kErrorTooManyOpenFiles = 4,
  kErrorAccessDenied = 5,
  kErrorInvalidHandle = 6,
  kErrorNotEnoughMemory = 8,
  kErrorWriteProtect = 19,
  kErrorNotReady = 21,
  kErrorSharingViolation = 32,
  kErrorHandleDiskFull = 39,
  kErrorFileExists = 80,
  kErrorInvalidParameter = 87,
  kErrorBrokenPipe = 109,
  kErrorDiskFull = 112,
  kErrorInsufficientBuffer = 122,
  kErrorInvalidName = 123,
  kErrorDirNotEmpty = 145,
  kErrorBusy = 170,
  kErrorAlreadyExists = 183,
  kErrorFilenameTooLong = 206,
  kErrorMoreData = 234,
  kErrorNoMoreItems = 259,
  kErrorTimeout = 1460,
  kErrorKeyDeleted = 1018,
  kErrorBadFormat = 11,
  kErrorDeviceNotConnected = 1167,
};

// Maps an errno value to the nearest Win32 error number.
int Win32ErrorFromErrno(int err);

// The Win32 error number of the calling thread's current errno.
int LastWin32Error();

}  // namespace platform
