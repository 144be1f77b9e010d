#include "ReceiverServices/ReceiverManager.h"

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverServices/CommandText.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Logging/Log.h"

#include <boost/lexical_cast.hpp>

#include <limits>

namespace WQRM {

ReceiverManager::ReceiverManager() { listener_.SetCache(&cache_); }

ReceiverManager::~ReceiverManager() {
  if (const ReceiverModelPtr model = GetReceiverModel()) model->StopPolling(&listener_);
}

ReceiverModelPtr ReceiverManager::GetReceiverModel() const {
  std::lock_guard<std::mutex> guard(modelLock_);
  return model_;
}

bool ReceiverManager::IsSafeCommandText(const std::string& text) { return WQRM::IsSafeCommandText(text); }

void ReceiverManager::SetReceiverModel(ReceiverModelPtr model) {
  ReceiverModelPtr previous;
  {
    std::lock_guard<std::mutex> guard(modelLock_);
    previous = model_;
    model_ = model;
  }
  if (previous) previous->StopPolling(&listener_);
  streamManager_.SetReceiverModel(model);
}

void ReceiverManager::StartMessageStream(const MessageList& extra) {
  Util::Log("ReceiverManager::StartMessageStream", true, Util::LogGnssReceiver);
  streamManager_.SetDefaultPeriod(1.0);
  streamManager_.OrderMessages(extra, info_.boardType);
}

void ReceiverManager::ConfigureOutput(const MessageList& extra) {
  SetParameter("/par/pos/pd/mode", "extrap");
  SetParameter("/par/dev/event/a/in", "on");
  const ReceiverModelPtr model = GetReceiverModel();
  ReceiverParameters::SetReferenceAntennaId(model, info_.internalAntennaName);
  if (info_.hasOrientation) ReceiverParameters::SetOrientationOutput(model, true);
  OrderStatusParameters();
  StartMessageStream(extra);
}

void ReceiverManager::StopDataStreams(bool stopOutput) {
  CancelAllParameters();
  if (stopOutput) streamManager_.StopMessageStream();
}

bool ReceiverManager::IsConnected() const {
  const ReceiverModelPtr model = GetReceiverModel();
  return model && model->IsConnected();
}

int ReceiverManager::GetStatistic(int kind) const {
  const ReceiverModelPtr model = GetReceiverModel();
  return model ? model->GetStatistic(kind, 0) : 0;
}

int ReceiverManager::GetParameter(const std::string& path, std::string& value) {
  const ReceiverModelPtr model = GetReceiverModel();
  if (!model) return ReplyCode::NoConnection;
  if (!IsSafeCommandText(path)) return ReplyCode::WrongCommand;
  return model->GetParameter(path.c_str(), &value, kTimeoutMs);
}

bool ReceiverManager::SetParameter(const std::string& path, const std::string& value) {
  const ReceiverModelPtr model = GetReceiverModel();
  if (!model || !IsSafeCommandText(path) || !IsSafeCommandText(value)) return false;
  return model->SetParameter(path.c_str(), value.c_str(), kTimeoutMs, nullptr) == ReplyCode::Done;
}

bool ReceiverManager::CachedText(const std::string& path, std::string& text, bool& haveText) {
  haveText = false;
  const int cached = cache_.GetParameter(path, text);
  if (cached == ReplyCode::Done) {
    haveText = !text.empty();
    return true;
  }
  if (cached == ReplyCode::False) {
    text.clear();
    return false;
  }
  text.clear();
  if (!IsConnected()) return false;
  const int code = GetParameter(path, text);
  if ((code == ReplyCode::Done || code == ReplyCode::False) && !text.empty()) {
    cache_.PutParameter(path, text, code == ReplyCode::Done ? 1 : 0);
    // An error text converts to "no value" like any other text that is not a number.
    haveText = true;
    return code == ReplyCode::Done;
  }
  text.clear();
  // An empty value is still the board's answer; it is not kept, so the next read asks again.
  return code == ReplyCode::Done;
}

bool ReceiverManager::ReadCachedParameter(const std::string& path, std::string& out) {
  bool haveText = false;
  std::string text;
  const bool ok = CachedText(path, text, haveText);
  out = ok ? text : std::string();
  return ok;
}

bool ReceiverManager::ReadCachedParameter(const std::string& path, int& out) {
  out = kNoInt;
  bool haveText = false;
  std::string text;
  const bool ok = CachedText(path, text, haveText);
  if (haveText && !boost::conversion::try_lexical_convert(text, out)) out = kNoInt;
  return ok;
}

bool ReceiverManager::ReadCachedParameter(const std::string& path, std::int64_t& out) {
  out = kNoInt64;
  bool haveText = false;
  std::string text;
  const bool ok = CachedText(path, text, haveText);
  if (haveText && !boost::conversion::try_lexical_convert(text, out)) out = kNoInt64;
  return ok;
}

bool ReceiverManager::ReadCachedParameter(const std::string& path, double& out) {
  out = std::numeric_limits<double>::quiet_NaN();
  bool haveText = false;
  std::string text;
  const bool ok = CachedText(path, text, haveText);
  if (haveText) out = StringToDouble(text);
  return ok;
}

void ReceiverManager::OrderParameter(const std::string& path, int periodMs) {
  if (const ReceiverModelPtr model = GetReceiverModel()) model->PollParameter(path.c_str(), &listener_, periodMs);
}

void ReceiverManager::CancelParameter(const std::string& path) {
  if (const ReceiverModelPtr model = GetReceiverModel()) model->StopPollingParameter(path.c_str(), &listener_);
  cache_.Remove(path);
}

void ReceiverManager::CancelAllParameters() {
  if (const ReceiverModelPtr model = GetReceiverModel()) model->StopPolling(&listener_);
  cache_.Clear();
}

bool ReceiverManager::SendCommand(const std::string& command) {
  const ReceiverModelPtr model = GetReceiverModel();
  const bool sent = model && model->SendCommand(command.c_str()) == 1;
  // A reset board ("set,reset,yes", "init,/dev/nvm/a") has forgotten how its ports were set up.
  if (sent && (command.rfind("set,reset", 0) == 0 || command.rfind("init,/dev/nvm", 0) == 0))
    streamManager_.ForgetConfiguration();
  return sent;
}

bool ReceiverManager::WriteRaw(const std::string& text) {
  const ReceiverModelPtr model = GetReceiverModel();
  return model && model->WriteRaw(text.c_str()) == 1;
}

int ReceiverManager::ExecuteCommand(const std::string& command, std::string& reply) {
  const ReceiverModelPtr model = GetReceiverModel();
  if (!model) return ReplyCode::NoConnection;
  return model->ExecuteCommand(command.c_str(), &reply, kTimeoutMs);
}

}  // namespace WQRM
