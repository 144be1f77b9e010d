#pragma once
// The network layer's loopback guard. While YQ_LOOPBACK_ONLY is set (to anything but "" or "0"),
// as the test command, the end-to-end harness and the gallery set it, no lookup of a name and no
// connection or datagram may leave the machine: a lookup of any name but a loopback one, or a
// connection or datagram to an address outside 127.0.0.0/8 and ::1, is refused. A refusal is a
// fault of whoever pointed the program at the outside (a built-in host left in a test), so it is
// reported on standard error and in the log and ends the process, which fails the test that asked.
// With the variable unset every call goes straight through.
//
// The wrappers take and return exactly what the system calls do.

#include <netdb.h>
#include <sys/socket.h>
#include <sys/types.h>

#include <string>

namespace Util {
namespace NetworkGuard {

constexpr char kVariable[] = "YQ_LOOPBACK_ONLY";

// Read at every call, so a test may set the variable after the process started.
bool IsOn();
// 127.0.0.0/8, ::1 and IPv4-mapped 127.0.0.0/8; Unix sockets count as local too.
bool IsLocal(const sockaddr* address, socklen_t length);
// A name whose lookup stays on the machine: empty or null (the wildcard), "localhost" and its
// usual spellings, or a numeric address (which no resolver is asked about; its connection is
// checked instead).
bool IsLocalName(const char* host);

// getaddrinfo, after the guard's check of the name.
int GetAddrInfo(const char* host, const char* service, const addrinfo* hints, addrinfo** results);
// connect, after the guard's check of the address.
int Connect(int socket, const sockaddr* address, socklen_t length);
// sendto with a target, after the guard's check of the target.
ssize_t SendTo(int socket, const void* data, size_t length, int flags, const sockaddr* target, socklen_t targetLength);

// The host of a URL ("scheme://[user@]host[:port]/..."; "[v6]" in brackets) checked as a name
// that is about to be looked up and connected to: false (after the refusal) for a host outside
// loopback, a numeric one included; true when the guard is off.
bool AllowsUrl(const std::string& url);

// What the guard does with a refusal; the process's own default reports and aborts. Tests of the
// guard replace it to see the refusal without ending; null puts the default back.
using RefusalHandler = void (*)(const std::string& what);
void SetRefusalHandler(RefusalHandler handler);

}  // namespace NetworkGuard
}  // namespace Util
