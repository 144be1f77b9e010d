#include "Utils/Platform/WindowsErrors.h"

#include <cerrno>

namespace Util {
namespace {

thread_local std::uint32_t lastError = WinError::Success;

}  // namespace

std::uint32_t ErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case 0:
      return WinError::Success;
    case ENOENT:
      return WinError::FileNotFound;
    case ENOTDIR:
      return WinError::PathNotFound;
    case EMFILE:
    case ENFILE:
      return WinError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return WinError::AccessDenied;
    case EBADF:
      return WinError::InvalidHandle;
    case ENOMEM:
      return WinError::NotEnoughMemory;
    case EROFS:
      return WinError::WriteProtect;
    case EBUSY:
    case ETXTBSY:
      return WinError::SharingViolation;
    case ENOTSUP:
      return WinError::NotSupported;
    case EEXIST:
      return WinError::AlreadyExists;
    case EINVAL:
      return WinError::InvalidParameter;
    case EPIPE:
      return WinError::BrokenPipe;
    case ENOSPC:
    case EDQUOT:
      return WinError::DiskFull;
    case ERANGE:
    case EOVERFLOW:
      return WinError::InsufficientBuffer;
    case ENAMETOOLONG:
      return WinError::FilenameExceedsRange;
    case ENOTEMPTY:
      return WinError::DirNotEmpty;
    case ELOOP:
      return WinError::BadPathName;
    case ECANCELED:
      return WinError::OperationAborted;
    case EINPROGRESS:
      return WinError::IoPending;
    case ETIMEDOUT:
      return WinError::Timeout;
    default:
      return WinError::InvalidFunction;
  }
}

std::uint32_t GetLastError() { return lastError; }
void SetLastError(std::uint32_t code) { lastError = code; }
void SetLastErrorFromErrno() { lastError = ErrorFromErrno(errno); }

}  // namespace Util
