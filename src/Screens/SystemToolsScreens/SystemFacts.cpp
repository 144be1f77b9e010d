/*
 * Answers the system screens' questions about the device and carries out their device actions
 * through a table of functions. ProgramFacts fills the table with lambdas that look up their
 * source at call time, so no device pointer is held between calls, and a missing manager or device
 * gives a default answer or no action. Slot keeps the one table in use; SetSystemFacts replaces it
 * and GetSystemFacts hands it out. The two modem actions are wrapped in a DeviceTask and posted to
 * the long-tasks handler, since letting a modem go may wait.
 */
#include "Screens/SystemToolsScreens/SystemFacts.h"

#include <functional>
#include <string>
#include <utility>

#include <boost/make_shared.hpp>

#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/MainControllerServices.h"
#include "Core/Media/Screenshots.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "Sound/IAudioPlayback.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/ICommandHandler.h"

namespace SystemToolsScreens {

namespace {

constexpr int kCommandPort = 0;

// Device work that may wait on a device, run by the long-tasks handler.
class DeviceTask : public Util::AbstractCommand {
 public:
  // Both arguments are taken by value and moved in, so the task owns its work and can run after
  // the poster has returned.
  DeviceTask(std::string name, std::function<void()> work) : name_(std::move(name)), work_(std::move(work)) {}
  std::string GetName() const override { return name_; }
  void Execute() override { work_(); }

 private:
  std::string name_;
  std::function<void()> work_;
};

// Sets every member the struct declares, which SetSystemFacts relies on to fill gaps. A member
// added to the struct needs a lambda here and a line there, since calling an empty std::function
// throws std::bad_function_call.
SystemFacts ProgramFacts() {
  SystemFacts facts;
  facts.controllingMode = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices ? devices->GetControllingMode() : int(WQKP4DeviceManager::InternalReceiver);
  };
  facts.isExtendedModeOn = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices && devices->GetSystemState().IsExtendedModeOn();
  };
  facts.isReceiverConnected = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
    // True only with the manager, the receiver and an open command port together; a receiver
    // object alone does not count as connected.
    return receiver && receiver->IsPortConnected(kCommandPort);
  };
  facts.receiverId = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
    return receiver ? receiver->GetReceiverManager().GetInfo().receiverId : std::string();
  };
  facts.controllerSystemId = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WinCeBoardModel* board = devices ? devices->GetWinCeBoardModel() : nullptr;
    return board ? board->GetSystemId() : std::string();
  };
  facts.deviceKind = [] { return GetDeviceKind(); };
  facts.isRemoteRadioConnected = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    // The local shared_ptr keeps the modem alive through HasFrequency even if a task on the
    // long-tasks thread releases it meanwhile.
    const std::shared_ptr<WQUhfModem> modem = devices ? devices->GetUhfModem() : nullptr;
    return modem && modem->HasFrequency();
  };
  facts.isRemoteReceiverConnected = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices && devices->GetSystemState().IsGnssBoardReady();
  };
  facts.isRemoteControlActive = [] {
    Core::IRemoteControlHost* host = Core::GetRemoteControlHost();
    return host && host->IsRemoteControlActive();
  };
  facts.reconnectComBoard = [](const std::wstring& address) {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQComBoard* board = devices ? devices->GetComBoard() : nullptr;
    if (!board) return;
    // Closed with its rate and attempts forgotten, so the new address is tried afresh. A board
    // that does not open stays disconnected, unreported.
    board->GetModel().Reset();
    // Connect takes no argument, so the address has to be in the model first.
    board->GetModel().SetPortAddress(address);
    board->GetModel().Connect();
  };
  facts.recreateUhfModem = [](int type) {
    // The type is captured by value because the task may run after this call has returned. The
    // manager is looked up when the work runs, not when it is posted.
    const auto recreate = [type] {
      WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
      if (!devices) return;
      // The type is set before the release, so a modem made afterwards is of the new type; in the
      // other order one made in between could still have the old type.
      devices->SetUhfModemType(type);
      devices->ReleaseUhfModem();
    };
    // The release waits for the modem's exchange under way (a settings pass can take seconds), so
    // it leaves the GUI thread: the screens and the remote-control host go on answering meanwhile.
    Util::ICommandHandler* longTasks = Core::GetLongTasksHandler();
    // Without a handler, or when Post refuses the task, the work runs right here on the calling
    // thread: the change is still made, at the price of the wait.
    if (!longTasks || !longTasks->Post(boost::make_shared<DeviceTask>("RecreateUhfModem", recreate))) recreate();
  };
  facts.reopenUhfModem = [] {
    const auto reopen = [] {
      // Only releases the modem and leaves the selected type as it is, which is the difference
      // from recreateUhfModem.
      if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) devices->ReleaseUhfModem();
    };
    // Off the GUI thread for the same wait as above.
    Util::ICommandHandler* longTasks = Core::GetLongTasksHandler();
    if (!longTasks || !longTasks->Post(boost::make_shared<DeviceTask>("ReopenUhfModem", reopen))) reopen();
  };
  facts.isGnssBoardConnected = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices && devices->GetSystemState().IsGnssBoardReady();
  };
  facts.setCompassCalibration = [](bool on) {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
    if (!receiver) return WQRM::ReplyCode::NoConnection;
    return ReceiverParameters::SetCompassCalibration(receiver->GetReceiverModel(WQRM::Command), on);
  };
  facts.setImuCalibration = [](bool on) {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
    if (!receiver) return WQRM::ReplyCode::NoConnection;
    return receiver->GetOrientationManager().SetImuCalibration(on);
  };
  facts.playSound = [](const std::wstring& path) {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    if (IAudioPlayback* audio = devices ? devices->GetAudio() : nullptr) audio->PlaySnd(path);
  };
  facts.stopSound = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    if (IAudioPlayback* audio = devices ? devices->GetAudio() : nullptr) audio->StopSound();
  };
  return facts;
}

