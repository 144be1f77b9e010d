#pragma once
// One SQLite database file with a pool of open connections lent to Query objects. Built with a
// Database::Mutex the pool may be shared by threads; each connection serves one Query at a time.
// Nothing throws: failures are reported through the registered IError and turned into results.

#include "SqliteWrapper/IError.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <string>

struct sqlite3;

// One pooled connection.
struct OPENDB {
  sqlite3* db = nullptr;
  bool busy = false;  // lent to a Query
};

class Database {
 public:
  class Mutex {
   public:
    void Lock() { mutex.lock(); }
    void Unlock() { mutex.unlock(); }

   private:
    std::mutex mutex;
  };

  // Locks for its lifetime when there is a mutex and use is true; does nothing otherwise.
  class Lock {
   public:
    Lock(Mutex* mutex, bool use);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    Mutex* mutex;
    bool use;
  };

  Database(const std::wstring& fileName, IError* handler = nullptr);
  Database(Mutex& mutex, const std::wstring& fileName, IError* handler = nullptr);
  virtual ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::wstring& GetFileName() const { return fileName; }
  void SetErrorHandler(IError* handler) { errorHandler = handler; }
  IError* GetErrorHandler() const { return errorHandler; }

  // True when a connection can be had (it stays open in the pool).
  bool Connected();
  // Lends an idle connection, opening a new one when none is idle; null on failure (reported).
  OPENDB* grabdb();
  void ReleaseConnection(OPENDB* connection);

  // Format strings follow swprintf: wide text arguments are written with "%ls".
  void ReportError(const wchar_t* format, ...);
  void ReportQueryError(Query& query, const wchar_t* format, ...);

  // Every "'" doubled, for a value between single quotes.
  static std::wstring EscapeSql(const std::wstring& text);
  // An identifier between square brackets, every "]" inside doubled.
  static std::wstring QuoteName(const std::wstring& name);
  // A LIKE pattern that matches the text literally: "%", "_" and the escape character are
  // preceded by the escape character; use with "LIKE ? ESCAPE '\'" (for the default escape).
  static std::wstring EscapeLike(const std::wstring& text, wchar_t escape = L'\\');
  static std::wstring EscapeXml(const std::wstring& text);
  // Decimal text as the device's files write it: an optional "-" (signed form only), then every
  // character is taken for a digit and nothing is rejected; 0 for an empty text.
  static std::int64_t ParseInt64(const std::wstring& text);
  static std::uint64_t ParseUInt64(const std::wstring& text);
  // The SQL expression of the current Julian day number.
  static std::wstring JulianNowExpression();

  // Number of connections opened so far (idle or lent).
  std::size_t ConnectionCount();

 private:
  std::wstring fileName;
  std::list<OPENDB*> connections;
  IError* errorHandler;
  Mutex* mutex;
  bool useMutex;
};
