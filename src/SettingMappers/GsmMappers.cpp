/*
 * Switches the SIM holder and brings the GSM modem's call in line with the stored correction
 * formats. The mapper class handles a change of the SIM setting and picks its path by the
 * controlling mode, while ApplyGsmFormatsToModem is called from outside with a callback for the
 * receiver's port. Both read the slot from the same setting, so a prepared call uses the holder
 * that the mapper selects.
 */
#include "SettingMappers/GsmMappers.h"

#include "Core/Controllers/GsmModuleHold.h"
#include "Core/Ports/ReceiverPorts.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "DeviceModel/GSM_Model/GSMKordaModel.h"
#include "SettingMappers/MapperSupport.h"
#include "Settings/Mappers/SettingMapper.h"

namespace SettingMappers {
namespace {

using Settings::SettingMapper;

constexpr const char* kSimCardKey = "Stng/Communication/GSM_GPRS/UseSimCard";

int CurrentSlot() { return SimSlotFromName(SettingText(kSimCardKey)); }

// The SIM holder in use: through the GNSS board's modem in controlling mode 2, else through the
// communication board (which power-cycles the phone around the switch).
class GsmSimCardMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "GsmSimCardMapper"; }
  void Execute() override {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    if (!manager) return LogOnce(GetName(), "no device manager, the SIM holder is not switched");
    const int slot = CurrentSlot();
    if (manager->GetControllingMode() == 2) {
      WQGsmModem* modem = manager->GetGsmModem();
      // The cast works on a pointer, so a model of another class gives null instead of an
      // exception. A missing modem and a modem with a different model therefore end in the same
      // log line.
      auto* korda = modem ? dynamic_cast<GSMKordaModel*>(&modem->GetModel()) : nullptr;
      if (!korda) return LogOnce(GetName(), "no GSM modem, the SIM holder is not switched");
      korda->SelectSimSlot(slot);
      return;
    }
    if (!manager->GetComBoard()) return LogOnce(GetName(), "no communication board, the SIM holder is not switched");
    // The switch power-cycles the phone: a GSM self-test's run keeps its card until it ends.
    Core::SwitchGsmModule([slot] {
      // The slot was copied into the lambda, but the manager and board are fetched again, as the
      // switch may run later than the check above.
      WQKP4DeviceManager* current = WQKP4DeviceManager::GetInstance();
      if (WQComBoard* board = current ? current->GetComBoard() : nullptr) board->SwitchSim(slot);
    });
  }
};

template <class M>
ReceiverRegistration Entry(const char* id, const char* name, const char* operation, bool changeOnly = false) {
  return {id, name, operation, &Settings::CreateMapper<M>, changeOnly};
}

}  // namespace

int SimSlotFromName(const std::wstring& name) { return name == L"simcard2" ? 2 : 1; }

bool ApplyGsmFormatsToModem(const std::string& mapper, const std::function<void()>& configureReceiverPort) {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQGsmModem* modem = manager ? manager->GetGsmModem() : nullptr;
  if (!modem) {
    LogOnce(mapper, "no GSM modem, its corrections mode is not set");
    if (configureReceiverPort) configureReceiverPort();
    return false;
  }
  const int receive = ReceiverPortModeFromName(SettingText("Stng/Gnss/ReceiveData/GSMFormat"));
  const int transmit = ReceiverOutputSetFromName(SettingText("Stng/Gnss/TransmitData/GSMFormat"));
  // The transmit format comes first in this call, the reverse of the order in which the two are
  // read.
  modem->SetDataFormats(transmit, receive);
  // Receiving wins: with both formats set the role is Originate, and Answer is chosen only when
  // the receive format is kNoFormat.
  const int role = receive != WQGsmModem::kNoFormat    ? BaseGSMModel::Originate
                   : transmit != WQGsmModem::kNoFormat ? BaseGSMModel::Answer
                                                       : 0;
  if (role == 0) {
    // The call is stopped before the port is reconfigured, and its result is kept so that the
    // callback can run before the return.
    const bool stopped = modem->StopCall();
    if (configureReceiverPort) configureReceiverPort();
    return stopped;
  }
  modem->PrepareCall(role, CurrentSlot());
  if (configureReceiverPort) configureReceiverPort();
  return modem->BeginCall();
}

std::vector<ReceiverRegistration> GsmRegistrations() {
  return {Entry<GsmSimCardMapper>(kSimCardKey, "GsmSimCardMapper", "SelectSimSlot", true)};
}

}  // namespace SettingMappers
