#pragma once
// Free functions of the socket layer: closing and accepting, error classes, IPv4 octet tests, and
// name and address conversions. Failures set the thread's last error (Util::GetLastError) to the
// socket error numbers of Utils/ErrorCodes/WindowsErrors.h.

#include "Utils/Sockets/SocketAddress.h"

#include <cstdint>
#include <string>

namespace TCP {

// Shuts the socket down in both directions and closes it; only the socket's owner calls it, once.
bool CloseSocket(int handle);
// Wakes every call blocked on the socket without closing it (the owner still closes it).
bool ShutdownSocket(int handle);
// -1 on failure.
int Accept(int listeningHandle);
// Nothing to start on this system; kept for callers that pair them.
bool Startup(unsigned version);
bool Cleanup();

// The errors after which a connection is gone: 10038, 10050 to 10054, 10058, 10064, 10065.
bool IsConnectionLost(std::uint32_t error);
// The low byte of the value (the first octet of a network-order IPv4 address) lies in 1..223 /
// in 224..239.
bool IsUnicastFirstOctet(std::uint32_t value);
bool IsMulticastFirstOctet(std::uint32_t value);

// "a.b.c.d" of the four bytes from the lowest; false with InsufficientBuffer for a buffer of 8
// characters or fewer.
bool FormatIPv4(wchar_t* buffer, unsigned size, std::uint32_t address, bool hostOrder);
// The numeric host text of 4 (IPv4) or 16 (IPv6) address bytes; other families set
// InvalidParameter. The buffer is emptied first; a null buffer gives null.
char* NumericHostText(int family, const void* addressBytes, char* buffer, unsigned size);
bool AddressToText(wchar_t* buffer, unsigned size, const SocketAddress& address);
// A text starting with a digit is a number (cut to 16 bits); anything else is a service name.
std::uint16_t GetServicePort(const std::wstring& service);
bool GetLocalHostName(wchar_t* buffer, unsigned size);
bool GetLocalHostAddressText(wchar_t* buffer, int size, int family);
// 0 on success, -1 otherwise; copies the first result (at most 128 bytes).
int ResolveHostAddress(int family, const char* host, SocketAddress& out);
// Resolves for binding (passive); an empty host is the wildcard address of the family, so a
// server started without a host listens on every interface.
bool ResolveAddress(const std::wstring& host, const std::wstring& service, int family, SocketAddress& out);
// The IPv4 address of a host in host order; all bits set when it cannot be resolved. An empty
// host is the local host name; "255.255.255.255" is taken as it stands.
std::uint32_t GetIPv4Address(const std::wstring& host);

}  // namespace TCP
