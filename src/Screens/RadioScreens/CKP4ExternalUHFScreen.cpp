// Screen 275 "External UHF": frequency, output power and link protocol of an external radio.
// While a chosen frequency is still on its way to the radio, entering the screen shows the
// saving notice again; it ends with the radio's report, not with a timer.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/FrequencyRequests.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Screens/RadioScreens/RadioTexts.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"External UHF";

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
  }

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override {
    CKP4BaseScreen::DoInitialize(dto);
    // Only the external radio's frequency is announced here.
    if (RadioScreens::GetFrequencyRequests().IsSavingFor(RadioScreens::kExternalRadio)) RadioScreens::ShowSavingNotice();
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(275, kContext, &CreateScreen<CKP4ExternalUHFScreen>, ScreenStyles::kSettings, 0);

}  // namespace
