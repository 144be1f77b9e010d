// The gallery's looks at 411 while the total station's worker is busy and once it has brought
// points. The gallery has no instrument: "receiving" runs the model's worker on no port (it waits
// for bytes it never gets, so it stays receiving until the next state stops it), "with points"
// feeds a transmission through a pseudo-terminal. While a state prepares, the link counts as ready
// and the total station holds the Bluetooth claim, so the buttons show as the user sees them.

#include <memory>
#include <string>

#include "Bluetooth/IVirtualSerialLink.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/GalleryKeptSettings.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Screens/SystemToolsScreens/TotalStationConnectionScreen.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Ports/PseudoTerminal.h"
#include "Utils/Text/TextConversion.h"

namespace {

using SCREEN_MODEL::TotalStationConnectionModel;

// A port name no device of the program uses.
constexpr const wchar_t* kGalleryPortName = L"COM253";
constexpr int kWaitMs = 5000;
constexpr int kGalleryPoints = 12;

class ReadyLink : public Bluetooth::IVirtualSerialLink {
 public:
  bool IsVirtualPortRegistered() override { return true; }
  void CloseVirtualSerialPort() override {}
};

TotalStationConnectionModel& Model() { return *SCREEN_MODEL::GetProgramScreenModel<TotalStationConnectionModel>(); }

void RestoreDefaultPort(TotalStationConnectionModel& model) {
  model.SetPortSource([] { return SCREEN_MODEL::GetGnssBoardVirtualSerialPort(); });
}

// The gallery's runs post no refresh: one that ran after the state would draw the screen with
// the program's link again. The screen sets its refresh anew once it is built while idle.
void StopRun(TotalStationConnectionModel& model) {
  model.StopReceiving();
  model.WaitUntilIdle(kWaitMs);
  model.SetNotify({});
}

// The total station's claim before the first state claimed the link: given back after the last
// picture, or the receiver, radio and meter connection screens after it find the link taken.
ScreenBases::GalleryKeptSettings& ClaimBefore() {
  static ScreenBases::GalleryKeptSettings claim(Settings::kStoreWithoutMapping);
  return claim;
}

// The screen built again with the link ready and claimed; the program's link comes back after.
void ShowReady(CKP4BaseScreen& screen) {
  const std::string claim = Model().TotalStationConnectType().GetSettingId();
  ClaimBefore().Keep(claim);
  Settings::SetValueTextById(claim, L"Bluetooth", Settings::kStoreWithoutMapping);
  SCREEN_MODEL::SetVirtualSerialLink(std::make_shared<ReadyLink>());
  Commands::SwitchToScreen(screen.GetScreenId(), ScreenArgsPtr(), Commands::kNoAnimation).Do();
  SCREEN_MODEL::SetVirtualSerialLink(nullptr);
}

void ShowReceiving(CKP4BaseScreen& screen) {
  TotalStationConnectionModel& model = Model();
  StopRun(model);
  model.SetPortSource(nullptr);
  model.StartReceiving();
  RestoreDefaultPort(model);
  ShowReady(screen);
}

std::string GalleryTransmission() {
  std::string text;
  for (int i = 1; i <= kGalleryPoints; ++i)
    text += "TS" + std::to_string(i) + "," + std::to_string(1000 + i) + ".125," + std::to_string(2000 + 2 * i) +
            ".5,101.25,POLE\r\n";
  return text + "\x1A";
}

void ShowWithPoints(CKP4BaseScreen& screen) {
  TotalStationConnectionModel& model = Model();
  StopRun(model);
  model.ClearReceivedData();
  Communication::PseudoTerminal line;
  if (line.IsOpen()) {
    Communication::SetPortMapping(kGalleryPortName, Util::Utf8ToWide(line.GetDevicePath()));
    BasicPort port;
    if (port.Open(std::wstring(L"Serial:") + kGalleryPortName + L":115200") == 1 && line.Write(GalleryTransmission())) {
      model.SetPortSource([&port] { return &port; });
      model.StartReceiving();
      // The end marker ends the run; a run that did not end is stopped before the port goes.
      if (!model.WaitUntilIdle(kWaitMs)) StopRun(model);
    }
    RestoreDefaultPort(model);
    Communication::SetPortMapping(kGalleryPortName, L"");
  }
  ShowReady(screen);
}

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(TotalStationConnectionScreen::kScreenId, "receiving", &ShowReceiving),
    ShootStates::Register(TotalStationConnectionScreen::kScreenId, "with-points", &ShowWithPoints),
    ShootStates::RegisterLeave(TotalStationConnectionScreen::kScreenId, [] { ClaimBefore().GiveBack(); }),
};

}  // namespace
