/*
 * Reads the settings of three network services from the settings cache into plain values, and
 * checks peer addresses and GGA spacings. A service name maps to a kind and a kind to a settings
 * group, from which the store's Read fills one structure per service. These structures compare by
 * value, so two reads show whether a service changed. The None and TCP server kinds have no group
 * here and yield an empty root and default settings.
 */
#include "NetworkServices/Manager/NetworkServiceSettings.h"

#include <cmath>
#include <cstdlib>

#include "DeviceManager/SettingViewCache.h"
#include "NetworkServices/Services/TcpServerSettings.h"
#include "Utils/Text/TextConversion.h"

#include <arpa/inet.h>

namespace NetworkServices {

// The match is exact, including case.
ServiceKind ServiceKindFromName(const std::string& name) {
  if (name == "ntrip_client") return ServiceKind::NtripClient;
  if (name == "rcv_client") return ServiceKind::ReceiverClient;
  if (name == "ntrip_server") return ServiceKind::NtripServer;
  if (name == "tcp_server") return ServiceKind::TcpServer;
  return ServiceKind::None;
}

std::string ServiceSettingsRoot(ServiceKind kind) {
  switch (kind) {
    case ServiceKind::NtripClient:
      return "Stng/Vrs/NetworkServices/ntrip_client";
    case ServiceKind::ReceiverClient:
      return "Stng/Vrs/NetworkServices/rcv_client";
    case ServiceKind::NtripServer:
      return "Stng/Vrs/NetworkServices/ntrip_server";
    case ServiceKind::None:
    case ServiceKind::TcpServer:
      break;
  }
  return {};
}

bool ServiceSettings::operator==(const ServiceSettings& other) const {
  // Compares every field; one added to the structure must be added here too, or a change in it
  // alone would pass as equal.
  return enabled == other.enabled && address == other.address && port == other.port && user == other.user &&
         password == other.password && mountPoint == other.mountPoint && format == other.format &&
         ggaEnabled == other.ggaEnabled && ggaSeconds == other.ggaSeconds;
}

const ServiceSettings& NetworkServiceSettings::For(ServiceKind kind) const {
  // Static because a reference is returned, which must stay valid after the call.
  static const ServiceSettings none;
  switch (kind) {
    case ServiceKind::NtripClient:
      return ntripClient;
    case ServiceKind::ReceiverClient:
      return receiverClient;
    case ServiceKind::NtripServer:
      return ntripServer;
    case ServiceKind::None:
    case ServiceKind::TcpServer:
      break;
  }
  return none;
}

namespace {

std::string Text(SettingViewCache& settings, const std::string& id) {
  return Util::WideToUtf8(settings.GetString(id));
}

ServiceSettings ReadService(SettingViewCache& settings, ServiceKind kind) {
  // Expects a kind that has a settings group. For the NTRIP client the port is then read from
  // "Stng/Vrs/NetworkServices/ntrip_client/settings/TCPport".
  const std::string root = ServiceSettingsRoot(kind) + "/";
  ServiceSettings result;
  result.enabled = settings.GetBool(root + "isEnabled");
  result.address = Text(settings, root + "settings/IPAddress");
  result.port = settings.GetInt(root + "settings/TCPport");
  result.password = Text(settings, root + "settings/Password");
  // Fields a kind does not use keep their defaults, so they never make two reads differ: the NTRIP
  // server has no user here and the receiver client no mount point.
  if (kind != ServiceKind::NtripServer) result.user = Text(settings, root + "settings/Username");
  if (kind != ServiceKind::ReceiverClient) result.mountPoint = Text(settings, root + "settings/Mountpoint");
  if (kind == ServiceKind::NtripServer) {
    // The server's format comes from another setting than the clients', and its GGA forwarding
    // stays off with a spacing of 0.
    result.format = Text(settings, root + "settings/Corrections");
  } else {
    result.format = Text(settings, root + "settings/GSMFormat");
    result.ggaEnabled = settings.GetBool(root + "settings/NMEAGGA/isEnabled");
    result.ggaSeconds = GgaSpacingSeconds(Text(settings, root + "settings/NMEAGGA/Value"));
  }
  return result;
}

}  // namespace

NetworkServiceSettings SettingViewSettingsStore::Read() {
  NetworkServiceSettings result;
  result.clientType = Text(settings_, kNetworkClientTypeId);
  result.ntripClient = ReadService(settings_, ServiceKind::NtripClient);
  result.receiverClient = ReadService(settings_, ServiceKind::ReceiverClient);
  result.ntripServer = ReadService(settings_, ServiceKind::NtripServer);
  return result;
}

void SettingViewSettingsStore::WriteFormat(const std::string& id, const std::string& value) {
  const Settings::SettingObjectPtr object = settings_.Get(id);
  // Without a setting object for the id nothing is written and the caller is not told.
  if (object) object->SetValue(Util::Utf8ToWide(value).c_str(), Settings::kStoreAndMap);
}

bool CheckPeerAddress(const ServiceSettings& settings, std::string& address) {
  // A refused port leaves the caller's address untouched; past this point it is overwritten, even
  // when the check then fails.
  if (settings.port < 1 || settings.port > 65535) return false;
  address = NormalizeIpv4Text(settings.address);
  in_addr parsed{};
  if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
  return parsed.s_addr != 0;
}

double GgaSpacingSeconds(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The number must fill the whole text: "10" gives 10, while "10 s", "abc", "-1" and "inf" all
  // give 0.
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0) return 0;
  return value;
}

}  // namespace NetworkServices
