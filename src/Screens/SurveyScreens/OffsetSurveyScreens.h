#pragma once
// The start of an offset survey: screen 214 chooses the kind (offline, traverse, intersection)
// into "Stng/Survey/Actions/ActionType" and opens 215, which sets what the computed point
// carries (the survey parameter rows) and whose "Next" opens the kind's own screen.

#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseIconsScreen.h"
#include "Screens/SurveyScreens/SurveyTypeScreens.h"

class CKP4HomeScreenButton;

namespace SurveyScreens {

// 1 offline, 2 traverse, 3 intersection; 0 for any other text of the setting.
int GetOffsetActionSelection();
// "Reserved" outside 1..3.
std::wstring OffsetActionSelectionText(int selection);

}  // namespace SurveyScreens

class CentralOffsetSurveyScreen : public BaseIconsScreen {
 public:
  static constexpr int kScreenId = 214;
  static constexpr int kSetupScreenId = 215;

  explicit CentralOffsetSurveyScreen(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  static void SelectAction(int selection);
  // Left to right: "Offline", "Intersection", "Traverse".
  const std::vector<CKP4HomeScreenButton*>& GetTiles() const { return tiles_; }
  // The tile of the kind the setting holds, if any.
  CKP4HomeScreenButton* GetInitialTile() const { return initial_; }

 private:
  void StyleTiles();

  std::vector<CKP4HomeScreenButton*> tiles_;
  CKP4HomeScreenButton* initial_ = nullptr;
};

class OffsetSurveySetupScreen : public CKP4SurveyTypeScreen {
 public:
  static constexpr int kScreenId = 215;

  explicit OffsetSurveySetupScreen(const ScreenCreateArgs& args);

  // 213 offline (12), 216 traverse (13), 212 intersection (14), else the action screen.
  static int NextScreenOf(int surveyType);
  // The title and "Next" follow the current survey action's type.
  eC_String GetTitle() const override;

 private:
  void SetNextTarget();
};
