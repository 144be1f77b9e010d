/*
 * Builds one radio button per survey type from two tables that run in parallel, captions and
 * picture pairs, both ordered by survey type number. The button work is left to ActionSelection:
 * this class passes it the builder, the caption and the type number, and forwards a selection the
 * same way. Two static initializers prepare this, one handing ActionSelection the maker of the
 * survey screen command, the other registering the screen under its id.
 */
#include "Screens/SettingsScreens/CKP4ActionsScreen.h"

#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "ScreenFramework/ActionSelection/ActionSelection.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"

namespace {

// By survey type number, from 1.
const wchar_t* const kSurveyTypes[] = {
    L"Point Survey",       L"Stake-Out",      L"Parcel Survey",      L"Stake Survey",
    L"Trajectory Survey",  L"Offset Survey",  L"Monitor Structure",  L"Stop&Go Survey",
    L"Fixed Base Station", L"Auto Stop&Go Survey", L"Guidance",     L"3D Surface",
};

// Normal and focused picture of each survey type, by number from 1; the offset survey shares the
// trajectory's pictures.
const ImageResource_t kSurveyTypeImages[][2] = {
    {IMG_SMALLICONS_ACTIONS_POINTSURVEY, IMG_SMALLICONS_ACTIONS_SELECTED_POINTSURVEY},
    {IMG_SMALLICONS_ACTIONS_STAKEOUT, IMG_SMALLICONS_ACTIONS_SELECTED_STAKEOUT},
    {IMG_SMALLICONS_ACTIONS_PARCELSURVEY, IMG_SMALLICONS_ACTIONS_SELECTED_PARCELSURVEY},
    {IMG_SMALLICONS_ACTIONS_STAKESURVEY, IMG_SMALLICONS_ACTIONS_SELECTED_STAKESURVEY},
    {IMG_SMALLICONS_ACTIONS_TRAJECTORY, IMG_SMALLICONS_ACTIONS_SELECTED_TRAJECTORY},
    {IMG_SMALLICONS_ACTIONS_TRAJECTORY, IMG_SMALLICONS_ACTIONS_SELECTED_TRAJECTORY},
    {IMG_SMALLICONS_ACTIONS_MONITORSTR, IMG_SMALLICONS_ACTIONS_SELECTED_MONITORSTR},
    {IMG_SMALLICONS_ACTIONS_STOPANDGO, IMG_SMALLICONS_ACTIONS_SELECTED_STOPANDGO},
    {IMG_SMALLICONS_ACTIONS_BASESTATION, IMG_SMALLICONS_ACTIONS_SELECTED_BASESTATION},
    {IMG_SMALLICONS_ACTIONS_AUTOSTOPANDGO, IMG_SMALLICONS_ACTIONS_SELECTED_AUTOSTOPANDGO},
    {IMG_SMALLICONS_ACTIONS_GUIDANCE, IMG_SMALLICONS_ACTIONS_SELECTED_GUIDANCE},
    {IMG_SMALLICONS_ACTIONS_3DSURFACE, IMG_SMALLICONS_ACTIONS_SELECTED_3DSURFACE},
};

// Number of leading table entries shown outside the extended mode. The last plain type is thus
// "Fixed Base Station", and a new plain type has to be inserted ahead of "Auto Stop&Go Survey",
// which renumbers the types behind it.
constexpr int kPlainTypes = 9;

// The choice opens the survey screen through the program's survey commands.
[[maybe_unused]] const bool services = [] {
  ActionSelection::Services program;
  program.makeSurveyScreenCommand = [] { return Commands::SurveyCommands::MakeSurveyScreenCommand(); };
  ActionSelection::SetServices(program);
  return true;
}();

[[maybe_unused]] const bool registered = RegisterScreen(
    CKP4ActionsScreen::kScreenId, L"Actions", &CreateScreen<CKP4ActionsScreen>, ScreenStyles::kSettings, 0);

}  // namespace

CKP4ActionsScreen::CKP4ActionsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  grid.UseZeroGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->BeginRadioGroup();
  // The mode is read once, at construction, so a later change shows only when the screen is built
  // again. 12 must stay equal to the length of both tables, since the loop indexes them without a
  // check.
  const int count = SettingsScreens::GetDeviceFacts().isExtendedMode() ? 12 : kPlainTypes;
  for (int type = 1; type <= count; ++type) {
    CKP4AdvancedRadioButtonControl* button =
        AddActionTypeButton(ScreenBases::Text(kSurveyTypes[type - 1], L"Actions"), type);
    // Types count from 1 and arrays from 0: type 7 takes entry 6, "Monitor Structure", with its
    // own picture pair.
    button->SetIcons(kSurveyTypeImages[type - 1][0], kSurveyTypeImages[type - 1][1]);
    buttons_.push_back(button);
    // Even numbers close a row. With 9 types the breaks follow 2, 4, 6 and 8, so type 9 stands
    // alone in the fifth row.
    if (type % 2 == 0) grid.NextRow();
  }
  grid.Arrange();
}

void CKP4ActionsScreen::SelectActionType(int type) { ActionSelection::SelectActionType(type); }

CKP4AdvancedRadioButtonControl* CKP4ActionsScreen::AddActionTypeButton(const Localization::TranslatedText& caption,
                                                                       int type) {
  return ActionSelection::AddActionTypeButton(*builder, caption, type);
}
