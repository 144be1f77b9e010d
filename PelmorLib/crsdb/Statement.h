#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace SpacialReferencing::CrsAdapters {

// One compiled statement, reused with reset and rebinding. Bound texts are copied by SQLite
// (SQLITE_TRANSIENT), so a key built as a temporary may die before the rows are fetched.
class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Compiles the whole text; false (and no statement) when it does not compile or has a tail.
  bool prepare(sqlite3* connection, const std::string& sql);
  void finalize();
  bool valid() const { return statement_ != nullptr; }

  bool reset();
  // Resets, then binds each key as ?1, ?2, ...; stops at the first failure.
  bool bindTexts(std::initializer_list<std::string_view> keys);
  // True when a row is current; false at the end of the rows, on an error and without statement.
  bool step();

  std::string text(int column) const;
  bool flag(int column) const;
  std::int32_t integer(int column) const;
  double real(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace SpacialReferencing::CrsAdapters
