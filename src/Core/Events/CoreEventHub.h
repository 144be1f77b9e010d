#pragma once
// The program-wide publish/subscribe point for typed events: one shared signal per event type,
// made on the first request, and the connections of each subscriber, so all of one subscriber's
// connections can be cut at once. Handlers run on the publisher's thread.
//
// A handler takes the event itself, unless the event type names the handler's form as its
// Signature (an event that only says something happened has no arguments; one that carries a
// value hands over that value): those are sent with Emit and the arguments of that form.

#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <boost/signals2/signal.hpp>

// The device manager publishes the receiver state event; it sits here so that both sides reach it.
#include "Core/Events/DeviceEvents.h"

namespace CoreEventHubForms {
template <class Event, class = void>
struct HandlerForm {
  using type = void(const Event&);
};
template <class Event>
struct HandlerForm<Event, std::void_t<typename Event::Signature>> {
  using type = typename Event::Signature;
};
}  // namespace CoreEventHubForms

class CoreEventHub {
 public:
  template <class Event>
  using Signal = boost::signals2::signal<typename CoreEventHubForms::HandlerForm<Event>::type>;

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

  // Calls every handler of the event type with these arguments, in connection order.
  template <class Event, class... Arguments>
  void Emit(Arguments&&... arguments) {
    (*GetSignal<Event>())(std::forward<Arguments>(arguments)...);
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
