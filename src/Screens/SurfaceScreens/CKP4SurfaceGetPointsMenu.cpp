// Screen 396 "Get Points/Trajectory": where the model's next points come from.
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

namespace {

using namespace SurfaceScreens;

const wchar_t* const kContext = L"Get Points/Trajectory";

// A plain menu: the buttons just lead to other screens, which do the importing themselves.
class CKP4SurfaceGetPointsMenu : public CKP4BaseScreen {
 public:
  explicit CKP4SurfaceGetPointsMenu(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    bottomLine = BottomLineButtons::MakeBackApply();
    GridLayout& grid = builder->GetGrid();
    builder->PushColumnWidth(layout.GetButtonWidthThreeQuarters());
    builder->PushRowHeight(layout.GetButtonHeight());
    // Listed in display order; the number is the screen the button opens. A further source needs
    // one more row here and a screen registered under its id.
    const std::pair<const wchar_t*, int> rows[] = {{L"Get single point", kPointScreenId},
                                                   {L"Get all points from layer", kLayerPointsScreenId},
                                                   {L"Get trajectory", kTrajectoriesScreenId}};
    for (const auto& row : rows) {
      builder->AddMenuButton(Text(row.first, kContext), row.second);
      // The gap belongs to the row just filled, so it is set before NextRow moves on.
      grid.SetRowGapNormal();
      grid.NextRow();
    }
    grid.Arrange();
  }
};

// Initialising this constant makes the screen known to the factory under its id.
[[maybe_unused]] const bool registered =
    RegisterScreen(kPointsMenuScreenId, L"Get Points/Trajectory", &CreateScreen<CKP4SurfaceGetPointsMenu>,
                   ScreenStyles::kSettings, 0);

}  // namespace
