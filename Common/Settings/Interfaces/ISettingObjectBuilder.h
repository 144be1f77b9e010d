#pragma once
// The faces through which object creators build a setting object and hand it to the object
// factory. A creator returns its object as ISettingObjectBuilderBase; the factory checks its
// class on the way in.

namespace Settings {

class ISettingObjectBuilderBase {
 public:
  virtual ~ISettingObjectBuilderBase() = default;
};

// Builder face of value objects; creators call the three operations in this order.
class ISimpleSettingObjectBuilder : public virtual ISettingObjectBuilderBase {
 public:
  virtual void SetDefault(const wchar_t* text) = 0;
  virtual void SetUnitKind(int kind) = 0;
  virtual void SetValueType(int type) = 0;

 protected:
  ~ISimpleSettingObjectBuilder() override = default;
};

}  // namespace Settings
