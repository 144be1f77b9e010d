#pragma once
// The TCP/IP settings of one network adapter as the system has them. Adapters are named as the
// device names them ("SMSC91181", "SDIO86861", "HAYES COMPATIBLE ON SER8:"); the adapter-name map
// turns such a name into the Linux interface it stands for.

#include <map>
#include <memory>
#include <string>

namespace NetworkServices {

struct AdapterSettings {
  bool present = false;
  std::string interfaceName;
  std::string macAddress;
  // "0.0.0.0" for a present adapter without an IPv4 address.
  std::string ipAddress;
  std::string subnetMask;
  std::string defaultGateway;
  std::string dhcpServer;
  std::string leaseObtained;
  std::string leaseExpires;
  std::string dns1;
  std::string dns2;
  std::string winsServers;
};

class IAdapterReader {
 public:
  virtual ~IAdapterReader() = default;
  virtual AdapterSettings Read(const std::string& adapterName) = 0;
};

// Adapter names to interface names. YQ_NET_ADAPTER_MAP ("NAME=interface;NAME=interface") replaces
// the entries it names; without it "SMSC91181" is eth0, "SDIO86861" wlan0 and the dial-up adapter
// ppp0. A name the map lacks is taken as an interface name.
class AdapterNameMap {
 public:
  AdapterNameMap();
  explicit AdapterNameMap(const std::string& mapText);
  std::string InterfaceFor(const std::string& adapterName) const;

 private:
  void Parse(const std::string& mapText);
  std::map<std::string, std::string> names_;
};

// Reads getifaddrs, /proc/net/route and /etc/resolv.conf.
class SystemAdapterReader : public IAdapterReader {
 public:
  explicit SystemAdapterReader(AdapterNameMap map = AdapterNameMap()) : map_(std::move(map)) {}
  AdapterSettings Read(const std::string& adapterName) override;

 private:
  AdapterNameMap map_;
};

}  // namespace NetworkServices
