/*
 * Runs one command on a network adapter through WQEthernet, which is built on the system's network
 * and a registry store. Leading options are read in pairs, and what follows them must match a
 * table of commands and word counts before the device is created. The two queries turn their
 * result into the exit code, while the changing commands share the "done" line at the end.
 */
#include "EthernetTool.h"

#include "Network/SystemNetwork.h"
#include "Devices/Network/WQEthernet.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kEthernetUsage =
    "  devices ethernet --adapter NAME [--registry FILE] [--resolver FILE]\n"
    "      (refresh | connected | set-static A M G | set-dns P S | set-dhcp on|off | rebind)";

int RunEthernetCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::string adapter, registry = "yq-registry.json";
  // Keeps its own default resolver file unless --resolver replaces it.
  Host::Network::SystemNetworkConfig config;
  std::size_t i = 1;
  // Stops at the first word without "--" or when no value can follow. For "ethernet --adapter eth0
  // set-dhcp on", i goes from 1 to 3 and rest becomes "set-dhcp on". An option placed after the
  // command is therefore not read as one; it makes the word count wrong.
  for (; i + 1 < args.size() && args[i].rfind("--", 0) == 0; i += 2) {
    if (args[i] == "--adapter") adapter = args[i + 1];
    else if (args[i] == "--registry") registry = args[i + 1];
    else if (args[i] == "--resolver") config.resolverFile = args[i + 1];
    else {
      err << "ethernet: unknown option " << args[i] << "\n";
      return 2;
    }
  }
  const Arguments rest(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  // The counts include the command word itself: set-static is 4 because three addresses follow it.
  static const std::pair<const char*, std::size_t> kCommands[] = {
      {"refresh", 1}, {"connected", 1}, {"set-static", 4}, {"set-dns", 3}, {"set-dhcp", 2}, {"rebind", 1}};
  bool known = false;
  for (const auto& command : kCommands) known = known || (!rest.empty() && rest[0] == command.first && rest.size() == command.second);
  // The order matters: an empty rest leaves known false, so rest[0] is not touched, and a known
  // set-dhcp has the two words that make rest[1] valid.
  if (adapter.empty() || !known || (rest[0] == "set-dhcp" && rest[1] != "on" && rest[1] != "off")) {
    err << "usage:\n" << kEthernetUsage << "\n";
    return 2;
  }

  Devices::WQEthernet device(std::make_shared<Host::Network::SystemNetwork>(config),
                             std::make_shared<Registry::Store>(registry));
  const std::wstring name = Util::Utf8ToWide(adapter);
  device.SetAdapterName(name);
  const std::string& command = rest[0];
  if (command == "refresh") {
    // Refresh comes before the getters, which report what it has read. The lines are printed even
    // when it fails, and the failure shows in the exit code.
    const bool ok = device.Refresh();
    std::wstring primary, secondary;
    device.GetDnsServers(&primary, &secondary);
    const std::pair<const char*, std::wstring> lines[] = {
        {"mac", device.GetMacAddress()},         {"ip", device.GetIpAddress()},
        {"mask", device.GetSubnetMask()},        {"gateway", device.GetDefaultGateway()},
        {"dhcp-server", device.GetDhcpServer()}, {"lease-obtained", device.GetLeaseObtained()},
        {"lease-expires", device.GetLeaseExpires()}, {"dns1", primary}, {"dns2", secondary}};
    for (const auto& line : lines) out << line.first << " " << Util::WideToUtf8(line.second) << "\n";
    return ok ? 0 : 1;
  }
  if (command == "connected") {
    // Here the exit code carries the answer, so a script can test the connection without reading
    // the text.
    const bool connected = device.IsConnected();
    out << (connected ? "connected" : "not connected") << "\n";
    return connected ? 0 : 1;
  }
  if (command == "set-static") {
    device.SetStaticAddresses(Util::Utf8ToWide(rest[1]), Util::Utf8ToWide(rest[2]), Util::Utf8ToWide(rest[3]));
  } else if (command == "set-dns") {
    device.SetDnsServers(Util::Utf8ToWide(rest[1]), Util::Utf8ToWide(rest[2]));
  } else if (command == "set-dhcp") {
    device.SetDhcpEnabled(rest[1] == "on" ? 1 : 0, name);
  } else {
    device.RebindAdapter();
  }
  out << "done\n";
  return 0;
}

}  // namespace YqTool
