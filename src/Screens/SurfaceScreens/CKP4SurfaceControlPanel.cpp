/*
 * Builds the two button columns beside the 3D view and swaps the icons of buttons whose meaning
 * changes. Both Build methods hand a table of names, icons and commands to BuildColumn, which
 * creates the buttons as children of the screen, places them in the builder's grid and returns
 * them in table order. The position in that table is the button number SetButtonState takes, so
 * Build has to run before a state can show. The four view buttons with changing icons get the
 * panel itself passed to their commands, next to the engine.
 */
#include "Screens/SurfaceScreens/CKP4SurfaceControlPanel.h"

#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SurfaceScreens/KitCommands/ModelCommands.h"
#include "Screens/SurfaceScreens/KitCommands/SurfaceScreens.h"
#include "Screens/SurfaceScreens/KitCommands/ViewCommands.h"
#include "Surface/SurfaceEngine.h"

namespace {

using namespace SurfacePanels;

// One picture for the resting button and one for the pressed or focused look; the callers pass the
// selected picture for both remaining image slots.
struct Icons {
  ImageResource_t normal, selected;
};

// One table row for BuildColumn, in display order from the top.
struct Entry {
  // Becomes the button's automation id, so renaming it breaks scripts that look the button up by
  // name.
  const char* name;
  Icons icons;
  CGUICommandPtr command;
};

// The theme's icons may be larger than the 40-pixel buttons: they overhang evenly on all sides.
void CenterIcon(CKP4IconButton& button, ImageResource_t icon) {
  // Without a graphics wrapper, or with an icon of no size, the offset stays as it was.
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return;
  const auto w = static_cast<eC_Value>(gfx->GetImgWidth(icon));
  const auto h = static_cast<eC_Value>(gfx->GetImgHeight(icon));
  // A negative offset is intended for large icons: a 48-pixel icon gets (40 - 48) / 2 = -4 and
  // sticks out 4 pixels on both sides, while a 30-pixel icon gets 5 and sits inside.
  if (w > 0 && h > 0) button.SetIconOffset((kButtonSize - w) / 2, (kButtonSize - h) / 2);
}

// One row a button, in the builder's grid as the screen set it up: alignment 0 (left) or 1 (right
// bound), 11 pixels below each row.
std::vector<CKP4IconButton*> BuildColumn(CKP4BaseScreen& screen, ScreenBuilder& builder, int alignment,
                                         const std::vector<Entry>& entries) {
  // Filled in the order of the entries, so the same index i addresses a button and its entry in
  // the second loop.
  std::vector<CKP4IconButton*> buttons;
  GridLayout& grid = builder.GetGrid();
  ObjectIdGenerator& ids = builder.GetIdGenerator();
  for (const auto& entry : entries) {
    grid.NextRow();
    grid.SetRowAlignment(alignment);
    auto* button = new SurfacePanelButton(&screen, kButtonSize, ids.GetOrCreate(0), entry.name);
    // These images are the frame shared by the whole column; the button's own picture follows in
    // the second loop.
    SetIconButtonImages(*button, IMG_CONTROLS_ACTIONSCREEN_EMPTY_ICON, IMG_CONTROLS_ACTIONSCREEN_SELECTED_ICON,
                        IMG_CONTROLS_ACTIONSCREEN_SELECTED_ICON);
    // Lets the button take the focus, so that it can be reached without a tap.
    button->SetFocussable(true);
    grid.AddCell(button);
    grid.SetRowGap(kButtonGap);
    buttons.push_back(button);
  }
  // Runs once, after the last row is in the grid; the pictures, their offsets and the commands are
  // set on the placed buttons.
  grid.Arrange();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SetButtonImages(*buttons[i], entries[i].icons.normal, entries[i].icons.selected, entries[i].icons.selected);
    CenterIcon(*buttons[i], entries[i].icons.normal);
    buttons[i]->SetCommand(entries[i].command);
  }
  return buttons;
}

}  // namespace

// The caller sets up the grid's origin beforehand. A second call would replace buttons_ but leave
// the earlier buttons on the screen, since the panel does not own them.
void CKP4SurfaceControlPanel::Build(CKP4BaseScreen& screen, ScreenBuilder& builder) {
  using namespace SurfaceCommands;
  SurfaceEngine& engine = GetSurfaceEngine();
  // The order of this list is a contract with SetButtonState: CursorLock is index 2, Fit 3, View 4
  // and ClipPlane 5. Inserting or moving an entry shifts these numbers, and kStates and its range
  // check must then change too.
  buttons_ = BuildColumn(
      screen, builder, 1,
      {{"MeasureDistance", {IMG_CONTROLS_SURFACE_MEASUREDISTANCE, IMG_CONTROLS_SURFACE_SELECTED_MEASUREDISTANCE},
        CGUICommandPtr(new GetDistanceCommand(engine))},
       {"MeasureOffset", {IMG_CONTROLS_SURFACE_MEASUREVERTICALOFFSET, IMG_CONTROLS_SURFACE_SELECTED_MEASUREVERTICALOFFSET},
        CGUICommandPtr(new GetOffsetCommand(engine))},
       {"CursorLock", {IMG_CONTROLS_SURFACE_LOCKCURSOR, IMG_CONTROLS_SURFACE_SELECTED_LOCKCURSOR},
        CGUICommandPtr(new SetCenterLockCommand(*this, engine))},
       {"Fit", {IMG_CONTROLS_SURFACE_FITALL, IMG_CONTROLS_SURFACE_SELECTED_FITALL}, CGUICommandPtr(new FitCommand(*this, engine))},
       {"View", {IMG_CONTROLS_GUIDANCESURFACECOMMON_2D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_2D},
        CGUICommandPtr(new ChangeViewCommand(*this, engine))},
       {"ClipPlane", {IMG_CONTROLS_SURFACE_CLIPPLANELONG, IMG_CONTROLS_SURFACE_SELECTED_CLIPPLANELONG},
        CGUICommandPtr(new DefineClipPlaneCommand(*this, engine))},
       {"Transparency", {IMG_CONTROLS_SURFACE_TRANSPARENCY, IMG_CONTROLS_SURFACE_SELECTED_TRANSPARENCY},
        CGUICommandPtr(new SetTransparentCommand(engine))}});
}

