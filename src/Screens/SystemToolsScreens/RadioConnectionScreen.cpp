#include "Screens/SystemToolsScreens/RadioConnectionScreen.h"

#include "Commands/CommandWithHandler.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

constexpr const wchar_t* kContext = L"Radio Connection";

[[maybe_unused]] const bool registered =
    RegisterScreen(RadioConnectionScreen::kScreenId, kContext, &CreateScreen<RadioConnectionScreen>,
                   ScreenStyles::kSettings, 0);

// The gallery draws the message, which comes with the radio's answer.
[[maybe_unused]] const bool shootReady =
    ShootStates::RegisterReady(RadioConnectionScreen::kScreenId, [](CKP4BaseScreen& screen) {
      auto* radio = dynamic_cast<RadioConnectionScreen*>(&screen);
      return radio == nullptr || !radio->IsAskingTheRadio();
    });

}  // namespace

RadioConnectionScreen::RadioConnectionScreen(const ScreenCreateArgs& args)
    : ExternalDeviceConnectionScreen(args, kContext, SCREEN_MODEL::BluetoothLinkArbiter::kRadioConnectionMode,
                                     L"ExternalRadio") {
  AddModeRow(L"Internal radio", L"InternalRadio", L"External radio");
  BeginExternalBlock();
  AddMessage(L"", 1.7f);
  // The radio's claim on the link: its items are the claim setting's own.
  auto& claim = GetModel().RadioConnectType();
  bluetooth_ = AddConnectionSwitch(L"Connect using Bluetooth",
                                   claim.GetChoiceSettingId(SCREEN_MODEL::BluetoothLinkArbiter::kBluetoothChoice),
                                   kBluetoothScreenId);
  AddConnectionButton(L"Disconnect", claim.GetChoiceSettingId(SCREEN_MODEL::BluetoothLinkArbiter::kNoneChoice));
  FinishLayout();
  AskTheRadio();
}

RadioConnectionScreen::~RadioConnectionScreen() {
  // An answer that has not come back finds no screen; the busy mark it holds ends here.
  if (work_.IsBusy()) NotifyBusy(false);
}

bool RadioConnectionScreen::IsBluetoothFree() const { return GetModel().IsBluetoothFreeForRadio(); }

void RadioConnectionScreen::AskTheRadio() {
  const std::function<bool()> linked = SystemToolsScreens::GetSystemFacts().isRemoteRadioConnected;
  // Posted: the switch to this screen ends before the mark, which then holds until the answer.
  const std::weak_ptr<bool> alive = alive_;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([alive, this] {
    if (alive.lock() && work_.IsBusy()) NotifyBusy(true);
  })));
  work_.Run([this, linked]() -> std::function<void()> {
    const bool answer = linked && linked();
    return [this, answer] { ShowLinkMessage(answer); };
  });
}

void RadioConnectionScreen::ShowLinkMessage(bool linked) {
  SetMessageText(linked ? L"You have connection with remote radio.\nYou can reconnect using one of the following "
                          L"connection type:"
                        : L"You have not connected to remote radio.\nYou can connect using one of the following "
                          L"connection type:");
  NotifyBusy(false);
}
