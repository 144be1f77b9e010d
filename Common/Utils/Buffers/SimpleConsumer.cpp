#include "Utils/Buffers/SimpleConsumer.h"

#include "Utils/Buffers/IBuffer.h"

namespace Util {

SimpleConsumer::SimpleConsumer() = default;
SimpleConsumer::~SimpleConsumer() = default;

void SimpleConsumer::SetBuffer(IBuffer* buffer) { buffer_ = buffer; }

int SimpleConsumer::Process() {
  if (!buffer_) return kNoBuffer;
  std::lock_guard<std::recursive_mutex> delivering(deliveryLock_);
  buffer_->TakeAll(chunk_, kReplace);
  if (chunk_.empty()) return kBufferEmpty;
  std::set<IListener*> listeners;
  {
    std::lock_guard<std::mutex> lock(setLock_);
    listeners = listeners_;
  }
  // The copy keeps the walk valid when a listener changes the set; the check before each call
  // keeps a listener removed meanwhile from being called.
  for (IListener* listener : listeners) {
    if (!IsListening(listener)) continue;
    listener->OnData(chunk_);  // a chunk a listener does not take is its own loss
  }
  return kChunkDelivered;
}

bool SimpleConsumer::IsListening(IListener* listener) const {
  std::lock_guard<std::mutex> lock(setLock_);
  return listeners_.count(listener) != 0;
}

void SimpleConsumer::WaitForDelivery() { std::lock_guard<std::recursive_mutex> delivering(deliveryLock_); }

void SimpleConsumer::AddListener(IListener* listener) {
  if (!listener) return;
  std::lock_guard<std::mutex> lock(setLock_);
  listeners_.insert(listener);
}

void SimpleConsumer::RemoveListener(IListener* listener) {
  {
    std::lock_guard<std::mutex> lock(setLock_);
    listeners_.erase(listener);
  }
  WaitForDelivery();
}

void SimpleConsumer::RemoveAllListeners() {
  {
    std::lock_guard<std::mutex> lock(setLock_);
    listeners_.clear();
  }
  WaitForDelivery();
}

bool SimpleConsumer::HasListeners() const {
  std::lock_guard<std::mutex> lock(setLock_);
  return !listeners_.empty();
}

}  // namespace Util
