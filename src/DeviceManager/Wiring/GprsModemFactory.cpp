#include "DeviceManager/Wiring/GprsModemFactory.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/ModemFirmware/ReceiverModelParameters.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/Text/TextConversion.h"

namespace Gprs {

namespace {

// Holds the port ahead of the model so that the model's own close still finds it.
struct ModulePort {
  BasicPort port;
};

class OwnedPortModel : private ModulePort, public GsmModemModel {
 public:
  OwnedPortModel() : ModulePort(), GsmModemModel(&port, nullptr) {}
  BasicPort& Port() { return port; }
};

}  // namespace

std::shared_ptr<WQGprsModem> MakeGprsModem(WQKP4DeviceManager& manager, GprsModemOptions options) {
  Communication::PortAddress address;
  if (!options.dialUp || !Communication::ParsePortAddress(options.modemAddress, address)) return nullptr;
  auto model = std::make_unique<OwnedPortModel>();
  model->Port().SetConfiguration(address);
  std::string device = options.dialDevice.empty() ? Util::WideToUtf8(address.deviceName) : options.dialDevice;
  auto dialer = std::make_unique<GprsRasDialer>(options.dialUp, std::move(device));
  WQKP4DeviceManager* owner = &manager;
  auto phoneSwitch = [owner](bool on) {
    WQComBoard* board = owner->GetComBoard();
    return board != nullptr && board->SwitchModule(1, on);
  };
  auto modem = std::make_shared<WQGprsModem>(phoneSwitch, std::move(model), std::move(dialer));
  if (options.profile) modem->SetProfileSource(std::move(options.profile));
  return modem;
}

std::shared_ptr<WQGprsKordaModem> MakeGprsKordaModem(WQKP4DeviceManager& manager) {
  auto modem = std::make_shared<WQGprsKordaModem>();
  WQRM::WQReceiver* receiver = manager.GetReceiver();
  WQRM::ReceiverModelPtr model = receiver ? receiver->GetReceiverModel(WQRM::Command) : nullptr;
  if (model) modem->Model().SetReceiverModel(ModemFirmware::ReceiverModelParameters::Create(model));
  return modem;
}

}  // namespace Gprs
