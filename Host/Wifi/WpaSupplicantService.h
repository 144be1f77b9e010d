#pragma once
// The Wi-Fi service over wpa_supplicant's control interface: one control socket per interface
// in the control folder (interfaces are the sockets found there). The preferred list is the
// supplicant's network list: a network added first gets a priority above every other one.
// Pre-shared keys are given as 64 hexadecimal digits, SSIDs hex-encoded, so no text of the user
// reaches the command line unquoted; nothing the service is given is logged.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "Wifi/IWifiService.h"
#include "Wifi/WpaControlSocket.h"

namespace Host {
namespace Wifi {

class WpaSupplicantService : public IWifiService {
 public:
  explicit WpaSupplicantService(std::string controlFolder = "/run/wpa_supplicant",
                                std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

  bool ListInterfaces(std::vector<std::string>& names) override;
  bool QueryVisible(const std::string& interfaceName, std::vector<VisibleNetwork>& networks) override;
  bool RequestScan(const std::string& interfaceName) override;
  bool QueryPreferred(const std::string& interfaceName, std::vector<std::string>& ssids) override;
  bool AddPreferredFirst(const std::string& interfaceName, const PreferredNetwork& network) override;
  bool ClearPreferred(const std::string& interfaceName) override;
  bool Enable(const std::string& interfaceName) override;
  bool QueryAssociation(const std::string& interfaceName, Association& association) override;
  bool ReadRssi(const std::string& interfaceName, int& dbm) override;

  // The reply, or false; "FAIL" and "UNKNOWN COMMAND" count as failures.
  bool Command(const std::string& interfaceName, const std::string& command, std::string& reply);

 private:
  WpaControlSocket* Socket(const std::string& interfaceName);
  bool Ok(const std::string& interfaceName, const std::string& command);

  const std::string folder_;
  const std::chrono::milliseconds timeout_;
  std::mutex lock_;
  std::map<std::string, std::unique_ptr<WpaControlSocket>> sockets_;
};

// The networks of a SCAN_RESULTS reply (header line first; bssid, frequency, signal, flags, ssid).
std::vector<VisibleNetwork> ParseScanResults(const std::string& reply);
// The SSIDs of a LIST_NETWORKS reply, in the order given.
std::vector<std::string> ParseNetworkList(const std::string& reply);
// "key=value" lines.
std::map<std::string, std::string> ParseKeyValues(const std::string& reply);
// wpa_supplicant prints SSIDs with "\xNN" escapes and "\\" / "\"": back to the raw bytes.
std::string UnescapeSsid(const std::string& text);

}  // namespace Wifi
}  // namespace Host
