// Screen 275 "External UHF": frequency, output power and link protocol of an external radio.
// While the external radio's frequency-save flag is set (a frequency was chosen for it on the
// list), entering the screen shows the saving notice; the screen's next 10-second tick hides it
// and clears the flag. The tick, not the radio, ends the notice.

#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Screens/RadioScreens/RadioTexts.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"External UHF";
const wchar_t* const kSavingNotice = L"Saving Frequency. Please wait...";
constexpr unsigned kTickMs = 10000;

class CKP4ExternalUHFScreen : public CKP4BaseScreen {
 public:
  explicit CKP4ExternalUHFScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddValueButtonWithTemplate(Text(L"Frequency", kContext), "Stng/Communication/UHFModem/Frequency", 326, nullptr);
    builder->AddValueButtonWithTemplate(Text(L"Output Power,mW(dBm)", kContext), "Stng/Communication/UHFModem/OutputPower",
                                        0, nullptr);
    grid.NextRow();
    RadioScreens::AddProtocolRows(*builder, kContext);
    grid.Arrange();
    CGUITimer::Instance().AddAnimationCallback(this, kTickMs);
  }
  ~CKP4ExternalUHFScreen() override { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override {
    CKP4BaseScreen::DoInitialize(dto);
    if (!RadioScreens::GetRadioDevice().IsSavingFrequency(RadioScreens::kExternalRadio)) return;
    // Posted: the switch under way hides the window's boxes when it ends, and a notice shown now
    // would be gone before it is ever drawn.
    RadioScreens::PostToGui([] { ShowMessageBox(eC_String(kSavingNotice), 0, 0); });
  }

  void DoAnimate(const eC_Value&) override {
    RadioScreens::IRadioDevice& radio = RadioScreens::GetRadioDevice();
    if (!radio.IsSavingFrequency(RadioScreens::kExternalRadio)) return;
    if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
    radio.SetSavingFrequency(RadioScreens::kExternalRadio, false);
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(275, kContext, &CreateScreen<CKP4ExternalUHFScreen>, ScreenStyles::kSettings, 0);

}  // namespace
