#include "SqliteWrapper/Query.h"

#include "Utils/Text/TextConversion.h"

#include <sqlite3.h>

#include <cwchar>

namespace {

const wchar_t kEmpty[] = L"";

std::string WideToNarrow(const std::wstring& text) { return Util::WideToUtf8(text); }

}  // namespace

Query::Query(Database& database) : database(database), connection(database.grabdb()) {}

Query::Query(Database& database, const std::wstring& sql) : Query(database) { execute(sql); }

Query::~Query() {
  if (result.IsOpen()) {
    database.ReportQueryError(*this, L"_sqlite3_finalize in destructor");
    result.Finalize();
  }
  database.ReleaseConnection(connection);
}

bool Query::Prepare(const std::wstring& sql, const wchar_t* what) {
  if (result.Prepare(connection->db, Util::ToUtf16(sql)) != SQLITE_OK) {
    database.ReportQueryError(*this, L"%ls: prepare query failed", what);
    return false;
  }
  if (!result.IsOpen()) {
    database.ReportQueryError(*this, L"%ls: query failed", what);
    return false;
  }
  return true;
}

void Query::ReportStepFailure(int step) {
  switch (step) {
    case SQLITE_ERROR:
      // SQLite's own message; a percent sign in it stays as it is.
      database.ReportQueryError(*this, L"%ls", GetError().c_str());
      break;
    case SQLITE_BUSY:
      database.ReportQueryError(*this, L"execute: database busy");
      break;
    case SQLITE_MISUSE:
      database.ReportQueryError(*this, L"execute: database misuse");
      break;
    default:
      database.ReportQueryError(*this, L"execute: unknown result code");
  }
}

bool Query::execute(const std::wstring& sql) {
  lastSql = sql;
  if (connection == nullptr) return false;
  if (result.IsOpen()) {
    database.ReportQueryError(*this, L"execute: query busy");
    return false;
  }
  if (!Prepare(sql, L"execute")) return false;
  const int step = result.Step();
  result.Finalize();
  if (step == SQLITE_ROW || step == SQLITE_DONE) return true;
  ReportStepFailure(step);
  return false;
}

sqlite3_stmt* Query::get_result(const std::wstring& sql) {
  lastSql = sql;
  if (connection == nullptr) return nullptr;
  if (result.IsOpen()) {
    database.ReportQueryError(*this, L"get_result: query busy");
    return result.Handle();
  }
  if (!Prepare(sql, L"get_result")) return nullptr;
  columnIndex.clear();
  for (int i = 0; i < result.ColumnCount(); ++i) columnIndex[Util::FromUtf16(result.ColumnName16(i))] = i + 1;
  pendingStep = result.Step();
  pendingStepValid = true;
  hasRows = pendingStep == SQLITE_ROW ? 1 : 0;
  return result.Handle();
}

void Query::StepTaken() {
  nextColumn = 0;
  rowReady = false;
  rowTexts.clear();
}

bool Query::NextRow() {
  StepTaken();
  if (connection == nullptr || !result.IsOpen()) return false;
  const int step = pendingStepValid ? pendingStep : result.Step();
  pendingStepValid = false;
  if (step == SQLITE_ROW) {
    rowReady = true;
    return true;
  }
  if (step != SQLITE_DONE) ReportStepFailure(step);
  return false;
}

void Query::ReleaseResult() {
  result.Finalize();
  StepTaken();
  pendingStepValid = false;
  columnIndex.clear();
}

int Query::HasRows() const {
  if (connection == nullptr || !result.IsOpen()) return 0;
  return hasRows;
}

std::int64_t Query::GetLastInsertRowId() const {
  return connection == nullptr ? 0 : sqlite3_last_insert_rowid(connection->db);
}

int Query::GetErrorCode() const { return connection == nullptr ? 0 : sqlite3_errcode(connection->db); }

std::wstring Query::GetError() const {
  if (connection == nullptr) return std::wstring();
  const void* message = sqlite3_errmsg16(connection->db);
  return message == nullptr ? std::wstring() : Util::FromUtf16(static_cast<const char16_t*>(message));
}

bool Query::HasRow() { return connection != nullptr && result.IsOpen() && rowReady; }

bool Query::ValidColumn(int column) { return HasRow() && column >= 0 && column < result.ColumnCount(); }

bool Query::IsNull(int column) { return ValidColumn(column) && result.ColumnIsNull(column); }

