#pragma once
// One statement at a time on a connection borrowed from a Database: execute a statement, or
// prepare a SELECT with get_result and fetch its rows with NextRow. Callers write values into
// the text between single quotes after Database::EscapeSql. A Query belongs to one thread.

#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/SqliteStatement.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct sqlite3_stmt;

class Query {
 public:
  explicit Query(Database& database);
  Query(Database& database, const std::wstring& sql);
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Database& GetDatabase() const { return database; }
  bool Connected() const { return connection != nullptr; }

  // Runs one statement (only the first of the text); rows it yields are dropped.
  bool execute(const std::wstring& sql);
  // Prepares a SELECT and takes its first step; null on failure. While a result is pending the
  // pending statement is returned and the new text is not prepared.
  sqlite3_stmt* get_result(const std::wstring& sql);
  bool NextRow();
  void ReleaseResult();
  int HasRows() const;

  std::int64_t GetLastInsertRowId() const;
  int GetErrorCode() const;
  std::wstring GetError() const;
  const std::wstring& GetLastQuery() const { return lastSql; }

  // Column getters of the current row; column numbers start at 0. The text pointer stays valid
  // until the next fetch or ReleaseResult.
  bool IsNull(int column);
  const wchar_t* GetColumnText(int column);
  int GetColumnInt(int column);
  std::int64_t GetColumnInt64(int column);
  double GetColumnDouble(int column);
  std::vector<unsigned char> GetColumnBlob(int column);

  bool IsNull(const std::wstring& name);
  const wchar_t* GetColumnText(const std::wstring& name);
  int GetColumnInt(const std::wstring& name);
  std::int64_t GetColumnInt64(const std::wstring& name);
  double GetColumnDouble(const std::wstring& name);
  std::vector<unsigned char> GetColumnBlob(const std::wstring& name);

  // Sequential getters: column 0 after each fetch, then the next one per call.
  const wchar_t* GetNextText();
  int GetNextInt();
  std::int64_t GetNextInt64();
  double GetNextDouble();
  std::vector<unsigned char> GetNextBlob();

  // First column of the first row, the result released afterwards; 0 / empty text without a row.
  double QueryDouble(const std::wstring& sql);
  int QueryInt(const std::wstring& sql);
  std::int64_t QueryInt64(const std::wstring& sql);
  // Valid until the next QueryText or the destruction of the query.
  const wchar_t* QueryText(const std::wstring& sql);

  // Diagnostics: the current row's columns, one line each.
  void ViewResult(std::FILE* out = stdout);

 private:
  bool HasRow();
  bool ValidColumn(int column);
  int LookupColumn(const std::wstring& name);
  bool Prepare(const std::wstring& sql, const wchar_t* what);
  void ReportStepFailure(int step);
  void StepTaken();

  Database& database;
  OPENDB* connection;
  SqliteStatement result;
  bool rowReady = false;
  unsigned short nextColumn = 0;
  std::wstring textBuffer;
  std::wstring lastSql;
  int pendingStep = 0;
  bool pendingStepValid = false;
  int hasRows = 0;
  std::map<std::wstring, int> columnIndex;
  std::map<int, std::wstring> rowTexts;
};
