// Screen 394 "Get Points From Layer": every point of the current layer becomes one object of
// the model (RTK-fixed points only when the surface settings ask for it).
#include "Core/Settings/CustomSettings.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SurfaceScreens/KitCommands/PointCommands.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

namespace {

using namespace SurfaceScreens;

const wchar_t* const kContext = L"Get Points From Layer";

// Has no logic of its own beyond the layout: the label and the layer button are built once, and
// the command on the right button does the import.
class CKP4SurfaceGetPointsFromLayerScreen : public CKP4BaseScreen {
 public:
  explicit CKP4SurfaceGetPointsFromLayerScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    bottomLine = BottomLineButtons::MakeCancelApply();
    // Replaces the command of the Apply button; the left one keeps what MakeCancelApply gave it.
    bottomLine.right.SetCommand(CGUICommandPtr(new SurfaceCommands::GetPointsFromLayerCommand()));
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->AddLabel(TextWithoutHint(L"Get all points of this layer:", kContext));
    grid.NextRow();
    const Settings::SettingObjectPtr layer = GetCurrentMapLayer();
    // Without a current layer GetId is not called and the button is built with an empty settings
    // path.
    builder->AddValueButton(Text(L"Layer", kContext), layer ? layer->GetId().Text() : std::string(), 0);
    grid.Arrange();
  }
};

// Registers the screen as a side effect of initialising this constant, whose value nothing reads,
// hence maybe_unused.
[[maybe_unused]] const bool registered =
    RegisterScreen(kLayerPointsScreenId, L"Get Points From Layer",
                   &CreateScreen<CKP4SurfaceGetPointsFromLayerScreen>, ScreenStyles::kSettings, 0);

}  // namespace
