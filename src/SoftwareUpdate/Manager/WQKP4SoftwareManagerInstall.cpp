// The installation run of the software manager and its steps.
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"

#include "ReceiverServices/Firmware/WQReceiverApplication.h"
#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Applications/WQGeoData.h"
#include "SoftwareUpdate/Applications/WQPowerBoardApplication.h"
#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"
#include "SoftwareUpdate/Applications/WQYQApplication.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Generic/Enumerator.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <chrono>

namespace Ev = WQKP4::SoftwareManager::Events;
namespace App = WQDom::DomainModelNS::ApplicationNS;
namespace Kinds = UpgradableApplications;
using namespace WQKP4::SoftwareManager;

namespace {

// The power switches are stored at once, without their mappers: the board's modules are switched
// by hand here, and the program may quit for the installer before any commit of pending changes.
constexpr int kPowerSwitchMode = Settings::kStoreWithoutMapping;

// The system file time in milliseconds: counted from 1601-01-01 as the device's clock reads it,
// 11 644 473 600 000 ms before the Unix epoch.
constexpr std::int64_t kFileTimeEpochOffsetMs = 11644473600000;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
             .count() +
         kFileTimeEpochOffsetMs;
}

// Turns unreadable uuid text into the nil uuid instead of letting ParseUuid's exception escape.
// The start events use it, so a component with odd uuid text still gets its event and its
// installation step.
boost::uuids::uuid UuidOrNil(const std::wstring& text) {
  try {
    return Kinds::ParseUuid(text);
  } catch (const std::exception&) {
    return boost::uuids::uuid{};
  }
}

void LogStart(std::int64_t t0, const App::Application& record) {
  Util::Log("Start time:" + std::to_string(t0) + "(msec)", true, 0);
  Util::Log("Install [Name]:" + record.GetName(), true, 0);
  Util::Log("Install [uuid]:" + Util::WideToUtf8(App::UuidToText(record.GetUUID())), true, 0);
}

// The epoch offset cancels in the subtraction, so the value logged is the elapsed time: a start at
// t0 and an end 250 ms later logs 250.
void LogFinish(std::int64_t t0) { Util::Log("Finish time:" + std::to_string(NowMs() - t0) + "(msec)", true, 0); }

}  // namespace

// Publishes the message as an event and logs it only on request. Callers that have already written
// a more exact log line pass false, so that the failure isn't logged twice.
void WQKP4SoftwareManager::RaiseError(const std::wstring& message, bool log) {
  if (log) Util::Log(L"Error:" + message, true, 0);
  Ev::ErrorInstallYQApplicationEvent error;
  error.message = message;
  Raise(error);
}

// Rebuilds installList_ from the given records and runs it at once. The result is InstallRun's: 1
// when the external installer started, otherwise 0, even if components were installed directly.
int WQKP4SoftwareManager::InstallUpdates(const ApplicationMap& applications) {
  ClearInstallList();
  Util::Enumerator<const ApplicationMap> walk(applications);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const Application& record = walk.Current();
    // All three conditions must hold: the component has a known installed version, a newer one
    // exists, and that newer part is already in the repository. An update that is still to be
    // downloaded is passed over here.
    if (record.GetCurrentVersion().IsValid() && record.IsUpdateAvailable() && record.IsNewestPartAvailable())
      installList_.push_back(record);
  }
  return InstallRun();
}

// The gate in front of each installation step. A refused record raises an error event and loses
// only its own step; the rest of the run goes on.
bool WQKP4SoftwareManager::VerifyForInstall(const Application& record) {
  const auto part = record.GetNewestPart();
  // This text survives only when the record has no part, because the && below then never reaches
  // IsPartInstallable, which receives the string to report its own reason.
  std::string failure = "no stored version";
  if (part && Kinds::IsPartInstallable(record.GetUUID(), *part, environment_.trust, &failure)) return true;
  RaiseError(L"Package verification failed: " + Util::Utf8ToWide(record.GetName()) + L" (" +
             Util::Utf8ToWide(failure) + L")");
  return false;
}

