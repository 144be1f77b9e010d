#include "Orm/Datasource/SharedDatabaseFile.h"

#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/Sqlite/IDbCommand.h"
#include "Orm/Storage/StubForResultStorage.h"
#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/IError.h"
#include "SqliteWrapper/Query.h"
#include "Utils/Text/TextConversion.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace uorm {
namespace common {
namespace {

// The file's owner hears of a failure by the results alone; nothing is logged.
class SilentErrors : public IError {
 public:
  void error(Database&, Query&, const std::wstring&) override {}
  void error(Database&, const std::wstring&) override {}
};

}  // namespace

SharedDatabaseFile::SharedDatabaseFile(std::wstring fileName, std::string mainTable, std::vector<std::wstring> schema)
    : fileName(std::move(fileName)), mainTable(std::move(mainTable)), schema(std::move(schema)) {}

void SharedDatabaseFile::SetDataDirectory(const std::wstring& newFolder) {
  std::lock_guard<std::recursive_mutex> guard(lock);
  folder = newFolder;
  connection.reset();
}

std::wstring SharedDatabaseFile::GetPath() {
  std::lock_guard<std::recursive_mutex> guard(lock);
  if (folder.empty()) return std::wstring();
  return (std::filesystem::path(folder) / fileName).wstring();
}

void SharedDatabaseFile::Close() {
  std::lock_guard<std::recursive_mutex> guard(lock);
  connection.reset();
}

bool SharedDatabaseFile::RunSchema(const std::wstring& path) {
  SilentErrors errors;
  Database::Mutex mutex;
  Database database(mutex, path, &errors);
  Query query(database);
  if (!query.execute(L"BEGIN")) return false;
  for (const std::wstring& statement : schema) {
    if (!query.execute(statement)) {
      query.execute(L"ROLLBACK");
      return false;
    }
  }
  return query.execute(L"COMMIT");
}

void SharedDatabaseFile::Create(const std::wstring& path) {
  // Made only where the file was just found missing; a file of that name is replaced.
  { std::ofstream(std::filesystem::path(path), std::ios::binary | std::ios::trunc); }
  SilentErrors errors;
  Database::Mutex mutex;
  Database database(mutex, path, &errors);
  Query query(database);
  // Each statement on its own: a file left without the main table gets it on the next open.
  for (const std::wstring& statement : schema) query.execute(statement);
}

int SharedDatabaseFile::MainTableState(sqlite::DbWrapper& db) {
  boost::shared_ptr<IDbCommand> command =
      db.CreateCommand("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
  if (!command) return -1;
  command->BindText(1, mainTable);
  CountAllResult count;
  if (!command->Select(count)) return -1;
  return count.count > 0 ? 1 : 0;
}

boost::shared_ptr<IDbWrapper> SharedDatabaseFile::Open() {
  std::lock_guard<std::recursive_mutex> guard(lock);
  if (connection) return connection;
  const std::wstring path = GetPath();
  if (path.empty()) return connection;
  std::error_code error;
  const bool exists = std::filesystem::exists(std::filesystem::path(path), error);
  // Whether it exists is unknown: never make a file over one that may be there.
  if (error) return connection;
  if (!exists) Create(path);
  const std::string text = Util::WideToUtf8(path);
  const char* utf8 = text.c_str();
  boost::shared_ptr<sqlite::DbWrapper> opened = sqlite::DbWrapper::Create();
  if (!opened->Open(utf8)) return connection;
  const int state = MainTableState(*opened);
  if (state < 0) return connection;
  if (state == 0) {
    opened.reset();
    if (!RunSchema(path)) return connection;
    opened = sqlite::DbWrapper::Create();
    if (!opened->Open(utf8)) return connection;
  }
  connection = opened;
  return connection;
}

}  // namespace common
}  // namespace uorm
