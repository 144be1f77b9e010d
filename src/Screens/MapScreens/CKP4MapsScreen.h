#pragma once
// Screen 198, the entry to map management: open the current map, manage the stored maps, or
// create a new map (with a proposed time-stamped name).

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

class CKP4MapsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 198;
  static constexpr int kManageScreenId = 204;
  explicit CKP4MapsScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
  CKP4ValueButtonControl* GetOpenButton() const { return open_; }

 private:
  CKP4ValueButtonControl* open_ = nullptr;
};
