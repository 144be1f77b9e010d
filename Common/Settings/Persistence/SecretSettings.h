#pragma once
// Settings whose values are secrets (passwords, PINs, keys). Their values are never written to a
// log (every log line that shows a setting value takes the text from ValueForLog), never to the
// main or an exported settings file, only to the owner-only secret file.

#include <string>
#include <vector>

namespace Settings {

// One of the secret settings, named exactly: the catalogue's passwords, SIM and Bluetooth PINs
// and the Wi-Fi key. A look at a part of the name would take "UsePin" or "Color/Pink" for one.
bool IsSecretSettingId(const std::string& id);

// Every secret setting id, in the order of the catalogue.
const std::vector<std::string>& SecretSettingIds();

// The value, or "***" for a secret id.
std::wstring ValueForLog(const std::string& id, const std::wstring& value);

}  // namespace Settings
