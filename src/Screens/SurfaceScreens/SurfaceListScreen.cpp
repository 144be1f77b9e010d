#include "Screens/SurfaceScreens/SurfaceListScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"

SurfaceListScreen::SurfaceListScreen(const ScreenCreateArgs& args, const Localization::TranslatedText& caption,
                                     ButtonWidth width, std::function<void(int)> onPress)
    : BaseListScreen(args) {
  const StylesGen::ILayout list = ListLayout();
  const float buttonWidth = width == kQuarter ? list.GetButtonWidthQuarter() : list.GetButtonWidthOneEighth();
  BuildList({true, list.GetButtonWidthHalf(), buttonWidth}, [&] {
    button_ = builder->AddCommandButton(caption, CGUICommandPtr(new Commands::CommandWithHandler([this, onPress] {
                                          onPress(GetSelectedRow());
                                        })));
  });
}

int SurfaceListScreen::GetSelectedRow() const {
  const int row = GetList() ? GetList()->GetSelectedIndex() : -1;
  return row >= 0 && row < GetRows().GetNumberOfRows() ? row : -1;
}
