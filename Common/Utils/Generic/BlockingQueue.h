#pragma once
// A queue guarded by its own lock, for handing items from producer threads to one consumer. A
// maximum size of 0 means unbounded; a full queue drops what is pushed.

#include <cstdint>
#include <deque>
#include <mutex>

namespace Util {

template <class T>
class BlockingQueue {
 public:
  BlockingQueue() = default;
  BlockingQueue(const BlockingQueue&) = delete;
  BlockingQueue& operator=(const BlockingQueue&) = delete;

  // False, dropping the item, when a maximum is set and reached.
  bool Push(T item) {
    std::lock_guard<std::mutex> guard(lock_);
    if (maxSize_ != 0 && items_.size() >= maxSize_) return false;
    items_.push_back(std::move(item));
    return true;
  }
  // The front item, removed; an empty (value-initialised) item when the queue is empty.
  T TryPop() {
    std::lock_guard<std::mutex> guard(lock_);
    if (items_.empty()) return T();
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }
  std::uint64_t Size() const {
    std::lock_guard<std::mutex> guard(lock_);
    return items_.size();
  }
  bool IsEmpty() const { return Size() == 0; }
  void Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    items_.clear();
  }
  void SetMaxSize(std::uint64_t maxSize) {
    std::lock_guard<std::mutex> guard(lock_);
    maxSize_ = maxSize;
  }
  std::uint64_t GetMaxSize() const {
    std::lock_guard<std::mutex> guard(lock_);
    return maxSize_;
  }

 private:
  mutable std::mutex lock_;
  std::uint64_t maxSize_ = 0;
  std::deque<T> items_;
};

}  // namespace Util
