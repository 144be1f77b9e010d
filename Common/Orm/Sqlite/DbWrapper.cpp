#include "Orm/Sqlite/DbWrapper.h"

#include "Orm/Sqlite/DbCommand.h"

#include <sqlite3.h>

#include <algorithm>

#include <boost/make_shared.hpp>

namespace uorm {
namespace sqlite {

boost::shared_ptr<DbWrapper> DbWrapper::Create() { return boost::shared_ptr<DbWrapper>(new DbWrapper()); }

DbWrapper::~DbWrapper() { Close(); }

void DbWrapper::Close() {
  if (!open) return;
  sqlite3_close(handle);
  handle = nullptr;
  open = 0;
}

bool DbWrapper::Open(const char*& path) {
  sqlite3* newHandle = nullptr;
  if (sqlite3_open(path, &newHandle) != SQLITE_OK) {
    lastError = newHandle ? sqlite3_errmsg(newHandle) : "out of memory";
    sqlite3_close(newHandle);
    return false;
  }
  handle = newHandle;
  open = 1;
  return true;
}

bool DbWrapper::ExecuteSql(const std::string& text) {
  sqlite3_stmt* statement = nullptr;
  const int prepared =
      sqlite3_prepare_v2(handle, text.data(), static_cast<int>(text.size()), &statement, nullptr);
  const bool done = prepared == SQLITE_OK && statement != nullptr && sqlite3_step(statement) == SQLITE_DONE;
  if (!done) lastError = sqlite3_errmsg(handle);
  sqlite3_finalize(statement);
  return done;
}

boost::shared_ptr<IDbCommand> DbWrapper::CreateCommand(const std::string& text) {
  boost::shared_ptr<DbCommand> command(new DbCommand(this));
  if (!command->Prepare(text)) return boost::shared_ptr<IDbCommand>();
  return command;
}

// The last error stays the one of Open or ExecuteSql: transaction statements report by result only.
bool DbWrapper::Exec(const char* text) {
  return sqlite3_exec(handle, text, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool DbWrapper::BeginTransaction() { return Exec("BEGIN;"); }
bool DbWrapper::RollbackTransaction() { return Exec("ROLLBACK;"); }
bool DbWrapper::CommitTransaction() { return Exec("COMMIT;"); }

std::int64_t DbWrapper::ChangedRows() { return handle == nullptr ? -1 : sqlite3_changes(handle); }

std::string DbWrapper::QuoteName(const std::string& name) {
  // The names are the mapping's own declarations and aliases, never outside text: enclosed as
  // they stand.
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '[';
  quoted += name;
  quoted += ']';
  return quoted;
}

}  // namespace sqlite
}  // namespace uorm
