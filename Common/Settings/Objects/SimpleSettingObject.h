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

  // True while an edit has changed the value but not yet reached the unit of work. Whoever puts
  // a stored value back (a device file's reload) asks under the object's lock and leaves such a
  // value alone: the registration that follows would find nothing changed and the edit would be
  // lost.
  bool IsEditUnderWay() const;

 protected:
  // Reads the held value under the lock (no loading).
  std::wstring HeldValue() const;
  // Counted, since two threads may edit one object at once; both under the lock.
  void BeginEdit();
  void EndEdit();

 private:
  int unitKind_ = 0;
  int valueType_ = 0;
  std::wstring value_;
  std::wstring default_;
  int editsUnderWay_ = 0;
};

}  // namespace Settings
