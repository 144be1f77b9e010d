#pragma once
// The value object of every registered setting. Its value is read from the setting database (or
// taken from the default) at the first value access, not at creation.

#include <string>

#include "Settings/Objects/SimpleSettingObject.h"

namespace Settings {

class SettingObject : public SimpleSettingObject {
 public:
  SettingObject();
  ~SettingObject() override;

  std::wstring GetValue() override;
  // Drops an equal text and any change while the id is disabled. The unit of work and the
  // observers run after the object's lock has been released, so an observer may read or write any
  // setting from any thread without a lock-order deadlock.
  void SetValue(const wchar_t* text, int mode) override;
  // The stored value again, as a pending change.
  void ReloadValue() override;

 private:
  void EnsureLoaded();

  bool loaded_ = false;
};

}  // namespace Settings
