/*
 * Owns one sqlite3_stmt handle and forwards to the C interface. The usual path is Prepare, Bind,
 * Step, column reads, then Reset for another run or Finalize. Destruction, move assignment and
 * Prepare all release the old handle through Finalize, so statement_ is either null or a live
 * handle with one owner. Column reads are guarded by HasColumn, while the Bind calls pass the
 * handle on as it is and SQLite answers SQLITE_MISUSE for a null one.
 */
#include "SqliteWrapper/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

// The header writes the number itself because it only forward-declares SQLite's types; this is
// where the two are compared.
static_assert(SQLITE_NULL == 5, "ColumnIsNull compares with SQLite's code of NULL");

namespace {
// A non-null pointer keeps an empty blob a zero-length blob rather than NULL.
const unsigned char kNoBytes = 0;
}  // namespace

SqliteStatement::~SqliteStatement() { Finalize(); }

// Emptying the source keeps two destructors from finalizing the same handle.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this test a self-move would finalize the statement and leave the object empty.
  if (this != &other) {
    Finalize();
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

int SqliteStatement::Prepare(sqlite3* db, const std::string& sql) {
  // Released before the connection is checked, so the old statement is gone even when the call
  // fails; preparing over it would lose the handle.
  Finalize();
  if (db == nullptr) return SQLITE_MISUSE;
  // The null tail argument means that text after the first statement is ignored.
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  if (rc != SQLITE_OK) Finalize();
  return rc;
}

// The length is passed in bytes: "SELECT 1" has 8 units and goes in as 16.
int SqliteStatement::Prepare(sqlite3* db, const std::u16string& sql) {
  Finalize();
  if (db == nullptr) return SQLITE_MISUSE;
  // The legacy interface: a failing step answers SQLITE_ERROR (the specific code and message come
  // with the finalize or reset), and a statement is not prepared again after a schema change.
  const int rc = sqlite3_prepare16(db, sql.data(), static_cast<int>(sql.size() * sizeof(char16_t)),
                                   &statement_, nullptr);
  if (rc != SQLITE_OK) Finalize();
  return rc;
}

sqlite3* SqliteStatement::Connection() const {
  return statement_ == nullptr ? nullptr : sqlite3_db_handle(statement_);
}

// An error code here repeats the failure of the last step; the handle is destroyed all the same,
// so it must be cleared whatever the code is.
int SqliteStatement::Finalize() {
  if (statement_ == nullptr) return SQLITE_OK;
  const int rc = sqlite3_finalize(statement_);
  statement_ = nullptr;
  return rc;
}

// Resetting keeps the bound values; ClearBindings is the separate call that sets them to NULL.
int SqliteStatement::Reset() { return statement_ == nullptr ? SQLITE_OK : sqlite3_reset(statement_); }

int SqliteStatement::ClearBindings() {
  return statement_ == nullptr ? SQLITE_OK : sqlite3_clear_bindings(statement_);
}

int SqliteStatement::Step() { return statement_ == nullptr ? SQLITE_MISUSE : sqlite3_step(statement_); }

int SqliteStatement::BindNull(int index) { return sqlite3_bind_null(statement_, index); }

int SqliteStatement::BindInt(int index, int value) { return sqlite3_bind_int(statement_, index, value); }

int SqliteStatement::BindInt64(int index, std::int64_t value) {
  return sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
  return sqlite3_bind_double(statement_, index, value);
}

// data() of a string is never null, so an empty string is bound as empty text and not as NULL.
int SqliteStatement::BindText(int index, const std::string& utf8) {
  return sqlite3_bind_text(statement_, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::BindText(int index, const std::u16string& utf16) {
  return sqlite3_bind_text16(statement_, index, utf16.data(),
                             static_cast<int>(utf16.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

// SQLite would bind NULL for a null pointer, so BindBlob(1, nullptr, 0) passes the address of
// kNoBytes with length 0.
int SqliteStatement::BindBlob(int index, const void* bytes, int size) {
  return sqlite3_bind_blob(statement_, index, size > 0 && bytes != nullptr ? bytes : &kNoBytes,
                           size > 0 ? size : 0, SQLITE_TRANSIENT);
}

int SqliteStatement::ColumnCount() const {
  return statement_ == nullptr ? 0 : sqlite3_column_count(statement_);
}

// Without a statement the count is 0 and no index passes. With two columns 0 and 1 pass, -1 and 2
// do not.
bool SqliteStatement::HasColumn(int column) const { return column >= 0 && column < ColumnCount(); }

// Ask for the type before reading the value in another form: SQLite leaves it undefined after a
// conversion.
int SqliteStatement::ColumnType(int column) const {
  return HasColumn(column) ? sqlite3_column_type(statement_, column) : SQLITE_NULL;
}

int SqliteStatement::ColumnInt(int column) const {
  return HasColumn(column) ? sqlite3_column_int(statement_, column) : 0;
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
  return HasColumn(column) ? sqlite3_column_int64(statement_, column) : 0;
}

double SqliteStatement::ColumnDouble(int column) const {
  return HasColumn(column) ? sqlite3_column_double(statement_, column) : 0.0;
}

std::string SqliteStatement::ColumnText(int column) const {
  if (!HasColumn(column)) return {};
  // The pointer first, then the byte count of that same (text) form of the value.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::u16string SqliteStatement::ColumnText16(int column) const {
  if (!HasColumn(column)) return {};
  const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement_, column));
  if (text == nullptr) return {};
  const int bytes = sqlite3_column_bytes16(statement_, column);
  // SQLite counts bytes, the string counts units: 6 bytes make 3 units.
  return std::u16string(text, static_cast<std::size_t>(bytes > 0 ? bytes : 0) / sizeof(char16_t));
}

std::vector<std::uint8_t> SqliteStatement::ColumnBlob(int column) const {
  if (!HasColumn(column)) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  // SQLite gives a null pointer for a zero-length blob too, so both it and NULL come back empty;
  // ColumnIsNull tells them apart.
  if (bytes == nullptr || size <= 0) return {};
  return std::vector<std::uint8_t>(bytes, bytes + size);
}

std::string SqliteStatement::ColumnName(int column) const {
  const char* name = HasColumn(column) ? sqlite3_column_name(statement_, column) : nullptr;
  return name != nullptr ? name : "";
}

std::u16string SqliteStatement::ColumnName16(int column) const {
  const auto* name =
      HasColumn(column) ? static_cast<const char16_t*>(sqlite3_column_name16(statement_, column)) : nullptr;
  return name != nullptr ? name : u"";
}
