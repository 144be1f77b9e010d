/*
 * Keeps at most one internal and one external UHF modem, makes each on first request and shares it
 * with callers through shared pointers. Create joins a port from the manager's port manager, a
 * model chosen by the modem type and a WQUhfModem that reaches the rest of the system through
 * DeviceManagerUhfHost. The L-band modem and the test transmission hold no modem of their own but
 * ask the manager for the current one. A recursive lock guards the set's pointers, and calls that
 * may come back to the set from another thread are made after it is released. At start-up the
 * modem type is settled first, because it decides which model is built.
 */
#include "DeviceManager/Wiring/UhfDeviceSet.h"

#include <limits>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/ModemFirmware/UhfFirmwareInstaller.h"
#include "Devices/CommunicationDevices/UHFModem/WQLBandModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceModel/UHF_Model/Fq915UhfModemModel.h"
#include "DeviceModel/UHF_Model/LBandUhfModemModel.h"
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"

namespace UhfDevice {
namespace {

// This split picks the port, the address and the stored object throughout the set: whatever the
// mapping does not name external goes to the internal line.
bool IsInternal(int type) { return UHF_MODEL::ModemTypeFromNumber(type) != UHF_MODEL::ExternalModem; }

}  // namespace

// --- host

int DeviceManagerUhfHost::GetUhfModemType() { return manager_.GetUhfModemType(); }
void DeviceManagerUhfHost::SetUhfModemType(int type) { manager_.SetUhfModemType(type); }
int DeviceManagerUhfHost::GetControllingMode() { return manager_.GetControllingMode(); }

bool DeviceManagerUhfHost::PrepareUhfPowerOutputs() {
  WQPowerBoard* board = manager_.GetPowerBoard();
  return board && board->InitUhfPowerControl();
}

bool DeviceManagerUhfHost::SetUhfPowerLine(int line, int level) {
  WQPowerBoard* board = manager_.GetPowerBoard();
  return board && board->SetUhfPowerLine(line, level);
}

void DeviceManagerUhfHost::SetConsumerState(int key, double value) { manager_.GetSystemState().SetConsumerState(key, value); }
void DeviceManagerUhfHost::SetInternetConnectionKind(int kind) { manager_.currentInputKind.store(kind); }

// Without a communication board (no GSM set, or its board not made) there is nothing to suspend
// or switch.
bool DeviceManagerUhfHost::SetComBoardSuspended(bool suspended) {
  WQComBoard* board = manager_.GetComBoard();
  if (!board) return false;
  board->SetSuspended(suspended);
  return true;
}

bool DeviceManagerUhfHost::SelectAntenna(bool external) {
  WQComBoard* board = manager_.GetComBoard();
  return board && board->SelectAntenna(external);
}

// Copies the data links of the receiver's last epoch. It needs a connected command port, an epoch
// and a record flagged as holding data links; if one is lacking it returns false and leaves the
// caller's list untouched, since the list is cleared only after the last check. The intrusive
// pointers hold the epoch and the record while the links are copied.
bool DeviceManagerUhfHost::GetLinkStatistics(std::vector<LinkStatisticsRecord>& records) {
  WQRM::WQReceiver* receiver = manager_.GetReceiver();
  if (!receiver || !receiver->IsPortConnected(WQRM::Command)) return false;
  boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver->GetLastEpoch();
  if (!epoch) return false;
  boost::intrusive_ptr<WQRM::IEpochRecord> record;
  epoch->GetRecord(record);
  if (!record || !record->HasFlags(WQRM::kFlagDataLinks)) return false;
  records.clear();
  for (const WQRM::DataLinkRecord& link : record->GetDataLinks())
    records.push_back({link.value, link.value1, link.value2, link.value3});
  return true;
}

// -1 stands for "no station known", both without a receiver and when the parameter cannot be read.
int DeviceManagerUhfHost::GetReceivedBaseStationId() {
  WQRM::WQReceiver* receiver = manager_.GetReceiver();
  if (!receiver) return -1;
  int id = -1;
  if (!ReceiverParameters::GetReceivedBaseStationId(receiver->GetReceiverManager().GetReceiverModel(), id)) return -1;
  return id;
}

bool DeviceManagerUhfHost::GetDistanceToBase(double& metres) {
  // Set before the callback is tried, so that without a callback the caller is left with NaN and
  // not with an old distance that looks valid.
  metres = std::numeric_limits<double>::quiet_NaN();
  return distanceToBase_ && distanceToBase_(metres);
}

// --- set

UhfDeviceSet::UhfDeviceSet(WQKP4DeviceManager& manager, UhfDeviceOptions options)
    : manager_(manager), options_(std::move(options)), host_(manager, options_.distanceToBase) {
  // The callback asks the manager at each use, so the L-band modem follows a change of modem type
  // or a remade modem. It captures this set, which therefore has to outlive it.
  lband_ = std::make_unique<WQLBandModem>([this] { return manager_.GetUhfModem(); });
}

// The test transmission and the L-band modem go first because their callbacks lead back to the set
// and its modems. For the two UHF modems the reset gives up only the set's share; a caller still
// holding one keeps it alive.
UhfDeviceSet::~UhfDeviceSet() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  test_.reset();
  lband_.reset();
  external_.reset();
  internal_.reset();
}

