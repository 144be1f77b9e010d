#pragma once
// Home (168): the first screen after start-up and the hub to every other part of the program, 21
// picture tiles in three rows of seven. Its first construction ends start-up (splash closed,
// start-up event set, the user interface marked as started). While it is current it shows the
// date and time in the status bar once a second and, while help-desk messages or software
// updates wait, the alert picture on its Support tile. Cacheable; tile positions survive a visit
// elsewhere through the icon-screen record.

#include <vector>

#include "ScreenFramework/Manager/BaseIconsScreen.h"

class CKP4HomeScreenButton;

class CKP4HomeScreen : public BaseIconsScreen {
 public:
  static constexpr int kScreenId = 168;
  static constexpr int kStyleNumber = 6;
  static constexpr unsigned kAnimationPeriodMs = 1000;
  // The system-state values that light the Support tile: new help-desk messages, available
  // software updates.
  static constexpr int kNewHelpDeskMessagesValue = 21;
  static constexpr int kAvailableUpdatesValue = 24;

  explicit CKP4HomeScreen(const ScreenCreateArgs& args);
  ~CKP4HomeScreen() override;

  // The clock in the status bar and the Support tile's picture.
  void DoAnimate(const eC_Value& tickFactor) override;
  // Tile positions back, then the points-list request of the "Points" tile.
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void OnDeactivate() override;

  // The Support tile's alert picture on or off.
  void ShowSupportAlert(bool waiting);

  const std::vector<CKP4HomeScreenButton*>& GetTiles() const { return tiles_; }
  CKP4HomeScreenButton* GetSupportTile() const { return supportTile_; }

 private:
  void BuildBottomLine();
  void PreparePointListRequest();

  std::vector<CKP4HomeScreenButton*> tiles_;
  CKP4HomeScreenButton* supportTile_ = nullptr;
};