// Works through at most one record per kind in a fixed order. Some steps install directly, others
// only collect arguments and target bits for the external installer, which is started once at the
// end. The modem, receiver and ComBoard steps come before the first place where this run can
// switch the ComBoard off.
int WQKP4SoftwareManager::InstallRun() {
  // Arguments belong to one run: an earlier run's would reach this run's installer otherwise.
  arguments_.Clear();
  Raise(Ev::StartInstallAllEvent{});
  bool boardOff = false;
  // The pointer leads into installList_, so the list must not change while a step uses it. Null
  // means that no record of the kind is in the list, and the step is skipped.
  auto find = [this](Kinds::ApplicationKindTest test) -> const Application* {
    const auto found = Kinds::FindApplicationOfKind(installList_.begin(), installList_.end(), test);
    return found == installList_.end() ? nullptr : &*found;
  };
  if (const Application* uhf = find(&WQUHFModemApplication::IsUhfModemApplication); uhf && VerifyForInstall(*uhf)) {
    doInstallApplication(*uhf);
    AddInstallerTarget(UHFModem);
  }
  if (const Application* gnss = find(&Firmware::WQReceiverApplication::IsReceiverApplication); gnss && VerifyForInstall(*gnss)) {
    doInstallApplication(*gnss);
    // A receiver that stays away is reported but doesn't stop the run; the following steps don't
    // depend on this result.
    if (!WaitForReceiver()) RaiseError(L"The GNSS receiver did not come back after the firmware update");
  }
  if (const Application* com = find(&WQComBoardApplication::IsComBoardApplication); com && VerifyForInstall(*com)) {
    doInstallApplication(*com);
    AddInstallerTarget(ComBoard);
  }
  if (const Application* power = find(&WQPowerBoardApplication::IsPowerBoardApplication); power && VerifyForInstall(*power)) {
    const std::int64_t t0 = NowMs();
    LogStart(t0, *power);
    // The ComBoard goes off before the power board step. The result is kept so that the run
    // doesn't switch the board off a second time further down.
    boardOff = PowerOffComBoard();
    doInstallPowerBoardFW();
    LogFinish(t0);
  }
  if (const Application* ce = find(&WQWindowsCEApplication::IsWinCEApplication); ce && VerifyForInstall(*ce)) {
    doInstallApplication(*ce);
    AddInstallerTarget(WindowsCE);
  }
  if (const Application* program = find(&WQYQApplication::IsYQApplication); program && VerifyForInstall(*program)) {
    // No target is added here, unlike in the neighbouring steps, because doInstallYQApplication
    // adds its own.
    doInstallYQApplication(*program);
  }
  if (const Application* geo = find(&WQGeoData::IsGeoDataApplication); geo && VerifyForInstall(*geo)) {
    doInstallApplication(*geo);
  }
  // Must be read before RunInstaller, which sets targets_ back to 0; the finish event would
  // otherwise report that no installer was needed.
  const bool installerNeeded = targets_ != 0;
  // The external installer runs with the ComBoard off for every target. With only the ComBoard
  // target set, for instance, boardOff is still false here and the board is switched off now.
  if (installerNeeded && !boardOff) boardOff = PowerOffComBoard();
  // Puts the user's stored switch values back before the installer starts, since the program may
  // quit after that. The values are written without their mappers, so the modules themselves stay
  // off.
  if (boardOff) RestorePowerSettings();
  bool started = false;
  RunInstaller(started);
  Ev::FinishInstallAllEvent finish;
  finish.installerNeeded = installerNeeded;
  Raise(finish);
  // Judged by started and not by RunInstaller's return value, which is also true when an installer
  // was needed but could not be found or launched.
  return started ? 1 : 0;
}

// Polls the receiver state every 500 ms, with one look more than there are pauses. A timeout of 2
// s gives polls = 4: looks at 0, 500, 1000, 1500 and 2000 ms. A timeout below 500 ms still gives
// one look. Without a receiverState callback the full time passes and the result is false.
bool WQKP4SoftwareManager::WaitForReceiver() {
  const auto step = std::chrono::milliseconds(500);
  const auto polls = environment_.receiverReadyTimeout / step;
  for (std::int64_t i = 0; i <= polls; ++i) {
    if (environment_.receiverState && environment_.receiverState() == 2) return true;
    // No pause follows the last look, as nothing would be checked after it.
    if (i < polls) environment_.Sleep(step);
  }
  return false;
}

