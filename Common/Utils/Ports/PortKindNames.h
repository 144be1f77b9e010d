#pragma once
// The kind names of port address texts ("serial:COM0:115200", "tcp:host:port", ...) and the
// separator between an address's fields: one spelling for every reader and writer of addresses.
// The names are lower case; a parser lower-cases an address's kind part before it compares.

#include <string>

namespace Communication {

inline const std::wstring PortKindTcp = L"tcp";
inline const std::wstring PortKindSerial = L"serial";
inline const std::wstring PortKindSharedMem = L"sharedmem";
inline const std::wstring PortKindVirtualSerial = L"virtser";
inline const std::wstring PortKindUsb = L"usb";
inline const std::wstring PortKindBluetooth = L"bluetooth";
inline const std::wstring PortAddressSeparator = L":";

}  // namespace Communication
