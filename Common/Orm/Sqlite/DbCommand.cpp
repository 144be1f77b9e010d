#include "Orm/Sqlite/DbCommand.h"

#include "Orm/Sqlite/Cursor.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/Sqlite/RowReader.h"

#include <sqlite3.h>

namespace uorm {
namespace sqlite {

DbCommand::~DbCommand() = default;

bool DbCommand::Prepare(const std::string& newText) {
  text = newText;
  // A text without a statement (empty, or only a comment) prepares to nothing: the command exists
  // and each run of it fails.
  if (connection == nullptr || statement.Prepare(connection->Handle(), text) != SQLITE_OK) {
    statement.Finalize();
    text.clear();
    return false;
  }
  return true;
}

int DbCommand::BindNull(int index) { return statement.BindNull(index); }
int DbCommand::BindInt(int index, int value) { return statement.BindInt(index, value); }
int DbCommand::BindInt64(int index, std::int64_t value) { return statement.BindInt64(index, value); }
int DbCommand::BindDouble(int index, double value) { return statement.BindDouble(index, value); }

int DbCommand::BindUuid(int index, const boost::uuids::uuid& value) {
  return statement.BindBlob(index, value.data, 16);
}

int DbCommand::BindBlob(int index, const std::vector<unsigned char>& value) {
  return statement.BindBlob(index, value.data(), static_cast<int>(value.size()));
}

int DbCommand::BindText(int index, const std::string& value) { return statement.BindText(index, value); }

int DbCommand::BindDateTime(int index, const TDateTime& value) {
  return statement.BindInt64(index, value.seconds);
}

boost::shared_ptr<ICursor> DbCommand::CreateCursor(ISelectResultStorage* storage) {
  return boost::shared_ptr<ICursor>(new Private::Cursor(this, storage));
}

bool DbCommand::Select(ISelectResultStorage& storage) {
  const std::vector<std::string> columns = ColumnNames(statement);
  int step = statement.Step();
  while (step == SQLITE_ROW) {
    ReadRow(statement, columns, storage);
    step = statement.Step();
  }
  Reset();
  return step == SQLITE_DONE;
}

bool DbCommand::ExecuteNonQuery() { return statement.Step() == SQLITE_DONE; }

std::int64_t DbCommand::LastInsertRowId() { return sqlite3_last_insert_rowid(connection->Handle()); }

int DbCommand::Reset() { return statement.Reset(); }
int DbCommand::ClearBindings() { return statement.ClearBindings(); }

namespace Private {

bool Cursor::Start() {
  columnNames = ColumnNames(command->Statement());
  return Next();
}

bool Cursor::Next() {
  if (command->Statement().Step() != SQLITE_ROW) return false;
  ReadRow(command->Statement(), columnNames, *storage);
  return true;
}

}  // namespace Private
}  // namespace sqlite
}  // namespace uorm
