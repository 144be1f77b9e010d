/*
 * Assembles the two kinds of GPRS connection from devices the manager already has. MakeGprsModem
 * borrows the AT model of the GSM modem device and adds a dialer and a phone switch, and gives
 * null if a part is lacking. MakeGprsKordaModem returns an object in every case and attaches the
 * receiver's model only when there is one.
 */
#include "DeviceManager/Wiring/GprsModemFactory.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Devices/CommunicationDevices/ModemFirmware/ReceiverModelParameters.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/Text/TextConversion.h"

namespace Gprs {

std::shared_ptr<WQGprsModem> MakeGprsModem(WQKP4DeviceManager& manager, GprsModemOptions options) {
  Communication::PortAddress address;
  if (!options.dialUp || !Communication::ParsePortAddress(options.modemAddress, address)) return nullptr;
  // The GSM modem device's own AT model on the module's port: a second model would open a second
  // port on the same tty while a data call's worker reads it.
  WQGsmModem* gsm = manager.GetGsmModem();
  // The cast gives null when the GSM modem runs on another model, such as the GSMKordaModel that
  // GsmDeviceSet uses in controlling mode 2; the caller then gets no modem.
  auto* model = gsm ? dynamic_cast<GsmModemModel*>(&gsm->GetModel()) : nullptr;
  if (model == nullptr) return nullptr;
  // With the address "Serial:COM3:115200" and no dialDevice, the dialer gets the device name
  // parsed from the address, converted to UTF-8; a dialDevice that is given wins.
  std::string device = options.dialDevice.empty() ? Util::WideToUtf8(address.deviceName) : options.dialDevice;
  auto dialer = std::make_unique<GprsRasDialer>(options.dialUp, std::move(device));
  WQKP4DeviceManager* owner = &manager;
  // The board is looked up at each switch and not captured, so the switch follows the manager's
  // present board and answers false without one. The captured manager pointer requires the manager
  // to outlive the modem.
  auto phoneSwitch = [owner](bool on) {
    WQComBoard* board = owner->GetComBoard();
    return board != nullptr && board->SwitchModule(1, on);
  };
  auto modem = std::make_shared<WQGprsModem>(phoneSwitch, *model, std::move(dialer));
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