const wchar_t* Query::GetColumnText(int column) {
  if (!ValidColumn(column) || result.ColumnIsNull(column)) return kEmpty;
  std::wstring& cached = rowTexts[column];
  cached = Util::FromUtf16(result.ColumnText16(column));
  return cached.c_str();
}

int Query::GetColumnInt(int column) { return ValidColumn(column) ? result.ColumnInt(column) : 0; }

std::int64_t Query::GetColumnInt64(int column) {
  return ValidColumn(column) ? result.ColumnInt64(column) : 0;
}

double Query::GetColumnDouble(int column) { return ValidColumn(column) ? result.ColumnDouble(column) : 0.0; }

std::vector<unsigned char> Query::GetColumnBlob(int column) {
  if (!ValidColumn(column)) return {};
  // The length is taken first, in UTF-16: a value that is not a BLOB (a text, a number) is then
  // held as UTF-16 text, and the blob pointer gives those same bytes.
  sqlite3_stmt* statement = result.Handle();
  const int size = sqlite3_column_bytes16(statement, column);
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
  if (bytes == nullptr || size <= 0) return {};
  return std::vector<unsigned char>(bytes, bytes + size);
}

int Query::LookupColumn(const std::wstring& name) {
  int& index = columnIndex[name];
  if (index == 0) {
    IError* handler = database.GetErrorHandler();
    if (handler != nullptr) handler->error(database, *this, L"Column name lookup failure: " + name);
  }
  return index - 1;
}

bool Query::IsNull(const std::wstring& name) { return IsNull(LookupColumn(name)); }
const wchar_t* Query::GetColumnText(const std::wstring& name) { return GetColumnText(LookupColumn(name)); }
int Query::GetColumnInt(const std::wstring& name) { return GetColumnInt(LookupColumn(name)); }
std::int64_t Query::GetColumnInt64(const std::wstring& name) { return GetColumnInt64(LookupColumn(name)); }
double Query::GetColumnDouble(const std::wstring& name) { return GetColumnDouble(LookupColumn(name)); }
std::vector<unsigned char> Query::GetColumnBlob(const std::wstring& name) {
  return GetColumnBlob(LookupColumn(name));
}

const wchar_t* Query::GetNextText() { return GetColumnText(static_cast<int>(nextColumn++)); }
int Query::GetNextInt() { return GetColumnInt(static_cast<int>(nextColumn++)); }
std::int64_t Query::GetNextInt64() { return GetColumnInt64(static_cast<int>(nextColumn++)); }
double Query::GetNextDouble() { return GetColumnDouble(static_cast<int>(nextColumn++)); }
std::vector<unsigned char> Query::GetNextBlob() { return GetColumnBlob(static_cast<int>(nextColumn++)); }

double Query::QueryDouble(const std::wstring& sql) {
  if (get_result(sql) == nullptr) return 0.0;
  const double value = NextRow() ? GetColumnDouble(0) : 0.0;
  ReleaseResult();
  return value;
}

int Query::QueryInt(const std::wstring& sql) {
  if (get_result(sql) == nullptr) return 0;
  const int value = NextRow() ? GetColumnInt(0) : 0;
  ReleaseResult();
  return value;
}

std::int64_t Query::QueryInt64(const std::wstring& sql) {
  if (get_result(sql) == nullptr) return 0;
  const std::int64_t value = NextRow() ? GetColumnInt64(0) : 0;
  ReleaseResult();
  return value;
}

const wchar_t* Query::QueryText(const std::wstring& sql) {
  textBuffer.clear();
  if (get_result(sql) == nullptr) return kEmpty;
  if (NextRow()) textBuffer = GetColumnText(0);
  ReleaseResult();
  return textBuffer.c_str();
}

void Query::ViewResult(std::FILE* out) {
  if (!result.IsOpen()) {
    std::fputs("no result stored\n", out);
    return;
  }
  const int count = result.ColumnCount();
  std::fprintf(out, "result column count = %d\n", count);
  // The statement's own row, also the one get_result has stepped to before the first NextRow.
  for (int i = 0; i < count; ++i) {
    const int type = result.ColumnType(i);
    const std::wstring columnName = Util::FromUtf16(result.ColumnName16(i));
    const std::wstring text = Util::FromUtf16(result.ColumnText16(i));
    const int integer = result.ColumnInt(i);
    const double real = result.ColumnDouble(i);
    std::fprintf(out, " %2d   type %d   name '%s'  / '%s'  / %d  / %f\n", i, type, WideToNarrow(columnName).c_str(),
                 WideToNarrow(text).c_str(), integer, real);
  }
}
