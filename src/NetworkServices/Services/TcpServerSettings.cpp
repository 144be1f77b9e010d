#include "NetworkServices/Services/TcpServerSettings.h"

#include <sstream>
#include <vector>

#include "DeviceManager/SettingViewCache.h"
#include "Utils/Text/TextConversion.h"

namespace NetworkServices {

TcpServerSettings ReadTcpServerSettings(SettingViewCache& settings) {
  TcpServerSettings result;
  result.enabled = settings.GetBool(kTcpServerEnabledId);
  result.port = settings.GetInt(kTcpServerPortId);
  result.address = Util::WideToUtf8(settings.GetString(kTcpServerAddressId));
  result.password = Util::WideToUtf8(settings.GetString(kTcpServerPasswordId));
  return result;
}

std::string NormalizeIpv4Text(const std::string& address) {
  std::istringstream groups(address);
  std::string group;
  std::vector<std::string> parts;
  while (std::getline(groups, group, '.')) {
    if (group.empty() || group.size() > 3 || group.find_first_not_of("0123456789") != std::string::npos)
      return address;
    parts.push_back(std::to_string(std::stoi(group)));
  }
  if (parts.size() != 4 || address.back() == '.') return address;
  for (const auto& part : parts)
    if (std::stoi(part) > 255) return address;
  return parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3];
}

}  // namespace NetworkServices
