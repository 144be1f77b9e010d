/*
 * Hands out prepared statements and takes them back through two pools, one keyed by the text's
 * content, the other a list searched by the text's address. Taking moves the statement out of its
 * pool, so a nested user of the same text gets a separate one. Reuse depends on callers giving a
 * statement back through the matching method and text.
 */
#include "MapDatabase/Stores/StatementCache.h"

#include <sqlite3.h>

#include <utility>

namespace MapsDb {

int StatementCache::Take(const std::string& sql, SqliteStatement& out) {
  const auto found = idle_.find(sql);
  if (found != idle_.end() && !found->second.empty()) {
    out = std::move(found->second.back());
    found->second.pop_back();
    return SQLITE_OK;
  }
  return out.Prepare(db_, sql);
}

void StatementCache::Give(const std::string& sql, SqliteStatement statement) {
  // After Retire db_ is null, so an open statement fails this comparison and is destroyed with the
  // parameter.
  if (!statement.IsOpen() || statement.Connection() != db_) return;
  statement.Reset();
  statement.ClearBindings();
  // With 128 texts held, a 129th empties the map and becomes its only entry; a text already
  // present does not.
  if (idle_.size() >= kMaxTexts && idle_.find(sql) == idle_.end()) idle_.clear();
  std::vector<SqliteStatement>& list = idle_[sql];
  if (list.size() < kMaxIdlePerText) list.push_back(std::move(statement));
}

int StatementCache::TakeFullyBound(const std::string& fixedText, SqliteStatement& out) {
  for (auto& entry : fullyBound_) {
    // Compares addresses: an equal text in another string object misses and is prepared anew.
    if (entry.first == &fixedText && !entry.second.empty()) {
      out = std::move(entry.second.back());
      entry.second.pop_back();
      return SQLITE_OK;
    }
  }
  return out.Prepare(db_, fixedText);
}

void StatementCache::GiveFullyBound(const std::string& fixedText, SqliteStatement statement) {
  if (!statement.IsOpen() || statement.Connection() != db_) return;
  statement.Reset();
  for (auto& entry : fullyBound_) {
    if (entry.first == &fixedText) {
      if (entry.second.size() < kMaxIdlePerText) entry.second.push_back(std::move(statement));
      return;
    }
  }
  // Fixed texts are few; the bound is only a guard.
  if (fullyBound_.size() >= kMaxTexts) fullyBound_.clear();
  fullyBound_.emplace_back(&fixedText, std::vector<SqliteStatement>{});
  fullyBound_.back().second.push_back(std::move(statement));
}

int StatementCache::EndReadTransaction() {
  if (!readTransaction_ || db_ == nullptr) return SQLITE_OK;
  readTransaction_ = false;
  // Autocommit on means no transaction is open, and a COMMIT would then fail.
  if (sqlite3_get_autocommit(db_) != 0) return SQLITE_OK;
  SqliteStatement commit;
  int rc = Take("COMMIT", commit);
  if (rc == SQLITE_OK) rc = commit.Step();
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  Give("COMMIT", std::move(commit));
  // A failed COMMIT can leave the transaction open, so the flag is taken from the connection's
  // actual state.
  if (rc != SQLITE_OK) readTransaction_ = sqlite3_get_autocommit(db_) == 0;
  return rc;
}

std::size_t StatementCache::IdleCount() const {
  std::size_t count = 0;
  for (const auto& entry : idle_) count += entry.second.size();
  for (const auto& entry : fullyBound_) count += entry.second.size();
  return count;
}

}  // namespace MapsDb
