#pragma once
// The TCP server's settings and where they live.

#include <string>

class SettingViewCache;

namespace NetworkServices {

constexpr const char* kTcpServerEnabledId = "Stng/Communication/NetworkServices/tcp_server/isEnabled";
constexpr const char* kTcpServerPortId = "Stng/Communication/NetworkServices/tcp_server/settings/TCPport";
constexpr const char* kTcpServerAddressId = "Stng/Communication/NetworkServices/tcp_server/settings/IPAddress";
constexpr const char* kTcpServerPasswordId = "Stng/Communication/NetworkServices/tcp_server/settings/Password";

struct TcpServerSettings {
  bool enabled = false;
  int port = 8002;
  // Where the TCP server screen last saw the device ("000.000.000.000" before it was opened).
  // The server never binds it: after a new lease it names an address the device no longer has.
  std::string address = "000.000.000.000";
  std::string password;
};

TcpServerSettings ReadTcpServerSettings(SettingViewCache& settings);

// An address text with the leading zeros of its groups taken away ("010.001.000.005" ->
// "10.1.0.5"), so it can be bound; other texts are answered as they are.
std::string NormalizeIpv4Text(const std::string& address);

}  // namespace NetworkServices
