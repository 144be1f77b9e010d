/*
 * Builds a menu of three icon buttons under a centred heading, one to a row. The screen keeps no
 * state of its own: each button owns a command that leads on to another screen.
 */
#include "Screens/MapScreens/CKP4MapDraw.h"

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Styles.h"

namespace {

const Localization::ContextTexts Text(L"Draw");

// Static initialisation enters the screen in the factory, which then creates it by its number.
const bool registered = RegisterScreen(CKP4MapDraw::kScreenId, L"Draw", &CreateScreen<CKP4MapDraw>, 8, 0);

}  // namespace

CKP4MapDraw::CKP4MapDraw(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  // Width and height stay pushed for the heading and all three buttons, and are popped together at
  // the end.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  const StylesGen::ILabel centred = controlTemplates.GetLabel_Center();
  Localization::TranslatedText title = Text(L"Draw Objects");
  // The heading is a plain label, so its hint text is dropped.
  title.Hint = eC_String();
  builder->AddLabelSized(title, &centred.Storage(), false);
  grid.NextRow();
  builder->AddIconCommandButton(Text(L"Point"), IMG_SMALLICONS_DRAW_DRAW_POINT, IMG_SMALLICONS_DRAW_DRAW_POINT,
                                CGUICommandPtr(new Commands::SwitchToAddPointScreeenCommand), nullptr);
  grid.NextRow();
  builder->AddIconCommandButton(Text(L"Polygon/Polyline"), IMG_SMALLICONS_DRAW_DRAW_POLYGON_POLYLINE,
                                IMG_SMALLICONS_DRAW_DRAW_POLYGON_POLYLINE,
                                CGUICommandPtr(new Commands::SwitchToAddPolyScreenCommand), nullptr);
  grid.NextRow();
  // Goes straight to the arrange screen with empty arguments, as that screen works out the layer
  // itself.
  builder->AddIconCommandButton(
      Text(L"Arrange Points"), IMG_SMALLICONS_DRAW_CURVEFIT, IMG_SMALLICONS_DRAW_CURVEFIT,
      CGUICommandPtr(new Commands::SwitchToScreen(kArrangeScreenId, ScreenArgsPtr(), Commands::kForward)), nullptr);
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
}
