#pragma once
// Home's 21 tiles in grid order, three rows of seven: caption (translated in the context
// "Home"), picture and the screen id the tile opens.

#include <array>

namespace HomeScreens {

enum class TileKind { Switch, PointsList, VoiceRecord };

struct HomeTile {
  const wchar_t* caption;
  int image;
  int target;
  TileKind kind = TileKind::Switch;
};

constexpr int kTilesPerRow = 7;
constexpr int kSupportScreenId = 379;

const std::array<HomeTile, 21>& GetHomeTiles();

}  // namespace HomeScreens
