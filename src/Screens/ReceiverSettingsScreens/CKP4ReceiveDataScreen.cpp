/*
 * Offers one value button for each source of corrections and locks the sources that the present
 * settings and device rule out. The constructor looks up the setting handles and builds the
 * buttons; DoInitialize then computes the locks from fresh readings. Handles, buttons and computed
 * states all share the ReceiveSource index.
 */
#include "Screens/ReceiverSettingsScreens/CKP4ReceiveDataScreen.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"
#include "Settings/Model/SettingsAccess.h"

using namespace ReceiverSettings;

namespace {
const wchar_t* const kContext = L"Receive Data";
}

CKP4ReceiveDataScreen::CKP4ReceiveDataScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // The handles follow the order of kReceiveFormatIds, so that ApplyLocks can match them to the
  // states by index alone.
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i] = Settings::GetObjectById(kReceiveFormatIds[i]);
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const DeviceConditions device = CurrentDeviceConditions();
  const auto add = [this](ReceiveSource source, const wchar_t* caption, int target) {
    buttons_[source] = builder->AddValueButton(Tr(kContext, caption), kReceiveFormatIds[source], target);
  };
  add(kReceiveRadio, RadioCaption(device.uhfModemType, L"UHF"), 0);
  add(kReceiveBluetooth, L"BlueTooth", 0);
  grid.SetRowGapSmall();
  grid.NextRow();
  add(kReceiveGsm, L"GSM(CSD)", 0);
  add(kReceiveTcpServer, L"TCP Server", 0);
  grid.SetRowGapSmall();
  grid.NextRow();
  add(kReceiveRtn, L"RTN", kRtnApnScreen);
  grid.SetRowGapNormal();
  grid.Arrange();
}

CKP4ReceiveDataScreen::~CKP4ReceiveDataScreen() = default;

void CKP4ReceiveDataScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The base class initialises first; the locks are then laid over the result.
  CKP4BaseScreen::DoInitialize(dto);
  ApplyLocks();
}

void CKP4ReceiveDataScreen::ApplyLocks() {
  const DeviceConditions device = CurrentDeviceConditions();
  const ReceiveStates states = ComputeReceiveStates(ReadReceiveFormats(), ReadTransmitFormats(false), device);
  for (std::size_t i = 0; i < states.size(); ++i) {
    // A running network connection locks the other sources and leaves its own as it was.
    if (device.rtnActive && i == kReceiveRtn) continue;
    // The lock is set on the setting object, not on the button.
    sources_[i]->SetEnabled(states[i]);
  }
}
