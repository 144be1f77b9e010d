#pragma once
// Something that listens on the command port's receiver model while the receiver works: the
// receiver registers it when work starts and unregisters it when the receiver disconnects.

#include "ReceiverConnection/IReceiverModel.h"

class IReceiverModelRegisterable {
 public:
  // The model's answer to the subscription.
  virtual int Register(WQRM::ReceiverModelPtr model) = 0;
  virtual void Unregister(WQRM::ReceiverModelPtr model) = 0;

 protected:
  virtual ~IReceiverModelRegisterable() = default;
};
