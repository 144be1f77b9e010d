#pragma once
// The kinds of survey work the action screen does, their items of the setting
// "Stng/Survey/Actions/ActionType", and what an action button of the "Actions" and "Stake-Out"
// screens does: store the choice, then open the screen of that kind of work. GUI thread.

#include <functional>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "Localization/TranslatedText.h"

class CKP4AdvancedRadioButtonControl;
class ScreenBuilder;

namespace ActionSelection {

enum EActionSelection : int {
  PointSurvey = 1, StakeOut = 2, ParcelSurvey = 3, StakeSurvey = 4, TrajectorySurvey = 5, OffsetSurvey = 6,
  MonitorStructure = 7, StopAndGoSurvey = 8, FixedBaseStation = 9, AutoStopAndGoSurvey = 10, Guidance = 11,
  Surface = 12
};

constexpr const char* kActionTypeSetting = "Stng/Survey/Actions/ActionType";

// How the choice reaches the setting and the survey screen (the program's setting accessors and
// the survey commands by default; tests and the survey module install their own).
struct Services {
  std::function<std::wstring()> readActionType;
  std::function<void(const std::wstring& item)> writeActionType;
  // The switch to the survey screen of the survey type in force.
  std::function<CGUICommandPtr()> makeSurveyScreenCommand;
};
void SetServices(Services services);

// The value whose item the setting holds; 0 for any other text.
int GetCurrentActionType();
// The item of a value; for 2 and 6 the variant the setting holds now is kept; "Reserved"
// outside 1..12.
std::wstring ActionTypeToItem(int type);
// Writes the item (flags 1), then posts the switch: 2 Stake-Out (365), 6 Offset Survey (214),
// 11 Hydro Guidance (127), each forward with no arguments; any other the survey screen command.
void SelectActionType(int type);
// An advanced radio button of the builder's radio group, bound to nothing, running the command.
CKP4AdvancedRadioButtonControl* AddRadioCommandButton(ScreenBuilder& builder, const Localization::TranslatedText& caption,
                                                      const std::string& settingId, const CGUICommandPtr& command);
// The button of one action type, shown selected when it is the current one.
CKP4AdvancedRadioButtonControl* AddActionTypeButton(ScreenBuilder& builder, const Localization::TranslatedText& caption,
                                                    int type);

}  // namespace ActionSelection
