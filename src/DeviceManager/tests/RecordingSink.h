#pragma once
// An event sink that keeps every board state published to it.

#include <mutex>
#include <vector>

#include "Core/Events/DeviceEvents.h"

class RecordingSink : public IDeviceEventSink {
 public:
  void Publish(const YQcore::Events::ReceiverStateEvent& event) override {
    std::lock_guard<std::mutex> guard(lock_);
    states_.push_back(event.state);
  }
  std::vector<int> Get() {
    std::lock_guard<std::mutex> guard(lock_);
    return states_;
  }

 private:
  std::mutex lock_;
  std::vector<int> states_;
};
