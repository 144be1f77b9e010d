/*
 * Checks in stages whether the catalogue file of a request can be used, and stops at the first
 * stage that fails. The path must name a regular file, SQLite must open and read it, and then each
 * required table is looked up in the schema. The handles close the database and statements on
 * every return path.
 */
#include "CatalogueCheck.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>

#include "PelmorLib/PelmorFactory.h"

namespace PelmorTool {
namespace {

using SpacialReferencing::PelmorFactory;

// sqlite3_close refuses to close while a statement is open, so each StatementHandle must end
// before the DatabaseHandle does.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The tables the list is read from.
constexpr const char* kRequiredTables[] = {"CoordinateSystems", "Transformations", "TransformationParameters",
                                           "TransformationValues", "LocalizedNames"};

// Copies the library's text before freeing it. A failed conversion gives an empty string, which
// checkCatalogue reports as not found.
std::string toUtf8(const std::wstring& text) {
  char* utf8 = PelmorFactory::unicodeToUtf8(text.c_str());
  std::string result = utf8 != nullptr ? utf8 : "";
  PelmorFactory::freeString(utf8);
  return result;
}

StatementHandle prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return StatementHandle(statement);
}

// 1 when the query with its bound text gives a row, 0 when it gives none, -1 on an error.
int hasRow(sqlite3* db, const char* sql, const std::string& text) {
  StatementHandle statement = prepare(db, sql);
  if (!statement) return -1;
  sqlite3_bind_text(statement.get(), 1, text.c_str(), -1, SQLITE_TRANSIENT);
  const int step = sqlite3_step(statement.get());
  // Returning with the row still pending is fine, as the handle finalizes the statement.
  if (step == SQLITE_ROW) return 1;
  return step == SQLITE_DONE ? 0 : -1;
}

CatalogueCheck fail(CatalogueStatus status, const std::string& message) { return {status, message}; }

}  // namespace

CatalogueCheck checkCatalogue(const Request& request) {
  const std::string path = toUtf8(request[0]);
  // stat follows symbolic links, so a link to a regular file is accepted.
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0)
    return fail(CatalogueStatus::Unreadable, "catalogue not found: \"" + path + "\"");
  if (!S_ISREG(info.st_mode)) return fail(CatalogueStatus::Unreadable, "catalogue is not a file: \"" + path + "\"");

  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // SQLite usually hands back a connection even when opening fails, so it is owned before the
  // result is looked at.
  DatabaseHandle db(raw);
  if (opened != SQLITE_OK) return fail(CatalogueStatus::Unreadable, "catalogue cannot be opened: \"" + path + "\"");
  // Opening is lazy: the first read is what tells a database from any other file.
  if (sqlite3_exec(db.get(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(CatalogueStatus::Unreadable, "catalogue is not an SQLite database: \"" + path + "\"");

  for (const char* table : kRequiredTables) {
    const int found = hasRow(db.get(), "select 1 from sqlite_master where type='table' and name=?", table);
    // A failed query (-1) ends here just as an absent table (0) does.
    if (found != 1)
      return fail(CatalogueStatus::MissingTables, std::string("catalogue has no table ") + table + ": \"" + path + "\"");
  }
  return {};
}

}  // namespace PelmorTool
