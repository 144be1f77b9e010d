#pragma once
// The parameters of the correction client the GNSS board runs itself ("rcv_client"): address,
// port, login, password, on/off, its state, the input mode of the port it feeds and the GGA
// output the board sends to the peer. Values go into board command lines, so anything that could
// end a field or a command is refused before a line is built.

#include <string>
#include <vector>

#include "NetworkServices/Manager/NetworkServiceSettings.h"

namespace NetworkServices {

constexpr const char* kBoardClientPort = "/dev/tcpcl/a";
constexpr const char* kBoardClientAddress = "/par/net/tcpcl/a/addr";
constexpr const char* kBoardClientTcpPort = "/par/net/tcpcl/a/port";
constexpr const char* kBoardClientLogin = "/par/net/tcpcl/a/login";
constexpr const char* kBoardClientPassword = "/par/net/tcpcl/a/pass";
constexpr const char* kBoardClientSwitch = "/par/net/tcpcl/a/on";
constexpr const char* kBoardClientState = "/par/net/tcpcl/a/state";
constexpr const char* kBoardClientInputMode = "/par/dev/tcpcl/a/imode";

struct BoardParameter {
  std::string path;
  std::string value;
  bool secret = false;  // never logged
};

// False for ",", ";", "%", "@", quotes, CR, LF, other control bytes and DEL.
bool IsBoardFieldSafe(const std::string& value);

// The parameters that start the client, the switch last. False (and the name of the first bad
// field in `refused`: "address", "user name" or "password") when a value cannot be sent.
bool BuildReceiverClientStart(const ServiceSettings& settings, const std::string& address,
                              std::vector<BoardParameter>& out, std::string& refused);

// "em,/dev/tcpcl/a,{/msg/nmea/GGA:N}" with N the spacing in whole seconds (at least 1).
std::string ReceiverClientGgaCommand(double spacingSeconds);

}  // namespace NetworkServices