Util::ISleeper& UhfDeviceSet::Sleeper() { return options_.sleeper ? *options_.sleeper : Util::DefaultSleeper(); }

// An address in the options wins over the settings. Otherwise prefix "SER", index "7" and an empty
// rate give "Serial:SER7:115200": a missing rate alone is filled in, while the whole default line
// is used only when prefix and index are both empty.
std::wstring UhfDeviceSet::InternalAddress() const {
  if (!options_.internalAddress.empty()) return options_.internalAddress;
  const std::wstring prefix = Settings::GetValueTextById("Stng/Connection/UHFModem/SerialPort/PortPrefix");
  const std::wstring index = Settings::GetValueTextById("Stng/Connection/UHFModem/SerialPort/PortIndex");
  const std::wstring rate = Settings::GetValueTextById("Stng/Connection/UHFModem/SerialPort/Baudrate");
  // Without a settings model: the catalogue's defaults.
  if (prefix.empty() && index.empty()) return L"Serial:SER7:115200";
  return L"Serial:" + prefix + index + L":" + (rate.empty() ? std::wstring(L"115200") : rate);
}

// Registers the line with the port manager on every call and returns its port. Types 1 to 3
// resolve to the same address and so to the same key, which lets IdentifyInternalModem and Create
// work on one line.
BasicPort* UhfDeviceSet::ConfiguredPort(int type) {
  const bool internal = IsInternal(type);
  const std::wstring address = internal ? InternalAddress() : options_.externalAddress;
  WQKP4PortManager::CCOMConfig config;
  // An address of no known kind keeps the kind "none": its port never opens.
  config.Parse(address);
  // Keyed by the whole address: the internal and the external line are two ports.
  config.name = address;
  config.displayText = (internal ? L"Internal UHFModem at " : L"External UHFModem at ") + address;
  manager_.GetPortManager().SetPortConfig(config, 0);
  // Must use the very text stored in config.name above, as the port is found by that key.
  return manager_.GetPortManager().GetPort(address);
}

// Builds a complete modem for the type without storing it; GetUhfModemByType does that under the
// lock.
std::unique_ptr<WQUhfModem> UhfDeviceSet::Create(int type) {
  BasicPort* port = ConfiguredPort(type);
  auto modem = std::make_unique<WQUhfModem>(host_, Sleeper());
  std::unique_ptr<IUhfModemModel> model;
  switch (UHF_MODEL::ModemTypeFromNumber(type)) {
    case UHF_MODEL::Fq915Modem:
    case UHF_MODEL::LBandModem:
    case UHF_MODEL::ExternalModem: {
      // Every modem with a command language takes its firmware through the same upload.
      std::unique_ptr<UhfModemModel> plain;
      // The external radio has no model class of its own and runs on the plain UhfModemModel, the
      // base command language.
      if (type == UHF_MODEL::Fq915Modem)
        plain = std::make_unique<Fq915UhfModemModel>(port, Sleeper());
      else if (type == UHF_MODEL::LBandModem)
        plain = std::make_unique<LBandUhfModemModel>(port, Sleeper());
      else
        plain = std::make_unique<UhfModemModel>(port, Sleeper());
      // Done while the pointer still has the type UhfModemModel; after the move below, only the
      // IUhfModemModel interface is at hand.
      plain->SetFirmwareInstaller(std::make_shared<ModemFirmware::UhfFirmwareInstaller>());
      model = std::move(plain);
      break;
    }
    default: {
      // The modem driven by the GNSS board works through the receiver's model and gets no firmware
      // installer here.
      model = std::make_unique<ReceiverUhfModemModel>(port, Sleeper());
      // The GNSS board's receiver model, held from now on (it stays the same object across the
      // board's reconnections); none before the receiver exists.
      WQRM::WQReceiver* receiver = manager_.GetReceiver();
      const WQRM::ReceiverModelPtr board = receiver ? receiver->GetReceiverManager().GetReceiverModel() : nullptr;
      model->SetReceiverModel(board);
      break;
    }
  }
  modem->SetModel(std::move(model));
  return modem;
}

