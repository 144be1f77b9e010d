/*
 * Turns the stored port and radio settings into calls on the system facts. The settings are read
 * anew at each call, so a page must store its edits before calling.
 */
#include "Screens/SystemToolsScreens/BoardPorts.h"

#include "Core/Settings/SettingAccessors.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace SystemToolsScreens {

// For example "COM", "3" and "115200" give "Serial:COM3:115200". Nothing is checked: an empty part
// just leaves its place empty.
std::wstring SerialAddress(const std::wstring& prefix, const std::wstring& index, const std::wstring& rate) {
  return L"Serial:" + prefix + index + L":" + rate;
}

// The match is exact, case included; an empty mode gives 1.
int UhfModemTypeFor(const std::wstring& radioConnectionMode) {
  return radioConnectionMode == L"ExternalRadio" ? 4 : 1;
}

void ReconnectComBoard() {
  const std::string prefix = "Stng/Connection/CommBoard/";
  GetSystemFacts().reconnectComBoard(SerialAddress(Settings::GetValueTextById(prefix + "PortPrefix"),
                                                   Settings::GetValueTextById(prefix + "PortIndex"),
                                                   Settings::GetValueTextById(prefix + "Baudrate")));
}

void ApplyUhfModemSettings() {
  GetSystemFacts().recreateUhfModem(
      UhfModemTypeFor(Settings::GetValueTextById("Stng/Common/RadioConnectionMode")));
}

void ReconnectUhfModem() { GetSystemFacts().reopenUhfModem(); }

}  // namespace SystemToolsScreens
