#pragma once
// The program's small event library: an event keeps a table of handlers, each filed under a key
// chosen by its subscriber (usually the subscriber's own address), and calls them in ascending
// key order when raised. The survey manager, the receiver's reading thread, the map data access
// and the map renderer all build on this one family.
//
// Keys are pointer-sized: subscribers key by their address, and an address cut to 32 bits could
// make two live subscribers share a key, so the second one's handler would be silently dropped.

#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <boost/function.hpp>

namespace EventHandling {

using EventKey = std::intptr_t;

inline EventKey KeyOf(const void* subscriber) { return reinterpret_cast<EventKey>(subscriber); }

// The one lock policy the program uses: every event is subscribed, unsubscribed and raised on a
// single thread (the GUI thread, or the thread that drives the map control), so no lock is needed.
struct DummyMutex {
  void lock() {}
  void unlock() {}
  bool try_lock() { return true; }
};

// Handed out where a caller may only subscribe and unsubscribe (also across library borders).
template <class Arg, class Handler>
class ITEvent {
 public:
  // A key that already has a handler keeps it; the new handler is dropped.
  virtual void Subscribe(const Handler& handler, EventKey key) = 0;
  // Returns how many handlers were removed (0 or 1).
  virtual int Unsubscribe(EventKey key) = 0;
  virtual void SetPending() = 0;
  // Raises the deferred notification when one is pending; clears the flag once that returned.
  virtual void FlushPending(Arg first, Arg second) = 0;
  virtual bool IsSubscribed(EventKey key) const = 0;
};

// Adapter of a handler without arguments: the event's argument is dropped.
template <class Arg>
struct ProxiForBoostFunction0 {
  using Handler = boost::function<void()>;
  explicit ProxiForBoostFunction0(Handler h) : handler(std::move(h)) {}
  void operator()(Arg /*ignored*/) const { handler(); }
  Handler handler;
};

// Adapter of a plain function that lives in another library: it is called with the subscription
// key as its context pointer, so the key doubles as the subscriber's object.
template <class Arg>
struct ProxiForMarshalFunction0 {
  using Handler = void (*)(void*);
  ProxiForMarshalFunction0(Handler f, EventKey k) : function(f), key(k) {}
  void operator()(Arg /*ignored*/) const {
    if (function == nullptr) throw boost::bad_function_call();
    function(reinterpret_cast<void*>(key));
  }
  Handler function;
  EventKey key;
};

// Adapter of a handler that receives the event's argument.
template <class T>
struct ProxiForBoostFunction1 {
  using Handler = boost::function<void(T)>;
  explicit ProxiForBoostFunction1(Handler h) : handler(std::move(h)) {}
  void operator()(T value) const { handler(value); }
  Handler handler;
};

// Plain function of another library that receives its key and the event's argument.
template <class T>
struct ProxiForMarshalFunction1 {
  using Handler = void (*)(void*, T);
  ProxiForMarshalFunction1(Handler f, EventKey k) : function(f), key(k) {}
  void operator()(T value) const {
    if (function == nullptr) throw boost::bad_function_call();
    function(reinterpret_cast<void*>(key), value);
  }
  Handler function;
  EventKey key;
};

namespace Detail {
template <class Proxy>
struct ProxyFactory {
  static Proxy Make(const typename Proxy::Handler& handler, EventKey) { return Proxy(handler); }
};
template <class Arg>
struct ProxyFactory<ProxiForMarshalFunction0<Arg>> {
  static ProxiForMarshalFunction0<Arg> Make(typename ProxiForMarshalFunction0<Arg>::Handler f, EventKey key) {
    return ProxiForMarshalFunction0<Arg>(f, key);
  }
};
template <class T>
struct ProxyFactory<ProxiForMarshalFunction1<T>> {
  static ProxiForMarshalFunction1<T> Make(typename ProxiForMarshalFunction1<T>::Handler f, EventKey key) {
    return ProxiForMarshalFunction1<T>(f, key);
  }
};
}  // namespace Detail

template <class Arg, class Proxy, class Mutex = DummyMutex>
class TEventImpl : public ITEvent<Arg, typename Proxy::Handler> {
 public:
  using Handler = typename Proxy::Handler;
  using StoredHandler = boost::function<void(Arg)>;

  TEventImpl() = default;
  // Copies hold their own table with copies of the same handlers (events are stored by value).
  TEventImpl(const TEventImpl& other) : handlers_(other.Snapshot()), pending_(other.pending_) {}
  TEventImpl& operator=(const TEventImpl& other) {
    if (this != &other) {
      auto copy = other.Snapshot();
      std::lock_guard<Mutex> lock(mutex_);
      handlers_ = std::move(copy);
      pending_ = other.pending_;
    }
    return *this;
  }

  void Subscribe(const Handler& handler, EventKey key) override {
    std::lock_guard<Mutex> lock(mutex_);
    handlers_.emplace(key, StoredHandler(Detail::ProxyFactory<Proxy>::Make(handler, key)));
  }

  int Unsubscribe(EventKey key) override {
    std::lock_guard<Mutex> lock(mutex_);
    return static_cast<int>(handlers_.erase(key));
  }

  void SetPending() override { pending_ = 1; }

  void FlushPending(Arg first, Arg second) override {
    if (pending_ == 1) RaisePending(first, second);
    pending_ = 0;
  }

  bool IsSubscribed(EventKey key) const override { return handlers_.count(key) != 0; }

  bool IsPending() const { return pending_ == 1; }
  std::size_t SubscriberCount() const { return handlers_.size(); }

  // No deferred raise exists: a pending flag can be set, never delivered.
  virtual void RaisePending(Arg, Arg) { throw std::logic_error("Not implemented"); }

 protected:
  // Handlers run from a copy taken before the first call, so a handler may subscribe or
  // unsubscribe (here or elsewhere) without changing the raise in progress. An exception from a
  // handler ends the raise and reaches the caller.
  void RaiseWith(Arg value) {
    std::vector<StoredHandler> calls;
    {
      std::lock_guard<Mutex> lock(mutex_);
      calls.reserve(handlers_.size());
      for (const auto& entry : handlers_) calls.push_back(entry.second);
    }
    for (const auto& call : calls) call(value);
  }

 private:
  std::map<EventKey, StoredHandler> Snapshot() const {
    std::lock_guard<Mutex> lock(mutex_);
    return handlers_;
  }

  std::map<EventKey, StoredHandler> handlers_;
  int pending_ = 0;
  mutable Mutex mutex_;
};

// Event whose handlers take no argument; the raise value is not passed on.
template <class Mutex = DummyMutex>
class TEvent : public TEventImpl<int, ProxiForBoostFunction0<int>, Mutex> {
 public:
  void Raise(int value = 0) { this->RaiseWith(value); }
};

// Event whose handlers are plain functions of another library, called with their own key.
template <class Mutex = DummyMutex>
class TMarshaledEvent : public TEventImpl<int, ProxiForMarshalFunction0<int>, Mutex> {
 public:
  void Raise(int value = 0) { this->RaiseWith(value); }
};

// Event whose handlers receive one argument of type T.
template <class T, class Mutex = DummyMutex>
class TEventWithParameter : public TEventImpl<T, ProxiForBoostFunction1<T>, Mutex> {
 public:
  void Raise(T value) { this->RaiseWith(value); }
};

template <class T, class Mutex = DummyMutex>
class TMarshaledEventWithParameter : public TEventImpl<T, ProxiForMarshalFunction1<T>, Mutex> {
 public:
  void Raise(T value) { this->RaiseWith(value); }
};

}  // namespace EventHandling
