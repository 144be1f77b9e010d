#pragma once
// The register of change observers per setting id, and of the ids that depend on another (the
// enumeration items of a setting).
//
// A notification copies the subscriptions it will call under the handler's lock and calls them
// after releasing it, so observers run with no handler lock held and may change subscriptions,
// read or write settings, from any thread. Each call is bracketed on its subscription: Unsubscribe
// marks the subscription dead, so no new call starts, and waits until calls running on other
// threads have returned (a call on the unsubscribing thread itself, its own caller, is not waited
// for). After Unsubscribe has returned the observer may be destroyed.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Settings/Interfaces/IObserverHandler.h"
#include "Utils/Generic/TSynch.h"

namespace Settings {

class IObjectLoader;

class ObserverHandler : public ICore_ObserverHandler, public Util::TSynch<ObserverHandler> {
 public:
  using IdPredicate = std::function<bool(const std::string& id)>;

  ObserverHandler();
  ~ObserverHandler();
  ObserverHandler(const ObserverHandler&) = delete;
  ObserverHandler& operator=(const ObserverHandler&) = delete;

  // The model from which dependent objects are fetched at every notification.
  void SetModel(IObjectLoader* model);

  void Subscribe(const std::string& id, IObjectObserver* observer) override;
  void UnsubscribeAll(IObjectObserver* observer) override;
  void Unsubscribe(const std::string& id, IObjectObserver* observer) override;
  void Notify(ISettingObject* object) override;
  void AddDependency(const std::string& id, const std::string& dependentId) override;

  // The object's own observers, in ascending order of their addresses.
  void NotifyObservers(ISettingObject* object);
  // The observers of every observed id that the predicate selects, in id order, each with its
  // id's object; dependencies are not followed. The predicate runs under the handler's lock and
  // must not call the handler.
  void NotifyWhere(const IdPredicate& selects);

  bool HasObservers(const std::string& id);

 private:
  struct Subscription;
  using SubscriptionPtr = std::shared_ptr<Subscription>;
  using Subscriptions = std::map<IObjectObserver*, SubscriptionPtr>;

  std::vector<SubscriptionPtr> CopySubscriptions(const std::string& id);
  void Call(const std::vector<SubscriptionPtr>& subscriptions, ISettingObject* object);
  void Retire(const std::vector<SubscriptionPtr>& subscriptions);

  std::map<std::string, Subscriptions> observers_;
  std::map<std::string, std::set<std::string>> dependencies_;
  IObjectLoader* model_ = nullptr;

  // Guards the liveness and the running calls of every subscription; never held during a call.
  std::mutex callGate_;
  std::condition_variable callEnded_;
};

}  // namespace Settings
