/*
 * Moves values between setting objects and the database, with the object's default standing in
 * where nothing is stored. Loading and comparing share ReadStored; without a database, reads give
 * defaults while Save and CommitTransaction report false.
 */
#include "Settings/Persistence/ObjectPersistence.h"

#include <exception>

#include "Settings/Interfaces/ISettingDB.h"
#include "Settings/Objects/SimpleSettingObject.h"

namespace Settings {
namespace {

SimpleSettingObject* AsValueObject(ISettingObject* object) {
  return dynamic_cast<SimpleSettingObject*>(object);
}

}  // namespace

ObjectPersistence::ObjectPersistence() = default;
ObjectPersistence::~ObjectPersistence() = default;

void ObjectPersistence::BeginTransaction() {
  if (database_) database_->BeginTransaction();
}

bool ObjectPersistence::CommitTransaction() { return database_ ? database_->SaveFiles() : false; }

void ObjectPersistence::RollbackTransaction() {
  if (database_) database_->ReloadFiles();
}

bool ObjectPersistence::ReadStored(ISettingObject* object, std::wstring& text) {
  if (!AsValueObject(object)) return false;
  if (!database_ || !database_->GetValue(object->GetId(), object->GetFlags(), text))
    text = object->GetDefault();
  return true;
}

bool ObjectPersistence::Load(ISettingObject* object) {
  SimpleSettingObject* valueObject = AsValueObject(object);
  if (!valueObject) return false;
  try {
    std::wstring text;
    ReadStored(object, text);
    // Not SetValue: in a SettingObject that would ask for loading again before it stores, and
    // would treat the text read as an edit.
    valueObject->StoreValue(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ObjectPersistence::Save(ISettingObject* object) {
  if (!object || !database_) return false;
  const std::wstring value = object->GetValue();
  return database_->SetValue(object->GetId(), value, object->GetFlags());
}

// With nothing stored, default "off" and value "on" this is true; setting the value back to "off"
// makes it false.
bool ObjectPersistence::IsChanged(ISettingObject* object) {
  std::wstring stored;
  if (!ReadStored(object, stored)) return false;
  return stored != object->GetValue();
}

}  // namespace Settings
