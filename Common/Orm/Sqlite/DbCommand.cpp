#include "Orm/Sqlite/DbCommand.h"

#include "Orm/Sqlite/Cursor.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/Sqlite/RowReader.h"

#include <sqlite3.h>

namespace uorm {
namespace sqlite {

namespace {
const unsigned char kNoBytes = 0;
}

DbCommand::~DbCommand() { Finalize(); }

void DbCommand::Finalize() {
  if (statement != nullptr) sqlite3_finalize(statement);
  statement = nullptr;
}

bool DbCommand::Prepare(const std::string& newText) {
  Finalize();
  text = newText;
  if (connection == nullptr || connection->Handle() == nullptr ||
      sqlite3_prepare_v2(connection->Handle(), text.data(), static_cast<int>(text.size()), &statement,
                         nullptr) != SQLITE_OK ||
      statement == nullptr) {
    Finalize();
    text.clear();
    return false;
  }
  return true;
}

int DbCommand::BindNull(int index) { return sqlite3_bind_null(statement, index); }
int DbCommand::BindInt(int index, int value) { return sqlite3_bind_int(statement, index, value); }
int DbCommand::BindInt64(int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}
int DbCommand::BindDouble(int index, double value) { return sqlite3_bind_double(statement, index, value); }

int DbCommand::BindUuid(int index, const boost::uuids::uuid& value) {
  return sqlite3_bind_blob(statement, index, value.data, 16, SQLITE_TRANSIENT);
}

int DbCommand::BindBlob(int index, const std::vector<unsigned char>& value) {
  // A non-null pointer keeps an empty vector a zero-length blob rather than NULL.
  return sqlite3_bind_blob(statement, index, value.empty() ? &kNoBytes : value.data(),
                           static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int DbCommand::BindText(int index, const std::string& value) {
  return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int DbCommand::BindDateTime(int index, const TDateTime& value) {
  return sqlite3_bind_int64(statement, index, value.seconds);
}

boost::shared_ptr<ICursor> DbCommand::CreateCursor(ISelectResultStorage* storage) {
  return boost::shared_ptr<ICursor>(new Private::Cursor(this, storage));
}

bool DbCommand::Select(ISelectResultStorage& storage) {
  const std::vector<std::string> columns = ColumnNames(statement);
  int step = sqlite3_step(statement);
  while (step == SQLITE_ROW) {
    ReadRow(statement, columns, storage);
    step = sqlite3_step(statement);
  }
  Reset();
  return step == SQLITE_DONE;
}

bool DbCommand::ExecuteNonQuery() { return sqlite3_step(statement) == SQLITE_DONE; }

std::int64_t DbCommand::LastInsertRowId() { return sqlite3_last_insert_rowid(connection->Handle()); }

int DbCommand::Reset() { return sqlite3_reset(statement); }
int DbCommand::ClearBindings() { return sqlite3_clear_bindings(statement); }

namespace Private {

bool Cursor::Start() {
  columnNames = ColumnNames(command->Statement());
  return Next();
}

bool Cursor::Next() {
  if (sqlite3_step(command->Statement()) != SQLITE_ROW) return false;
  ReadRow(command->Statement(), columnNames, *storage);
  return true;
}

}  // namespace Private
}  // namespace sqlite
}  // namespace uorm
