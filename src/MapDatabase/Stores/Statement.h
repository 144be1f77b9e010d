#pragma once
// One prepared SQLite statement of a map store, over the program's statement class
// (SqliteWrapper/SqliteStatement.h). What it adds: every prepare, bind, step and reset stores its
// SQLite code in the owning store's last-result slot, so that a caller can see the SQLite code
// behind a result 1; results are the stores' codes; identifiers and wide texts bind and read in
// the stores' forms.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "MapDatabase/Stores/Guid.h"
#include "MapDatabase/Stores/StatementCache.h"
#include "SqliteWrapper/SqliteStatement.h"

namespace MapsDb {

class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(Statement&& other) noexcept = default;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // 0, or 1 when SQLite refuses the text (nothing is then held).
  int Prepare(sqlite3* db, const std::string& sql, int* lastResult);
  // The same from the connection's cache: the statement goes back to it when finalized or gone.
  // A null cache (a closed store) prepares nothing and answers 1.
  int Prepare(const std::shared_ptr<StatementCache>& cache, const std::string& sql, int* lastResult);
  // The same for a fixed text that outlives the cache (a static string) whose every parameter the
  // caller binds each time: see StatementCache::TakeFullyBound.
  int PrepareFullyBound(const std::shared_ptr<StatementCache>& cache, const std::string& fixedText,
                        int* lastResult);
  bool IsOpen() const { return stmt_.IsOpen(); }
  // 0, or 1 when finalizing reported an error; the statement is forgotten in both cases.
  int Finalize();
  // 0, or 1 when the reset failed.
  int Reset();
  void ClearBindings();
  // The raw SQLite code of one step.
  int Step();
  // One step that must finish the statement: 0, else 1.
  int StepDone();

  // Identifier forms: always a blob; NULL for nil; sixteen zero bytes for nil.
  bool BindGuid(int index, const Guid& id);
  bool BindGuidOrNull(int index, const Guid& id);
  bool BindGuidOrZeros(int index, const Guid& id);
  bool BindText(int index, const std::wstring& text);
  bool BindUtf8(int index, const std::string& text);
  bool BindInt(int index, std::int64_t value);
  bool BindDouble(int index, double value);
  bool BindBlob(int index, const void* bytes, int size);
  // Binds the bytes where they are instead of a copy of them: the caller keeps them unchanged
  // until this statement is reset, finalized or gone, which drops every binding the statement has.
  bool BindGuidBytesInPlace(int index, const GuidBytes& bytes);
  bool BindNull(int index);

  // A NULL identifier, or a column past the row's end, reads as nil; a NULL text as empty.
  // The readers of numbers and identifiers are inline: a record's read calls them for every column
  // of every row.
  Guid ColumnGuid(int column) const {
    // A NULL (or empty) value has no bytes: SQLite answers a null pointer for it.
    const void* bytes = HasColumn(column) ? sqlite3_column_blob(stmt_.Handle(), column) : nullptr;
    if (bytes == nullptr) return Guid{};
    const int size = sqlite3_column_bytes(stmt_.Handle(), column);
    return Guid::FromBlob(bytes, size > 0 ? static_cast<std::size_t>(size) : 0);
  }
  std::wstring ColumnText(int column) const;
  std::string ColumnUtf8(int column) const;
  std::int64_t ColumnInt(int column) const {
    return HasColumn(column) ? sqlite3_column_int64(stmt_.Handle(), column) : 0;
  }
  double ColumnDouble(int column) const {
    return HasColumn(column) ? sqlite3_column_double(stmt_.Handle(), column) : 0.0;
  }
  bool ColumnIsNull(int column) const {
    return !HasColumn(column) || sqlite3_column_type(stmt_.Handle(), column) == SQLITE_NULL;
  }
  std::vector<std::uint8_t> ColumnBlob(int column) const;
  int ColumnCount() const;

 private:
  bool Note(int rc, int expected = SQLITE_OK);
  bool HasColumn(int column) const { return column >= 0 && column < rowColumns_; }
  void GiveBack();
  // Resets and unbinds when a binding points at the caller's bytes.
  void DropBorrowed();

  SqliteStatement stmt_;
  std::weak_ptr<StatementCache> cache_;
  std::string cachedText_;
  const std::string* fixedText_ = nullptr;
  // Columns of the row the last step stopped at (0 when it stopped at none).
  int rowColumns_ = 0;
  int* lastResult_ = nullptr;
  // A binding points at the caller's bytes: it must not outlive this run of the statement.
  bool borrowed_ = false;
};

}  // namespace MapsDb
