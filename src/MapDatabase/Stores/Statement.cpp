#include "MapDatabase/Stores/Statement.h"

#include <utility>

#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {

Statement::~Statement() { Finalize(); }

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), lastResult_(other.lastResult_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    Finalize();
    stmt_ = std::exchange(other.stmt_, nullptr);
    lastResult_ = other.lastResult_;
  }
  return *this;
}

bool Statement::Note(int rc, int expected) {
  if (lastResult_ != nullptr) *lastResult_ = rc;
  return rc == expected;
}

int Statement::Prepare(sqlite3* db, const std::string& sql, int* lastResult) {
  Finalize();
  lastResult_ = lastResult;
  if (db == nullptr) {
    Note(SQLITE_MISUSE);
    return Result::SqliteFailed;
  }
  const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (!Note(rc) || stmt_ == nullptr) {
    if (stmt_ != nullptr) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return Result::SqliteFailed;
  }
  return Result::Ok;
}

int Statement::Finalize() {
  if (stmt_ == nullptr) return Result::Ok;
  const int rc = sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  return rc == SQLITE_OK ? Result::Ok : Result::SqliteFailed;
}

int Statement::Reset() {
  if (stmt_ == nullptr) return Result::Ok;
  return Note(sqlite3_reset(stmt_)) ? Result::Ok : Result::SqliteFailed;
}

void Statement::ClearBindings() {
  if (stmt_ != nullptr) sqlite3_clear_bindings(stmt_);
}

int Statement::Step() {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  const int rc = sqlite3_step(stmt_);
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

bool Statement::BindUtf8(int index, const std::string& text) {
  return Note(sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool Statement::BindInt(int index, std::int64_t value) {
  return Note(sqlite3_bind_int64(stmt_, index, value));
}

bool Statement::BindDouble(int index, double value) { return Note(sqlite3_bind_double(stmt_, index, value)); }

bool Statement::BindBlob(int index, const void* bytes, int size) {
  // A zero-length blob must still be a blob, not NULL.
  static const std::uint8_t empty = 0;
  return Note(sqlite3_bind_blob(stmt_, index, size > 0 ? bytes : &empty, size, SQLITE_TRANSIENT));
}

bool Statement::BindNull(int index) { return Note(sqlite3_bind_null(stmt_, index)); }

int Statement::ColumnCount() const { return stmt_ == nullptr ? 0 : sqlite3_column_count(stmt_); }

Guid Statement::ColumnGuid(int column) const {
  if (column >= ColumnCount() || sqlite3_column_type(stmt_, column) == SQLITE_NULL) return Guid{};
  const void* bytes = sqlite3_column_blob(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  return Guid::FromBlob(bytes, static_cast<std::size_t>(size));
}

std::wstring Statement::ColumnText(int column) const { return Util::Utf8ToWide(ColumnUtf8(column)); }

std::string Statement::ColumnUtf8(int column) const {
  if (column >= ColumnCount()) return {};
  const auto* text = sqlite3_column_text(stmt_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t Statement::ColumnInt(int column) const {
  return column >= ColumnCount() ? 0 : sqlite3_column_int64(stmt_, column);
}

double Statement::ColumnDouble(int column) const {
  return column >= ColumnCount() ? 0.0 : sqlite3_column_double(stmt_, column);
}

bool Statement::ColumnIsNull(int column) const {
  return column >= ColumnCount() || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::vector<std::uint8_t> Statement::ColumnBlob(int column) const {
  if (column >= ColumnCount()) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  if (bytes == nullptr || size <= 0) return {};
  return std::vector<std::uint8_t>(bytes, bytes + size);
}

}  // namespace MapsDb
