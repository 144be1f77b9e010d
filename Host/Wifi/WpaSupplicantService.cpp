#include "Wifi/WpaSupplicantService.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "Wifi/Psk.h"
#include "Wifi/WifiCodes.h"

namespace Host {
namespace Wifi {

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() < 10 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Hex(const std::string& bytes) {
  return HexText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

std::string UnescapeSsid(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    if (next == 'x' && i + 3 < text.size()) {
      const std::string digits = text.substr(i + 2, 2);
      char* end = nullptr;
      const long value = std::strtol(digits.c_str(), &end, 16);
      if (digits.size() == 2 && end == digits.c_str() + 2) {
        out += static_cast<char>(value);
        i += 3;
        continue;
      }
    }
    if (next == '\\' || next == '"') {
      out += next;
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::vector<VisibleNetwork> ParseScanResults(const std::string& reply) {
  std::vector<VisibleNetwork> networks;
  const std::vector<std::string> lines = Lines(reply);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = Fields(lines[i]);
    if (fields.size() < 4) continue;
    VisibleNetwork network;
    if (!ParseBssid(fields[0], network.bssid)) continue;
    network.rssi = std::atoi(fields[2].c_str());
    const ScanCodes codes = CodesOfScanFlags(fields[3]);
    network.authMode = codes.authMode;
    network.privacy = codes.privacy;
    if (fields.size() >= 5) network.ssid = UnescapeSsid(fields[4]);
    networks.push_back(network);
  }
  return networks;
}

std::vector<std::string> ParseNetworkList(const std::string& reply) {
  std::vector<std::string> ssids;
  const std::vector<std::string> lines = Lines(reply);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = Fields(lines[i]);
    if (fields.size() >= 2 && IsNumber(fields[0])) ssids.push_back(UnescapeSsid(fields[1]));
  }
  return ssids;
}

std::map<std::string, std::string> ParseKeyValues(const std::string& reply) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(reply)) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

WpaSupplicantService::WpaSupplicantService(std::string controlFolder, std::chrono::milliseconds timeout)
    : folder_(std::move(controlFolder)), timeout_(timeout) {}

WpaControlSocket* WpaSupplicantService::Socket(const std::string& interfaceName) {
  // An interface name never leaves the control folder; without a folder there is no service.
  if (folder_.empty() || interfaceName.empty() || interfaceName.find('/') != std::string::npos || interfaceName == "." ||
      interfaceName == "..")
    return nullptr;
  std::lock_guard<std::mutex> guard(lock_);
  auto& socket = sockets_[interfaceName];
  if (!socket) socket = std::make_unique<WpaControlSocket>(folder_ + "/" + interfaceName, timeout_);
  return socket.get();
}

bool WpaSupplicantService::Command(const std::string& interfaceName, const std::string& command, std::string& reply) {
  WpaControlSocket* socket = Socket(interfaceName);
  if (socket == nullptr || !socket->Request(command, reply)) return false;
  return reply.rfind("FAIL", 0) != 0 && reply.rfind("UNKNOWN COMMAND", 0) != 0;
}

bool WpaSupplicantService::Ok(const std::string& interfaceName, const std::string& command) {
  std::string reply;
  return Command(interfaceName, command, reply) && reply.rfind("OK", 0) == 0;
}

bool WpaSupplicantService::ListInterfaces(std::vector<std::string>& names) {
  names.clear();
  std::error_code error;
  std::filesystem::directory_iterator it(folder_, error);
  if (error) return false;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) return false;
    if (it->is_socket(error)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return true;
}

bool WpaSupplicantService::QueryVisible(const std::string& interfaceName, std::vector<VisibleNetwork>& networks) {
  std::string reply;
  networks.clear();
  if (!Command(interfaceName, "SCAN_RESULTS", reply)) return false;
  networks = ParseScanResults(reply);
  return true;
}

bool WpaSupplicantService::RequestScan(const std::string& interfaceName) {
  std::string reply;
  // A scan already running answers FAIL-BUSY: its results serve as well.
  return Command(interfaceName, "SCAN", reply) || reply.rfind("FAIL-BUSY", 0) == 0;
}

bool WpaSupplicantService::QueryPreferred(const std::string& interfaceName, std::vector<std::string>& ssids) {
  std::string reply;
  ssids.clear();
  if (!Command(interfaceName, "LIST_NETWORKS", reply)) return false;
  ssids = ParseNetworkList(reply);
  return true;
}

bool WpaSupplicantService::AddPreferredFirst(const std::string& interfaceName, const PreferredNetwork& network) {
  if (network.ssid.empty() || network.ssid.size() > 32) return false;
  std::string reply;
  if (!Command(interfaceName, "LIST_NETWORKS", reply)) return false;
  int priority = 1;
  for (const std::string& line : Lines(reply)) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty() || !IsNumber(fields[0])) continue;
    std::string value;
    if (Command(interfaceName, "GET_NETWORK " + fields[0] + " priority", value))
      priority = std::max(priority, std::atoi(value.c_str()) + 1);
  }
  if (!Command(interfaceName, "ADD_NETWORK", reply)) return false;
  const std::string id = Lines(reply).empty() ? std::string() : Lines(reply).front();
  if (!IsNumber(id)) return false;
  const std::string set = "SET_NETWORK " + id + " ";
  std::vector<std::string> commands = {set + "ssid " + Hex(network.ssid), set + "scan_ssid 1"};
  switch (network.key) {
    case PreferredNetwork::Key::None:
      commands.push_back(set + "key_mgmt NONE");
      break;
    case PreferredNetwork::Key::Wep:
      if (network.wepIndex < 0 || network.wepIndex > 3 || network.material.empty()) return false;
      commands.push_back(set + "key_mgmt NONE");
      commands.push_back(set + "wep_key" + std::to_string(network.wepIndex) + " " +
                         HexText(network.material.data(), network.material.size()));
      commands.push_back(set + "wep_tx_keyidx " + std::to_string(network.wepIndex));
      commands.push_back(set + (network.authMode == AuthShared ? "auth_alg SHARED" : "auth_alg OPEN SHARED"));
      break;
    case PreferredNetwork::Key::Psk:
      if (network.material.size() != 32) return false;
      commands.push_back(set + "key_mgmt WPA-PSK");
      commands.push_back(set + "psk " + HexText(network.material.data(), network.material.size()));
      break;
    case PreferredNetwork::Key::Dynamic:
      commands.push_back(set + (network.privacy == PrivacyWep ? "key_mgmt IEEE8021X" : "key_mgmt WPA-EAP"));
      commands.push_back(set + "eap TLS");
      break;
  }
  if (network.hasBssid && !IsZero(network.bssid)) {
    std::string text = BssidText(network.bssid);
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    commands.push_back(set + "bssid " + text);
  }
  commands.push_back(set + "priority " + std::to_string(priority));
  commands.push_back("ENABLE_NETWORK " + id);
  for (const std::string& command : commands) {
    if (!Ok(interfaceName, command)) {
      std::string ignored;
      Command(interfaceName, "REMOVE_NETWORK " + id, ignored);
      return false;
    }
  }
  return true;
}

