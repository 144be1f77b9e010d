/*
 * Builds the list with its command button and, on each press, passes the row selected at that
 * moment to the derived screen's callback.
 */
#include "Screens/SurfaceScreens/SurfaceListScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"

SurfaceListScreen::SurfaceListScreen(const ScreenCreateArgs& args, const Localization::TranslatedText& caption,
                                     ButtonWidth width, std::function<void(int)> onPress)
    : BaseListScreen(args) {
  // The grid keeps the screen style's layout; only "3D Models" leaves a small gap above its list.
  const float buttonWidth = width == kQuarter ? layout.GetButtonWidthQuarter() : layout.GetButtonWidthOneEighth();
  ListFrame frame;
  frame.listLayout = false;
  frame.selectedRowWidth = layout.GetButtonWidthHalf();
  frame.buttonWidth = buttonWidth;
  frame.smallGap = width == kEighth;
  BuildList(frame, [&] {
    // onPress is captured by value because the constructor's parameter is gone by the time the
    // button is pressed.
    button_ = builder->AddCommandButton(caption, CGUICommandPtr(new Commands::CommandWithHandler([this, onPress] {
                                          onPress(GetSelectedRow());
                                        })));
  });
}

int SurfaceListScreen::GetSelectedRow() const {
  // Without a list, or with an index beyond the rows, the answer is -1: index 3 with three rows
  // counts as no selection, so callers can index their own data with any result from 0 up.
  const int row = GetList() ? GetList()->GetSelectedIndex() : -1;
  return row >= 0 && row < GetRows().GetNumberOfRows() ? row : -1;
}