// Installs one component directly through its upgrade object. When the application manager has
// none for this uuid, no start or finish event is raised and only the two log entries appear.
void WQKP4SoftwareManager::doInstallApplication(const Application& record) {
  const std::int64_t t0 = NowMs();
  LogStart(t0, record);
  const auto component =
      environment_.applications ? environment_.applications->GetApplication(record.GetUUID()) : nullptr;
  if (component) {
    Ev::StartApplicationInstallEvent start;
    start.uuid = UuidOrNil(component->GetApplicationUuid());
    Raise(start);
    // The run's and the finish's results are not judged: the finish cleans up either way.
    RunUpgradeSequence(*component);
    Raise(Ev::FinishApplicationInstallEvent{});
  }
  LogFinish(t0);
}

// Installs nothing itself: it hands the program directory to the installer's arguments and sets
// the target bit, so the work is left to the external installer. The start and finish events still
// frame the step for listeners.
void WQKP4SoftwareManager::doInstallYQApplication(const Application& record) {
  Ev::StartApplicationInstallEvent start;
  start.uuid = record.GetUUID();
  Raise(start);
  // An injected programDirectory takes precedence over the real one. Trailing separators are cut
  // before the path becomes an argument.
  const std::wstring directory = Util::RemoveTrailingSeparators(
      environment_.programDirectory ? environment_.programDirectory() : Util::GetProgramDirectory());
  arguments_.AddProgramDirectory(Util::ToHostPathUtf8(directory));
  AddInstallerTarget(YQApplication);
  Raise(Ev::FinishApplicationInstallEvent{});
}

// Prepares the power board's firmware and passes its path on as an installer argument. The
// flashing itself is left to the external installer, so UpgradeRun appears here only as log text.
void WQKP4SoftwareManager::doInstallPowerBoardFW() {
  Util::Log("WQKP4SoftwareManager::doInstallPowerBoardFW called", true, 0);
  // The conditional yields a function object by value, empty when there is no application manager.
  // Binding it to a const reference keeps that temporary alive until the method ends.
  const auto& factory = environment_.applications ? environment_.applications->Devices().powerBoard : nullptr;
  const std::shared_ptr<WQKP4IUpgradable> component = factory ? factory() : nullptr;
  Ev::StartApplicationInstallEvent start;
  if (component) start.uuid = UuidOrNil(component->GetApplicationUuid());
  Raise(start);
  Util::Log("GETDEVICE.GetPowerBoard().UpgradePrepare()", true, 0);
  // The cast gives null for a missing component as well as for one of another type, and only this
  // type offers FirmwarePath.
  const auto* power = dynamic_cast<const WQPowerBoardApplication*>(component.get());
  // The order matters: the null test guards the call to UpgradePrepare, and FirmwarePath is read
  // only after the preparation has succeeded.
  if (component == nullptr || component->UpgradePrepare() != 0 || power == nullptr) {
    Util::Log("Error: Can not prepare PowerBoard for upgrade fw", true, 0);
  } else {
    Util::Log("GETDEVICE.GetPowerBoard().UpgradeRun()", true, 0);
    arguments_.AddPowerBoardFirmware(Util::ToHostPathUtf8(power->FirmwarePath()));
  }
  Util::Log("GETDEVICE.GetPowerBoard() will be flashed in installer.exe", true, 0);
  AddInstallerTarget(PowerBoard);
  Raise(Ev::FinishApplicationInstallEvent{});
}

// Sets the target's bit and, for the first target of a run only, changes the resume mode and adds
// the serial port arguments. If the modem comes first and the ComBoard second, the second call
// finds targets_ nonzero and returns early, so the port arguments appear once.
void WQKP4SoftwareManager::AddInstallerTarget(std::uint32_t target) {
  const std::uint32_t previous = targets_;
  targets_ |= target;
  if (previous != 0) return;
  if (environment_.setPowerState) environment_.setPowerState(0, true, 1);
  // Tells UndoInstallerPower that the call above has to be taken back if no installer starts.
  resumeModeSet_ = true;
  const std::string prefix = Util::WideToUtf8(environment_.Text("Stng/Connection/PowerBoard/SerialPort/PortPrefix"));
  const std::string index = Util::WideToUtf8(environment_.Text("Stng/Connection/PowerBoard/SerialPort/PortIndex"));
  const std::string rate = Util::WideToUtf8(environment_.Text("Stng/Connection/PowerBoard/SerialPort/Baudrate"));
  arguments_.AddPowerBoardPort(prefix, index, rate);
}

