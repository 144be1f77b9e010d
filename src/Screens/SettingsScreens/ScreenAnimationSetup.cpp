// Screen 238 "Screen Animation" (a service screen): the slide between screens, its step, the
// snapshots and the marking of redrawn areas, all read by the screen manager.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"Screen Animation";

class ScreenAnimationSetup : public CKP4BaseScreen {
 public:
  explicit ScreenAnimationSetup(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddBoundCheckBox(Text(L"Use screen animation", kContext), "Stng/Common/DisplayAudio/ScreenAnimation");
    builder->AddValueButton(Text(L"Animation step (pixels)", kContext),
                            "Stng/Common/DisplayAudio/ScreenSwitchingSpeed", 0);
    grid.NextRow();
    builder->AddBoundCheckBox(Text(L"Use snapshots", kContext), "Stng/Common/DisplayAudio/Use_Snapshot");
    grid.NextRow();
    builder->AddBoundCheckBox(Text(L"Mark Invalidated Areas", kContext),
                              "Stng/Common/DisplayAudio/ShowInvalidatedAreas");
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(238, L"Screen Animation", &CreateScreen<ScreenAnimationSetup>, 8, 1);

}  // namespace
