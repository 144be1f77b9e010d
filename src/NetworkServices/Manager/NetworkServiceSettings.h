#pragma once
// The settings of the network services the manager runs, read in one go so that a change of any
// of them is seen as a change of the whole service, and the checks that keep a bad address or
// port from starting one.

#include <string>

class SettingViewCache;

namespace NetworkServices {

constexpr const char* kNetworkClientTypeId = "Stng/Vrs/NetworkServices/NetworkClientType";
constexpr const char* kReceiveWifiFormatId = "Stng/Gnss/ReceiveData/WIFIFormat";
constexpr const char* kTransmitWifiFormatId = "Stng/Gnss/TransmitData/WIFIFormat";

enum class ServiceKind { None, NtripClient, ReceiverClient, NtripServer, TcpServer };

// "ntrip_client", "rcv_client", "ntrip_server", "tcp_server"; anything else None.
ServiceKind ServiceKindFromName(const std::string& name);
// The settings group of a kind ("Stng/Vrs/NetworkServices/ntrip_client"); empty for None and
// the TCP server, whose settings live with the network servers.
std::string ServiceSettingsRoot(ServiceKind kind);

struct ServiceSettings {
  bool enabled = false;
  std::string address = "000.000.000.000";
  int port = 0;
  std::string user;
  std::string password;
  std::string mountPoint;
  // "settings/GSMFormat" of the clients, "settings/Corrections" of the NTRIP server.
  std::string format = "None";
  bool ggaEnabled = false;
  // "settings/NMEAGGA/Value": the least spacing of two forwarded sentences (0: every one).
  double ggaSeconds = 0;

  bool operator==(const ServiceSettings& other) const;
  bool operator!=(const ServiceSettings& other) const { return !(*this == other); }
};

struct NetworkServiceSettings {
  std::string clientType = "ntrip_client";
  ServiceSettings ntripClient;
  ServiceSettings receiverClient;
  ServiceSettings ntripServer;

  const ServiceSettings& For(ServiceKind kind) const;
};

// Where the manager reads its settings and writes the correction formats it selects; the
// manager calls both on its update's thread only.
class INetworkServiceSettingsStore {
 public:
  virtual ~INetworkServiceSettingsStore() = default;
  virtual NetworkServiceSettings Read() = 0;
  // Stores the value and lets the setting's mappers run (the receive-data mapper sets the
  // board's input mode from it).
  virtual void WriteFormat(const std::string& id, const std::string& value) = 0;
};

// The store over the program's settings model.
class SettingViewSettingsStore : public INetworkServiceSettingsStore {
 public:
  explicit SettingViewSettingsStore(SettingViewCache& settings) : settings_(settings) {}
  NetworkServiceSettings Read() override;
  void WriteFormat(const std::string& id, const std::string& value) override;

 private:
  SettingViewCache& settings_;
};

// "SOCKET FAILED" is what a service shows whose address is blank or not an IPv4 address, or whose
// port lies outside 1..65535; such a service is not started. The address comes back without the
// leading zeros of its groups.
bool CheckPeerAddress(const ServiceSettings& settings, std::string& address);

// The "NMEAGGA/Value" text as seconds: a number of at least 0, anything else 0.
double GgaSpacingSeconds(const std::string& text);

}  // namespace NetworkServices
