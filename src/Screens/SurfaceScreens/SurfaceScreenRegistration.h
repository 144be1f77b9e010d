#pragma once
// What the 3D surface screens share: their ids, their registration (style 8, flag 0, the title
// untranslated), the texts translated in a context, and the model title of the main screen.
#include <string>

#include "Localization/TranslatedText.h"
#include "ScreenFramework/Manager/ScreenCreateArgs.h"

class CKP4BaseScreen;

namespace SurfaceScreens {

constexpr int kSurfaceScreenId = 393;
constexpr int kLayerPointsScreenId = 394;
constexpr int kPointScreenId = 395;
constexpr int kPointsMenuScreenId = 396;
constexpr int kModelsScreenId = 397;
constexpr int kSaveScreenId = 398;
constexpr int kSettingsScreenId = 399;
constexpr int kTrajectoriesScreenId = 400;
constexpr int kStyle = 8;

// False when the id was registered before (the first registration stays).
bool RegisterSurfaceScreen(int screenId, const wchar_t* title, ScreenCreator creator,
                           const char* sourceFile = __builtin_FILE());
template <class T>
bool RegisterSurfaceScreen(int screenId, const wchar_t* title, const char* sourceFile = __builtin_FILE()) {
  return RegisterSurfaceScreen(screenId, title, &CreateScreen<T>, sourceFile);
}

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context);
// The translation without its hint (column headers, labels and wait messages).
Localization::TranslatedText TextWithoutHint(const wchar_t* text, const wchar_t* context);

// The title of the current model: the file name of an existing model file cut at ".yq3d";
// empty for an empty path or a file that is gone.
std::wstring ModelTitle(const std::wstring& path);

}  // namespace SurfaceScreens
