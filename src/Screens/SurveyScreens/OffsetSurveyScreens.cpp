/*
 * Offers the three offset kinds as tiles and then shows the setup screen of the chosen one. The
 * kind travels through the action-type setting: SelectAction writes its text and switches screens,
 * and the setup screen asks the survey layer for the current action type to choose its title and
 * its next screen. Selection numbers 1 to 3 are local to the tiles and the setting's texts, while
 * the setup screen works with survey types 12 to 14.
 */
#include "Screens/SurveyScreens/OffsetSurveyScreens.h"

#include <array>

#include "Commands/SwitchToScreen.h"
#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/ActionSelection/ActionSelection.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Survey/SurveyManager.h"

namespace {

// The order is binding: a text's index plus one is its selection number, used by both conversions
// below and by the tiles. Reordering the texts without changing the tile numbers would start the
// wrong kind.
constexpr std::array<const wchar_t*, 3> kSelectionTexts = {L"OffsetOfflineSurvey", L"OffsetTraverseSurvey",
                                                            L"OffsetIntersectionSurvey"};

const Localization::ContextTexts Text(L"Offset Survey");

struct Tile {
  const wchar_t* caption;
  ImageResource_t image;
  int selection;
};

const bool registered[] = {
    RegisterScreen(CentralOffsetSurveyScreen::kScreenId, L"Offset Survey", &CreateScreen<CentralOffsetSurveyScreen>, 5, 0),
    RegisterScreen(OffsetSurveySetupScreen::kScreenId, L"Offset Survey", &CreateScreen<OffsetSurveySetupScreen>, 5, 0)};

}  // namespace

namespace SurveyScreens {

// Returns 0 when the setting holds some other action, which matches no tile, so none is focused at
// the start.
int GetOffsetActionSelection() {
  const std::wstring text = Settings::GetValueTextById(ActionSelection::kActionTypeSetting);
  for (std::size_t i = 0; i < kSelectionTexts.size(); ++i)
    if (text == kSelectionTexts[i]) return static_cast<int>(i) + 1;
  return 0;
}

// The reverse of the lookup above: 3 becomes index 2, "OffsetIntersectionSurvey". The range is
// checked before the subtraction, so 0 and 4 both give "Reserved", which reads back as 0.
std::wstring OffsetActionSelectionText(int selection) {
  if (selection < 1 || selection > static_cast<int>(kSelectionTexts.size())) return L"Reserved";
  return kSelectionTexts[static_cast<std::size_t>(selection) - 1];
}

}  // namespace SurveyScreens

CentralOffsetSurveyScreen::CentralOffsetSurveyScreen(const ScreenCreateArgs& args) : BaseIconsScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetHomeButtonWidth());
  builder->PushRowHeight(layout.GetHomeButtonHeight());
  grid.defaultAlignment = 3;
  grid.UseNormalGap();
  // The display order differs from the numbering: the second tile carries selection 3 and the
  // third carries 2, so a tile's position must not be taken for its selection.
  const Tile tiles[] = {{L"Offline", IMG_CONTROLS_COGO_OFFSET, 1},
                        {L"Intersection", IMG_CONTROLS_COGO_DD, 3},
                        {L"Traverse", IMG_CONTROLS_COGO_TRAVERSE, 2}};
  const int current = SurveyScreens::GetOffsetActionSelection();
  for (const Tile& tile : tiles) {
    // A copy for the command to capture by value, since the command runs long after this loop and
    // its tiles array are gone.
    const int selection = tile.selection;
    CKP4HomeScreenButton* button = builder->AddHomeScreenCommandButton(
        Text(tile.caption), tile.image,
        CGUICommandPtr(new Commands::CommandWithHandler([selection] { SelectAction(selection); })));
    if (!button) continue;
    button->SetAutoTestId(eC_String(tile.caption).ToUtf8());
    tiles_.push_back(button);
    if (selection == current) initial_ = button;
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
  StyleTiles();
}

void CentralOffsetSurveyScreen::StyleTiles() {
  // The kinds are CoGo tasks, so the tiles look like the CoGo menu's: the theme's caption colour
  // stays (black would vanish on the dark theme), the focused caption is blue-tinted, and pressed
  // or focused tiles wear the CoGo frame instead of the Home screen's.
  for (CKP4HomeScreenButton* tile : tiles_) {
    TextStyleValues focused = tile->GetCaptionLabel()->GetTextStyle();
    focused.SetColor(StyleColor::FromStyle({96, 160, 255, 255}));
    tile->SetFocusedTextStyle(focused);
    tile->SetFrameImages(IMG_HOMESCREEN_ICONEMPTY, IMG_CONTROLS_COGO_ICONSELECTED, IMG_CONTROLS_COGO_ICONSELECTED);
  }
}

void CentralOffsetSurveyScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseIconsScreen::DoInitialize(std::move(dto));
  // Focus is requested after the base has initialized, so that the tile of the current kind has
  // the last word over whatever the base restores.
  if (initial_) initial_->RequestFocus();
}

// The setting is written before the switch is issued, because the setup screen reads the action
// type while it is being constructed.
void CentralOffsetSurveyScreen::SelectAction(int selection) {
  Settings::SetValueTextById(ActionSelection::kActionTypeSetting, SurveyScreens::OffsetActionSelectionText(selection),
                             1);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(kSetupScreenId, nullptr, 1)));
}

OffsetSurveySetupScreen::OffsetSurveySetupScreen(const ScreenCreateArgs& args)
    : CKP4SurveyTypeScreen(args, SurveyScreens::HintOnlyRows()) {
  SetNextTarget();
}

// The target is fixed when this runs, so it has to be called again if the action type changes
// while the screen stands.
void OffsetSurveySetupScreen::SetNextTarget() {
  bottomLine.right.command =
      CGUICommandPtr(new Commands::SwitchToScreen(NextScreenOf(SURVEY::GetCurrentSurveyActionType()), nullptr, 1));
}

// Maps the survey type to its parameter screen: 12 offline to 213, 13 traverse to 216, 14
// intersection to 212. These numbers must match the kScreenId values of those screens. Other types
// go straight to the action screen.
int OffsetSurveySetupScreen::NextScreenOf(int surveyType) {
  switch (surveyType) {
    case 12:
      return 213;
    case 13:
      return 216;
    case 14:
      return 212;
    default:
      return kActionScreenId;
  }
}

// Read afresh at each call, so the title follows the current action type; a type that is not an
// offset kind gives an empty title.
eC_String OffsetSurveySetupScreen::GetTitle() const {
  switch (SURVEY::GetCurrentSurveyActionType()) {
    case 12:
      return Text(L"Offline Survey").Text;
    case 13:
      return Text(L"Traverse Survey").Text;
    case 14:
      return Text(L"Intersection Survey").Text;
    default:
      return eC_String();
  }
}

bool OffsetSurveyScreensRegistered() { return registered[0] && registered[1]; }
