#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

#include <filesystem>
#include <system_error>

#include "Localization/Translate.h"

namespace SurfaceScreens {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

Localization::TranslatedText TextWithoutHint(const wchar_t* text, const wchar_t* context) {
  Localization::TranslatedText translated = Text(text, context);
  translated.Hint = eC_String();
  return translated;
}

std::wstring ModelTitle(const std::wstring& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::path(path), error)) return std::wstring();
  std::wstring name = path;
  const std::wstring::size_type slash = name.find_last_of(L"/\\");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  const std::wstring::size_type extension = name.find(L".yq3d");
  if (extension != std::wstring::npos) name.erase(extension);
  return name;
}

}  // namespace SurfaceScreens
