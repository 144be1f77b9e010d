/*
 * Builds the external radio's settings page and ends its saving notice. The constructor lays out
 * the rows and joins the kit's timer; DoInitialize posts the notice if the radio device reports a
 * save under way, and a later tick takes it down. The two share no member: the device's flag alone
 * links them, so it must stay set until the tick has run.
 */
#include "Screens/RadioScreens/CKP4ExternalUHFScreen.h"

#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Screens/RadioScreens/RadioTexts.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"External UHF";
const wchar_t* const kSavingNotice = L"Saving Frequency. Please wait...";

// Registration happens as a side effect of initializing this constant, before any screen can be
// created by its id; nothing reads the value.
[[maybe_unused]] const bool registered = RegisterScreen(CKP4ExternalUHFScreen::kScreenId, kContext,
                                                        &CreateScreen<CKP4ExternalUHFScreen>, ScreenStyles::kSettings, 0);

}  // namespace

CKP4ExternalUHFScreen::CKP4ExternalUHFScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddValueButtonWithTemplate(Text(L"Frequency", kContext), "Stng/Communication/UHFModem/Frequency", 326, nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Output Power,mW(dBm)", kContext), "Stng/Communication/UHFModem/OutputPower",
                                      0, nullptr);
  grid.NextRow();
  RadioScreens::AddProtocolRows(*builder, kContext);
  // A row and a radio group for a choice this radio does not have; nothing is drawn there.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetLabelHeight());
  grid.NextRow();
  grid.UseSmallGap();
  spare_ = builder->BeginRadioGroup();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.Arrange();
  // The period counts from construction, not from the notice: if the screen is entered 7 s into a
  // period, the notice goes after about 3 s.
  CGUITimer::Instance().AddAnimationCallback(this, kTickMs);
}

CKP4ExternalUHFScreen::~CKP4ExternalUHFScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4ExternalUHFScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  if (!RadioScreens::GetRadioDevice().IsSavingFrequency(RadioScreens::kExternalRadio)) return;
  // Posted: the switch under way hides the window's boxes when it ends, and a notice shown now
  // would be gone before it is ever drawn.
  RadioScreens::PostToGui([] { ShowMessageBox(eC_String(kSavingNotice), 0, 0); });
}

void CKP4ExternalUHFScreen::OnTick() {
  RadioScreens::IRadioDevice& radio = RadioScreens::GetRadioDevice();
  // With the flag clear the tick leaves message boxes alone, so unrelated ones are not closed
  // every 10 s.
  if (!radio.IsSavingFrequency(RadioScreens::kExternalRadio)) return;
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  // Cleared even when there is no main window; otherwise the next entry would show the notice
  // again.
  radio.SetSavingFrequency(RadioScreens::kExternalRadio, false);
}
