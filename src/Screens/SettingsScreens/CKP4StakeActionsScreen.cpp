// Screen 365 "Stake-Out": staking out points or a line. The binding writes the chosen item; the
// command then stores the pending changes and opens the survey screen of the type now set.

#include "Commands/CommandWithHandler.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/ActionSelection/ActionSelection.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Settings/Interfaces/ISettingObjectModel.h"

namespace {

// The constructor does all the work: both buttons share one command and differ only in caption,
// icons and the setting item they write, so the screen keeps no state of its own.
class CKP4StakeActionsScreen : public CKP4BaseScreen {
 public:
  explicit CKP4StakeActionsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    grid.UseZeroGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->BeginRadioGroup();
    // The handler captures nothing, so it does not depend on the screen that made it. The survey
    // command is made at the press and not here, because the type is known only once the button
    // has written its item. Without a settings model the commit is skipped and the survey screen
    // still opens; a null survey command queues nothing.
    const CGUICommandPtr open(new Commands::CommandWithHandler([] {
      if (Settings::ISettingObjectModel* model = Settings::GetObjectModel()) model->CommitChanges(true);
      if (CGUICommandPtr survey = Commands::SurveyCommands::MakeSurveyScreenCommand())
        CGUICommandHandler::Instance().AddCommand(survey);
    }));
    ActionSelection::AddRadioCommandButton(*builder, ScreenBases::Text(L"Stake-Out", L"Stake-Out"),
                                           "Stng/Survey/Actions/ActionType/StakeOut", open)
        ->SetIcons(IMG_SMALLICONS_ACTIONS_STAKEOUT, IMG_SMALLICONS_ACTIONS_SELECTED_STAKEOUT);
    grid.NextRow();
    ActionSelection::AddRadioCommandButton(*builder, ScreenBases::Text(L"Stake Line", L"Stake-Out"),
                                           "Stng/Survey/Actions/ActionType/StakeOutLine", open)
        ->SetIcons(IMG_SMALLICONS_ACTIONS_STAKELINE, IMG_SMALLICONS_ACTIONS_SELECTED_STAKELINE);
    grid.Arrange();
  }
};

// Initialising this constant is what registers the screen; its value is not read afterwards, hence
// the attribute.
[[maybe_unused]] const bool registered =
    RegisterScreen(365, L"Stake-Out", &CreateScreen<CKP4StakeActionsScreen>, ScreenStyles::kSettings, 0);

}  // namespace
