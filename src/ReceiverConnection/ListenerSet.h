#pragma once
// A lock beside an ordered set of listener pointers (not owned, each held once). Notify calls every
// member with the lock held, so a listener that is being removed is either called with the current
// event or not at all, and is never called after Remove returned.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <set>

namespace WQRM {

template <class Listener>
class ListenerSet {
 public:
  void Add(Listener* listener) {
    if (listener == nullptr) return;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    members_.insert(listener);
    size_ = members_.size();
  }
  void Remove(Listener* listener) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    members_.erase(listener);
    size_ = members_.size();
  }
  // Read without the lock, so that asking never waits for a notification in progress.
  bool IsEmpty() const { return size_.load() == 0; }
  std::size_t Size() const { return size_.load(); }
  // Walks a copy, so a member may add or remove listeners (also itself) from inside its call; the
  // change shows from the next notification.
  void Notify(const std::function<void(Listener&)>& call) const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    const std::set<Listener*> members = members_;
    for (Listener* member : members) {
      if (members_.count(member) != 0) call(*member);
    }
  }
  // Stops early when `proceed` turns false before a member.
  void NotifyWhile(const std::function<bool()>& proceed, const std::function<void(Listener&)>& call) const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    const std::set<Listener*> members = members_;
    for (Listener* member : members) {
      if (!proceed()) return;
      if (members_.count(member) != 0) call(*member);
    }
  }

 private:
  mutable std::recursive_mutex lock_;
  std::set<Listener*> members_;
  std::atomic<std::size_t> size_{0};
};

}  // namespace WQRM
