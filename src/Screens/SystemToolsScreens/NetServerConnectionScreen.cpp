/*
 * Offers the ways to reach NetServer as one radio group and shows the state of the link above it.
 * The buttons are tied to items of one setting, and the status text is worked out from that
 * setting and the remote control fact. The constructor builds the controls, sets the serial
 * button's state and starts a timer that refreshes the status alone. The destructor ends the timer
 * callbacks.
 */
#include "Screens/SystemToolsScreens/NetServerConnectionScreen.h"

#include <string>

#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

constexpr const wchar_t* kContext = L"NetServer Connection";
constexpr int kCentred = 2;

// The initializer does the registering during static initialization; the variable itself is never
// read.
[[maybe_unused]] const bool registered =
    RegisterScreen(NetServerConnectionScreen::kScreenId, kContext, &CreateScreen<NetServerConnectionScreen>,
                   ScreenStyles::kSettings, 0);

// Joins the setting's id and a choice with a slash, so the "Serial" button gets an id ending in
// "/Serial".
std::string Item(const char* choice) {
  return std::string(SCREEN_MODEL::BluetoothLinkArbiter::kNetServerConnectionType) + "/" + choice;
}

}  // namespace

NetServerConnectionScreen::NetServerConnectionScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine.SetFirstOption(true);
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  GridLayout& grid = builder->GetGrid();
  grid.UseZeroGap();
  BuildLayout();
  grid.Arrange();

  // Needs serial_, which BuildLayout sets; before that the call would do nothing.
  UpdateSerialState();
  CGUITimer::Instance().AddAnimationCallback(this, kStatusPeriodMs);
  // The status is there before the first tick.
  ShowStatus();
}

void NetServerConnectionScreen::BuildLayout() {
  GridLayout& grid = builder->GetGrid();
  grid.NextRow();
  // The label's column below is narrowed by six left bounds, twice this inset, which leaves the
  // same margin on both sides.
  grid.area.x1 = 3 * layout.GetLeftBound();
  grid.UseSmallGap();
  grid.defaultAlignment = kCentred;
  grid.SetRowGap(0.0f);

  builder->PushRowHeight(1.2f * layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthWhole() - 6 * layout.GetLeftBound());
  const StylesGen::ILabel centred = builder->GetControlTemplates().GetDefault_Label_Center();
  // Starts empty; ShowStatus fills it at the end of the constructor.
  status_ = builder->AddLabelSized(Localization::TranslatedText(eC_String()), &centred.Storage(), false);
  builder->PopColumnWidth();
  builder->PopRowHeight();

  builder->BeginRadioGroup();
  builder->PushColumnWidth(1.2f * layout.GetButtonWidthHalf());
  const auto row = [&grid] {
    grid.NextRow();
    grid.SetRowGap(0.0f);
  };
  row();
  builder->AddAdvancedRadioSwitchButton(ScreenBases::Text(L"Connect using Internet", kContext),
                                        builder->GetRadioGroup(), Item("Internet"), kTcpScreenId);
  row();
  // The one choice whose pointer is kept, because it alone can be greyed out.
  serial_ =
      builder->AddRadioButton(ScreenBases::Text(L"Connect using Serial Port", kContext), Item("Serial"));
  row();
  builder->AddRadioButton(ScreenBases::Text(L"Disconnect", kContext), Item("None"));
  builder->PopColumnWidth();
}

// Called once, from the constructor; the timer ticks do not repeat it.
void NetServerConnectionScreen::UpdateSerialState() {
  // The serial port is the total station's while that uses it.
  if (serial_) serial_->SetGrayedOut(!GetModel().IsSerialPortFree());
}

// The timer holds a plain pointer to this screen, so the callbacks must go before the object does.
NetServerConnectionScreen::~NetServerConnectionScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void NetServerConnectionScreen::DoAnimate(const eC_Value&) { ShowStatus(); }

// The setting is tested first: with "None" chosen the prompt appears even if remote control is
// still active. With any other choice the text is "connected" when remote control is active, and
// "Connecting" until then.
void NetServerConnectionScreen::ShowStatus() {
  if (!status_) return;
  // Only the choice's prompt is a language item; the two states are shown as they stand.
  eC_String text = L"Connecting to NetServer...";
  if (Settings::IsValueTextById(SCREEN_MODEL::BluetoothLinkArbiter::kNetServerConnectionType, L"None"))
    text = ScreenBases::Text(L"You can connect to NetServer using one of the following connection type:", kContext).Text;
  else if (SystemToolsScreens::GetSystemFacts().isRemoteControlActive())
    text = L"You are connected to NetServer.";
  status_->SetTextIfChanged(text);
  status_->InvalidateArea();
}
