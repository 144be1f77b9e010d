#include "Core/Ports/PortAddresses.h"

#include <initializer_list>
#include <vector>

#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Ports/PortKindNames.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Communication::PortAddressSeparator;
using Communication::PortKindSerial;
using Communication::PortKindSharedMem;
using Communication::PortKindTcp;
using Communication::PortKindVirtualSerial;

std::wstring Text(const char* id) { return Settings::GetValueTextById(id); }
std::wstring Number(const char* id) { return std::to_wstring(Settings::GetValue<int>(id)); }

// Joins the fields, or gives the empty address when one of them would add a field.
std::wstring Join(const std::wstring& kind, std::initializer_list<std::wstring> fields) {
  std::wstring address = kind;
  for (const std::wstring& field : fields) {
    if (field.find(PortAddressSeparator) != std::wstring::npos) return std::wstring();
    address += PortAddressSeparator;
    address += field;
  }
  return address;
}

}  // namespace

std::wstring GetLocalGnssPortAddress(int portType) {
  // No caller asks for another type; one reads the number of the settings' dummy, like its baud rate.
  const int number = portType >= kGnssCommandPort && portType <= kGnssCorrectionsPort ? portType + 1
                                                                                     : Settings::GetValue<int>("");
  return PortKindSharedMem + PortAddressSeparator + L"GTA" + std::to_wstring(number);
}

std::wstring GetRemoteGnssPortAddress() {
  const std::wstring type = Text("Stng/Connection/ReceiverConnectionType");
  if (type == L"TCP") {
    const std::wstring login = Text("Stng/Connection/GnssBoard/Remote/TCP/Login");
    const std::wstring ip = Text("Stng/Connection/GnssBoard/Remote/TCP/IP");
    const std::wstring port = Text("Stng/Connection/GnssBoard/Remote/TCP/Port");
    const std::wstring password = Text("Stng/Connection/GnssBoard/Remote/TCP/Password");
    return login.empty() ? Join(PortKindTcp, {ip, port, password}) : Join(PortKindTcp, {ip, port, login, password});
  }
  if (type == L"Bluetooth")
    return Join(PortKindVirtualSerial, {Text("Stng/Connection/GnssBoard/Remote/Virtual_Serial/PortPrefix") +
                                             Number("Stng/Connection/GnssBoard/Remote/Virtual_Serial/PortIndex"),
                                         L"0"});
  if (type == L"Serial")
    return Join(PortKindSerial, {Text("Stng/Connection/GnssBoard/Remote/Serial/PortPrefix") +
                                      Number("Stng/Connection/GnssBoard/Remote/Serial/PortIndex"),
                                  Number("Stng/Connection/GnssBoard/Remote/Serial/Baudrate")});
  return std::wstring();
}

std::wstring GetGnssPortAddress(int portType) {
  return Core::GetControllingMode() == Core::kExternalReceiverMode ? GetRemoteGnssPortAddress()
                                                                    : GetLocalGnssPortAddress(portType);
}

int GetInternalGnssPortBaudrate(int portType) {
  switch (portType) {
    case kGnssCommandPort:
      return Settings::GetValue<int>("Stng/Connection/GnssBoard/Internal/Serial/CommandPort/Baudrate");
    case kGnssRawDataPort:
      return Settings::GetValue<int>("Stng/Connection/GnssBoard/Internal/Serial/RawDataPort/Baudrate");
    case kGnssCorrectionsPort:
      return Settings::GetValue<int>("Stng/Connection/GnssBoard/Internal/Serial/CorrectionsPort/Baudrate");
    default:
      return Settings::GetValue<int>("");
  }
}

std::string GetPowerBoardPortAddress() {
  return Util::WideToUtf8(PortKindSerial + PortAddressSeparator + L"COM2" + PortAddressSeparator + L"115200");
}

std::string GetRemoteControlConnectionType() {
  return Util::WideToUtf8(Text("Stng/RemoteControl/Server/NetServerConnectionType"));
}

std::string GetRemoteControlServerAddress() {
  const std::string type = GetRemoteControlConnectionType();
  if (type == "Serial")
    return Util::WideToUtf8(Join(PortKindSerial, {L"COM" + Text("Stng/RemoteControl/Server/Serial/PortIndex"),
                                                   Text("Stng/RemoteControl/Server/Serial/Baudrate"), L"1"}));
  if (type == "Internet")
    return Util::WideToUtf8(
        Join(PortKindTcp, {Text("Stng/RemoteControl/Server/TCP/Address"), Text("Stng/RemoteControl/Server/TCP/Port")}));
  return std::string();
}

std::wstring MaskPortAddressForLog(const std::wstring& address) {
  std::vector<std::wstring> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = address.find(PortAddressSeparator, start);
    fields.push_back(address.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start));
    if (at == std::wstring::npos) break;
    start = at + 1;
  }
  if (fields.size() < 4 || fields[0] != PortKindTcp) return address;
  std::wstring masked = fields[0] + PortAddressSeparator + fields[1] + PortAddressSeparator + fields[2];
  for (std::size_t i = 3; i < fields.size(); ++i) masked += PortAddressSeparator + L"***";
  return masked;
}
