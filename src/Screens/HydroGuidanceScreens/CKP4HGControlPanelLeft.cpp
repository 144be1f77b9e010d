/*
 * Fills the left button column from a table of icon pairs, commands and captions, and later swaps
 * the icon of its view button when the view mode changes. Init has to run first, since
 * ShowViewMode works on a button that Init creates.
 */
#include "Screens/HydroGuidanceScreens/CKP4HGControlPanelLeft.h"

#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "Commands/HydroCommands/ViewCommands.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

void CKP4HGControlPanelLeft::Init(CKP4BaseScreen& owner, ScreenBuilder& screenBuilder) {
  using namespace HydroGuidanceCommands;
  // The position matters: kViewButton is 5, so the view entry must stay sixth. Its command gets
  // the owner through a cast to IViewModeOwner, which succeeds for a screen that implements that
  // interface and gives null for another.
  const std::array<Entry, kButtonCount> entries = {{
      {IMG_CONTROLS_GUIDANCEHYDRO_ORIENTATIONTYPE, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_ORIENTATIONTYPE,
       CGUICommandPtr(new ChangeOrientationTypeCommand()), "Orientation"},
      {IMG_CONTROLS_GUIDANCEHYDRO_DEVICEORIENTATION, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_DEVICEORIENTATION,
       CGUICommandPtr(new ChangeHorVerCommand()), "Layout"},
      {IMG_CONTROLS_GUIDANCEHYDRO_FREEMOVE, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_FREEMOVE,
       CGUICommandPtr(new FreeMoveButtonCommand()), "Free Move"},
      {IMG_CONTROLS_GUIDANCEHYDRO_SCALETOFIT, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_SCALETOFIT,
       CGUICommandPtr(new ScaleToFitCommand()), "Scale to Fit"},
      {IMG_CONTROLS_GUIDANCEHYDRO_MEASUREDISTANCE, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_MEASUREDISTANCE,
       CGUICommandPtr(new MeasureDistCommand()), "Measure"},
      {IMG_CONTROLS_GUIDANCESURFACECOMMON_3D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_3D,
       CGUICommandPtr(new ChangeViewCommand(dynamic_cast<IViewModeOwner*>(&owner))), "View"},
      {IMG_CONTROLS_GUIDANCEHYDRO_SHOWALL, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_SHOWALL,
       CGUICommandPtr(new ShowAllCommand()), "Show All"},
      {IMG_CONTROLS_GUIDANCEHYDRO_HIDE, IMG_CONTROLS_GUIDANCEHYDRO_SELECTED_HIDE, CGUICommandPtr(new HideObjectsCommand()),
       "Hide Objects"},
  }};
  BuildButtons(owner, screenBuilder, kAlignLeft, entries);
}

// Modes other than 0 and 1 keep the icon that was there, so the chase view does not change the
// offer.
void CKP4HGControlPanelLeft::ShowViewMode(int view) {
  if (view == 0)
    ShowIcon(kViewButton, IMG_CONTROLS_GUIDANCESURFACECOMMON_3D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_3D);
  else if (view == 1)
    ShowIcon(kViewButton, IMG_CONTROLS_GUIDANCESURFACECOMMON_2D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_2D);
  // The redraw is asked for in every case, even when the icon stayed the same.
  Button(kViewButton)->InvalidateArea();
}
