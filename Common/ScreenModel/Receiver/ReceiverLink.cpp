/*
 * Forwards the receiver screen models' requests to a receiver object, with a null check ahead of
 * each one, so a missing receiver yields false, 0 or null. WQReceiverLink keeps one raw pointer,
 * while DeviceManagerLink keeps nothing and builds a new WQReceiverLink for every call, so both
 * share the same forwarding and null handling. Message and parameter commands go through the
 * receiver's ReceiverManager; listeners, port state and epochs come from the receiver itself.
 */
#include "ScreenModel/Receiver/ReceiverLink.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverConnection/CommandLanguage.h"

namespace SCREEN_MODEL {

void WQReceiverLink::AddEpochListener(WQRM::IEpochListener* listener) {
  if (receiver_ != nullptr) receiver_->RegisterEpochListener(listener);
}

void WQReceiverLink::RemoveEpochListener(WQRM::IEpochListener* listener) {
  // The receiver model's listener set holds its lock while it notifies, so this waits for a
  // notification in progress.
  if (receiver_ != nullptr) receiver_->UnregisterEpochListener(listener);
}

int WQReceiverLink::SwitchMessages(const MessageList& messages, bool on) {
  // Zero is the interface's failure value, so a missing receiver reads like a failed switch.
  if (receiver_ == nullptr) return 0;
  WQRM::ReceiverManager& manager = receiver_->GetReceiverManager();
  return on ? manager.AddMessages(messages) : manager.RemoveMessages(messages);
}

bool WQReceiverLink::SetParameter(const std::string& path, const std::string& value) {
  return receiver_ != nullptr && receiver_->GetReceiverManager().SetParameter(path, value);
}

bool WQReceiverLink::ReadParameter(const std::string& path, std::string& value) {
  value.clear();
  if (receiver_ == nullptr) return false;
  // The reply lands in a local first, so text that came with a failed request never reaches the
  // caller, who finds an empty string beside the false.
  std::string answer;
  // Anything but a value (an "ER" reply, a time-out) leaves the caller without one.
  if (receiver_->GetReceiverManager().GetParameter(path, answer) != WQRM::ReplyCode::Done) return false;
  value = answer;
  return true;
}

bool WQReceiverLink::IsCommandPortConnected() { return receiver_ != nullptr && receiver_->IsPortConnected(0); }

boost::intrusive_ptr<WQRM::IEpoch> WQReceiverLink::GetLastEpoch() {
  return receiver_ != nullptr ? receiver_->GetLastEpoch() : nullptr;
}

namespace {

class DeviceManagerLink : public IReceiverLink {
 public:
  void AddEpochListener(WQRM::IEpochListener* listener) override { Current().AddEpochListener(listener); }
  void RemoveEpochListener(WQRM::IEpochListener* listener) override { Current().RemoveEpochListener(listener); }
  int SwitchMessages(const MessageList& messages, bool on) override { return Current().SwitchMessages(messages, on); }
  bool SetParameter(const std::string& path, const std::string& value) override {
    return Current().SetParameter(path, value);
  }
  bool ReadParameter(const std::string& path, std::string& value) override {
    return Current().ReadParameter(path, value);
  }
  bool IsCommandPortConnected() override { return Current().IsCommandPortConnected(); }
  boost::intrusive_ptr<WQRM::IEpoch> GetLastEpoch() override { return Current().GetLastEpoch(); }

 private:
  // The wrapper is a temporary that ends with the calling expression, so no receiver pointer is
  // kept from one call to the next.
  static WQReceiverLink Current() {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return WQReceiverLink(manager != nullptr ? manager->GetReceiver() : nullptr);
  }
};

}  // namespace

std::shared_ptr<IReceiverLink> DeviceManagerReceiverLink() { return std::make_shared<DeviceManagerLink>(); }

}  // namespace SCREEN_MODEL
