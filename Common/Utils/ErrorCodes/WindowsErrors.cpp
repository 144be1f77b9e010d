/*
 * Translates POSIX errno values and resolver results into the program's own error numbers and
 * keeps the last one for each thread. There are three mappings: general errors, socket errors,
 * which fall back on the general mapping, and getaddrinfo results, which can fall back on the
 * socket mapping. The two setters that read errno must run straight after the failed call, before
 * another call can overwrite it.
 */
#include "Utils/ErrorCodes/WindowsErrors.h"

#include <netdb.h>

#include <cerrno>

namespace Util {
namespace {

// One value per thread, starting as Success, so a failure in one thread never shows up in another.
thread_local std::uint32_t lastError = WinError::Success;

}  // namespace

// Several errno values can share one code, so the mapping can't be reversed: EACCES, EPERM and
// EISDIR all give AccessDenied (5).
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

// Takes precedence over the general mapping for socket calls, so the same errno can give another
// number: EPIPE is Shutdown (10058) here but BrokenPipe (109) in ErrorFromErrno.
std::uint32_t SocketErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case EINTR:
      return WsaError::Interrupted;
    case EBADF:
      return WsaError::NotSocket;
    case EACCES:
      return WsaError::AccessDenied;
    case EFAULT:
      return WsaError::Fault;
    case EINVAL:
      return WsaError::InvalidArgument;
    case EMFILE:
    case ENFILE:
      return WsaError::TooManySockets;
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so this case covers both; a second label
    // for it would not compile there.
    case EAGAIN:
      return WsaError::WouldBlock;
    case EINPROGRESS:
      return WsaError::InProgress;
    case EALREADY:
      return WsaError::Already;
    case ENOTSOCK:
      return WsaError::NotSocket;
    case EDESTADDRREQ:
      return WsaError::DestinationRequired;
    case EMSGSIZE:
      return WsaError::MessageSize;
    case EPROTOTYPE:
      return WsaError::ProtocolType;
    case ENOPROTOOPT:
      return WsaError::NoProtocolOption;
    case EPROTONOSUPPORT:
      return WsaError::ProtocolNotSupported;
    case ESOCKTNOSUPPORT:
      return WsaError::SocketTypeNotSupported;
    case EOPNOTSUPP:
      return WsaError::OperationNotSupported;
    case EAFNOSUPPORT:
      return WsaError::FamilyNotSupported;
    case EADDRINUSE:
      return WsaError::AddressInUse;
    case EADDRNOTAVAIL:
      return WsaError::AddressNotAvailable;
    case ENETDOWN:
      return WsaError::NetworkDown;
    case ENETUNREACH:
      return WsaError::NetworkUnreachable;
    case ENETRESET:
      return WsaError::NetworkReset;
    case ECONNABORTED:
      return WsaError::ConnectionAborted;
    case ECONNRESET:
      return WsaError::ConnectionReset;
    case ENOBUFS:
      return WsaError::NoBufferSpace;
    case EISCONN:
      return WsaError::IsConnected;
    case ENOTCONN:
      return WsaError::NotConnected;
    case EPIPE:
    case ESHUTDOWN:
      return WsaError::Shutdown;
    case ETIMEDOUT:
      return WsaError::TimedOut;
    case ECONNREFUSED:
      return WsaError::ConnectionRefused;
    case EHOSTDOWN:
      return WsaError::HostDown;
    case EHOSTUNREACH:
      return WsaError::HostUnreachable;
    default:
      // The result can therefore lie outside the 10000 range: ENOMEM gives NotEnoughMemory (8), 0
      // gives Success, and a value unknown to both switches gives InvalidFunction (1).
      return ErrorFromErrno(errnoValue);
  }
}

std::uint32_t SocketErrorFromResolver(int eaiValue) {
  switch (eaiValue) {
    case 0:
      return WinError::Success;
    case EAI_AGAIN:
      return WsaError::TryAgain;
    case EAI_FAIL:
      return WsaError::NoRecovery;
    case EAI_FAMILY:
      return WsaError::FamilyNotSupported;
    case EAI_SOCKTYPE:
      return WsaError::SocketTypeNotSupported;
    case EAI_MEMORY:
      return WinError::NotEnoughMemory;
    case EAI_SYSTEM:
      // EAI_SYSTEM means that the real cause is in errno, so this function must be called before
      // anything else changes errno.
      return SocketErrorFromErrno(errno);
    // Shares its result with every unlisted EAI value, so an unknown resolver failure reads as
    // HostNotFound (11001).
    case EAI_NONAME:
    default:
      return WsaError::HostNotFound;
  }
}

// Reading does not reset the value; it stays until the thread's next setter call.
std::uint32_t GetLastError() { return lastError; }
void SetLastError(std::uint32_t code) { lastError = code; }
// Overwrites the earlier code even when errno is 0, which stores Success.
void SetLastErrorFromErrno() { lastError = ErrorFromErrno(errno); }
// Differs from the setter above only in the mapping: after EINVAL this one leaves 10022, the other
// 87.
void SetLastSocketErrorFromErrno() { lastError = SocketErrorFromErrno(errno); }

}  // namespace Util
