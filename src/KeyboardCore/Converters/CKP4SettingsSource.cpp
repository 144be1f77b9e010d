/*
 * Reads and writes a setting through its display text, wrapping the plain pointer in a
 * SettingObjectPtr just for the call.
 */
#include "Core/Settings/DisplayText.h"
#include "KeyboardCore/Converters/CKP4IDataSource.h"

namespace KP4Keyboard {

std::wstring CKP4SettingsSource::Read() const {
  return setting_ ? Settings::GetDisplayValueText(Settings::SettingObjectPtr(setting_)) : std::wstring();
}

void CKP4SettingsSource::Write(const std::wstring& text) {
  if (setting_) Settings::SetValueFromDisplayText(Settings::SettingObjectPtr(setting_), text);
}

}  // namespace KP4Keyboard
