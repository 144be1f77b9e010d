#pragma once
// Counts the messages a receiver model delivers to it and lets another thread wait for a count.
// Subscribed to the last message of an epoch, it tells a tool or test that steps the board epoch
// by epoch when the epoch's other messages have been delivered too (a port's messages arrive in
// order).

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "ReceiverConnection/Listeners.h"

namespace HydroGuidance {

class MessageCounter : public WQRM::IGnssMessageListener {
 public:
  void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override;
  // True once `count` messages have come, false when the limit passed first.
  bool WaitFor(int count, std::chrono::milliseconds limit = std::chrono::seconds(20));

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int count_ = 0;
};

}  // namespace HydroGuidance
