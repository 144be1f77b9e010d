#pragma once
// The kind names of port address texts ("serial:COM0:115200", "tcp:host:port", ...) and the
// separator between an address's fields: one spelling for every reader and writer of addresses.
// The names are lower case; a parser lower-cases an address's kind part before it compares.
// Each including source file holds its own copies; readers compare them by text.

#include <string>

namespace Communication {

const std::wstring PortKindTcp = L"tcp";
const std::wstring PortKindSerial = L"serial";
const std::wstring PortKindSharedMem = L"sharedmem";
const std::wstring PortKindVirtualSerial = L"virtser";
const std::wstring PortKindUsb = L"usb";
const std::wstring PortKindBluetooth = L"bluetooth";
const std::wstring PortAddressSeparator = L":";

}  // namespace Communication
