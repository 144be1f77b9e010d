#pragma once
// The base of the tile menus (Home and the like): the positions of its tiles are part of the
// saved record, so a tile that was moved is back in its place when the user returns.

#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class BaseIconsScreenDto : public CKP4BaseScreenDto {
 public:
  struct TilePosition {
    ObjectHandle_t objectId = 0;
    eC_Value x = 0;
    eC_Value y = 0;
  };
  std::vector<TilePosition> tilePositions;
};

class BaseIconsScreen : public CKP4BaseScreen {
 public:
  explicit BaseIconsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {}
  ~BaseIconsScreen() override = default;

  // Puts the saved tiles back (a child that is gone is skipped); derived screens call it first.
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  CKP4BaseScreenDtoPtr CreateDto() override { return std::make_shared<BaseIconsScreenDto>(); }
  // The focus, then every direct child tile in child order.
  void FillDto(CKP4BaseScreenDtoPtr dto) override;
};
