#pragma once
// The SQLite connection of the mapping library (SQLite's UTF-8 interface). One thread at a time.

#include "Orm/Sqlite/IDbWrapper.h"

#include <map>
#include <string>
#include <unordered_map>

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

struct sqlite3;

namespace uorm {
namespace sqlite {

class DbWrapper : public virtual IDbWrapper, private boost::noncopyable {
 public:
  static boost::shared_ptr<DbWrapper> Create();
  ~DbWrapper() override;

  // Opens (creating when missing) the file at the NUL-terminated UTF-8 path; false with
  // GetLastError set. A connection is opened once: callers do not open an open one.
  bool Open(const char*& path);
  void Close();
  // The connection's handle, for its commands and for reading SQLite's extended error code.
  sqlite3* Handle() const { return handle; }

  bool ExecuteSql(const std::string& text) override;
  boost::shared_ptr<IDbCommand> CreateCommand(const std::string& text) override;
  const std::string& GetLastError() override { return lastError; }
  bool BeginTransaction() override;
  bool RollbackTransaction() override;
  bool CommitTransaction() override;
  const char* GetDriverName() override { return "Sqlite3"; }
  int ReservedValue() override { return 0; }
  std::string QuoteName(const std::string& name) override;
  std::int64_t ChangedRows() override;

 protected:
  DbWrapper() = default;

 private:
  bool Exec(const char* text);

  sqlite3* handle = nullptr;
  int open = 0;
  std::string lastError;
};

}  // namespace sqlite
}  // namespace uorm
