#pragma once
// Screen ids and translation contexts of the coordinate-system screens.

namespace CoordSystemScreens {

enum ScreenId : int {
  kCompoundSystem = 57,
  kCoordinateSystem = 61,
  kSelection = 62,
  kFavorites = 92,
  kGeoid = 95,
  kHeightSystem = 126,
  kLocalization = 178,
  kLocalizationPoints = 179,
  kIdenticalPoint = 180,
  kLocalizationData = 181,
  kTransformation = 415,
};

// Switch modes of the screen manager.
constexpr int kForward = 1;
constexpr int kBack = 2;

constexpr const wchar_t* kGroupContext = L"Coordinate Systems";

}  // namespace CoordSystemScreens