// A missing callback counts as off, so PowerOffComBoard then reports success at once and touches
// no setting.
bool WQKP4SoftwareManager::IsComBoardOn() { return environment_.getPowerState && environment_.getPowerState(2); }

// Switches off the radio settings, the modules and then the board, and waits until the board
// reports off. True means that it is off, false that it was still on after the last look. A board
// found off is left alone: nothing is saved, and comBoardSwitchedOff_ isn't set.
bool WQKP4SoftwareManager::PowerOffComBoard() {
  auto state = [this]() {
    Util::Log(IsComBoardOn() ? "Power at ComBoard [ON]..." : "Power at ComBoard [OFF]...", true, 0);
  };
  if (!IsComBoardOn()) {
    Util::Log("Power at ComBoard [OFF]...", true, 0);
    return true;
  }
  Util::Log("Get from power-board", true, 0);
  state();
  // Has to come before the loop below, which clears the same settings; saved afterwards, all five
  // would read as off.
  SavePowerSettings();
  Util::Log("Set power settings to power off", true, 0);
  for (const char* id : kRadioPowerSettingIds) environment_.Set(id, false, kPowerSwitchMode);
  Util::Log("Manual power off", true, 0);
  for (int module : {0, 1, 3, 4, 2}) {
    if (environment_.switchComBoardModule) environment_.switchComBoardModule(module, false);
  }
  environment_.Set(kCommPowerSettingId, false, kPowerSwitchMode);
  state();
  Util::Log("Manual power off for ComBoard", true, 0);
  if (environment_.setPowerState) environment_.setPowerState(2, false, 0);
  // Set before the wait, so that UndoInstallerPower switches the board on again even if the wait
  // below times out.
  comBoardSwitchedOff_ = true;
  state();
  Util::Log("Sleep for 2sec", true, 0);
  environment_.Sleep(std::chrono::milliseconds(2000));
  // Up to 200 looks with 100 ms between them, after the fixed 2 s: at most about 22 s of sleeping
  // before giving up.
  for (int i = 0; i < 200; ++i) {
    if (!IsComBoardOn()) {
      Util::Log("Power at ComBoard [OFF]...", true, 0);
      return true;
    }
    Util::Log("Power at ComBoard [ON]... Let's sleep for 100ms...", true, 0);
    environment_.Sleep(std::chrono::milliseconds(100));
  }
  Util::Log("Power at ComBoard [ON]... Timeout exceeded", true, 0);
  return false;
}

void WQKP4SoftwareManager::SavePowerSettings() {
  for (int i = 0; i < 5; ++i) savedSwitches_[i] = environment_.IsOn(kRadioPowerSettingIds[i]);
  switchesSaved_ = true;
}

// Does nothing unless SavePowerSettings has run, because savedSwitches_ would hold no user values.
// When the ComBoard was already off, nothing was saved in that run.
void WQKP4SoftwareManager::RestorePowerSettings() {
  if (!switchesSaved_) return;
  for (int i = 0; i < 5; ++i) environment_.Set(kRadioPowerSettingIds[i], savedSwitches_[i], kPowerSwitchMode);
}

// Takes back the power changes when no installer took over: the board and its setting go on again,
// and the resume mode returns to 0. Each flag is cleared after use, so a second call changes
// nothing.
void WQKP4SoftwareManager::UndoInstallerPower() {
  if (comBoardSwitchedOff_) {
    if (environment_.setPowerState) environment_.setPowerState(2, true, 0);
    environment_.Set(kCommPowerSettingId, true, kPowerSwitchMode);
    comBoardSwitchedOff_ = false;
  }
  if (resumeModeSet_) {
    if (environment_.setPowerState) environment_.setPowerState(0, true, 0);
    resumeModeSet_ = false;
  }
}
