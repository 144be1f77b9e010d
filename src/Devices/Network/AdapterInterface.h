#pragma once
// The Linux interface a device adapter name ("SMSC91181", "SDIO86861") stands for.

#include <string>

namespace Devices {

// YQ_NET_ADAPTER_MAP ("NAME=interface;NAME=interface") names it when it lists the adapter;
// otherwise the wired adapter "SMSC91181" is the first wired interface of the system (eth*, en*),
// and any other name is taken as an interface name.
std::string InterfaceForAdapter(const std::wstring& adapterName);

}  // namespace Devices
