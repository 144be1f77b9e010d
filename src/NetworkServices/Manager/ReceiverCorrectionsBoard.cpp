#include "NetworkServices/Manager/ReceiverCorrectionsBoard.h"

#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Ports/ReceiverPorts.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverConnection/CommandLanguage.h"

namespace NetworkServices {

namespace {
// The transmit period of the corrections port's output set, in seconds.
constexpr int kOutputPeriodSeconds = 1;
}  // namespace

Util::IDataStream* ReceiverCorrectionsBoard::GetCorrectionsStream() {
  return receiver_ ? receiver_->GetPortDataStream(port_) : nullptr;
}

bool ReceiverCorrectionsBoard::ConfigureCorrectionsOutput(int outputSet) {
  if (!receiver_) return false;
  // The output must appear where the route reads: the built-in board's corrections port is the
  // line of its serial port A, an external receiver's third port its TCP client port.
  const bool externalThirdPort = port_ == kCorrectionsPort && Core::GetControllingMode() != Core::kInternalBoardMode;
  const std::string port = externalThirdPort ? "/dev/tcpcl/a" : GetControllerPortName();
  return receiver_->GetReceiverManager().GetStreamManager().ConfigureReceiverPort_Output(
             outputSet, kOutputPeriodSeconds, port) == 1;
}

bool ReceiverCorrectionsBoard::SetBoardParameter(const std::string& path, const std::string& value) {
  if (!receiver_) return false;
  const WQRM::ReceiverModelPtr model = receiver_->GetReceiverModel(0);
  return model && model->SetParameter(path.c_str(), value.c_str(), kTimeoutMs, nullptr) == WQRM::ReplyCode::Done;
}

bool ReceiverCorrectionsBoard::ExecuteBoardCommand(const std::string& command) {
  if (!receiver_) return false;
  const WQRM::ReceiverModelPtr model = receiver_->GetReceiverModel(0);
  std::string reply;
  return model && model->ExecuteCommand(command.c_str(), &reply, kTimeoutMs) == WQRM::ReplyCode::Done;
}

bool ReceiverCorrectionsBoard::ReadBoardParameter(const std::string& path, std::string& value) {
  if (!receiver_) return false;
  const WQRM::ReceiverModelPtr model = receiver_->GetReceiverModel(0);
  return model && model->GetParameter(path.c_str(), &value, kTimeoutMs) == WQRM::ReplyCode::Done;
}

}  // namespace NetworkServices
