#pragma once
// One prepared SQLite statement, finalized when it goes: the one statement class of the program.
// `Query`, the ORM's command layer, the map stores and the catalogue generator build on it and
// add their own policy (error reports, result codes, exceptions); this class adds none: every
// call answers SQLite's own result code and nothing is logged or thrown.
//
// Reading a column outside the current row's columns (or of a statement that holds nothing)
// gives NULL, 0 or empty, never undefined behaviour.

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Prepares the first statement of the text, finalizing what was held: UTF-8 texts through
  // sqlite3_prepare_v2, UTF-16 texts through the legacy sqlite3_prepare16. On any failure nothing
  // is held; a text without a statement (only a comment, say) gives SQLITE_OK and holds nothing
  // either, so test IsOpen. A null connection gives SQLITE_MISUSE.
  int Prepare(sqlite3* db, const std::string& sql);
  int Prepare(sqlite3* db, const std::u16string& sql);
  bool IsOpen() const { return statement_ != nullptr; }
  sqlite3_stmt* Handle() const { return statement_; }
  // The connection the statement was prepared on; null while nothing is held.
  sqlite3* Connection() const;

  // SQLite's code of finalizing; SQLITE_OK when nothing was held. The statement is forgotten in
  // every case.
  int Finalize();
  // Without a statement: SQLITE_OK for Reset and ClearBindings, SQLITE_MISUSE for Step.
  int Reset();
  int ClearBindings();
  int Step();

  // Parameters count from 1; texts and blobs are copied. A zero-length blob stays a blob.
  int BindNull(int index);
  int BindInt(int index, int value);
  int BindInt64(int index, std::int64_t value);
  int BindDouble(int index, double value);
  int BindText(int index, const std::string& utf8);
  int BindText(int index, const std::u16string& utf16);
  int BindBlob(int index, const void* bytes, int size);

  int ColumnCount() const;
  // SQLITE_NULL outside the row's columns.
  int ColumnType(int column) const;
  bool ColumnIsNull(int column) const { return ColumnType(column) == 5 /* SQLITE_NULL */; }
  int ColumnInt(int column) const;
  std::int64_t ColumnInt64(int column) const;
  double ColumnDouble(int column) const;
  // The value as text, of the exact byte (or UTF-16 unit) count SQLite reports, so embedded NULs
  // survive; empty for NULL.
  std::string ColumnText(int column) const;
  std::u16string ColumnText16(int column) const;
  std::vector<std::uint8_t> ColumnBlob(int column) const;
  std::string ColumnName(int column) const;
  std::u16string ColumnName16(int column) const;

 private:
  bool HasColumn(int column) const;

  sqlite3_stmt* statement_ = nullptr;
};
