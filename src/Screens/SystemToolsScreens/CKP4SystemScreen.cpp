/*
 * Fills the system menu from a constant table. The constructor reads the controlling mode and the
 * extended mode once, skips the entries whose condition fails and sets the rest out in pairs. A
 * later change of either mode leaves a built screen as it is.
 */
#include "Screens/SystemToolsScreens/CKP4SystemScreen.h"

#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

// The condition under which a table entry gets a button; the constructor tests the two conditional
// values and lets Always through.
enum class Shown { Always, ControllingModeOne, ExtendedMode };

struct Entry {
  const wchar_t* caption;
  // The id of the screen the button opens; it also serves to pick out the "Delete Files" entry.
  int target;
  ImageResource_t icon;
  Shown shown;
};

// The table order is the order on the screen. A new entry needs only a row here, unless it brings
// a new condition.
const Entry kEntries[] = {
    {L"Calibrate Compass", 286, IMG_SMALLICONS_SYSTEM_CALIBRATECOMPASS, Shown::ControllingModeOne},
    {L"Calibrate Levels", 287, IMG_SMALLICONS_SYSTEM_CALIBRATELEVEL, Shown::ControllingModeOne},
    {L"Reset", 290, IMG_SMALLICONS_SYSTEM_RESET, Shown::Always},
    {L"Versions", 392, IMG_SMALLICONS_SYSTEM_VERSIONS, Shown::Always},
    {L"Delete Files", CKP4SystemScreen::kDeleteFilesScreenId, IMG_SMALLICONS_SYSTEM_MANAGEDFILES,
     Shown::Always},
    {L"Receiver Details", 231, IMG_SMALLICONS_SYSTEM_RECEIVERNAME, Shown::Always},
    {L"Hardware Status", 380, IMG_SMALLICONS_SYSTEM_HARDWARESTATUS, Shown::ExtendedMode},
    {L"System Status", 387, IMG_SMALLICONS_SYSTEM_HARDWARESTATUS, Shown::ExtendedMode},
    {L"Usage", 293, IMG_SMALLICONS_SYSTEM_USAGE, Shown::ExtendedMode},
    {L"System Tools", 239, IMG_SMALLICONS_SYSTEM_RESOURCES, Shown::ExtendedMode},
    {L"Connection Setup", 67, IMG_SMALLICONS_SYSTEM_CONNECTION, Shown::Always},
    {L"Application Setup", 10, IMG_SMALLICONS_SYSTEM_APPLICATION, Shown::Always},
};

[[maybe_unused]] const bool registered = RegisterScreen(
    CKP4SystemScreen::kScreenId, L"System", &CreateScreen<CKP4SystemScreen>, ScreenStyles::kSettings, 0);

}  // namespace

CKP4SystemScreen::CKP4SystemScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  const SystemToolsScreens::SystemFacts& facts = SystemToolsScreens::GetSystemFacts();
  const bool modeOne = facts.controllingMode() == 1;
  const bool extended = facts.isExtendedModeOn();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  for (const Entry& entry : kEntries) {
    if ((entry.shown == Shown::ControllingModeOne && !modeOne) || (entry.shown == Shown::ExtendedMode && !extended))
      continue;
    // Breaks the row by the buttons made so far, not by table position, so skipped entries leave
    // no holes. With both modes off six entries remain and fill three rows, "Reset" and "Versions"
    // first.
    if (!buttons_.empty() && buttons_.size() % 2 == 0) builder->GetGrid().NextRow();
    CKP4IconButtonControl* button =
        builder->AddIconButton(ScreenBases::Text(entry.caption, L"System"), entry.target, entry.icon, entry.icon);
    if (button && entry.target == kDeleteFilesScreenId) button->SetGrayedOut(true);
    // Stored even when null, since the size of this list decides the row breaks.
    buttons_.push_back(button);
  }
  builder->GetGrid().Arrange();
}
