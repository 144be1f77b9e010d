#pragma once
// Turns the proxy's upload progress into the client's events: a file opened (34 with its path),
// the whole upload's percentage (32), a file closed (33).

#include "HelpDeskServiceProxy.h"

#include <functional>
#include <string>

namespace StrategyImpl {

class ProgressNotifier : public ExtgSOAP::HelpDeskServiceProxy::IProgressStatus {
 public:
  ProgressNotifier(std::function<void(const std::string&)> started, std::function<void(int)> progressed,
                   std::function<void()> finished)
      : started_(std::move(started)), progressed_(std::move(progressed)), finished_(std::move(finished)) {}

  void OnStart(const char* path) override { started_(path != nullptr ? path : ""); }
  void OnProgress(unsigned percent, std::uint64_t) override { progressed_(static_cast<int>(percent)); }
  void OnFinish(int) override { finished_(); }

 private:
  std::function<void(const std::string&)> started_;
  std::function<void(int)> progressed_;
  std::function<void()> finished_;
};

}  // namespace StrategyImpl
