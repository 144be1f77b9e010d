#pragma once
// What the receiver screen models need of the GNSS board's device object, behind one small face:
// epoch listeners, the output-message switch, parameter writes and reads, the command port's
// state and the last epoch. `WQReceiverLink` serves it over a receiver object; the default link
// finds the device manager's receiver on every call, so a model made before the device manager
// (or kept after it closed) does nothing instead of touching a dead receiver.

#include <memory>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Epochs/IEpoch.h"
#include "Utils/Receiver/MessageList.h"

namespace WQRM {
class WQReceiver;
}

namespace SCREEN_MODEL {

class IReceiverLink {
 public:
  virtual ~IReceiverLink() = default;
  virtual void AddEpochListener(WQRM::IEpochListener* listener) = 0;
  // Returns only after a running OnEpoch of that listener has ended.
  virtual void RemoveEpochListener(WQRM::IEpochListener* listener) = 0;
  // Nonzero on success.
  virtual int SwitchMessages(const MessageList& messages, bool on) = 0;
  // True when the board accepted the value.
  virtual bool SetParameter(const std::string& path, const std::string& value) = 0;
  // True when the board answered with a value; `value` is cleared first.
  virtual bool ReadParameter(const std::string& path, std::string& value) = 0;
  virtual bool IsCommandPortConnected() = 0;
  // The last epoch with a reference of its own, or null.
  virtual boost::intrusive_ptr<WQRM::IEpoch> GetLastEpoch() = 0;
};

class WQReceiverLink : public IReceiverLink {
 public:
  explicit WQReceiverLink(WQRM::WQReceiver* receiver) : receiver_(receiver) {}
  void AddEpochListener(WQRM::IEpochListener* listener) override;
  void RemoveEpochListener(WQRM::IEpochListener* listener) override;
  int SwitchMessages(const MessageList& messages, bool on) override;
  bool SetParameter(const std::string& path, const std::string& value) override;
  bool ReadParameter(const std::string& path, std::string& value) override;
  bool IsCommandPortConnected() override;
  boost::intrusive_ptr<WQRM::IEpoch> GetLastEpoch() override;

 private:
  WQRM::WQReceiver* receiver_;
};

// The receiver of `WQKP4DeviceManager::GetInstance()` at each call; without one every operation
// fails quietly (false, 0, null).
std::shared_ptr<IReceiverLink> DeviceManagerReceiverLink();

}  // namespace SCREEN_MODEL
