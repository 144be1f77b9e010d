/*
 * Decides which outside names may become settings file names and builds paths from them. The
 * narrow string overload converts and defers to the wide one, so both follow one rule.
 */
#include "Settings/Persistence/SettingsFileNames.h"

#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {
namespace {

// Leaves room for ".ini" within the usual 255-byte name limit.
constexpr std::size_t kMaxNameLength = 200;

// Path separators are missing from this list, and so are letters beyond ASCII such as "ä".
bool IsAllowed(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L' ' ||
         c == L'_' || c == L'.' || c == L'-';
}

}  // namespace

bool IsSafeSettingsFileName(const std::wstring& name) {
  // Accepted characters are one byte each, so the longest name makes 200 + 4 = 204 bytes with
  // ".ini".
  if (name.empty() || name.size() > kMaxNameLength || name == L"." || name == L"..") return false;
  for (wchar_t c : name) {
    if (!IsAllowed(c)) return false;
  }
  return true;
}

bool IsSafeSettingsFileName(const std::string& utf8Name) {
  return IsSafeSettingsFileName(Util::Utf8ToWide(utf8Name));
}

std::wstring DeviceSettingsFolder(const std::wstring& mainFolder) {
  return Util::CombinePath(Util::CombinePath(mainFolder, L"Settings"), L"SubDB");
}

bool MakeSettingsFilePath(const std::wstring& folder, const std::wstring& name, std::wstring& out) {
  if (!IsSafeSettingsFileName(name)) return false;
  out = Util::CombinePath(folder, name + L".ini");
  return true;
}

}  // namespace Settings
