#pragma once
// The program-wide publish/subscribe point for typed events: one shared signal per event type,
// made on the first request, and the connections of each subscriber, so all of one subscriber's
// connections can be cut at once. Handlers run on the publisher's thread.

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include <boost/signals2/signal.hpp>

// The device manager publishes the receiver state event; it sits here so that both sides reach it.
#include "Core/Events/DeviceEvents.h"

class CoreEventHub {
 public:
  template <class Event>
  using Signal = boost::signals2::signal<void(const Event&)>;

  CoreEventHub() = default;
  CoreEventHub(const CoreEventHub&) = delete;
  CoreEventHub& operator=(const CoreEventHub&) = delete;
  ~CoreEventHub();

  template <class Event>
  std::shared_ptr<Signal<Event>> GetSignal() {
    std::lock_guard<std::mutex> guard(signalsLock_);
    std::shared_ptr<void>& slot = signals_[std::type_index(typeid(Event))];
    if (!slot) slot = std::make_shared<Signal<Event>>();
    return std::static_pointer_cast<Signal<Event>>(slot);
  }

  // Connects the handler behind those already connected. The caller keeps the connection: it is
  // recorded for no subscriber, so DisconnectAll does not cut it.
  template <class Event, class Handler>
  boost::signals2::connection Connect(Handler handler) {
    return GetSignal<Event>()->connect(handler, boost::signals2::at_back);
  }

  template <class Event, class Handler>
  void Subscribe(const void* subscriber, Handler handler) {
    boost::signals2::connection connection = Connect<Event>(handler);
    std::lock_guard<std::mutex> guard(connectionsLock_);
    connections_[subscriber].push_back(connection);
  }

  template <class Event>
  void Publish(const Event& event) {
    (*GetSignal<Event>())(event);
  }

  void DisconnectAll(const void* subscriber);
  std::size_t SubscriberCount() const;

 private:
  mutable std::mutex signalsLock_;
  std::map<std::type_index, std::shared_ptr<void>> signals_;
  mutable std::mutex connectionsLock_;
  std::map<const void*, std::vector<boost::signals2::connection>> connections_;
};

// The name the update modules and their screen model know the hub by.
using SignalHub = CoreEventHub;

namespace Events {
// Published by the GUI root as it begins to go.
struct GuiDestructingEvent {};
}  // namespace Events
