/*
 * Picks the port and the numeric host text out of a socket address according to its family.
 */
#include "NetworkServices/Services/AddressText.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Text/TextConversion.h"

namespace TCPServer {

int AddressPort(const TCP::SocketAddress& address) {
  // The port is stored in network byte order, so ntohs is needed: the bytes 08 35 become 2101 on
  // any host.
  if (address.GetFamily() == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(address.Data())->sin_port);
  if (address.GetFamily() == AF_INET6)
    return ntohs(reinterpret_cast<const sockaddr_in6*>(address.Data())->sin6_port);
  return 0;
}

std::string AddressHost(const TCP::SocketAddress& address) {
  // Room for the longest IPv6 text.
  wchar_t text[INET6_ADDRSTRLEN] = {};
  if (!TCP::AddressToText(text, INET6_ADDRSTRLEN, address)) return std::string();
  return Util::WideToUtf8(text);
}

}  // namespace TCPServer
