#pragma once
// Holds the receiver's current orientation reader and registers it with the command port while
// the receiver works. Replacing the reader while it is registered moves the registration over.

#include <memory>
#include <mutex>

#include "GnssReceiver/OrientationReader.h"

namespace WQRM {

class OrientationManager {
 public:
  OrientationManager() : reader_(OrientationReader::CreateDummy()) {}
  ~OrientationManager() = default;
  OrientationManager(const OrientationManager&) = delete;
  OrientationManager& operator=(const OrientationManager&) = delete;

  void SetReceiverModel(ReceiverModelPtr model);
  void SetReader(std::shared_ptr<OrientationReader> reader);
  std::shared_ptr<OrientationReader> GetReader();
  void GetMessageRequest(MessageEntry& request);
  int Register(ReceiverModelPtr model);
  void Unregister(ReceiverModelPtr model);

 private:
  std::recursive_mutex lock_;
  ReceiverModelPtr model_;
  ReceiverModelPtr registeredWith_;
  std::shared_ptr<OrientationReader> reader_;
};

}  // namespace WQRM
