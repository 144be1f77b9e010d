#include "DeviceManager/CPowerStatistics.h"

#include <limits>

PowerStatRecord::PowerStatRecord() {
  for (auto& quantity : values) quantity.fill(std::numeric_limits<double>::quiet_NaN());
}

void CPowerStatistics::Add(const PowerStatRecord& record) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    records_.push_back(record);
    while (records_.size() > kCapacity) records_.pop_front();
  }
  std::lock_guard<std::mutex> guard(listenersLock_);
  for (auto& [handle, listener] : listeners_) listener();
}

PowerStatRecord CPowerStatistics::GetCurrent() {
  std::lock_guard<std::mutex> guard(lock_);
  return records_.empty() ? PowerStatRecord() : records_.back();
}

std::deque<PowerStatRecord> CPowerStatistics::GetHistory() {
  std::lock_guard<std::mutex> guard(lock_);
  return records_;
}

std::size_t CPowerStatistics::GetCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return records_.size();
}

void CPowerStatistics::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  records_.clear();
}

int CPowerStatistics::Connect(std::function<void()> listener) {
  std::lock_guard<std::mutex> guard(listenersLock_);
  listeners_.emplace(nextHandle_, std::move(listener));
  return nextHandle_++;
}

void CPowerStatistics::Disconnect(int handle) {
  std::lock_guard<std::mutex> guard(listenersLock_);
  listeners_.erase(handle);
}
