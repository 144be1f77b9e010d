#pragma once
// A receiver model that records the parameter writes and subscriptions a listener bundle makes;
// ids in `refused` are not subscribed. Shared by the tests of the modules that subscribe to the board.

#include <set>
#include <string>
#include <vector>

#include "ReceiverConnection/ReceiverModel.h"

namespace ReceiverModelTesting {

class RecordingReceiverModel : public WQRM::ReceiverModel {
 public:
  // What every parameter write answers.
  explicit RecordingReceiverModel(int parameterResult) : parameterResult_(parameterResult) {}

  int SetParameter(const char* path, const char* value, int timeoutMs, std::string*) override {
    parameters.push_back(std::string(path) + "=" + value + "@" + std::to_string(timeoutMs));
    return parameterResult_;
  }
  int Subscribe(WQRM::IGnssMessageListener* listener, const char* format, const char* id) override {
    subscribeCalls.push_back(std::string(format) + ":" + id);
    if (refused.count(id) != 0) return 0;
    subscribed.insert(listener);
    return 1;
  }
  void Unsubscribe(WQRM::IGnssMessageListener* listener) override { subscribed.erase(listener); }

  std::vector<std::string> parameters, subscribeCalls;
  std::set<std::string> refused;
  std::set<WQRM::IGnssMessageListener*> subscribed;

 private:
  int parameterResult_;
};

}  // namespace ReceiverModelTesting
