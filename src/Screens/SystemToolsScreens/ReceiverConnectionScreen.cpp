/*
 * Fills the shared external device layout with the receiver's choices, which depend on the device
 * kind. Kind 3 has no internal or external mode row but gains a serial port button; other kinds
 * get the mode row and no serial button. The message is chosen once during construction, while the
 * model's answers decide whether Bluetooth and serial are free.
 */
#include "Screens/SystemToolsScreens/ReceiverConnectionScreen.h"

#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Object/CGUIObject.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

constexpr const wchar_t* kContext = L"Receiver Connection";
constexpr int kRodellYQ = 3;

[[maybe_unused]] const bool registered =
    RegisterScreen(ReceiverConnectionScreen::kScreenId, kContext, &CreateScreen<ReceiverConnectionScreen>,
                   ScreenStyles::kSettings, 0);

// Gives the setting item for a choice, such as an id ending in "/TCP" for the Internet button.
std::string Item(const char* choice) {
  return std::string(SCREEN_MODEL::BluetoothLinkArbiter::kReceiverConnectionType) + "/" + choice;
}

}  // namespace

ReceiverConnectionScreen::ReceiverConnectionScreen(const ScreenCreateArgs& args)
    : ExternalDeviceConnectionScreen(args, kContext, SCREEN_MODEL::BluetoothLinkArbiter::kConnectionMode,
                                     L"ExternalReceiver") {
  using SystemToolsScreens::GetSystemFacts;
  bottomLine.SetFirstOption(true);
  const bool rodell = GetSystemFacts().deviceKind() == kRodellYQ;
  if (!rodell) AddModeRow(L"Internal receiver", L"InternalReceiver", L"External receiver");
  BeginExternalBlock();
  // Both conditions must hold: with a receiver linked but controlling mode 1, the "not connected"
  // message is shown. The mode is asked only when a receiver is linked.
  const bool connected = GetSystemFacts().isRemoteReceiverConnected() && GetSystemFacts().controllingMode() != 1;
  AddMessage(connected ? L"You have connection with remote GNSS receiver.\nYou can reconnect using one of the "
                         L"following connection type:"
                       : L"You have not connected to remote GNSS receiver.\nYou can connect using one of the "
                         L"following connection type:",
             1.2f);
  bluetooth_ = AddConnectionSwitch(L"Connect using Bluetooth", Item("Bluetooth"), kBluetoothScreenId);
  AddConnectionSwitch(L"Connect using Internet", Item("TCP"), kInternetScreenId);
  // On other kinds serial_ is not set here, which UpdateExtraControls allows for.
  if (rodell) serial_ = AddConnectionButton(L"Connect using Serial Port", Item("Serial"));
  AddConnectionButton(L"Disconnect", Item("None"));
  FinishLayout();
}

bool ReceiverConnectionScreen::IsBluetoothFree() const { return GetModel().IsBluetoothFreeForReceiver(); }

// Greys the serial button while the model reports the port as taken.
void ReceiverConnectionScreen::UpdateExtraControls() {
  if (serial_) serial_->SetGrayedOut(!GetModel().IsSerialFreeForReceiver());
}
