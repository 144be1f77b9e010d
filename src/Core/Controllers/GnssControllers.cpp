#include "Core/Controllers/GnssControllers.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <string>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/GnssReceiverLink.h"
#include "Core/Ports/PortAddresses.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Ports/ReceiverPorts.h"
#include "Core/Settings/SettingAccessors.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Timers/ITimerService.h"

namespace Core {
namespace {
std::atomic<IGnssReceiverLink*> installedLink{nullptr};
}
void SetGnssReceiverLink(IGnssReceiverLink* link) { installedLink.store(link); }
IGnssReceiverLink* GetGnssReceiverLink() { return installedLink.load(); }
}  // namespace Core

namespace {

constexpr int kReceiverLog = 5;
constexpr int kMainControllerLog = 6;
constexpr int kNotConnected = 0;
constexpr int kConnecting = 1;
constexpr int kWorking = Core::kGnssBoardWorking;
constexpr long long kNvramRestartMs = 7000;
constexpr int kTimerIdleWaitMs = 10000;


bool BoardReady(Core::IGnssReceiverLink& link) { return link.GetGnssBoardState() == kWorking; }

bool LinkUsable(Core::IGnssReceiverLink& link) {
  if (Core::GetControllingMode() == Core::kInternalBoardMode) return true;
  const std::wstring type = Settings::GetValueTextById("Stng/Connection/ReceiverConnectionType");
  if (type == L"TCP" || type == L"Serial") return true;
  return type == L"Bluetooth" && link.IsBluetoothVirtualPortRegistered();
}

}  // namespace

void GnssBoardController::OnTimer() {
  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  if (!link) return;
  if (Core::IsMainControllerTaskOn("UpdateCmdPort")) {
    UpdatePort(0);
    if (!link->IsPortModelConnected(0) && link->GetPortConnectionState(0) == kConnecting)
      link->SetGnssBoardState(kConnecting);
  }
  if (!BoardReady(*link) || Core::GetControllingMode() != Core::kInternalBoardMode) return;
  if (Core::IsMainControllerTaskOn("UpdateRawDataPort") && !link->IsUpdatingFirmware() && !link->IsPortModelConnected(1)) {
    const int state = link->GetPortConnectionState(1);
    if (state == 0) StartConnection(1);
    if (state == 2) link->CompleteConnection(1);
  }
  if (Core::IsMainControllerTaskOn("UpdateCorrectionsPort") && link->IsPortModelConnected(1) && !link->IsUpdatingFirmware() &&
      !link->IsPortModelConnected(2)) {
    const int state = link->GetPortConnectionState(2);
    if (state == 0) StartConnection(2);
    if (state == 2) link->CompleteConnection(2);
  }
}

void GnssBoardController::UpdatePort(int port) {
  Core::IGnssReceiverLink& link = *Core::GetGnssReceiverLink();
  if (link.IsUpdatingFirmware()) return;
  if (link.IsPortModelConnected(port)) {
    if (port == 0 && link.IsPortConnected(0)) CheckCommandPort();
    return;
  }
  switch (link.GetPortConnectionState(port)) {
    case 0:
      StartConnection(port);
      break;
    case 2:
      link.CompleteConnection(port);
      if (port == 0 && link.StartWork()) {
        link.OnReceiverWorkStarted();
        link.ApplyUhfLinkSettings();
        link.SetGnssBoardState(kWorking);
      }
      break;
    default:
      break;
  }
}

void GnssBoardController::StartConnection(int port) {
  Core::IGnssReceiverLink& link = *Core::GetGnssReceiverLink();
  if (port == 0) {
    const long long sinceClear = link.MillisecondsSinceNvramClear();
    if (sinceClear >= 0) {
      if (sinceClear < kNvramRestartMs) return;
      link.ForgetNvramClear();
    }
    link.RegisterBluetoothVirtualPort();
    if (!LinkUsable(link)) return;
  }
  if (port == 2) {
    const std::string portName = GetControllerPortName();
    link.SetControllerPortRate(portName, GetInternalGnssPortBaudrate(kGnssCorrectionsPort));
    link.SetControllerPortRtsCts(portName);
    Util::Log("GnssBoardController: Open: 2", true, kMainControllerLog);
    link.OpenPort(2, GetGnssPortAddress(2));
    return;
  }
  Util::Log("GnssBoardController: Connect: " + std::to_string(port), true, kMainControllerLog);
  link.Connect(port, GetGnssPortAddress(port));
}

void GnssBoardController::CheckCommandPort() {
  Core::IGnssReceiverLink& link = *Core::GetGnssReceiverLink();
  if (!Core::IsMainControllerTaskOn("CheckGNSSConnection")) return;
  const bool connected = link.IsPortModelConnected(0);
  if (connected && !link.IsDataTimedOut()) return;
  const bool answered = connected && link.ProbeCommandPort();
  if (answered) {
    Util::Log("GnssBoardController::CheckCommandPort:restart streams", true, kReceiverLog);
    link.RestartDataStreams();
    return;
  }
  Util::Log("GnssBoardController::CheckCommandPort:disconnect", true, kReceiverLog);
  link.DisconnectWithoutClosing();
  link.SetGnssBoardState(kNotConnected);
}

