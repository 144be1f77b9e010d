#pragma once
// A setting object that holds its own value text, default, value type and unit kind, guarded by
// its own recursive lock. The concrete kinds decide how the value is loaded and changed.

#include <string>

#include "Settings/Interfaces/ISettingObjectBuilder.h"
#include "Settings/Objects/BaseSettingObject.h"
#include "Utils/Generic/TSynch.h"

namespace Settings {

class SimpleSettingObject : public BaseSettingObject,
                            public Util::TSynch<SimpleSettingObject>,
                            public ISimpleSettingObjectBuilder {
 public:
  SimpleSettingObject();
  ~SimpleSettingObject() override;

  // Builder face: SetDefault leaves the value alone.
  void SetDefault(const wchar_t* text) override;
  void SetUnitKind(int kind) override;
  void SetValueType(int type) override;

  const std::wstring& GetDefault() const override;
  std::wstring GetValue() override;
  void SetValue(const wchar_t* text, int mode) override;
  int GetValueType() const override;
  int GetUnitKind() const override;

  // The plain store: sets the text under the lock, tells nobody, checks nothing.
  void StoreValue(const std::wstring& text);

 protected:
  // Reads the held value under the lock (no loading).
  std::wstring HeldValue() const;

 private:
  int unitKind_ = 0;
  int valueType_ = 0;
  std::wstring value_;
  std::wstring default_;
};

}  // namespace Settings
