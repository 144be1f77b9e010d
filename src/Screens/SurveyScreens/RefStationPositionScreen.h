#pragma once
// Screen 17: where the fixed base station's position comes from — a point of the map's list, a
// typed position (screen 89), or one averaged after the start — and that position as local and
// WGS84 coordinates with its system's name. "Apply" hands the choice to the opener's handler
// through the model. The rows are read after "Reading info..." has been drawn; a refusal the
// model left (an unreadable point) is told once then.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/RefStationPositionModel.h"
#include "Screens/Bases/CoordinateRows.h"

class RefStationPositionScreen : public BaseScreenWithModel<SCREEN_MODEL::RefStationPositionModel> {
 public:
  static constexpr int kScreenId = 17;
  static constexpr int kPointsListScreenId = 5;
  static constexpr int kEnterPositionScreenId = 89;

  explicit RefStationPositionScreen(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;

  static void SelectFromList();
  static void EnterPosition();
  void RefreshPositionRows();

  const SurveyScreens::PositionRows& GetRows() const { return rows_; }

 private:
  void OnReadDone();

  CKP4BaseScreenDtoPtr savedState_;
  SurveyScreens::PositionRows rows_;
};
