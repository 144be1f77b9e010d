#pragma once
// An adapter's TCP/IP values in the registry store: "EnableDHCP" (a number) and the address
// lists "IpAddress", "Subnetmask", "DefaultGateway", "DNS", each a multi-string value (UTF-16
// texts, each ended by a zero, and a final zero).

#include "Utils/Registry/Store.h"

#include <string>
#include <vector>

namespace Devices {

// "Comm\<adapter>\Parms\Tcpip" under HKEY_LOCAL_MACHINE.
std::wstring TcpipKey(const std::wstring& adapterName);

// The bytes of a multi-string; an empty list is the single zero character (2 bytes).
std::vector<std::uint8_t> MultiStringBytes(const std::vector<std::wstring>& texts);
// The texts of a multi-string's bytes; the single zero is one empty text.
std::vector<std::wstring> MultiStringTexts(const std::vector<std::uint8_t>& bytes);
// The store's multi-string value of the texts.
Registry::Value MultiStringValue(const std::vector<std::wstring>& texts);

// Reads a list value; false when the key or value is missing or of another kind.
bool ReadTextList(const Registry::Store& store, const std::wstring& adapterName, const std::wstring& name,
                  std::vector<std::wstring>* texts);

}  // namespace Devices
