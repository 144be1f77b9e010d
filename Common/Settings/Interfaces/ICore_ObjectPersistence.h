#pragma once
// The bridge between setting objects and the setting database.

#include <string>

namespace Settings {

class ISettingObject;

class ICore_ObjectPersistence {
 public:
  virtual void BeginTransaction() = 0;
  // Writes every settings file; false when one could not be written.
  virtual bool CommitTransaction() = 0;
  // Reads the files again, dropping what was stored in memory since the last write.
  virtual void RollbackTransaction() = 0;
  // Sets a value object's value to its stored text, or its default; false for other objects.
  virtual bool Load(ISettingObject* object) = 0;
  // Stores the object's current value text for its id (in memory).
  virtual bool Save(ISettingObject* object) = 0;
  // Whether the value differs from what ReadStored gives.
  virtual bool IsChanged(ISettingObject* object) = 0;
  // The stored text of the object's id, or its default; false for objects without a value.
  virtual bool ReadStored(ISettingObject* object, std::wstring& text) = 0;
  virtual ~ICore_ObjectPersistence() = default;
};

}  // namespace Settings