// Filled with the program's table at first use, so no call to SetSystemFacts is needed beforehand.
SystemFacts& Slot() {
  static SystemFacts facts = ProgramFacts();
  return facts;
}

}  // namespace

// Members left empty come from the program's table, not from the one installed before: after a
// call that sets only receiverId and a second that sets only deviceKind, receiverId is the
// program's again. An empty SystemFacts therefore restores the program's table whole.
void SetSystemFacts(SystemFacts facts) {
  SystemFacts program = ProgramFacts();
  if (!facts.controllingMode) facts.controllingMode = std::move(program.controllingMode);
  if (!facts.isExtendedModeOn) facts.isExtendedModeOn = std::move(program.isExtendedModeOn);
  if (!facts.isReceiverConnected) facts.isReceiverConnected = std::move(program.isReceiverConnected);
  if (!facts.receiverId) facts.receiverId = std::move(program.receiverId);
  if (!facts.controllerSystemId) facts.controllerSystemId = std::move(program.controllerSystemId);
  if (!facts.deviceKind) facts.deviceKind = std::move(program.deviceKind);
  if (!facts.isRemoteRadioConnected) facts.isRemoteRadioConnected = std::move(program.isRemoteRadioConnected);
  if (!facts.isRemoteReceiverConnected)
    facts.isRemoteReceiverConnected = std::move(program.isRemoteReceiverConnected);
  if (!facts.isRemoteControlActive) facts.isRemoteControlActive = std::move(program.isRemoteControlActive);
  if (!facts.reconnectComBoard) facts.reconnectComBoard = std::move(program.reconnectComBoard);
  if (!facts.recreateUhfModem) facts.recreateUhfModem = std::move(program.recreateUhfModem);
  if (!facts.reopenUhfModem) facts.reopenUhfModem = std::move(program.reopenUhfModem);
  if (!facts.isGnssBoardConnected) facts.isGnssBoardConnected = std::move(program.isGnssBoardConnected);
  if (!facts.setCompassCalibration) facts.setCompassCalibration = std::move(program.setCompassCalibration);
  if (!facts.setImuCalibration) facts.setImuCalibration = std::move(program.setImuCalibration);
  if (!facts.playSound) facts.playSound = std::move(program.playSound);
  if (!facts.stopSound) facts.stopSound = std::move(program.stopSound);
  Slot() = std::move(facts);
}

// The reference is to the shared table itself, so a later SetSystemFacts changes what a holder of
// it sees.
const SystemFacts& GetSystemFacts() { return Slot(); }

}  // namespace SystemToolsScreens
