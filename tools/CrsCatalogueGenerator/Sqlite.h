#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

// Minimal RAII over SQLite for the generator; every failure throws with SQLite's message.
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

class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& database, const std::string& sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binds in order, 1-based; texts are copied.
  SqliteStatement& bind(int index, const std::string& text);
  SqliteStatement& bind(int index, double value);
  SqliteStatement& bind(int index, int value);
  bool step();  // true on a row
  void run();   // steps an insert to its end and resets it
  void reset();

  std::string text(int column) const;
  double real(int column) const;
  bool isNull(int column) const;

 private:
  SqliteDatabase& database_;
  sqlite3_stmt* statement_ = nullptr;
};
