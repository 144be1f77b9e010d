// Screen 254 "Antenna Definitions": the picture of the antenna measures, with the height relation
// in the bottom line instead of the control hints.

#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Logging/Log.h"

namespace {

constexpr ImageResource_t kDefinitionsImage =
    IMG_CONTROLS_ANTENNA_ANTENNADEFINITIONS;  // Controls/Antenna/AntennaDefinitions.png

class CKP4AntennaDefs : public CKP4BaseScreen {
 public:
  explicit CKP4AntennaDefs(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    Util::Log(L"CKP4AntennaDefs()");
    const float width = GetWidth();
    // Below the status bar, where the grid of the other screens starts.
    new CKP4Image(this, 0, layout.GetStatusBarHeight() + layout.GetUpBound(), width, width - 480.0f,
                  kDefinitionsImage, true);
  }
  ~CKP4AntennaDefs() override { Util::Log(L"~CKP4AntennaDefs()"); }

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override {
    Util::Log(L"CKP4AntennaDefs::Initialize()");
    CKP4BaseScreen::DoInitialize(dto);
  }
  // The hints would replace the relation as soon as a control takes the focus.
  void OnActivate() override {
    CKP4BaseScreen::OnActivate();
    if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
    if (CKP4BottomLine* bar = GetBottomLine())
      bar->SetCaption(eC_String(L"Antenna Height = Vertical Height + Height Offset + Phase Center Offset"));
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(254, L"Antenna Definitions", &CreateScreen<CKP4AntennaDefs>, ScreenStyles::kSettings, 0);

}  // namespace
