#include "Screens/ReceiverSettingsScreens/CKP4ReceiveDataScreen.h"

#include "Commands/ApplicationCommands.h"
#include "Core/Settings/NetworkLogins.h"
#include "Controls/Buttons/ValueButtons.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"

using namespace ReceiverSettings;

namespace {
const wchar_t* const kContext = L"Receive Data";
}

CKP4ReceiveDataScreen::CKP4ReceiveDataScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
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
  CKP4BaseScreen::DoInitialize(dto);
  commandModeRefused_ = RefuseUnprotectedCommandMode();
  ApplyLocks();
}

void CKP4ReceiveDataScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  // Queued: the switch under way closes the message boxes when it ends.
  if (!commandModeRefused_) return;
  commandModeRefused_ = false;
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::ShowMessageBoxCommand(Tr(kContext, L"Command Mode needs a TCP server password").Text)));
}

bool CKP4ReceiveDataScreen::RefuseUnprotectedCommandMode() { return Settings::RefuseUnprotectedCommandMode(); }

void CKP4ReceiveDataScreen::ApplyLocks() {
  const DeviceConditions device = CurrentDeviceConditions();
  const ReceiveStates states = ComputeReceiveStates(ReadReceiveFormats(), ReadTransmitFormats(false), device);
  for (std::size_t i = 0; i < states.size(); ++i) {
    // A running network connection locks the other sources and leaves its own as it was.
    if (device.rtnActive && i == kReceiveRtn) continue;
    Settings::GetObjectById(kReceiveFormatIds[i])->SetEnabled(states[i]);
  }
}
