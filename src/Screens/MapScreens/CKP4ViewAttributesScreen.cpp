/*
 * Fills the screen with check boxes that are bound to settings by path, so no code here copies
 * their values back. The constructor lays out the common boxes in pairs and then, for one
 * interface style, adds full-width rows below them. checkBoxes_ counts the boxes and also decides
 * where a row of pairs ends.
 */
#include "Screens/MapScreens/CKP4ViewAttributesScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Utils/Paths/PathHelpers.h"

namespace {

constexpr int kBackgroundMapsScreenId = 15;

const Localization::ContextTexts Text(L"View Attributes");

const bool registered =
    RegisterScreen(CKP4ViewAttributesScreen::kScreenId, L"View Attributes", &CreateScreen<CKP4ViewAttributesScreen>, 8, 0);

}  // namespace

CKP4ViewAttributesScreen::CKP4ViewAttributesScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  // Up to ten rows have to fit above the bottom line in the "YQ" style.
  grid.area.y1 -= 5;
  struct Box {
    const wchar_t* caption;
    const char* setting;
  };
  const Box boxes[] = {{L"Point Name", "Stng/Maps/Draw/ViewAttributes/IsShowPointNames"},
                       {L"Photo Icon", "Stng/Maps/Draw/ViewAttributes/IsShowPointImageData"},
                       {L"Symbol", "Stng/Maps/Draw/ViewAttributes/IsShowPointSymbols"},
                       {L"Audio Icon", "Stng/Maps/Draw/ViewAttributes/IsShowPointAudioData"},
                       {L"Raw GNSS Icon", "Stng/Maps/Draw/ViewAttributes/IsShowPointRawGnssData"},
                       {L"Altitude", "Stng/Maps/Draw/ViewAttributes/IsShowPointAltitude"},
                       {L"Code", "Stng/Maps/Draw/ViewAttributes/IsShowCode"}};
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // A row ends after boxes 2, 4 and 6; box 7 stands alone, and the NextRow after the loop closes
  // its row. With an even number of boxes the loop itself would end the last row, so a change to
  // the table has to take that later call into account.
  for (const Box& box : boxes) {
    builder->AddBoundCheckBox(Text(box.caption), box.setting);
    if (++checkBoxes_ % 2 == 0) grid.NextRow();
  }
  grid.NextRow();
  // The half width is popped before the whole width is pushed, so each width covers only its own
  // block.
  builder->PopColumnWidth();

  if (Settings::GetValueTextById(kUiStyleSetting) == L"YQ") {
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->AddBoundCheckBox(Text(L"Show Current Position"), "Stng/Maps/Draw/IsShowGpsPos");
    ++checkBoxes_;
    grid.NextRow();
    // An empty setting is caught before the base name is taken, and the button then shows no file.
    const std::wstring background = Settings::GetValueTextById("Stng/Maps/Draw/BackgroundFilename");
    builder->AddValueTextButton(
        Text(L"Background Map"), eC_String(background.empty() ? std::wstring() : Util::GetFileBaseName(background)),
        CGUICommandPtr(new Commands::SwitchToScreen(kBackgroundMapsScreenId, ScreenArgsPtr(), Commands::kForward)),
        nullptr);
    grid.NextRow();
    builder->AddValueButtonWithTemplate(Text(L"Snap to Points Within"), "Stng/Maps/Draw/SnapToPoints", 0, nullptr);
    builder->PopColumnWidth();
  }
  grid.Arrange();
}
