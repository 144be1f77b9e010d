#pragma once
// The emitter of a module's events: an ordered set of listeners (by address, each at most once,
// not owned) under the emitter's own lock. Emit hands the event to Notify for each listener in
// set order, on the emitting thread, with the lock held for the whole delivery, and stops at the
// first Notify that returns false. The base Notify delivers nothing: derived emitters call the
// listener there.

#include <mutex>
#include <set>
#include <vector>

namespace Util {

template <class Listener, class Event>
class EventEmerger {
 public:
  EventEmerger() = default;
  EventEmerger(const EventEmerger&) = delete;
  EventEmerger& operator=(const EventEmerger&) = delete;
  virtual ~EventEmerger() = default;

  // An exception of a listener ends the delivery and reaches the caller; the lock is released.
  virtual void Emit(const Event& event) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // A listener that unsubscribes while it is being called must not break the walk.
    const std::vector<Listener*> listeners(listeners_.begin(), listeners_.end());
    for (Listener* listener : listeners)
      if (!Notify(listener, event)) return;
  }
  virtual bool Notify(Listener* listener, const Event& event) {
    (void)listener;
    (void)event;
    return false;
  }
  virtual int Reserved() { return 0; }

  void Subscribe(Listener* listener) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    listeners_.insert(listener);
  }
  void Unsubscribe(Listener* listener) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    listeners_.erase(listener);
  }
  bool IsSubscribed(Listener* listener) const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return listeners_.count(listener) != 0;
  }

 private:
  mutable std::recursive_mutex lock_;
  std::set<Listener*> listeners_;
};

}  // namespace Util
