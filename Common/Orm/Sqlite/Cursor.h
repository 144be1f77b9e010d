#pragma once
// Cursor over a DbCommand: each step hands one row to the storage. Never resets the statement.

#include "Orm/Sqlite/ICursor.h"

#include <string>
#include <vector>

namespace uorm {

class ISelectResultStorage;

namespace sqlite {

class DbCommand;

namespace Private {

class Cursor : public ICursor {
 public:
  Cursor(DbCommand* command, ISelectResultStorage* storage) : command(command), storage(storage) {}
  bool Start() override;
  bool Next() override;

 private:
  std::vector<std::string> columnNames;
  DbCommand* command;
  ISelectResultStorage* storage;
};

}  // namespace Private
}  // namespace sqlite
}  // namespace uorm