bool WpaSupplicantService::ClearPreferred(const std::string& interfaceName) {
  return Ok(interfaceName, "REMOVE_NETWORK all");
}

bool WpaSupplicantService::Enable(const std::string& interfaceName) {
  return Ok(interfaceName, "ENABLE_NETWORK all") && Ok(interfaceName, "REASSOCIATE");
}

bool WpaSupplicantService::QueryAssociation(const std::string& interfaceName, Association& association) {
  std::string reply;
  association = Association{};
  if (!Command(interfaceName, "STATUS", reply)) return false;
  const auto values = ParseKeyValues(reply);
  const auto state = values.find("wpa_state");
  if (state == values.end()) return false;
  // Not associated: reported as the all-zero BSSID.
  association.bssidReported = true;
  if (state->second != "COMPLETED") return true;
  const auto bssid = values.find("bssid");
  if (bssid == values.end() || !ParseBssid(bssid->second, association.bssid)) {
    association.bssid = Bssid{};
    return true;
  }
  const auto ssid = values.find("ssid");
  if (ssid != values.end()) association.ssid = UnescapeSsid(ssid->second);
  return true;
}

bool WpaSupplicantService::ReadRssi(const std::string& interfaceName, int& dbm) {
  std::string reply;
  if (!Command(interfaceName, "SIGNAL_POLL", reply)) return false;
  const auto values = ParseKeyValues(reply);
  const auto rssi = values.find("RSSI");
  if (rssi == values.end() || rssi->second.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(rssi->second.c_str(), &end, 10);
  if (*end != '\0' || value < -200 || value > 50) return false;
  dbm = static_cast<int>(value);
  return true;
}

}  // namespace Wifi
}  // namespace Host
