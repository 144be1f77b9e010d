#pragma once
// The record framework the help-desk message record is built on: IRecord (row id, insert, load,
// update, delete; 0 success, -1 failure) and CTemplRecord<T>, which implements it over a row
// class T of the hand-written SQL layer. Only a missing connection or row id is a failure here:
// update and delete answer 0 whatever their statement did.

#include "SqliteWrapper/Database.h"

#include <cstdint>

class IRecord {
 public:
  virtual ~IRecord() = default;
  virtual std::int64_t GetId() const = 0;
  virtual void SetId(std::int64_t id) = 0;
  virtual int Insert() = 0;
  virtual int Refresh() { return -1; }
  virtual int Load(std::int64_t id) = 0;
  virtual int Update() = 0;
  virtual int Delete() = 0;
  virtual int Validate() { return -1; }
};

template <class T>
class CTemplRecord : public virtual IRecord {
 public:
  std::int64_t GetId() const override { return id; }
  void SetId(std::int64_t value) override { id = value; }
  void SetDatabase(Database* db) { database = db; }
  Database* GetDatabase() const { return database; }

  int Insert() override {
    if (!IsConnected()) return -1;
    T row(database);
    FillRow(&row);
    const std::int64_t rowId = row.Insert();
    SetId(rowId);
    return rowId != 0 ? 0 : -1;
  }

  int Load(std::int64_t value) override {
    if (!IsConnected() || value == 0) return -1;
    T row(database, static_cast<long>(static_cast<std::int32_t>(value)));
    SetId(row.ID);
    if (GetId() != 0) FillFromRow(&row);
    return 0;
  }

  int Update() override {
    if (!IsConnected() || GetId() == 0) return -1;
    T row(database);
    FillRow(&row);
    row.ID = static_cast<std::int32_t>(GetId());
    // As with every statement of the row class, its outcome is not examined.
    row.Update();
    return 0;
  }

  int Delete() override {
    if (!IsConnected() || GetId() == 0) return -1;
    T row(database);
    row.ID = static_cast<std::int32_t>(GetId());
    row.isNew = false;
    row.Erase();
    SetId(0);
    return 0;
  }

  virtual void FillRow(T* row) = 0;
  virtual void FillFromRow(T* row) = 0;

 protected:
  bool IsConnected() const { return database != nullptr && database->Connected(); }

  Database* database = nullptr;

 private:
  std::int64_t id = 0;
};
