#pragma once
// Screen 366: the line of a stake-line survey, its start and end picked from the points list of
// the current map. "Next" hands the two points to the line's receiver, applies the survey's
// settings (its point name made unique) and opens the action screen.

#include <string>

#include "Commands/BasicCommand.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Action/KP4StakeLineSurveyScreenModel.h"

class CKP4ButtonControl;
class CKP4ValueButtonControl;

class CKP4StakeLineSurveyScreen : public BaseScreenWithModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel> {
 public:
  static constexpr int kScreenId = 366;
  static constexpr int kPointsListScreenId = 5;

  explicit CKP4StakeLineSurveyScreen(const ScreenCreateArgs& args);

  // The name of the chosen point, or empty when none is chosen; a point that can no longer be
  // read forgets both points.
  std::wstring GetStartPointName();
  std::wstring GetEndPointName();
  static void OnNext();

  CKP4ValueButtonControl* GetStartButton() const { return start_; }
  CKP4ValueButtonControl* GetEndButton() const { return end_; }

  // The points list asked for one point of the line (start or end), with its answer.
  static void ChoosePoint(bool start);

 private:
  std::wstring PointName(const GUID& id);

  CKP4ValueButtonControl* start_ = nullptr;
  CKP4ValueButtonControl* end_ = nullptr;
};

namespace Commands {

// The buttons' commands: ask the points list for the line's start or end.
class ShowPointListCommand4StartPoint : public BasicCommand {
 public:
  void Execute() override;
};

class ShowPointListCommand4EndPoint : public BasicCommand {
 public:
  void Execute() override;
};

}  // namespace Commands
