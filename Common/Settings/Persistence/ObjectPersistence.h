#pragma once
// The bridge between setting objects and the setting database. It reads an object's value text
// before it takes the database's lock, so the lock order is always object, then database.

#include "Settings/Interfaces/ICore_ObjectPersistence.h"

namespace Settings {

class ISettingDB;

class ObjectPersistence : public ICore_ObjectPersistence {
 public:
  ObjectPersistence();
  ~ObjectPersistence() override;

  void SetDatabase(ISettingDB* database) { database_ = database; }

  void BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;
  bool Load(ISettingObject* object) override;
  bool Save(ISettingObject* object) override;
  bool IsChanged(ISettingObject* object) override;
  bool ReadStored(ISettingObject* object, std::wstring& text) override;

 private:
  ISettingDB* database_ = nullptr;
};

}  // namespace Settings
