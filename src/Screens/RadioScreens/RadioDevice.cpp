/*
 * Gives the radio screens a single IRadioDevice to talk to: the installed one, or else one that
 * goes through the device manager. That default keeps no state and looks up the manager and the
 * modem on each call, so a change of modem takes effect at the next call, and a missing one gives
 * a neutral value or no action. RunDeviceWork and PostToGui are the way out to the long-task
 * handler and the way back to the GUI.
 */
#include "Screens/RadioScreens/RadioDevice.h"

#include <boost/make_shared.hpp>

#include "Commands/CommandWithHandler.h"
#include "Core/Media/Screenshots.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Generic/CommandWithDelegate.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Sleeper.h"

namespace RadioScreens {

namespace {

// The pause the radio module needs between off and on.
constexpr int kModuleOffMs = 500;

class DeviceManagerRadio : public IRadioDevice {
 public:
  int GetModemType() override {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return manager ? manager->GetUhfModemType() : kInternalUhf;
  }
  // A negative modem id is turned into 0, the same code as for no modem, so callers cannot tell
  // the two apart.
  int GetRadioTypeCode() override {
    const std::shared_ptr<WQUhfModem> modem = Modem();
    const int code = modem ? modem->GetModemId() : 0;
    return code < 0 ? 0 : code;
  }
  double GetChannelSpacing() override {
    const std::shared_ptr<WQUhfModem> modem = Modem();
    return modem ? modem->GetChannelSpacing() : 0.0;
  }
  int GetRegionCode() override {
    const std::shared_ptr<WQUhfModem> modem = Modem();
    return modem ? modem->GetRegionCode() : 0;
  }
  RadioLinkStatus GetLinkStatus() override {
    RadioLinkStatus status;
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    // Without a manager the caller gets the status as constructed; further down, a missing test
    // model or modem likewise leaves its fields untouched.
    if (!manager) return status;
    status.connectionType = manager->GetInternetConnectionType();
    status.bytesSent = manager->GetSystemState().uhfTransmittedBytes.load();
    if (WQUhfTestModel* test = manager->GetUhfTestModel()) {
      status.testSignalOn = test->IsTestActive();
      status.testSignalName = test->GetTestName();
    }
    // The main controller reads the figures from the board on its own thread; the GUI thread only
    // copies what it last kept.
    manager->GetSystemState().GetUhfLinkQuality(status.linkQuality);
    manager->GetSystemState().GetUhfRssi(status.signal);
    if (const std::shared_ptr<WQUhfModem> modem = Modem()) {
      status.linkMode = modem->GetLinkMode();
    }
    return status;
  }

  void ReturnToDataMode() override {
    if (const std::shared_ptr<WQUhfModem> modem = Modem()) modem->ReturnToDataMode();
  }
  void SetFrequency(const std::string& hz) override {
    if (const std::shared_ptr<WQUhfModem> modem = Modem()) modem->SetFrequencyAsync(hz);
  }
  // Asks the modem of the given type, which need not be the current one, so a notice stays with
  // the radio it was set for.
  bool IsSavingFrequency(int modemType) override {
    const std::shared_ptr<WQUhfModem> modem = ModemOfType(modemType);
    return modem && modem->GetFrequencyNotice();
  }
  void SetSavingFrequency(int modemType, bool on) override {
    if (const std::shared_ptr<WQUhfModem> modem = ModemOfType(modemType)) modem->SetFrequencyNotice(on);
  }
  bool StartScan(std::uint32_t start, std::uint32_t stop, std::uint32_t step) override {
    const std::shared_ptr<WQUhfModem> modem = Modem();
    // The modem takes int, so the three values must not exceed 2147483647 to arrive unchanged.
    // False also stands for no modem.
    return modem && modem->RunSpectrumScan(int(start), int(stop), int(step));
  }
  std::string ReadScanText() override {
    const std::shared_ptr<WQUhfModem> modem = Modem();
    // An empty text can mean no modem or no model as well as a scan without text.
    if (!modem || !modem->GetModel()) return std::string();
    return Util::WideToUtf8(modem->GetSpectrumText());
  }
  void HoldForService() override {
    if (const std::shared_ptr<WQUhfModem> modem = Modem()) modem->HoldForService();
  }
  void SwitchToCommandMode() override {
    // Asked on the redraw for the internal radio only, whose model sends nothing: no exchange is
    // waited for on the GUI thread.
    const std::shared_ptr<WQUhfModem> modem = Modem();
    if (modem && modem->GetModel()) modem->GetModel()->EnterCommandMode(false);
  }
  // Blocks the caller for the whole pause, so it belongs off the GUI thread. `backOn` must hold a
  // function; it is not called when there is no board.
  void EndScan(const std::function<bool()>& backOn) override {
    if (const std::shared_ptr<WQUhfModem> modem = Modem()) modem->SetIdle();
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    WQComBoard* board = manager ? manager->GetComBoard() : nullptr;
    if (!board) return;  // no board, no module to switch
    board->SwitchModule(0, false);
    Util::DefaultSleeper().SleepMs(kModuleOffMs);
    // Asked after the pause, so the answer reflects what happened meanwhile; on false the module
    // stays off.
    if (backOn()) board->SwitchModule(0, true);
  }

 private:
  // The shared pointer keeps the modem alive for the length of a call, even if the manager lets go
  // of it in between.
  static std::shared_ptr<WQUhfModem> Modem() {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return manager ? manager->GetUhfModem() : nullptr;
  }
  static std::shared_ptr<WQUhfModem> ModemOfType(int type) {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return manager ? manager->GetUhfModemByType(type) : nullptr;
  }
};

// A static inside a function is constructed on first use, so a device can be installed even during
// static initialization.
std::shared_ptr<IRadioDevice>& Installed() {
  static std::shared_ptr<IRadioDevice> device;
  return device;
}

}  // namespace

// Installing null brings the default device back. References from GetRadioDevice do not keep a
// device alive, so none may be held across this call.
void SetRadioDevice(std::shared_ptr<IRadioDevice> device) { Installed() = std::move(device); }

IRadioDevice& GetRadioDevice() {
  static DeviceManagerRadio program;
  return Installed() ? *Installed() : program;
}

// With no handler, or when Post refuses the command, the work runs at once on the calling thread
// and is finished on return. `work` is copied into the command, not moved, so that it is still
// intact for this fallback.
void RunDeviceWork(std::function<void()> work) {
  Util::ICommandHandler* longTasks = Core::GetLongTasksHandler();
  if (longTasks && longTasks->Post(boost::make_shared<Util::CommandWithDelegate>(work, "RadioDeviceWork"))) return;
  work();
}

// FrequencyRequests::Send ends its device work with this, so that Finished changes the request
// state on the GUI side and not on the worker.
void PostToGui(std::function<void()> work) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler(std::move(work))));
}

}  // namespace RadioScreens
