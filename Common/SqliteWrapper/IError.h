#pragma once
// Receiver of the wrapper's error reports. Registered on a Database; without one nothing is reported.

#include <string>

class Database;
class Query;

// Sinks are owned by whoever registers them, never deleted through this interface.
class IError {
 public:
  // An error of one statement of a query (the query can tell its last SQL and SQLite's message).
  virtual void error(Database& database, Query& query, const std::wstring& text) = 0;
  // An error of the database itself (opening a connection, pool misuse).
  virtual void error(Database& database, const std::wstring& text) = 0;

 protected:
  ~IError() = default;
};
