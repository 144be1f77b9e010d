#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"

#include "Devices/CommunicationDevices/GsmModem/GsmProfile.h"

WQGsmModem::WQGsmModem(std::unique_ptr<BaseGSMModel> model, int controllingMode)
    : model_(std::move(model)), controllingMode_(controllingMode) {}

WQGsmModem::~WQGsmModem() {
  // Only the AT model has a call worker; the GNSS board's modem is switched off by its model's
  // own end, once.
  if (model_ && controllingMode_ == 1) model_->Stop();
}

void WQGsmModem::SetDataFormats(int transmit, int receive) {
  transmitFormat_ = transmit;
  receiveFormat_ = receive;
}

void WQGsmModem::GetProfileTexts(std::wstring* texts, int count, int slot) const {
  if (texts == nullptr || count < 4) return;
  GsmDevice::FillProfileTexts(GsmDevice::ReadGsmProfile(slot), texts);
}

bool WQGsmModem::StartCall(int role, int slot) {
  if (!PrepareCall(role, slot)) return StopCall();
  return BeginCall();
}

bool WQGsmModem::PrepareCall(int role, int slot) {
  if (role != BaseGSMModel::Originate && role != BaseGSMModel::Answer) return false;
  // Only a call under way is ended first: a first start reaches the modem as Configure, the
  // work mode and Start alone.
  if (callRequested_.load()) model_->Stop();
  const GsmDevice::GsmProfile profile = GsmDevice::ReadGsmProfile(slot);
  model_->GetDataStream();
  model_->Configure(profile.number, profile.pin, profile.sendTimeout, profile.receiveTimeout, profile.ggaValue,
                    profile.toFixedLine);
  model_->SetWorkMode(role);
  callRequested_.store(true);
  return true;
}

bool WQGsmModem::BeginCall() { return model_->Start(); }

bool WQGsmModem::StopCall() {
  callRequested_.store(false);
  return model_->Stop();
}

int WQGsmModem::RoleFromFormats() const {
  if (receiveFormat_ != kNoFormat) return BaseGSMModel::Originate;
  if (transmitFormat_ != kNoFormat) return BaseGSMModel::Answer;
  return 0;
}

bool WQGsmModem::NeedsStart() const { return IsDataCallMode() && !callRequested_.load(); }

bool WQGsmModem::StartConnection(int slot) { return StartCall(RoleFromFormats(), slot); }

void WQGsmModem::UpdateStatus() {
  const int signal = model_->GetSignalLevel();
  const std::wstring name = model_->GetOperatorName();
  std::lock_guard<std::mutex> guard(statusLock_);
  lastSignal_ = signal;
  lastOperator_ = name;
}

int WQGsmModem::GetLastSignalLevel() const {
  std::lock_guard<std::mutex> guard(statusLock_);
  return lastSignal_;
}

std::wstring WQGsmModem::GetLastOperator() const {
  std::lock_guard<std::mutex> guard(statusLock_);
  return lastOperator_;
}
