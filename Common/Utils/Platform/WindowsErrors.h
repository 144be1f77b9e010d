#pragma once
// The numeric error codes that callers and stored results of this program carry (they began as
// the device's system error numbers), and the thread's last error that failed operations leave
// behind. POSIX errno values are mapped onto these codes here and nowhere else.

#include <cstdint>

namespace Util {

namespace WinError {
constexpr std::uint32_t Success = 0;
constexpr std::uint32_t InvalidFunction = 1;
constexpr std::uint32_t FileNotFound = 2;
constexpr std::uint32_t PathNotFound = 3;
constexpr std::uint32_t TooManyOpenFiles = 4;
constexpr std::uint32_t AccessDenied = 5;
constexpr std::uint32_t InvalidHandle = 6;
constexpr std::uint32_t NotEnoughMemory = 8;
constexpr std::uint32_t InvalidData = 13;
constexpr std::uint32_t NoMoreFiles = 18;
constexpr std::uint32_t WriteProtect = 19;
constexpr std::uint32_t NotReady = 21;
constexpr std::uint32_t SharingViolation = 32;
constexpr std::uint32_t HandleEof = 38;
constexpr std::uint32_t NotSupported = 50;
constexpr std::uint32_t FileExists = 80;
constexpr std::uint32_t InvalidParameter = 87;
constexpr std::uint32_t BrokenPipe = 109;
constexpr std::uint32_t DiskFull = 112;
constexpr std::uint32_t InsufficientBuffer = 122;
constexpr std::uint32_t InvalidName = 123;
constexpr std::uint32_t DirNotEmpty = 145;
constexpr std::uint32_t BadPathName = 161;
constexpr std::uint32_t AlreadyExists = 183;
constexpr std::uint32_t FilenameExceedsRange = 206;
constexpr std::uint32_t MoreData = 234;
constexpr std::uint32_t NoMoreItems = 259;
constexpr std::uint32_t Directory = 267;
constexpr std::uint32_t OperationAborted = 995;
constexpr std::uint32_t IoPending = 997;
constexpr std::uint32_t Timeout = 1460;
}  // namespace WinError

// The code that stands for a POSIX errno value; unknown values give InvalidFunction.
std::uint32_t ErrorFromErrno(int errnoValue);

// The calling thread's last error, as failed operations of the library leave it.
std::uint32_t GetLastError();
void SetLastError(std::uint32_t code);
// Sets the last error from errno (the POSIX error of the call that just failed).
void SetLastErrorFromErrno();

}  // namespace Util
