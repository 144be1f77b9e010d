#include "SqliteWrapper/Database.h"

#include "SqliteWrapper/Query.h"
#include "Utils/Text/TextConversion.h"

#include <sqlite3.h>

#include <cstdarg>
#include <cwchar>
#include <limits>
#include <new>

namespace {

const std::size_t kReportBufferSize = 8192;

std::wstring FormatReport(const wchar_t* format, va_list args) {
  wchar_t buffer[kReportBufferSize];
  const int written = std::vswprintf(buffer, kReportBufferSize, format, args);
  if (written < 0) {
    // Too long for the buffer (or a bad format): keep what fits.
    buffer[kReportBufferSize - 1] = L'\0';
  }
  return buffer;
}

std::wstring SqliteMessage(sqlite3* db) {
  const void* message = sqlite3_errmsg16(db);
  if (message == nullptr) return std::wstring();
  return Util::FromUtf16(static_cast<const char16_t*>(message));
}

}  // namespace

Database::Lock::Lock(Mutex* mutex, bool use) : mutex(mutex), use(use && mutex != nullptr) {
  if (this->use) this->mutex->Lock();
}

Database::Lock::~Lock() {
  if (use) mutex->Unlock();
}

Database::Database(const std::wstring& fileName, IError* handler)
    : fileName(fileName), errorHandler(handler), mutex(nullptr), useMutex(false) {}

Database::Database(Mutex& mutex, const std::wstring& fileName, IError* handler)
    : fileName(fileName), errorHandler(handler), mutex(&mutex), useMutex(true) {}

Database::~Database() {
  // A query must not outlive its database; one that does is reported below.
  for (OPENDB* connection : connections) {
    sqlite3_close(connection->db);
  }
  for (OPENDB* connection : connections) {
    if (connection->busy) {
      ReportError(L"destroying Database object before Query object");
    }
    delete connection;
  }
  connections.clear();
}

bool Database::Connected() {
  OPENDB* connection = grabdb();
  if (connection == nullptr) return false;
  ReleaseConnection(connection);
  return true;
}

OPENDB* Database::grabdb() {
  Lock lock(mutex, useMutex);
  for (OPENDB* connection : connections) {
    if (!connection->busy) {
      connection->busy = true;
      return connection;
    }
  }
  OPENDB* connection = new (std::nothrow) OPENDB;
  if (connection == nullptr) {
    ReportError(L"grabdb: OPENDB struct couldn't be created");
    return nullptr;
  }
  // The name is opened as given: an empty one is SQLite's private temporary database.
  const std::u16string path = Util::ToUtf16(fileName);
  if (sqlite3_open16(path.c_str(), &connection->db) != SQLITE_OK) {
    ReportError(L"Can't open database: %ls\n", SqliteMessage(connection->db).c_str());
    sqlite3_close(connection->db);
    delete connection;
    return nullptr;
  }
  connection->busy = true;
  connections.push_back(connection);
  return connection;
}

void Database::ReleaseConnection(OPENDB* connection) {
  if (connection == nullptr) return;
  Lock lock(mutex, useMutex);
  connection->busy = false;
}

std::size_t Database::ConnectionCount() {
  Lock lock(mutex, useMutex);
  return connections.size();
}

void Database::ReportError(const wchar_t* format, ...) {
  if (errorHandler == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::wstring text = FormatReport(format, args);
  va_end(args);
  errorHandler->error(*this, text);
}

void Database::ReportQueryError(Query& query, const wchar_t* format, ...) {
  if (errorHandler == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::wstring text = FormatReport(format, args);
  va_end(args);
  errorHandler->error(*this, query, text);
}

std::wstring Database::EscapeSql(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (wchar_t c : text) {
    result += c;
    if (c == L'\'') result += L'\'';
  }
  return result;
}

std::wstring Database::QuoteName(const std::wstring& name) {
  std::wstring result = L"[";
  for (wchar_t c : name) {
    result += c;
    if (c == L']') result += L']';
  }
  return result + L"]";
}

std::wstring Database::EscapeLike(const std::wstring& text, wchar_t escape) {
  std::wstring result;
  result.reserve(text.size());
  for (wchar_t c : text) {
    if (c == L'%' || c == L'_' || c == escape) result += escape;
    result += c;
  }
  return result;
}

std::wstring Database::EscapeXml(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (wchar_t c : text) {
    switch (c) {
      case L'&':
        result += L"&amp;";
        break;
      case L'"':
        result += L"&quot;";
        break;
      case L'\'':
        result += L"&apos;";
        break;
      case L'<':
        result += L"&lt;";
        break;
      case L'>':
        result += L"&gt;";
        break;
      default:
        result += c;
    }
  }
  return result;
}

namespace {

// Every character counts as a digit, its code less that of "0"; the sum wraps as unsigned 64-bit
// arithmetic does.
std::uint64_t AccumulateDigits(const std::wstring& text, std::size_t from) {
  std::uint64_t result = 0;
  for (std::size_t i = from; i < text.size(); ++i)
    result = result * 10u + static_cast<std::uint64_t>(static_cast<std::int64_t>(text[i]) - L'0');
  return result;
}

}  // namespace

std::int64_t Database::ParseInt64(const std::wstring& text) {
  const bool negative = !text.empty() && text[0] == L'-';
  const std::uint64_t magnitude = AccumulateDigits(text, negative ? 1 : 0);
  return static_cast<std::int64_t>(negative ? 0u - magnitude : magnitude);
}

std::uint64_t Database::ParseUInt64(const std::wstring& text) { return AccumulateDigits(text, 0); }

std::wstring Database::JulianNowExpression() { return L"strftime('%J', 'now')"; }