// Example: button 3 with state 1 reads kStates[1][1], so the Fit button changes to the fit-cursor
// icon.
void CKP4SurfaceControlPanel::SetButtonState(int button, int state) {
  // The first index is the button number minus 2, the second the state. Row state 0 repeats the
  // icon given in Build, so a new column already shows state 0. Cursor lock and view have just two
  // states; their third cell is empty and is refused below.
  static const Icons kStates[4][3] = {
      {{IMG_CONTROLS_SURFACE_LOCKCURSOR, IMG_CONTROLS_SURFACE_SELECTED_LOCKCURSOR},
       {IMG_CONTROLS_SURFACE_UNLOCKCURSOR, IMG_CONTROLS_SURFACE_SELECTED_UNLOCKCURSOR},
       {ImageResource_t{}, ImageResource_t{}}},
      {{IMG_CONTROLS_SURFACE_FITALL, IMG_CONTROLS_SURFACE_SELECTED_FITALL},
       {IMG_CONTROLS_SURFACE_FITCURSOR, IMG_CONTROLS_SURFACE_SELECTED_FITCURSOR},
       {IMG_CONTROLS_SURFACE_FITSURFACE, IMG_CONTROLS_SURFACE_SELECTED_FITSURFACE}},
      {{IMG_CONTROLS_GUIDANCESURFACECOMMON_2D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_2D},
       {IMG_CONTROLS_GUIDANCESURFACECOMMON_3D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_3D},
       {ImageResource_t{}, ImageResource_t{}}},
      {{IMG_CONTROLS_SURFACE_CLIPPLANELONG, IMG_CONTROLS_SURFACE_SELECTED_CLIPPLANELONG},
       {IMG_CONTROLS_SURFACE_CLIPPLANECROSS, IMG_CONTROLS_SURFACE_SELECTED_CLIPPLANECROSS},
       {IMG_CONTROLS_SURFACE_CLIPPLANEOFF, IMG_CONTROLS_SURFACE_SELECTED_CLIPPLANEOFF}}};
  if (button < 2 || button > 5 || state < 0 || state > 2) return;
  const Icons& icons = kStates[button - 2][state];
  // The size check also covers a call made before Build, when buttons_ is still empty.
  if (icons.normal == 0 || static_cast<size_t>(button) >= buttons_.size()) return;
  SetButtonImages(*buttons_[static_cast<size_t>(button)], icons.normal, icons.selected, icons.selected);
  // Icons of different states may differ in size, so the offset is worked out again for the new
  // one.
  CenterIcon(*buttons_[static_cast<size_t>(button)], icons.normal);
  buttons_[static_cast<size_t>(button)]->RefreshIcon();
  buttons_[static_cast<size_t>(button)]->InvalidateArea();
}

// Nothing here changes an icon later, so this panel has no state table. Four entries merely switch
// screens: 396 is the points menu, 397 the model list, 398 the save screen and 399 the settings.
// The two delete entries share one command, whose flag tells all objects (true) from the selected
// ones (false).
void CKP4SurfaceLeftControlPanel::Build(CKP4BaseScreen& screen, ScreenBuilder& builder) {
  using namespace SurfaceCommands;
  SurfaceEngine& engine = GetSurfaceEngine();
  buttons_ = BuildColumn(
      screen, builder, 0,
      {{"ConvexHull", {IMG_CONTROLS_SURFACE_CONVEXHULL, IMG_CONTROLS_SURFACE_SELECTED_CONVEXHULL},
        CGUICommandPtr(new MakeConvexHullCommand(engine))},
       {"GetPoints", {IMG_CONTROLS_GUIDANCE_FIELDLIST, IMG_CONTROLS_GUIDANCE_SELECTED_FIELDLIST}, MakeSwitch(396, 2)},
       {"DeleteSelected", {IMG_CONTROLS_ACTIONSCREEN_ICONS_CLEAR, IMG_CONTROLS_ACTIONSCREEN_ICONS_SELECTED_CLEAR},
        CGUICommandPtr(new CleanWithConfirmationCommand(false, engine))},
       {"DeleteAll", {IMG_CONTROLS_SURFACE_CLEARALL, IMG_CONTROLS_SURFACE_SELECTED_CLEARALL},
        CGUICommandPtr(new CleanWithConfirmationCommand(true, engine))},
       {"Open", {IMG_CONTROLS_GUIDANCESURFACECOMMON_OPEN, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_OPEN}, MakeSwitch(397, 2)},
       {"Save", {IMG_CONTROLS_GUIDANCE_SAVEFIELD, IMG_CONTROLS_GUIDANCE_SELECTED_SAVEFIELD}, MakeSwitch(398, 2)},
       {"Settings", {IMG_CONTROLS_GUIDANCESURFACECOMMON_SETTINGS, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_SETTINGS},
        MakeSwitch(399, 2)}});
}
