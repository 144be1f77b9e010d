#pragma once
// The pusher's view of the board over a receiver model's file manager ("/log/" files, read with
// the block protocol); the default one asks the device manager for its receiver on each call.

#include <memory>

#include "ReceiverConnection/IReceiverModel.h"
#include "Services/FtpPusher/IReceiverFileSource.h"

namespace YQService {

class ReceiverFileSource : public IReceiverFileSource {
 public:
  // Null: the raw-data port's model of the device manager's receiver, looked up on each call.
  explicit ReceiverFileSource(WQRM::ReceiverModelPtr model = nullptr) : model_(std::move(model)) {}

  bool IsConnected() override;
  std::int64_t FileSize(const std::string& name) override;
  bool Download(const std::string& name, const std::string& hostPath,
                const std::function<bool(std::int64_t)>& progress, std::string& boardError) override;

 private:
  WQRM::ReceiverModelPtr Model();
  WQRM::ReceiverModelPtr model_;
};

}  // namespace YQService
