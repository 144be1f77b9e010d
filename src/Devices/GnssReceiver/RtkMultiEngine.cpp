/*
 * Collects the board's "mu" records and, on request, counts RTK flags through a separate monitor.
 * Records need two steps: RegisterListener subscribes to the message, and Start makes the board
 * send it. Listener_mu keeps just the latest message's records, with their arrival time, under its
 * own lock. The monitor works apart from this, through an epoch listener made for the number of
 * engines the board reports.
 */
#include "Devices/GnssReceiver/RtkMultiEngine.h"

#include "ReceiverData/Messages/MessageBody.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "Utils/Logging/Log.h"
#include "Utils/Receiver/MessageList.h"

#include <cstring>

namespace WQRM {
namespace {

constexpr int kBinaryFormat = 2;

void LogLine(const char* text) { Util::Log(text, true, Util::LogGnssReceiver); }

MessageList EngineMessage(double periodSeconds) {
  MessageList list;
  list.Add(kBinaryFormat, "mu", periodSeconds);
  return list;
}

}  // namespace

int Listener_mu::Register(const ReceiverModelPtr& model) {
  LogLine("Listener_mu::Register");
  return model ? model->Subscribe(this, "BWX", "mu") : 0;
}

void Listener_mu::Unregister(const ReceiverModelPtr& model) {
  LogLine("Listener_mu::Unregister");
  if (model) model->Unsubscribe(this);
}

bool Listener_mu::StartOutput(const ReceiverModelPtr& model, double periodSeconds) {
  // Cleared before the command goes out, so GetRecords answers false until a message arrives after
  // this start, even if the board refuses it.
  Clear();
  return model && MessageOutputCommand::Send(true, *model, EngineMessage(periodSeconds), "") == 1;
}

void Listener_mu::StopOutput(const ReceiverModelPtr& model) {
  if (model) MessageOutputCommand::Send(false, *model, EngineMessage(0), "");
}

void Listener_mu::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message) return;
  int length = 0;
  const char* body = GetMessageBody(message->GetDataPointer(length), length);
  // A body shorter than one record is ignored and the previous records stay.
  if (body == nullptr || length < static_cast<int>(kRecordSize)) return;
  // Whole records only: a body of two and a half records gives two, and the trailing bytes are not
  // copied. The new set replaces the old one entirely.
  const std::size_t count = static_cast<std::size_t>(length) / kRecordSize;
  std::lock_guard<std::mutex> guard(lock_);
  records_.resize(count);
  for (std::size_t i = 0; i < count; ++i) std::memcpy(records_[i].data(), body + i * kRecordSize, kRecordSize);
  hasData_ = true;
  arrivalMs_ = nowMs_();
}

bool Listener_mu::GetRecords(std::vector<RtkEngineRecord>& out) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!hasData_) return false;
  out = records_;
  return true;
}

int Listener_mu::GetAge() {
  std::lock_guard<std::mutex> guard(lock_);
  // An arrival time of 0 marks that nothing has come since the last Clear, and the age is then 0
  // as well. A message that arrived at 1000 ms has the age 250 at 1250.
  if (arrivalMs_ <= 0) return 0;
  return static_cast<int>(static_cast<std::uint32_t>(nowMs_() - arrivalMs_));
}

void Listener_mu::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  hasData_ = false;
  records_.clear();
  arrivalMs_ = 0;
}

void RtkMultiEngine::RegisterListener() { listener_.Register(model_); }

void RtkMultiEngine::UnregisterListener() {
  if (model_) listener_.Unregister(model_);
}

bool RtkMultiEngine::Start(double periodSeconds) {
  LogLine("RtkMultiEngine::Start");
  if (!model_) return false;
  // Placed ahead of the connection check, so it also runs when Start then answers false for an
  // unconnected model.
  ClearRecords();
  if (!model_->IsConnected()) return false;
  return listener_.StartOutput(model_, periodSeconds);
}

void RtkMultiEngine::Stop() {
  LogLine("RtkMultiEngine::Stop");
  if (model_ && model_->IsConnected()) listener_.StopOutput(model_);
}

RtkFlagsMonitor::~RtkFlagsMonitor() {
  // The model was given a raw pointer to the listener, which is about to be destroyed.
  if (listener_ && model_) model_->UnregisterEpochListener(listener_.get());
}

bool RtkFlagsMonitor::SwitchOn() {
  int engines = 0;
  // The engine count comes first because the listener is built for it; when it cannot be read, an
  // earlier listener stays registered.
  if (!model_ || !ReceiverParameters::GetRtkEngineCount(model_, engines)) return false;
  // The old listener is unregistered before the assignment below destroys it.
  if (listener_) model_->UnregisterEpochListener(listener_.get());
  listener_ = std::make_unique<KezRtkFlagsListener>(engines);
  // On failure here or in SwitchMessages the listener is kept, and the destructor unregisters it.
  if (model_->RegisterEpochListener(listener_.get()) != 1) return false;
  return SwitchMessages(true);
}

bool RtkFlagsMonitor::SwitchOff() {
  if (listener_) {
    if (model_) model_->UnregisterEpochListener(listener_.get());
    listener_.reset();
  }
  // The messages are switched off even when there was no listener.
  return SwitchMessages(false);
}

// The monitor goes first, while the engine's other members still exist.
RtkMultiEngine::~RtkMultiEngine() { monitor_.reset(); }

bool RtkMultiEngine::SetRtkFlagsMonitor(bool on) {
  if (on) {
    if (monitor_) return true;
    // A monitor whose start failed is not kept: the next call would answer true without counting.
    auto monitor = std::make_unique<RtkFlagsMonitor>(model_, messages_);
    if (!monitor->SwitchOn()) return false;
    monitor_ = std::move(monitor);
    return true;
  }
  if (!monitor_) return true;
  // The result is not passed on: switching off answers true and drops the monitor either way.
  monitor_->SwitchOff();
  monitor_.reset();
  return true;
}

bool RtkMultiEngine::GetRtkFlags(std::vector<RtkFlagCounters>& out) {
  KezRtkFlagsListener* listener = monitor_ ? monitor_->GetListener() : nullptr;
  if (!listener) return false;
  listener->GetTotals(out);
  return true;
}

void RtkMultiEngine::ResetRtkFlags() {
  KezRtkFlagsListener* listener = monitor_ ? monitor_->GetListener() : nullptr;
  if (!listener) return;
  // Read before Reset, so that it tells of the time before it. If no data had come by then, the
  // messages are requested again.
  const bool hadData = listener->HasData();
  listener->Reset();
  if (!hadData) monitor_->SwitchMessages(true);
}

}  // namespace WQRM
