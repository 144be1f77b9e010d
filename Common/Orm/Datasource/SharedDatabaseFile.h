#pragma once
// One SQLite file of the data folder that the whole process shares through one connection, made
// with its schema when missing. The connection is made under a lock and every statement run on it
// holds the same lock (Lock()), so storages on any thread may use it.
//
// A missing file is made in place, its statements run one by one. A file without its main table
// gets the schema on open; a file that is not a database is left alone and reported.

#include "Orm/Sqlite/IDbWrapper.h"

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include <mutex>
#include <string>
#include <vector>

namespace uorm {
namespace sqlite {
class DbWrapper;
}
namespace common {

class SharedDatabaseFile : private boost::noncopyable {
 public:
  // `mainTable` is the table whose presence tells that the schema is there; `schema` the creation
  // statements in order.
  SharedDatabaseFile(std::wstring fileName, std::string mainTable, std::vector<std::wstring> schema);

  // The folder of the file. Changing it closes the shared connection.
  void SetDataDirectory(const std::wstring& folder);
  // Empty while no folder is set.
  std::wstring GetPath();
  // The shared connection, opened (and the file made) on first use; empty when the file cannot be
  // had, and the next call tries again.
  boost::shared_ptr<IDbWrapper> Open();
  void Close();
  // Makes the file at `path`, replacing any file of that name, and runs the schema's statements on
  // it; whatever fails is not told.
  void Create(const std::wstring& path);

  std::recursive_mutex& Lock() { return lock; }

 private:
  bool RunSchema(const std::wstring& path);
  // 1 when the main table is there, 0 when not, -1 when the file cannot be read as a database.
  int MainTableState(sqlite::DbWrapper& connection);

  std::recursive_mutex lock;
  std::wstring fileName;
  std::string mainTable;
  std::vector<std::wstring> schema;
  std::wstring folder;
  boost::shared_ptr<IDbWrapper> connection;
};

}  // namespace common
}  // namespace uorm
