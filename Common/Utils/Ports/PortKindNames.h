#pragma once
// The kind names of port address texts ("serial:COM0:115200", "tcp:host:port", ...) and the
// separator between an address's fields: one spelling for every reader and writer of addresses.
// The names are lower case; a parser lower-cases an address's kind part before it compares.

#include <string>

namespace Communication {

inline const std::wstring PORT_KIND_TCP = L"tcp";
inline const std::wstring PORT_KIND_SERIAL = L"serial";
inline const std::wstring PORT_KIND_SHAREDMEM = L"sharedmem";
inline const std::wstring PORT_KIND_VIRTSER = L"virtser";
inline const std::wstring PORT_KIND_USB = L"usb";
inline const std::wstring PORT_KIND_BLUETOOTH = L"bluetooth";
inline const std::wstring PORT_ADDRESS_SEPARATOR = L":";

}  // namespace Communication
