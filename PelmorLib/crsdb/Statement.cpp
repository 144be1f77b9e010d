/*
 * Owns one SQLite statement handle and drives it through compiling, binding, stepping and column
 * reads. A caller prepares once, then for each lookup binds keys or resets, steps until false, and
 * reads columns while a row is current. The handle is null whenever nothing is compiled; reset,
 * binding and stepping test for that, while the column readers do not and need a current row.
 */
#include "crsdb/Statement.h"

#include <sqlite3.h>

#include <climits>

namespace SpacialReferencing::CrsAdapters {

Statement::~Statement() { finalize(); }

bool Statement::prepare(sqlite3* connection, const std::string& sql) {
  finalize();
  if (connection == nullptr) return false;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()) + 1, &statement_, &tail) !=
      SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return false;
  }
  // SQLite compiles only the first statement of a text: for "select 1;select 2" the tail is
  // "select 2", and the whole text is refused.
  if (statement_ != nullptr && tail != nullptr && *tail != '\0') {
    finalize();
    return false;
  }
  return statement_ != nullptr;
}

void Statement::finalize() {
  if (statement_ == nullptr) return;
  sqlite3_finalize(statement_);
  statement_ = nullptr;
}

// SQLite's reset returns the error of the last step again, so false can follow a failed run
// although the statement is rewound. Bound keys survive it.
bool Statement::reset() {
  if (statement_ == nullptr) return false;
  return sqlite3_reset(statement_) == SQLITE_OK;
}

bool Statement::bindTexts(std::initializer_list<std::string_view> keys) {
  if (statement_ == nullptr) return false;
  // SQLite refuses new bindings on a statement that was stepped and not reset.
  sqlite3_reset(statement_);
  int index = 1;
  for (std::string_view key : keys) {
    if (key.size() > static_cast<std::size_t>(INT_MAX)) {
      // Left unbound, as SQLite leaves a text it refuses: the lookup, which steps all the same,
      // then finds nothing instead of the rows of the key bound before.
      sqlite3_bind_null(statement_, index);
      return false;
    }
    if (sqlite3_bind_text(statement_, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
      return false;
    }
    ++index;
  }
  return true;
}

bool Statement::step() {
  if (statement_ == nullptr) return false;
  return sqlite3_step(statement_) == SQLITE_ROW;
}

std::string Statement::text(int column) const {
  // The text call must precede the byte count, since it may convert the value to UTF-8 and change
  // its length. A database NULL becomes the empty text.
  const unsigned char* value = sqlite3_column_text(statement_, column);
  if (value == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(value),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

bool Statement::flag(int column) const { return sqlite3_column_int64(statement_, column) != 0; }

std::int32_t Statement::integer(int column) const { return sqlite3_column_int(statement_, column); }

double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }

}  // namespace SpacialReferencing::CrsAdapters
