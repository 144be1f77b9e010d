#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

#include "Localization/Translate.h"
#include "Utils/Paths/PathHelpers.h"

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
  // A file that can be opened for reading, on the device's path as the settings hold it.
  if (!Util::FileExists(path.c_str())) return std::wstring();
  std::wstring name = path;
  const std::wstring::size_type slash = name.find_last_of(L"/\\");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  const std::wstring::size_type extension = name.find(L".yq3d");
  if (extension != std::wstring::npos) name.erase(extension);
  return name;
}

}  // namespace SurfaceScreens
