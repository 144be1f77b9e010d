#pragma once
// Settings whose values are secrets (passwords, keys, PINs). Their values are never written to a
// log: every log line that shows a setting value takes the text from ValueForLog.

#include <string>

namespace Settings {

// By the last name of the id: it contains "password", "passwd", "passphrase", "secret", "token",
// "key" or "pin" in any letter case.
bool IsSecretSettingId(const std::string& id);

// The value, or "***" for a secret id.
std::wstring ValueForLog(const std::string& id, const std::wstring& value);

}  // namespace Settings
