#include "Settings/Persistence/SecretSettings.h"

#include <algorithm>
#include <cctype>

namespace Settings {

bool IsSecretSettingId(const std::string& id) {
  const std::size_t slash = id.find_last_of('/');
  std::string name = slash == std::string::npos ? id : id.substr(slash + 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Hiding too much only hides a log value; hiding too little leaks a secret.
  static const char* const kWords[] = {"password", "passwd", "passphrase", "secret", "token", "key", "pin"};
  for (const char* word : kWords) {
    if (name.find(word) != std::string::npos) return true;
  }
  return false;
}

std::wstring ValueForLog(const std::string& id, const std::wstring& value) {
  return IsSecretSettingId(id) ? std::wstring(L"***") : value;
}

}  // namespace Settings
