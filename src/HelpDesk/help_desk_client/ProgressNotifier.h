#pragma once
// Turns the proxy's upload progress into the client's events: a file opened (34 with its path),
// the whole upload's percentage (32; the byte count stays here), a file closed (33).

#include "HelpDesk/help_desk_service/HelpDeskServiceProxy.h"

class HelpDeskServiceClient;

namespace StrategyImpl {

class ProgressNotifier : public virtual ExtgSOAP::HelpDeskServiceProxy::IProgressStatus {
 public:
  // Not owned.
  explicit ProgressNotifier(HelpDeskServiceClient* client_) : client(client_) {}
  virtual ~ProgressNotifier() = default;

  void OnStart(const char* path) override;
  void OnProgress(unsigned percent, std::uint64_t bytes) override;
  void OnFinish(int result) override;

 private:
  HelpDeskServiceClient* client;
};

}  // namespace StrategyImpl
