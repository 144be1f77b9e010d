#include "Core/Settings/NetworkLogins.h"

#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"

namespace Settings {

bool RefuseUnprotectedCommandMode() {
  const SettingObjectPtr format = GetObjectById(kTcpServerReceiveFormatId);
  if (format->GetValue() != L"Command Mode") return false;
  if (!GetObjectById(kTcpServerPasswordSettingId)->GetValue().empty()) return false;
  Util::Log(L"TCP server command mode refused: the server has no password");
  format->SetValue(L"None", kDeferChange);
  return true;
}

}  // namespace Settings
