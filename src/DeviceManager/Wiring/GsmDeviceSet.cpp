/*
 * Makes the communication board and the GSM modem on first request and keeps them until Close,
 * handing out plain pointers that the set still owns. The controlling mode read at that first
 * request decides how each is built, so a later change of mode takes effect only after Close, when
 * the next request builds anew. In the AT variant the modem's model calls back through
 * DeviceManagerGsmHost, which reaches the board and the receiver by way of the manager. That path
 * back is why Close takes the modem down before the board.
 */
#include "DeviceManager/Wiring/GsmDeviceSet.h"

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "DeviceManager/Wiring/GsmCallRouter.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Devices/CommunicationDevices/ModemFirmware/ReceiverModelParameters.h"
#include "DeviceModel/GSM_Model/GSMKordaModel.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"

namespace GsmDevice {

namespace {
// The power board's output of the communication board.
constexpr int kComBoardPowerDevice = 2;

// Null when there is no receiver, or when its command port has no model yet; both callers pass
// that null on as it is.
ReceiverParametersPtr ReceiverParameters(WQKP4DeviceManager& manager) {
  WQRM::WQReceiver* receiver = manager.GetReceiver();
  if (receiver == nullptr) return nullptr;
  WQRM::ReceiverModelPtr model = receiver->GetReceiverModel(WQRM::Command);
  return model ? ModemFirmware::ReceiverModelParameters::Create(model) : nullptr;
}
}  // namespace

bool DeviceManagerGsmHost::SwitchPhone(bool on) {
  WQComBoard* board = manager_.GetComBoard();
  return board != nullptr && board->SwitchModule(1, on);
}

Util::IDataStream* DeviceManagerGsmHost::GetCorrectionsStream() {
  WQRM::WQReceiver* receiver = manager_.GetReceiver();
  return receiver ? receiver->GetPortDataStream(2) : nullptr;
}

std::unique_ptr<IGsmCallRouter> DeviceManagerGsmHost::CreateRouter() { return std::make_unique<GsmCallRouter>(); }

GsmDeviceSet::GsmDeviceSet(WQKP4DeviceManager& manager, GsmDeviceOptions options)
    : manager_(manager), options_(std::move(options)), host_(manager) {}

GsmDeviceSet::~GsmDeviceSet() { Close(); }

// A prefix of "COM", an index of "3" and a rate of "115200" give "Serial:COM3:115200". The texts
// are joined unchecked; parsing is left to GetGsmModem.
std::wstring GsmDeviceSet::ModemAddressFromSettings() {
  const std::wstring prefix = Settings::GetValueTextById("Stng/Connection/GSMModem/PortPrefix");
  const std::wstring index = Settings::GetValueTextById("Stng/Connection/GSMModem/PortIndex");
  const std::wstring rate = Settings::GetValueTextById("Stng/Connection/GSMModem/Baudrate");
  return L"Serial:" + prefix + index + L":" + rate;
}

WQComBoard* GsmDeviceSet::GetComBoard() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!board_) {
    WQComBoard::Setup setup;
    // Any mode other than 2 is taken as 1, the board on its own port.
    setup.controllingMode = manager_.GetControllingMode() == 2 ? 2 : 1;
    setup.address = options_.boardAddress;
    if (setup.controllingMode == 2) setup.receiver = ReceiverParameters(manager_);
    WQKP4DeviceManager* manager = &manager_;
    // Captures the manager and finds the power board at each call, so the communication board can
    // be made before the power board exists; switching then answers false.
    setup.power = [manager](bool on) {
      WQPowerBoard* power = manager->GetPowerBoard();
      return power != nullptr && power->SetPowerState(kComBoardPowerDevice, on, 0);
    };
    setup.sleeper = options_.sleeper;
    board_ = std::make_unique<WQComBoard>(std::move(setup));
  }
  return board_.get();
}

WQGsmModem* GsmDeviceSet::GetGsmModem() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!modem_) {
    Util::ISleeper& sleeper = options_.sleeper ? *options_.sleeper : Util::DefaultSleeper();
    if (manager_.GetControllingMode() == 2) {
      auto korda = std::make_unique<GSMKordaModel>();
      korda->SetReceiverModel(ReceiverParameters(manager_));
      modem_ = std::make_unique<WQGsmModem>(std::move(korda), 2);
    } else {
      const std::wstring text = options_.modemAddress.empty() ? ModemAddressFromSettings() : options_.modemAddress;
      WQKP4PortManager::CCOMConfig configuration;
      // Stays null when the address does not parse. The modem is made all the same, so a non-null
      // result of GetGsmModem does not prove that there is a port.
      BasicPort* port = nullptr;
      if (configuration.Parse(text)) {
        configuration.displayText = L"GSMModem at " + configuration.deviceName;
        // The configuration is registered before the port is fetched, and the fetch uses the name
        // of that same configuration.
        manager_.GetPortManager().SetPortConfig(configuration, 0);
        port = manager_.GetPortManager().GetPort(configuration.GetPortName());
      }
      // The model is given a pointer to host_, a member of this set, so the modem must be gone
      // before the set is; the destructor sees to it by calling Close.
      modem_ = std::make_unique<WQGsmModem>(std::make_unique<GsmModemModel>(port, &host_, sleeper));
    }
  }
  return modem_.get();
}

// Each device is moved out under the lock and destroyed outside it. The recursive lock would let
// only the closing thread back in, so a worker asking for the board during the modem's destruction
// would otherwise block. A second call finds both pointers empty and does nothing.
void GsmDeviceSet::Close() {
  std::unique_ptr<WQGsmModem> modem;
  std::unique_ptr<WQComBoard> board;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    modem = std::move(modem_);
  }
  // The worker's last power cycle still reaches the board through the manager.
  modem.reset();
  {
    // The board is taken out only once the modem is gone. Were board_ emptied earlier, a request
    // from the closing modem would make GetComBoard build a new board in the middle of the
    // shutdown.
    std::lock_guard<std::recursive_mutex> guard(lock_);
    board = std::move(board_);
  }
  board.reset();
}

std::unique_ptr<IGsmDevices> MakeGsmDevices(WQKP4DeviceManager& manager, GsmDeviceOptions options) {
  return std::make_unique<GsmDeviceSet>(manager, std::move(options));
}

}  // namespace GsmDevice
