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
    fixedText_ = other.fixedText_;
    rowColumns_ = other.rowColumns_;
    lastResult_ = other.lastResult_;
    borrowed_ = other.borrowed_;
    other.borrowed_ = false;
  }
  return *this;
}

void Statement::DropBorrowed() {
  if (!borrowed_) return;
  borrowed_ = false;
  stmt_.Reset();
  stmt_.ClearBindings();
}

void Statement::GiveBack() {
  DropBorrowed();
  const std::shared_ptr<StatementCache> cache = cache_.lock();
  cache_.reset();
  if (cache != nullptr && stmt_.IsOpen()) {
    if (fixedText_ != nullptr) {
      cache->GiveFullyBound(*fixedText_, std::move(stmt_));
    } else {
      cache->Give(cachedText_, std::move(stmt_));
    }
  }
  fixedText_ = nullptr;
  rowColumns_ = 0;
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

int Statement::PrepareFullyBound(const std::shared_ptr<StatementCache>& cache, const std::string& fixedText,
                                 int* lastResult) {
  GiveBack();
  lastResult_ = lastResult;
  if (cache == nullptr) return Note(SQLITE_MISUSE) ? Result::Ok : Result::SqliteFailed;
  if (!Note(cache->TakeFullyBound(fixedText, stmt_)) || !stmt_.IsOpen()) return Result::SqliteFailed;
  cache_ = cache;
  fixedText_ = &fixedText;
  return Result::Ok;
}

int Statement::Finalize() {
  rowColumns_ = 0;
  DropBorrowed();
  if (!cache_.expired()) {
    GiveBack();
    return Result::Ok;
  }
  cache_.reset();
  return stmt_.Finalize() == SQLITE_OK ? Result::Ok : Result::SqliteFailed;
}

int Statement::Reset() {
  rowColumns_ = 0;
  if (!stmt_.IsOpen()) return Result::Ok;
  const bool ok = Note(stmt_.Reset());
  if (borrowed_) {
    borrowed_ = false;
    stmt_.ClearBindings();
  }
  return ok ? Result::Ok : Result::SqliteFailed;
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
  rowColumns_ = rc == SQLITE_ROW ? sqlite3_data_count(stmt_.Handle()) : 0;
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
  // Names and codes are nearly always plain ASCII: those need no converter (the same bytes it
  // would give; a NUL or anything wider goes through it).
  // An empty text binds SQLite's own constant instead of a copy of nothing.
  if (text.empty()) return Note(sqlite3_bind_text(stmt_.Handle(), index, "", 0, SQLITE_STATIC));
  std::string utf8;
  utf8.reserve(text.size());
  for (const wchar_t c : text) {
    if (c <= 0 || c >= 0x80) return BindUtf8(index, Util::WideToUtf8(text));
    utf8.push_back(static_cast<char>(c));
  }
  return BindUtf8(index, utf8);
}

bool Statement::BindUtf8(int index, const std::string& text) { return Note(stmt_.BindText(index, text)); }

bool Statement::BindInt(int index, std::int64_t value) { return Note(stmt_.BindInt64(index, value)); }

bool Statement::BindDouble(int index, double value) { return Note(stmt_.BindDouble(index, value)); }

bool Statement::BindBlob(int index, const void* bytes, int size) {
  return Note(stmt_.BindBlob(index, bytes, size));
}

bool Statement::BindNull(int index) { return Note(stmt_.BindNull(index)); }

bool Statement::BindGuidBytesInPlace(int index, const GuidBytes& bytes) {
  // A copy costs an allocation and its release for every row a hot read looks up.
  const bool ok = Note(sqlite3_bind_blob(stmt_.Handle(), index, bytes.data(), static_cast<int>(bytes.size()),
                                         SQLITE_STATIC));
  borrowed_ = borrowed_ || ok;
  return ok;
}

int Statement::ColumnCount() const { return stmt_.ColumnCount(); }

// Rows are read column by column into records: the values are taken straight from SQLite's own
// buffers instead of through a copy each.
std::wstring Statement::ColumnText(int column) const {
  if (!HasColumn(column)) return {};
  // The length first: most texts of a row are empty, and a NULL has none either. Asking for it
  // before the text is safe here, both being UTF-8 (a value stored otherwise is turned into
  // UTF-8 text by the first call, and the second reads that text).
  const int size = sqlite3_column_bytes(stmt_.Handle(), column);
  if (size <= 0) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.Handle(), column));
  if (text == nullptr) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  for (int i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Anything but plain ASCII (or a NUL, where the converter stops) goes through the converter.
    if (byte == 0 || byte >= 0x80) return Util::Utf8ToWide(std::string(text, static_cast<std::size_t>(size)));
    wide[static_cast<std::size_t>(i)] = static_cast<wchar_t>(byte);
  }
  return wide;
}

std::string Statement::ColumnUtf8(int column) const { return stmt_.ColumnText(column); }

std::vector<std::uint8_t> Statement::ColumnBlob(int column) const { return stmt_.ColumnBlob(column); }

}  // namespace MapsDb
