/*
 * Fills the right button column from a table of icon pairs, commands and captions, which the panel
 * base turns into buttons. Two entries switch to other screens and the rest run hydro commands.
 * Later calls address the buttons by index, and the field control asks the panel whether it is
 * busy before it drops a pending tap.
 */
#include "Screens/HydroGuidanceScreens/CKP4HGControlPanel.h"

#include "Commands/SwitchToScreen.h"
#include "Enumerations/StyleEnumerations.h"
#include "Commands/HydroCommands/ViewCommands.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

void CKP4HGControlPanel::Init(CKP4BaseScreen& owner, ScreenBuilder& screenBuilder) {
  using namespace HydroGuidanceCommands;
  // The order here is the column's order. Each entry holds the normal icon, the selected icon, a
  // newly made command and the caption; kButtonCount fixes the number of entries.
  const std::array<Entry, kButtonCount> entries = {{
      {IMG_CONTROLS_GUIDANCESURFACECOMMON_OPEN, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_OPEN,
       CGUICommandPtr(new Commands::SwitchToScreen(kTaskOptionsScreenId, nullptr, 2)), "Task Options"},
      {IMG_CONTROLS_GUIDANCESURFACECOMMON_SETTINGS, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_SETTINGS,
       CGUICommandPtr(new Commands::SwitchToScreen(kSettingsScreenId, nullptr, 2)), "Guidance Settings"},
      {IMG_CONTROLS_GUIDANCEHYDRO_RECAPTURE, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_RECAPTURE,
       CGUICommandPtr(new ReCaptureCommand()), "Re-capture"},
      {IMG_CONTROLS_GUIDANCEHYDRO_RECAPTUREFINGER, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_RECAPTUREFINGER,
       CGUICommandPtr(new ReCaptureStyloCommand()), "Re-capture Tap"},
      {IMG_CONTROLS_GUIDANCEHYDRO_SNAKEREORDER, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_SNAKEREORDER,
       CGUICommandPtr(new SnakeInvertCommand()), "Invert Snake"},
      {IMG_CONTROLS_GUIDANCEHYDRO_CLEARPATH, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_CLEARPATH,
       CGUICommandPtr(new ClearRecPathCommand()), "Clear Path"},
      {IMG_CONTROLS_GUIDANCEHYDRO_PLACEFLAG, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_PLACEFLAG,
       CGUICommandPtr(new PlaceSpecialPointCommand()), "Place Point"},
      {IMG_CONTROLS_GUIDANCEHYDRO_EDITOBJECT, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_EDITOBJECT,
       CGUICommandPtr(new EditObjectButtonCommand()), "Edit Object"},
  }};
  BuildButtons(owner, screenBuilder, kAlignRight, entries);
}

void CKP4HGControlPanel::ResetButtonColors() {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) SetAvailable(i, true);
}

// One toggle that is on is enough. While this is true, a switch to the driver's view leaves the
// tap mode and the buttons as they are.
bool CKP4HGControlPanel::IsPanelBusy() const {
  for (bool on : toggles_)
    if (on) return true;
  return false;
}
