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

// Socket error numbers as the socket layer reports them (they began as the device's Winsock
// numbers; callers compare against them).
namespace WsaError {
constexpr std::uint32_t Interrupted = 10004;
constexpr std::uint32_t BadFile = 10009;
constexpr std::uint32_t AccessDenied = 10013;
constexpr std::uint32_t Fault = 10014;
constexpr std::uint32_t InvalidArgument = 10022;
constexpr std::uint32_t TooManySockets = 10024;
constexpr std::uint32_t WouldBlock = 10035;
constexpr std::uint32_t InProgress = 10036;
constexpr std::uint32_t Already = 10037;
constexpr std::uint32_t NotSocket = 10038;
constexpr std::uint32_t DestinationRequired = 10039;
constexpr std::uint32_t MessageSize = 10040;
constexpr std::uint32_t ProtocolType = 10041;
constexpr std::uint32_t NoProtocolOption = 10042;
constexpr std::uint32_t ProtocolNotSupported = 10043;
constexpr std::uint32_t SocketTypeNotSupported = 10044;
constexpr std::uint32_t OperationNotSupported = 10045;
constexpr std::uint32_t FamilyNotSupported = 10047;
constexpr std::uint32_t AddressInUse = 10048;
constexpr std::uint32_t AddressNotAvailable = 10049;
constexpr std::uint32_t NetworkDown = 10050;
constexpr std::uint32_t NetworkUnreachable = 10051;
constexpr std::uint32_t NetworkReset = 10052;
constexpr std::uint32_t ConnectionAborted = 10053;
constexpr std::uint32_t ConnectionReset = 10054;
constexpr std::uint32_t NoBufferSpace = 10055;
constexpr std::uint32_t IsConnected = 10056;
constexpr std::uint32_t NotConnected = 10057;
constexpr std::uint32_t Shutdown = 10058;
constexpr std::uint32_t TimedOut = 10060;
constexpr std::uint32_t ConnectionRefused = 10061;
constexpr std::uint32_t HostDown = 10064;
constexpr std::uint32_t HostUnreachable = 10065;
constexpr std::uint32_t HostNotFound = 11001;
constexpr std::uint32_t TryAgain = 11002;
constexpr std::uint32_t NoRecovery = 11003;
constexpr std::uint32_t NoData = 11004;
}  // namespace WsaError

// The code that stands for a POSIX errno value; unknown values give InvalidFunction.
std::uint32_t ErrorFromErrno(int errnoValue);

// The socket error number that stands for the errno value of a failed socket call; unknown values
// give the general code of ErrorFromErrno.
std::uint32_t SocketErrorFromErrno(int errnoValue);
// The socket error number of a failed getaddrinfo / getnameinfo result (EAI_* value).
std::uint32_t SocketErrorFromResolver(int eaiValue);

// The calling thread's last error, as failed operations of the library leave it.
std::uint32_t GetLastError();
void SetLastError(std::uint32_t code);
// Sets the last error from errno (the POSIX error of the call that just failed).
void SetLastErrorFromErrno();
// Sets the last error from errno after a failed socket call.
void SetLastSocketErrorFromErrno();

}  // namespace Util
