#include "Devices/CommunicationDevices/ModemFirmware/ReceiverModelParameters.h"

#include "ReceiverConnection/CommandLanguage.h"

namespace ModemFirmware {

ReceiverParametersPtr ReceiverModelParameters::Create(WQRM::ReceiverModelPtr model) {
  return ReceiverParametersPtr(new ReceiverModelParameters(std::move(model)));
}

int ReceiverModelParameters::Release() {
  const int left = --references_;
  if (left == 0) delete this;
  return left;
}

bool ReceiverModelParameters::GetParameter(const std::string& path, std::string& out, int timeoutMs) {
  if (!model_) return false;
  std::string reply;
  if (model_->GetParameter(path.c_str(), &reply, timeoutMs) != WQRM::ReplyCode::Done) return false;
  out = reply;
  return true;
}

bool ReceiverModelParameters::SetParameter(const std::string& path, const std::string& value, int timeoutMs) {
  return model_ && model_->SetParameter(path.c_str(), value.c_str(), timeoutMs, nullptr) == WQRM::ReplyCode::Done;
}

}  // namespace ModemFirmware
