#pragma once
// Change observers of settings, subscribed per id.
//
// Guarantees of every handler: observers run on the notifying thread with no handler lock held;
// an observer may subscribe and unsubscribe (itself or others) from inside OnChanged; once
// Unsubscribe or UnsubscribeAll has returned, the observer is not called again, and a call that
// was running on another thread has ended. An observer therefore must not wait inside OnChanged
// for a thread that is unsubscribing it.

#include <string>

namespace Settings {

class ISettingObject;

class IObjectObserver {
 public:
  virtual void OnChanged(ISettingObject* object) = 0;

 protected:
  ~IObjectObserver() = default;
};

class IObserverHandler {
 public:
  virtual void Subscribe(const std::string& id, IObjectObserver* observer) = 0;
  virtual void UnsubscribeAll(IObjectObserver* observer) = 0;
  virtual void Unsubscribe(const std::string& id, IObjectObserver* observer) = 0;

 protected:
  ~IObserverHandler() = default;
};

class ICore_ObserverHandler : public IObserverHandler {
 public:
  // Calls the observers of the object's id, then those of the ids that depend on it.
  virtual void Notify(ISettingObject* object) = 0;
  // From now on a notification for id also reaches the observers of dependentId.
  virtual void AddDependency(const std::string& id, const std::string& dependentId) = 0;

 protected:
  ~ICore_ObserverHandler() = default;
};

}  // namespace Settings
