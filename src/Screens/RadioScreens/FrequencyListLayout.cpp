/*
 * Works through the screen's own builder, pushing widths and heights ahead of the controls they
 * are meant for, and arranges the grid once the view, the buttons and the panel are in it.
 */
#include "Screens/RadioScreens/FrequencyListLayout.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace RadioScreens {

CKP4PanelControl* AddFrequencyListLayout(CKP4BaseScreen& screen, const std::function<void(ScreenBuilder&)>& addButtons, int rows) {
  ScreenBuilder& builder = screen.GetBuilder();
  GridLayout& grid = builder.GetGrid();
  const StylesGen::ILayout list = builder.GetControlTemplates().GetLayout_List();
  grid.Init(list, screen.GetWidth(), screen.GetHeight());
  builder.PushColumnWidth(list.GetButtonWidthHalf());
  builder.PushRowHeight(list.GetButtonHeight());
  // Made before the panel because AttachSelectedRowView below needs it; the width pushed next is
  // the one the caller's buttons start with.
  CKP4TableRow* selectedRow = builder.AddSelectedRowTable();
  builder.PushColumnWidth(list.GetButtonWidthOneSixth());
  addButtons(builder);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder.PushColumnWidth(list.GetButtonWidthWhole());
  CKP4PanelControl* panel = builder.AddPanel(rows, false, &builder.GetControlTemplates().GetPanel().Storage());
  panel->SetNavigator(GetPanelNavigator());
  panel->AttachSelectedRowView(selectedRow);
  grid.Arrange();
  return panel;
}

}  // namespace RadioScreens
