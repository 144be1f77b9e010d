#pragma once
// Prepared statements of one connection kept for reuse, keyed by their text. A store's hot paths
// (adding and reading shapes, coordinates and set members) run the same few statements for every
// row; parsing them anew each time cost more than the rows themselves.
//
// A statement given back is reset and loses its bindings, so an idle one holds no read lock and
// no stale value. The cache belongs to one open connection: the store drops it before closing the
// file and after any schema change, and a statement given back to a cache that is gone, or that
// was prepared on another connection, is finalized instead of kept.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SqliteWrapper/SqliteStatement.h"

struct sqlite3;

namespace MapsDb {

class StatementCache {
 public:
  explicit StatementCache(sqlite3* db) : db_(db) {}
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  sqlite3* Connection() const { return db_; }
  // An idle statement of that text, or a newly prepared one; SQLite's code of preparing (SQLITE_OK
  // when one was reused).
  int Take(const std::string& sql, SqliteStatement& out);
  void Give(const std::string& sql, SqliteStatement statement);
  // Statements of fixed texts (static strings, found by their address) whose users bind every
  // parameter each time: the stores' inserts and reads of shapes, coordinates and set members.
  // They come back reset but keep their bindings, which the next user overwrites in full:
  // clearing them and finding the text by its hash cost as much as binding the row.
  int TakeFullyBound(const std::string& fixedText, SqliteStatement& out);
  void GiveFullyBound(const std::string& fixedText, SqliteStatement statement);
  // Finalizes every idle statement.
  void Clear() {
    idle_.clear();
    fullyBound_.clear();
  }
  // Finalizes every idle statement and takes none back from now on (the connection is closing or
  // its schema changed), however long someone holds on to the cache.
  void Retire() {
    idle_.clear();
    fullyBound_.clear();
    db_ = nullptr;
    readTransaction_ = false;
  }
  std::size_t IdleCount() const;

  // The read transaction a caller's read scope began on this connection (see SqlDb::ReadScope). It
  // is kept here because every statement of the connection must end it before it writes: a write
  // inside it would stay uncommitted, and keep the file locked, until the scope ends.
  void NoteReadTransaction(bool open) { readTransaction_ = open; }
  bool HoldsReadTransaction() const { return readTransaction_; }
  // Commits the read transaction when one is held (nothing was written in it); SQLite's code, and
  // the transaction counts as still held when the commit failed.
  int EndReadTransaction();

 private:
  // Enough for a statement used by a nested write (a shape deleting its members) without keeping
  // an unbounded number of copies.
  static constexpr std::size_t kMaxIdlePerText = 4;
  // Texts built from a caller's choices (sort orders, filters) come in a bounded but unknown
  // variety; past this many the cache starts afresh rather than grow.
  static constexpr std::size_t kMaxTexts = 128;

  sqlite3* db_;
  bool readTransaction_ = false;
  std::unordered_map<std::string, std::vector<SqliteStatement>> idle_;
  std::vector<std::pair<const std::string*, std::vector<SqliteStatement>>> fullyBound_;
};

}  // namespace MapsDb
