/*
 * Fills the shared external device layout with the radio's texts, settings and choices. The
 * constructor adds the mode row, opens the external block, puts in the message and connection
 * buttons, and finishes the layout last. The buttons write to the radio's claim, while the mode
 * row works on a separate setting given to the base class.
 */
#include "Screens/SystemToolsScreens/RadioConnectionScreen.h"

#include <functional>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

constexpr const wchar_t* kContext = L"Radio Connection";

[[maybe_unused]] const bool registered =
    RegisterScreen(RadioConnectionScreen::kScreenId, kContext, &CreateScreen<RadioConnectionScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace

// The base gets the mode setting and the value that stands for an external radio; the row below
// supplies the internal value.
RadioConnectionScreen::RadioConnectionScreen(const ScreenCreateArgs& args)
    : ExternalDeviceConnectionScreen(args, kContext, SCREEN_MODEL::BluetoothLinkArbiter::kRadioConnectionMode,
                                     L"ExternalRadio") {
  AddModeRow(L"Internal radio", L"InternalRadio", L"External radio");
  BeginExternalBlock();
  // Chosen once, while the screen is built: a link made while it stays shown does not change it.
  const std::function<bool()> linked = SystemToolsScreens::GetSystemFacts().isRemoteRadioConnected;
  // An empty function counts as not linked; calling it unchecked would throw
  // std::bad_function_call. The query runs once, here.
  AddMessage(linked && linked() ? L"You have connection with remote radio.\nYou can reconnect using one of the "
                                  L"following connection type:"
                                : L"You have not connected to remote radio.\nYou can connect using one of the "
                                  L"following connection type:",
             1.7f);
  // The radio's claim on the link: its items are the claim setting's own.
  auto& claim = GetModel().RadioConnectType();
  // The id is derived from the claim itself, so button and claim refer to the same setting item.
  bluetooth_ = AddConnectionSwitch(L"Connect using Bluetooth",
                                   SCREEN_MODEL::TotalStationConnectionModel::GetTypeSettingId(claim, SCREEN_MODEL::BluetoothLinkArbiter::kBluetoothChoice),
                                   kBluetoothScreenId);
  AddConnectionButton(L"Disconnect", SCREEN_MODEL::TotalStationConnectionModel::GetTypeSettingId(claim, SCREEN_MODEL::BluetoothLinkArbiter::kNoneChoice));
  FinishLayout();
}

// Answers for the radio's own claim; the receiver screen asks the model a different question.
bool RadioConnectionScreen::IsBluetoothFree() const { return GetModel().IsBluetoothFreeForRadio(); }

