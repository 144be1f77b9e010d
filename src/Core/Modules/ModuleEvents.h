#pragma once
// Module events: what the service modules (help desk, internet connection check, update
// manager) report to the screen models that show them. Events are delivered synchronously on
// the sender's thread, under the emitter's lock and then the receiving listener's lock.

#include "Utils/Generic/EventEmerger.h"
#include "Utils/Generic/TSynch.h"

// Module type numbers of the senders.
enum ModuleType { kHelpDeskModuleType = 3, kInternetClientModuleType = 6, kUpdateManagerModuleType = 7 };

class IModuleEvent {
 public:
  virtual ~IModuleEvent() = default;
  virtual int GetModuleType() const = 0;
};

template <int N>
class CModuleTypeEvent : public virtual IModuleEvent {
 public:
  static constexpr int kModuleType = N;
  int GetModuleType() const override { return N; }
};

template <int N, class TE_EventCode>
class CModuleEvent : public CModuleTypeEvent<N> {
 public:
  explicit CModuleEvent(int code) : code_(code) {}
  virtual int GetEventCode() const { return code_; }

 private:
  const int code_;
};

// An event without a code; modules that use it add their own fields in a derived class.
class Deprecated_CModuleEvent : public virtual IModuleEvent {
 public:
  explicit Deprecated_CModuleEvent(int moduleType) : moduleType_(moduleType) {}
  int GetModuleType() const override { return moduleType_; }

 private:
  const int moduleType_;
};

// Every module that sends coded events declares its type number and codes:
//   template <> struct ServiceClient_traits<HelpDeskServiceClient> {
//     static constexpr int kModuleType = 3;
//     enum TE_EventCode { ... };
//   };
template <class Module>
struct ServiceClient_traits;

// The event of module T with the code E (a service client's Templ_ModuleEvent<E>).
template <class T, int E>
class TModuleEvent
    : public CModuleEvent<ServiceClient_traits<T>::kModuleType, typename ServiceClient_traits<T>::TE_EventCode> {
 public:
  using Base = CModuleEvent<ServiceClient_traits<T>::kModuleType, typename ServiceClient_traits<T>::TE_EventCode>;
  static constexpr int kEventCode = E;
  TModuleEvent() : Base(E) {}
};

class IModuleEventListener {
 public:
  virtual ~IModuleEventListener() = default;
  // Called by the emitter once per event.
  virtual void OnEvent(const IModuleEvent& event) = 0;
  // The receiver's own handling.
  virtual void doOnModuleEvent(const IModuleEvent& event) = 0;
};

class CModuleEventListener : public virtual IModuleEventListener {
 public:
  void OnEvent(const IModuleEvent& event) override { doOnModuleEvent(event); }
};

// Handles one event at a time, also when subscribed to several emitters on several threads.
class CSynchModuleEventListener : public CModuleEventListener, public Util::TSynch<CSynchModuleEventListener> {
 public:
  void OnEvent(const IModuleEvent& event) override {
    ScopedLock lock(*this);
    doOnModuleEvent(event);
  }
  void doOnModuleEvent(const IModuleEvent&) override {}
};

// The sending side of a module: every subscribed listener receives each event once. Listeners
// subscribe themselves and unsubscribe before any of their state is gone; a handler must not
// subscribe to or unsubscribe from the emitter that is calling it.
class ModuleEventEmitter : public Util::EventEmerger<IModuleEventListener, IModuleEvent> {
 public:
  bool Notify(IModuleEventListener* listener, const IModuleEvent& event) override {
    listener->OnEvent(event);
    return true;
  }
};