void GnssStateController::OnTimer() {
  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  if (!link) return;
  double value = std::numeric_limits<double>::quiet_NaN();
  if (BoardReady(*link)) {
    double read = 0;
    if (link->ReadBoardTemperature(read)) value = read;
  }
  link->SetBoardTemperature(value);
}

void GnssAntennaController::OnTimer() {
  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  if (!link || !BoardReady(*link)) return;
  const int input = link->ReadAntennaInput();
  if (input == lastInput_) return;
  if (input == 1) link->SetReferenceAntennaId(link->InternalAntennaId());
  if (input == 2) link->SetReferenceAntennaId(Settings::GetValueTextById("Stng/Antenna/external/name"));
  link->SetAntennaInput(input);
  lastInput_ = input;
  // The board's pole-tip correction takes the phase centre of the antenna now plugged in: its
  // height mapper runs again for it (at the receiver's start the input is not known yet).
  if (Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel())
    if (Settings::IMapperModel* mappers = model->GetMapperModel()) mappers->ExecuteMapper("Stng/Antenna/measured_height");
}

void GnssControllers::Run(Util::ITimerService& mainTimer) {
  mainTimer.AddTimer(1000, Util::TimerCallback(&board_));
  mainTimer.AddTimer(1000, Util::TimerCallback(&state_));
  mainTimer.AddTimer(1000, Util::TimerCallback(&antenna_));
  comm_.Run(mainTimer);
}

void GnssControllers::Stop(Util::ITimerService& mainTimer) {
  mainTimer.RemoveTimer(&board_);
  mainTimer.RemoveTimer(&state_);
  mainTimer.RemoveTimer(&antenna_);
  comm_.Stop(mainTimer);
}

int ReadConnectionMode() {
  return Settings::GetValueBoolById("Stng/Common/ConnectionMode/ExternalReceiver") ? Core::kExternalReceiverMode
                                                                                   : Core::kInternalBoardMode;
}

void WriteConnectionModeSetting(int mode) {
  Settings::SetObjectValue(Settings::GetObjectById("Stng/Common/ConnectionMode"),
                           mode == Core::kExternalReceiverMode ? L"ExternalReceiver" : L"InternalReceiver",
                           Settings::kStoreWithoutMapping);
}

void InitConnectionMode(int deviceKind) {
  int mode = ReadConnectionMode();
  if (mode == Core::kInternalBoardMode && deviceKind != 1 && deviceKind != 4) {
    mode = deviceKind == 2 ? Core::kInternalBoardMode : deviceKind == 3 ? Core::kExternalReceiverMode : 0;
    WriteConnectionModeSetting(mode);
  }
  if (Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink()) link->SetControllingMode(mode);
}

void ChangeConnectionModeWithTimers(int deviceKind, int newMode, Util::ITimerService& mainTimer,
                                    Util::ITimerService& lazyTimer) {
  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  if (deviceKind == 3) {
    if (ReadConnectionMode() == Core::kInternalBoardMode) WriteConnectionModeSetting(Core::kExternalReceiverMode);
    return;
  }
  if (!link || Core::GetControllingMode() == newMode) return;
  link->StopAndEndSurvey();
  if (newMode == Core::kInternalBoardMode) {
    if (Settings::ISettingObjectModel* model = Settings::GetObjectModel()) model->CommitChanges(true);
  }
  link->SetControllingMode(newMode);
  mainTimer.SetPaused(true);
  lazyTimer.SetPaused(true);
  mainTimer.WaitIdle(kTimerIdleWaitMs);
  lazyTimer.WaitIdle(kTimerIdleWaitMs);
  link->ApplyControllingMode();
  mainTimer.SetPaused(false);
  lazyTimer.SetPaused(false);
}

void WriteAntennaCalibrationSettings(int antennaType, const std::vector<double>& values, int writeMode) {
  static const char* const names[] = {"GPS_L1", "GPS_L2", "GPS_L5", "GLN_L1", "GLN_L2", "GLN_L3"};
  const char* folder = antennaType == 1 ? "Stng/Antenna/Calibration/Internal/"
                       : antennaType == 2 ? "Stng/Antenna/Calibration/External/"
                                          : nullptr;
  if (!folder) return;
  for (std::size_t i = 0; i < 6; ++i) {
    const double value = i < values.size() ? values[i] : 0.0;
    Settings::SetObjectValue(Settings::GetObjectById(std::string(folder) + names[i]), Util::ToWString(value),
                             writeMode);
  }
}
