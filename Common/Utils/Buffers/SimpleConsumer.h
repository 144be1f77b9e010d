#pragma once
// Takes everything from its buffer and hands it, as one chunk, to each listener in ascending
// pointer order. A listener is held at most once.
//
// Listeners may be added and removed from any thread, also from inside OnData (a listener may
// remove itself or another one). Once RemoveListener has returned, the listener is not called
// again: a removal from another thread waits until the chunk being delivered has reached all
// listeners; a removal from inside a delivery takes effect for the rest of that delivery.

#include <mutex>
#include <set>
#include <vector>

#include "Utils/Buffers/IConsumer.h"

namespace Util {

class SimpleConsumer : public IConsumer {
 public:
  SimpleConsumer();
  ~SimpleConsumer() override;

  void SetBuffer(IBuffer* buffer) override;
  int Process() override;

  void AddListener(IListener* listener);
  void RemoveListener(IListener* listener);
  void RemoveAllListeners();
  bool HasListeners() const;

 private:
  bool IsListening(IListener* listener) const;
  void WaitForDelivery();

  IBuffer* buffer_ = nullptr;
  std::vector<unsigned char> chunk_;
  mutable std::mutex setLock_;
  std::set<IListener*> listeners_;
  // Held for the whole of a delivery; recursive, so a listener's own thread passes through it.
  std::recursive_mutex deliveryLock_;
};

}  // namespace Util
