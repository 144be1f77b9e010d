#include "Settings/Persistence/SecretSettings.h"

#include <unordered_set>

namespace Settings {

const std::vector<std::string>& SecretSettingIds() {
  // A new password, PIN or key setting of the catalogue belongs here; the catalogue's test
  // compares this list with every id the catalogue registers.
  static const std::vector<std::string> ids = {
      "Stng/Communication/GSM_GPRS/SimCard1/PIN",
      "Stng/Communication/GSM_GPRS/SimCard1/Profile/GPRS/Password",
      "Stng/Communication/GSM_GPRS/SimCard2/PIN",
      "Stng/Communication/GSM_GPRS/SimCard2/Profile/GPRS/Password",
      "Stng/Communication/NetworkServices/tcp_server/settings/Password",
      "Stng/Communication/NetworkServices/ftp_pusher/settings/Password",
      "Stng/Communication/NetworkServices/ddns_client/DynDNS/Password",
      "Stng/Communication/NetworkServices/ddns_client/TZO/TZOPassword",
      "Stng/Connection/GnssBoard/Internal/TCP/Password",
      "Stng/Connection/GnssBoard/Remote/TCP/Password",
      "Stng/Connection/Ethernet/Password",
      "Stng/Connection/Bluetooth/Profile/PIN",
      "Stng/Connection/WiFi/Profile/Key",
      "Stng/Share/Spectrum/FTPServerSettings/Password",
      "Stng/Vrs/NetworkServices/rcv_client/settings/Password",
      "Stng/Vrs/NetworkServices/ntrip_client/settings/Password",
      "Stng/Vrs/NetworkServices/ntrip_server/settings/Password",
  };
  return ids;
}

bool IsSecretSettingId(const std::string& id) {
  // Asked at every value access: looked up, not searched.
  static const std::unordered_set<std::string> secret(SecretSettingIds().begin(), SecretSettingIds().end());
  return secret.count(id) != 0;
}

std::wstring ValueForLog(const std::string& id, const std::wstring& value) {
  return IsSecretSettingId(id) ? std::wstring(L"***") : value;
}

}  // namespace Settings
