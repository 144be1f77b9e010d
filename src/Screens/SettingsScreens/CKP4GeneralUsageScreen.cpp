/*
 * Shows five usage counters as captions of disabled buttons and keeps them current by a timer. The
 * constructor builds the buttons and registers the timer callback; DoInitialize and each DoAnimate
 * then run Refresh, which reads the counters and rewrites the captions. The reset button works
 * through a command that points back to the screen, so the destructor must cut both ties, the
 * timer's and the command's.
 */
#include "Screens/SettingsScreens/CKP4GeneralUsageScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"
#include "Screens/SettingsScreens/UsageText.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"Usage";

}  // namespace

// Holds the screen it was made for; the screen lets go of it in its destructor, so a command still
// queued after the screen went finds no screen and does nothing.
class CResetUsageCommand : public CGUICommand {
 public:
  explicit CResetUsageCommand(CKP4GeneralUsageScreen* screen) : screen_(screen) {}
  void Do() override {
    // The pointer is null once Forget has run, which makes a late Do a no-op.
    if (screen_) screen_->ResetUsage();
  }
  void Forget() { screen_ = nullptr; }

 private:
  CKP4GeneralUsageScreen* screen_;
};

namespace {

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4GeneralUsageScreen::kScreenId, L"Usage", &CreateScreen<CKP4GeneralUsageScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace

CKP4GeneralUsageScreen::CKP4GeneralUsageScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  grid.UseNormalGap();
  grid.defaultAlignment = 2;
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddWideLabel(Text(L"Total Usage", kContext));
  builder->AddWideLabel(Text(L"Since Reset", kContext));
  grid.NextRow();
  // The index is the link to the counters: figures_[i] shows element i of usageSeconds(), so the
  // order of creation here must follow that array. The captions stay empty until the first
  // Refresh.
  figures_[0] = builder->AddMenuButton(Localization::TranslatedText(), 0);
  figures_[1] = builder->AddMenuButton(Localization::TranslatedText(), 0);
  grid.SetRowGapLarge();
  grid.NextRow();
  builder->AddWideLabel(Text(L"GNSS", kContext));
  builder->AddWideLabel(Text(L"Comm", kContext));
  builder->AddWideLabel(Text(L"WinCE", kContext));
  grid.NextRow();
  for (int i = 2; i < 5; ++i) figures_[i] = builder->AddMenuButton(Localization::TranslatedText(), 0);
  grid.NextRow();
  // The raw pointer is kept beside the owning CGUICommandPtr only so that the destructor can call
  // Forget.
  resetCommand_ = new CResetUsageCommand(this);
  builder->AddCommandButton(Text(L"Reset Usage", kContext), CGUICommandPtr(resetCommand_));
  // The figures are buttons in looks only: disabled and out of the focus order, they leave "Reset
  // Usage" as the one to press here.
  for (CKP4ButtonControl* figure : figures_) {
    if (!figure) continue;
    figure->SetDisabled(true);
    figure->SetFocussable(false);
  }
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
}

CKP4GeneralUsageScreen::~CKP4GeneralUsageScreen() {
  // Without this the timer would go on calling DoAnimate on a destroyed screen.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (resetCommand_) resetCommand_->Forget();
}

void CKP4GeneralUsageScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  Refresh();
}

void CKP4GeneralUsageScreen::DoAnimate(const eC_Value&) { Refresh(); }

void CKP4GeneralUsageScreen::Refresh() {
  // All five counters are taken in one call, so the captions of one refresh belong to the same
  // reading.
  const std::array<std::int64_t, 5> seconds = SettingsScreens::GetDeviceFacts().usageSeconds();
  for (std::size_t i = 0; i < figures_.size(); ++i) {
    if (figures_[i]) figures_[i]->SetCaption(eC_String(SettingsScreens::FormatUsageHours(seconds[i])));
  }
  InvalidateArea();
}

void CKP4GeneralUsageScreen::ResetUsage() {
  SettingsScreens::GetDeviceFacts().resetUsage();
  // The reset figure is one text of its own for the translators, not a formatted zero.
  const eC_String zero = Text(L"0.00 Hours", kContext).Text;
  // Starts at 1 because figure 0 is the total, which a reset leaves alone. The captions are set
  // here at once instead of waiting up to five seconds for the next timer call.
  for (std::size_t i = 1; i < figures_.size(); ++i) {
    if (figures_[i]) figures_[i]->SetCaption(zero);
  }
  InvalidateArea();
}
