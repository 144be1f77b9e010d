#pragma once
// Decides when an accepted value change is stored and its mappers run; it tells the observers.

namespace Settings {

class ISettingObject;

class ICore_UnitOfWork {
 public:
  // Called by an object after it has stored a new value (mode as given to SetValue).
  virtual void RegisterChange(ISettingObject* object, int mode) = 0;

 protected:
  ~ICore_UnitOfWork() = default;
};

}  // namespace Settings
