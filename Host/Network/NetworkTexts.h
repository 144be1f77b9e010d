#pragma once
// Parsing and formatting helpers of the network layer, kept apart from the system calls so they
// can be tested on text.

#include "Network/INetworkSystem.h"

#include <string>
#include <vector>

namespace Host {
namespace Network {

// "00-1A-2B-3C-4D-5E" from the first six bytes; empty when fewer are given.
std::string MacText(const unsigned char* bytes, std::size_t length);
// A dotted IPv4 address (inet_pton); false for anything else.
bool IsIpv4(const std::string& text);
// The prefix length of a contiguous dotted mask; -1 when the mask is not one.
int PrefixLength(const std::string& mask);
// The "nameserver" lines of a resolver file.
std::vector<std::string> ParseNameServers(const std::string& resolverText);
// The resolver file with its nameserver lines replaced by these servers (other lines kept).
std::string ReplaceNameServers(const std::string& resolverText, const std::vector<std::string>& servers);
// The default gateway of the interface from /proc/net/route text.
std::string DefaultGatewayFromRoutes(const std::string& routesText, const std::string& interfaceName);
// The last lease of the interface in an ISC dhclient lease file: the server identifier, the
// expiry (UTC) and, from the lease time, when it was obtained.
bool ParseDhclientLease(const std::string& leaseText, const std::string& interfaceName, DhcpLease* lease);

}  // namespace Network
}  // namespace Host
