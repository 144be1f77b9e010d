// Screen 398 "Save Model as": the name typed here becomes "<data>/Surface/<name>.yq3d" on Apply;
// a name that is not one plain file name is refused by the save command.
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SurfaceScreens/KitCommands/ModelFileCommands.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

namespace {

using namespace SurfaceScreens;

class CKP4SurfaceSaveScreen : public CKP4BaseScreen {
 public:
  explicit CKP4SurfaceSaveScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    bottomLine = BottomLineButtons::MakeCancelApply();
    bottomLine.right.SetCommand(CGUICommandPtr(new SurfaceCommands::SaveAsCommand()));
    GridLayout& grid = builder->GetGrid();
    grid.UseZeroGap();
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->AddValueButton(Text(L"Model Name:", L"Save Model as"), "Stng/Surface/TmpSurfaceName", 0);
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered = RegisterScreen(
    kSaveScreenId, L"Save Model as", &CreateScreen<CKP4SurfaceSaveScreen>, ScreenStyles::kSettings, 0);

}  // namespace
