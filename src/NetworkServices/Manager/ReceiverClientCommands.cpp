#include "NetworkServices/Manager/ReceiverClientCommands.h"

#include <cmath>

#include "Core/Ports/ReceiverPorts.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "Utils/Text/TextConversion.h"

namespace NetworkServices {

bool IsBoardFieldSafe(const std::string& value) {
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
    switch (c) {
      case ',': case ';': case '%': case '@': case '"': case '\'':
        return false;
      default:
        break;
    }
  }
  return true;
}

bool BuildReceiverClientStart(const ServiceSettings& settings, const std::string& address,
                              std::vector<BoardParameter>& out, std::string& refused) {
  out.clear();
  if (!IsBoardFieldSafe(address)) {
    refused = "address";
    return false;
  }
  if (!IsBoardFieldSafe(settings.user)) {
    refused = "user name";
    return false;
  }
  if (!IsBoardFieldSafe(settings.password)) {
    refused = "password";
    return false;
  }
  const int mode = ReceiverPortModeFromName(Util::Utf8ToWide(settings.format));
  out.push_back({kBoardClientSwitch, "off", false});
  out.push_back({kBoardClientAddress, address, false});
  out.push_back({kBoardClientTcpPort, std::to_string(settings.port), false});
  out.push_back({kBoardClientLogin, settings.user, false});
  out.push_back({kBoardClientPassword, settings.password, true});
  out.push_back({kBoardClientInputMode, WQRM::RcvGnssStreamManager::InputModeFor(static_cast<unsigned>(mode)), false});
  out.push_back({kBoardClientSwitch, "on", false});
  return true;
}

std::string ReceiverClientGgaCommand(double spacingSeconds) {
  const long period = std::max(1L, std::lround(spacingSeconds));
  return std::string("em,") + kBoardClientPort + ",{/msg/nmea/GGA:" + std::to_string(period) + "}";
}

}  // namespace NetworkServices
