#pragma once
// The common part of every setting object the factories make: the reference count, the id with
// its family flags, and the collaborators an object talks to. The object keeps no state flags of
// its own: enabled and persistent live in the setting state, keyed by id, so two objects of one
// id share them.

#include <atomic>
#include <string>

#include <boost/function.hpp>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingObjectBuilder.h"

namespace Settings {

class IObjectLoader;
class ISettingState;
class ICore_ObjectPersistence;
class ICore_ObserverHandler;
class ICore_UnitOfWork;

class BaseSettingObject : public ISettingObject, public virtual ISettingObjectBuilderBase {
 public:
  using ReleaseHandler = boost::function<void(const TObjectId<std::string>&)>;

  BaseSettingObject();
  ~BaseSettingObject() override;
  BaseSettingObject(const BaseSettingObject&) = delete;
  BaseSettingObject& operator=(const BaseSettingObject&) = delete;

  void AddRef() override;
  void Release() override;
  const TObjectId<std::string>& GetId() const override;
  int GetFlags() const override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() override;
  void SetPersistent(bool persistent) override;
  bool IsPersistent() override;
  int GetValueType() const override;
  int GetUnitKind() const override;

  virtual bool HasParent() const;
  virtual const std::string& GetParentId() const;

  // Set-up before anyone else sees the object: SetId, Connect, then SetReleaseHandler.
  void SetId(const std::string& id);
  void Connect(IObjectLoader* loader, ISettingState* state, ICore_ObjectPersistence* persistence,
               ICore_ObserverHandler* observers, ICore_UnitOfWork* unitOfWork);
  void SetReleaseHandler(const ReleaseHandler& handler);
  // The state change of SetEnabled without telling observers.
  void SetEnabledSilently(bool enabled);

  // The family flags of an id, from its prefix.
  static int FlagsForId(const std::string& id);

 protected:
  IObjectLoader* Loader() const { return loader_; }
  ISettingState* State() const { return state_; }
  ICore_ObjectPersistence* Persistence() const { return persistence_; }
  ICore_ObserverHandler* Observers() const { return observers_; }
  ICore_UnitOfWork* UnitOfWork() const { return unitOfWork_; }

 private:
  std::atomic<int> references_{0};
  TObjectId<std::string> id_;
  int flags_ = 0;
  ICore_UnitOfWork* unitOfWork_ = nullptr;
  ICore_ObjectPersistence* persistence_ = nullptr;
  ICore_ObserverHandler* observers_ = nullptr;
  IObjectLoader* loader_ = nullptr;
  ISettingState* state_ = nullptr;
  ReleaseHandler releaseHandler_;
};

}  // namespace Settings
