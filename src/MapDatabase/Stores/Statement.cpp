#include "MapDatabase/Stores/Statement.h"

#include <utility>

#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {

bool Statement::Note(int rc, int expected) {
  if (lastResult_ != nullptr) *lastResult_ = rc;
  return rc == expected;
}

Statement::~Statement() { GiveBack(); }

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    GiveBack();
    stmt_ = std::move(other.stmt_);
    cache_ = std::move(other.cache_);
    cachedText_ = std::move(other.cachedText_);
    lastResult_ = other.lastResult_;
  }
  return *this;
}

void Statement::GiveBack() {
  const std::shared_ptr<StatementCache> cache = cache_.lock();
  cache_.reset();
  if (cache != nullptr && stmt_.IsOpen()) cache->Give(cachedText_, std::move(stmt_));
  // A statement whose cache is gone finalizes here, with its connection still its own.
  stmt_.Finalize();
}

int Statement::Prepare(sqlite3* db, const std::string& sql, int* lastResult) {
  GiveBack();
  lastResult_ = lastResult;
  return Note(stmt_.Prepare(db, sql)) && stmt_.IsOpen() ? Result::Ok : Result::SqliteFailed;
}

int Statement::Prepare(const std::shared_ptr<StatementCache>& cache, const std::string& sql, int* lastResult) {
  GiveBack();
  lastResult_ = lastResult;
  if (cache == nullptr) return Note(SQLITE_MISUSE) ? Result::Ok : Result::SqliteFailed;
  if (!Note(cache->Take(sql, stmt_)) || !stmt_.IsOpen()) return Result::SqliteFailed;
  cache_ = cache;
  cachedText_ = sql;
  return Result::Ok;
}

int Statement::Finalize() {
  if (!cache_.expired()) {
    GiveBack();
    return Result::Ok;
  }
  cache_.reset();
  return stmt_.Finalize() == SQLITE_OK ? Result::Ok : Result::SqliteFailed;
}

int Statement::Reset() {
  if (!stmt_.IsOpen()) return Result::Ok;
  return Note(stmt_.Reset()) ? Result::Ok : Result::SqliteFailed;
}

void Statement::ClearBindings() { stmt_.ClearBindings(); }

int Statement::Step() {
  if (!stmt_.IsOpen()) return SQLITE_MISUSE;
  if (sqlite3_stmt_readonly(stmt_.Handle()) == 0) {
    // A write never runs inside a read scope's transaction: it would wait there for the scope's end.
    const std::shared_ptr<StatementCache> cache = cache_.lock();
    if (cache != nullptr && cache->HoldsReadTransaction()) {
      const int ended = cache->EndReadTransaction();
      if (ended != SQLITE_OK) {
        Note(ended);
        return ended;
      }
    }
  }
  const int rc = stmt_.Step();
  Note(rc);
  return rc;
}

int Statement::StepDone() { return Step() == SQLITE_DONE ? Result::Ok : Result::SqliteFailed; }

bool Statement::BindGuid(int index, const Guid& id) {
  const GuidBytes blob = id.ToBlob();
  return BindBlob(index, blob.data(), static_cast<int>(blob.size()));
}

bool Statement::BindGuidOrNull(int index, const Guid& id) {
  return id.IsNil() ? BindNull(index) : BindGuid(index, id);
}

bool Statement::BindGuidOrZeros(int index, const Guid& id) { return BindGuid(index, id); }

bool Statement::BindText(int index, const std::wstring& text) {
  return BindUtf8(index, Util::WideToUtf8(text));
}

bool Statement::BindUtf8(int index, const std::string& text) { return Note(stmt_.BindText(index, text)); }

bool Statement::BindInt(int index, std::int64_t value) { return Note(stmt_.BindInt64(index, value)); }

bool Statement::BindDouble(int index, double value) { return Note(stmt_.BindDouble(index, value)); }

bool Statement::BindBlob(int index, const void* bytes, int size) {
  return Note(stmt_.BindBlob(index, bytes, size));
}

bool Statement::BindNull(int index) { return Note(stmt_.BindNull(index)); }

int Statement::ColumnCount() const { return stmt_.ColumnCount(); }

Guid Statement::ColumnGuid(int column) const {
  if (stmt_.ColumnIsNull(column)) return Guid{};
  const std::vector<std::uint8_t> bytes = stmt_.ColumnBlob(column);
  return Guid::FromBlob(bytes.data(), bytes.size());
}

std::wstring Statement::ColumnText(int column) const { return Util::Utf8ToWide(ColumnUtf8(column)); }

std::string Statement::ColumnUtf8(int column) const { return stmt_.ColumnText(column); }

std::int64_t Statement::ColumnInt(int column) const { return stmt_.ColumnInt64(column); }

double Statement::ColumnDouble(int column) const { return stmt_.ColumnDouble(column); }

bool Statement::ColumnIsNull(int column) const { return stmt_.ColumnIsNull(column); }

std::vector<std::uint8_t> Statement::ColumnBlob(int column) const { return stmt_.ColumnBlob(column); }

}  // namespace MapsDb
