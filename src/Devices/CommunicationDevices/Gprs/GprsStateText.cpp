#include "Devices/CommunicationDevices/Gprs/GprsStateText.h"

#include <map>

namespace Gprs {

std::wstring StateText(int state) {
  static const std::map<int, const wchar_t*> kTexts = {
      {0, L"OpenPort"},         {1, L"PortOpened"},         {2, L"ConnectDevice"},
      {3, L"DeviceConnected"},  {4, L"AllDevicesConnected"}, {5, L"Authenticate"},
      {6, L"AuthNotify"},       {7, L"AuthRetry"},          {8, L"AuthCallback"},
      {9, L"AuthChangePassword"}, {10, L"AuthProject"},     {11, L"AuthLinkSpeed"},
      {12, L"AuthAck"},         {13, L"ReAuthenticate"},    {14, L"Authenticated"},
      {15, L"PrepareForCallback"}, {16, L"WaitForModemReset"}, {17, L"WaitForCallback"},
      {18, L"Projected"},       {4096, L"Interactive"},     {4097, L"RetryAuthentication"},
      {4098, L"CallbackSetByCaller"}, {4099, L"PasswordExpired"}, {8192, L"Connected"},
      {8193, L"Disconnected"},
  };
  const auto found = kTexts.find(state);
  return found == kTexts.end() ? L"Unknown RAS Connection State" : found->second;
}

}  // namespace Gprs
