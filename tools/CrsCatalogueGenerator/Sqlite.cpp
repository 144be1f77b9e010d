/*
 * Wraps an SQLite connection and its statements so that failures surface as exceptions. A
 * statement keeps a reference to its database, so the database has to outlive it.
 */
#include "Sqlite.h"

SqliteDatabase::SqliteDatabase(const std::string& path, int flags) {
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually supplies a handle even when opening fails. The message is copied before
    // closing because it belongs to the handle, and closing happens here because a throwing
    // constructor gets no destructor call.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + path + ": " + message);
  }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

GeneratorStatement::GeneratorStatement(SqliteDatabase& database, const std::string& sql)
    : database_(database) {
  // SQLite reports OK for blank or comment-only SQL without creating a statement, hence the second
  // test.
  if (statement_.Prepare(database.handle(), sql) != SQLITE_OK || !statement_.IsOpen()) {
    throw std::runtime_error(std::string(sqlite3_errmsg(database.handle())) + " in: " + sql);
  }
}

void GeneratorStatement::Check(int rc) const {
  if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_.handle()));
}

GeneratorStatement& GeneratorStatement::bind(int index, const std::string& text) {
  Check(statement_.BindText(index, text));
  return *this;
}

GeneratorStatement& GeneratorStatement::bind(int index, double value) {
  Check(statement_.BindDouble(index, value));
  return *this;
}

GeneratorStatement& GeneratorStatement::bind(int index, int value) {
  Check(statement_.BindInt(index, value));
  return *this;
}

bool GeneratorStatement::step() {
  const int result = statement_.Step();
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw std::runtime_error(sqlite3_errmsg(database_.handle()));
}

void GeneratorStatement::run() {
  // Any rows are discarded; a failing step throws before the reset below.
  while (step()) {
  }
  reset();
}

void GeneratorStatement::reset() {
  // Resetting alone keeps bound values in SQLite. Clearing them makes a parameter that is not
  // bound again NULL instead of the previous row's value.
  statement_.Reset();
  statement_.ClearBindings();
}

std::string GeneratorStatement::text(int column) const { return statement_.ColumnText(column); }

double GeneratorStatement::real(int column) const { return statement_.ColumnDouble(column); }

bool GeneratorStatement::isNull(int column) const { return statement_.ColumnIsNull(column); }
