#pragma once
// Screen 51, "CoGo": one picture tile per CoGo task, three rows of seven, each opening its task.

#include <array>

#include "ScreenFramework/Manager/BaseIconsScreen.h"

class CKP4CoGoScreen : public BaseIconsScreen {
 public:
  static constexpr int kScreenId = 51;
  struct Tile {
    const wchar_t* caption;
    int image;
    int target;
  };
  static const std::array<Tile, 21>& Tiles();

  explicit CKP4CoGoScreen(const ScreenCreateArgs& args);
  // Black captions, blue when focused, each lightened only as far as a dark look needs to read
  // it; condensed where one is wider than its tile.
  void StyleTiles();
};
