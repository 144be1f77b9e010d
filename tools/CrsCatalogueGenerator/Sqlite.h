#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "SqliteWrapper/SqliteStatement.h"

// The generator's connection and statements: the program's statement class, with every failure
// thrown with SQLite's message (a half-written catalogue must never be installed).
class SqliteDatabase {
 public:
  SqliteDatabase(const std::string& path, int flags);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void execute(const std::string& sql);
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class GeneratorStatement {
 public:
  GeneratorStatement(SqliteDatabase& database, const std::string& sql);

  // Binds in order, 1-based; texts are copied.
  GeneratorStatement& bind(int index, const std::string& text);
  GeneratorStatement& bind(int index, double value);
  GeneratorStatement& bind(int index, int value);
  bool step();  // true on a row
  void run();   // steps an insert to its end and resets it
  void reset();

  std::string text(int column) const;
  double real(int column) const;
  bool isNull(int column) const;

 private:
  void Check(int rc) const;

  SqliteDatabase& database_;
  SqliteStatement statement_;
};
