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

// Adapter names to interface names. Made without a text it is the devices' one default
// (Devices::InterfaceForAdapter: YQ_NET_ADAPTER_MAP, then the device's own adapters); made from a
// map text it holds only that text's names. A name the map lacks is taken as an interface name.
class AdapterNameMap {
 public:
  AdapterNameMap() = default;
  explicit AdapterNameMap(const std::string& mapText);
  std::string InterfaceFor(const std::string& adapterName) const;

 private:
  bool deviceDefault_ = true;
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
