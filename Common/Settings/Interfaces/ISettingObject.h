#pragma once
// One setting: a named value held as UTF-16 text. All code holds setting objects through
// SettingObjectPtr; nobody deletes one directly. The virtual slot order is shared by every
// implementation, including those compiled into other deliverables.

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Settings/Interfaces/ObjectId.h"

namespace Settings {

// Change modes of SetValue: observers are told at once in every mode.
enum ChangeMode {
  kDeferChange = 0,         // recorded for the next commit or rollback
  kStoreAndMap = 1,         // stored at once, the setting's mappers run
  kStoreWithoutMapping = 2  // stored at once, no mappers
};

// Flag bits that an id's family gives its object.
enum ObjectFlags {
  kGroupSetting = 1,   // one value per settings group
  kCommonSetting = 4,  // one value for all groups
  kTemporarySetting = 8,
  kCustomSetting = 16,  // made at run time
  kDeviceSetting = 32   // may live in a device-settings file
};

// Value types as the catalogue gives them.
enum ValueType {
  kNoValueType = 0,
  kBooleanValue = 1,
  kIntegerValue = 2,
  kRealValue = 3,
  kTextValue = 4,
  kEnumerationValue = 8,
  kIpAddressValue = 9
};

class ISettingObject {
 public:
  virtual void AddRef() = 0;
  virtual void Release() = 0;
  virtual const TObjectId<std::string>& GetId() const = 0;
  virtual int GetFlags() const = 0;
  virtual const std::wstring& GetDefault() const = 0;
  virtual std::wstring GetValue() = 0;
  virtual void SetValue(const wchar_t* text, int mode) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() = 0;
  virtual void SetPersistent(bool persistent) = 0;
  virtual bool IsPersistent() = 0;
  virtual void ReloadValue() = 0;
  virtual int GetValueType() const = 0;
  virtual int GetUnitKind() const = 0;

 protected:
  // Objects end through Release only.
  ~ISettingObject() = default;
};

inline void intrusive_ptr_add_ref(ISettingObject* object) { object->AddRef(); }
inline void intrusive_ptr_release(ISettingObject* object) { object->Release(); }

using SettingObjectPtr = boost::intrusive_ptr<ISettingObject>;

}  // namespace Settings
