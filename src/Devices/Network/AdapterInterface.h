#pragma once
// The Linux interface a device adapter name ("SMSC91181", "SDIO86861") stands for.

#include <map>
#include <string>

namespace Devices {

// The program's one default: YQ_NET_ADAPTER_MAP ("NAME=interface;NAME=interface", the interface
// after the last "=" of an entry) names it when it lists the adapter; otherwise the wired
// adapter "SMSC91181" is the first wired interface of the system (eth*, en*; eth0 without one),
// the Wi-Fi adapter "SDIO86861" wlan0 and the dial-up adapter "HAYES COMPATIBLE ON SER8:" ppp0,
// and any other name is taken as an interface name.
std::string InterfaceForAdapter(const std::wstring& adapterName);

// Adapter names to interface names from a map text in the form of YQ_NET_ADAPTER_MAP; entries
// without both names are left out, a later entry for a name replaces an earlier one.
std::map<std::string, std::string> ParseAdapterMap(const std::string& mapText);

}  // namespace Devices
