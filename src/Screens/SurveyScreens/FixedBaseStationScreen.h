#pragma once
// Screen 16: the fixed base station before it starts. The base point's name, layer, comment and
// code (bound straight to the survey's settings), and where its position comes from, shown as
// local and WGS84 coordinates with the system's name; "Base Station Coordinates" opens screen 17,
// which hands the chosen position back to the fixed-base model. The rows are filled after
// "Filling..." has been drawn.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/FixedBaseStationModel.h"
#include "Screens/Bases/BaseShapeParamsScreen.h"
#include "Screens/Bases/CoordinateRows.h"

class CKP4ButtonControl;
class CKP4ValueButtonControl;

class FixedBaseStationScreen : public BaseScreenWithModel<SCREEN_MODEL::FixedBaseStationModel, BaseShapeParamsScreen> {
 public:
  static constexpr int kScreenId = 16;
  static constexpr int kBasePositionScreenId = 17;
  static constexpr int kCodeScreenId = 31;

  explicit FixedBaseStationScreen(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;
  void OnActivate() override;

  void OnBaseStationCoordinatesClicked();
  void FillCoordinates();

  const SurveyScreens::PositionRows& GetRows() const { return rows_; }
  CKP4ValueButtonControl* GetCodeButton() const { return code_; }
  CKP4ButtonControl* GetCoordinatesButton() const { return coordinates_; }

 private:
  void OnFillDone();

  CKP4BaseScreenDtoPtr savedState_;
  SurveyScreens::PositionRows rows_;
  CKP4ValueButtonControl* code_ = nullptr;
  CKP4ButtonControl* coordinates_ = nullptr;
};
