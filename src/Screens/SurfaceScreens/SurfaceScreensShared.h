#pragma once
// What the 3D surface screens share: their ids, the texts translated in a context, and the model
// title of the main screen. They register as settings-style screens (ScreenStyles::kSettings).
#include <string>

#include "Localization/TranslatedText.h"

namespace SurfaceScreens {

constexpr int kSurfaceScreenId = 393;
constexpr int kLayerPointsScreenId = 394;
constexpr int kPointScreenId = 395;
constexpr int kPointsMenuScreenId = 396;
constexpr int kModelsScreenId = 397;
constexpr int kSaveScreenId = 398;
constexpr int kSettingsScreenId = 399;
constexpr int kTrajectoriesScreenId = 400;

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context);
// The translation without its hint (column headers, labels and wait messages).
Localization::TranslatedText TextWithoutHint(const wchar_t* text, const wchar_t* context);

// The title of the current model: the file name of an existing model file cut at ".yq3d";
// empty for an empty path or a file that is gone.
std::wstring ModelTitle(const std::wstring& path);

}  // namespace SurfaceScreens