// If type 2 is asked for first and type 3 next, both calls return the object built with type 2's
// model. To get one built for type 3, ReleaseUhfModem has to empty the slot first; the new modem
// then also reads the port settings again.
std::shared_ptr<WQUhfModem> UhfDeviceSet::GetUhfModemByType(int type) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!IsInternal(type)) {
    if (!external_) external_ = Create(UHF_MODEL::ExternalModem);
    return external_;
  }
  // One object serves types 1 to 3, made for whichever is asked first.
  if (!internal_) {
    internal_ = Create(type);
    internalType_ = type;
  }
  return internal_;
}

void UhfDeviceSet::ReleaseUhfModem(int type) {
  std::shared_ptr<WQUhfModem> modem;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (IsInternal(type)) {
      // Moving the pointer out empties the slot at once, so a request arriving while the old modem
      // is still closing gets a new object. The old one lives on until its last holder lets go.
      modem = std::move(internal_);
      internalType_ = 0;
    } else {
      modem = std::move(external_);
    }
  }
  // Not under the set's lock: the exchange under way may ask the set for a modem.
  if (modem) modem->CloseAfterExchange();
}

WQLBandModem* UhfDeviceSet::GetLBandModem() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return lband_.get();
}

WQUhfTestModel* UhfDeviceSet::GetUhfTestModel() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Made on first use and kept until the set is destroyed. Like the L-band modem it asks the
  // manager for the current modem each time, so a change of type needs no new test model.
  if (!test_) test_ = std::make_unique<WQUhfTestModel>([this] { return manager_.GetUhfModem(); }, Sleeper());
  return test_.get();
}

// Acts only on a modem that already exists: none is made just to have its frequency cleared.
void UhfDeviceSet::ClearFrequency(int type) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  WQUhfModem* modem = IsInternal(type) ? internal_.get() : external_.get();
  if (modem) modem->ClearFrequency();
}

// Runs a short-lived model directly on the internal line, so it belongs before the internal modem
// is in use, which is the order InitAtStartup keeps. Any internal type would select the same port;
// LBandModem merely serves as one.
int UhfDeviceSet::IdentifyInternalModem() {
  BasicPort* port = ConfiguredPort(UHF_MODEL::LBandModem);
  UhfModemModel probe(port, Sleeper());
  std::string identifier;
  // Command mode is left only if it was entered. When the modem does not answer, the identifier
  // stays as it was created and the mapping from identifier to type decides the result.
  if (probe.EnterCommandMode(false)) {
    probe.GetInfo(identifier, 0);
    probe.LeaveCommandMode(false);
  }
  // Closed on both paths, so the modem made afterwards opens the line itself.
  probe.ClosePort();
  return UHF_MODEL::ModemTypeFromIdentifier(identifier);
}

// The type is settled before the modem is requested, because that request builds the model for the
// type then in force. A stored type other than ReceiverModem is kept without probing, as is any
// type in external radio mode or outside the internal receiver mode. The shared pointer held
// during the modem's start-up keeps it alive even if a change of type releases it from the set.
void UhfDeviceSet::InitAtStartup() {
  const bool external = Settings::GetValueTextById("Stng/Common/RadioConnectionMode") == L"ExternalRadio";
  // Only a type nobody chose yet (the first, board-driven one) is replaced by what the module says.
  if (!external && manager_.GetControllingMode() == WQKP4DeviceManager::InternalReceiver &&
      manager_.GetUhfModemType() == UHF_MODEL::ReceiverModem) {
    manager_.SetUhfModemType(IdentifyInternalModem());
  }
  // Not under the set's lock: the modem's start-up may change the type, which asks the set again.
  if (const std::shared_ptr<WQUhfModem> modem = manager_.GetUhfModem()) modem->InitAtStartup();
}

// Closes the lines but keeps the modem objects, so pointers held by callers stay valid and later
// requests return the same modems.
void UhfDeviceSet::ClosePorts() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (internal_) internal_->ClosePort();
  if (external_) external_->ClosePort();
}

std::unique_ptr<IUhfDevices> MakeUhfDevices(WQKP4DeviceManager& manager, UhfDeviceOptions options) {
  return std::make_unique<UhfDeviceSet>(manager, std::move(options));
}

}  // namespace UhfDevice
