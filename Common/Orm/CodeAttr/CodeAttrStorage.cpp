/*
 * Finds, adds and deletes attribute values in an SQLite file, over one connection shared by the
 * whole process. SetDataDirectory has to come first, because without a folder there is no path and
 * so no connection. The first use then opens the file, creating it and its schema if needed, and
 * keeps the connection until it is closed or the folder changes. Adding and deleting both start
 * with FindAttributes, so they follow its rules for comparing texts.
 */
#include "Orm/CodeAttr/CodeAttrStorage.h"

#include "Orm/Datasource/SessionFunctions.h"
#include "Orm/Query/BaseQueryable.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/Storage/OutputIterators.h"
#include "Orm/Write/WriteStatements.h"
#include "SqliteWrapper/Query.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace _CodeAttrNS_ {

namespace {

// With ON CONFLICT IGNORE, a row with a NULL or an already used UUID is skipped without an error.
// The index has no such clause, so it refuses a repeated triple with an error. It compares exact
// bytes: "abc" and "ABC" are two values to it. SQLite does not enforce the declared lengths.
const wchar_t* const kSchemaStatements[] = {
    L"CREATE TABLE [CodeAttr] ("
    L"[UUID] BLOB(16) NOT NULL ON CONFLICT IGNORE,"
    L"[Code_Name] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
    L"[Attribute_Name] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
    L"[Attribute_Value] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
    L"CONSTRAINT [] PRIMARY KEY ([UUID]) ON CONFLICT IGNORE);",
    L"CREATE UNIQUE INDEX [DoublingProtecter] ON [CodeAttr] ([Code_Name], [Attribute_Name], "
    L"[Attribute_Value]);",
};

// One lock for the shared connection: its creation and every statement run on it.
std::recursive_mutex& ConnectionLock() {
  // The lock is recursive because its holders call each other: AddAttributeValue locks, then calls
  // FindAttributes, which locks again. A plain mutex would deadlock there.
  static std::recursive_mutex lock;
  return lock;
}

// An empty folder means that none has been set; an empty connection means that the next use has to
// open one.
struct SharedState {
  std::wstring folder;
  boost::shared_ptr<uorm::IDbWrapper> connection;
};

// Call this only with ConnectionLock held, since the state has no lock of its own.
SharedState& Shared() {
  static SharedState state;
  return state;
}

// The schema's errors are not reported.
class SilentErrors : public IError {
 public:
  void error(Database&, Query&, const std::wstring&) override {}
  void error(Database&, const std::wstring&) override {}
};

// sqlite_master lists tables and indexes alike, so a file that has the table but not its index no
// longer counts as empty.
bool IsEmptyDatabase(uorm::sqlite::DbWrapper& connection) {
  // A row would stop ExecuteSql short of completion: it completes only when nothing is defined.
  return connection.ExecuteSql("SELECT 1 FROM sqlite_master");
}

// The table and then its index, each a statement of its own; what the file holds when one of
// them fails is what the next open uses.
void CreateSchema(const std::wstring& path) {
  // Locals are destroyed in reverse order: the query goes before its database, and the error
  // receiver outlives both.
  SilentErrors errors;
  Database::Mutex mutex;
  Database database(mutex, path, &errors);
  Query query(database);
  // The order of the array matters, because the index needs the table to exist.
  for (const wchar_t* statement : kSchemaStatements) query.execute(statement);
}

typedef Queryable::Helper::TableEx<CodeAttrDB::CodeAttr::TableResultHandler> Handler;

}  // namespace

void SetDataDirectory(const std::wstring& folder) {
  std::lock_guard<std::recursive_mutex> guard(ConnectionLock());
  Shared().folder = folder;
  // The next open then uses the new folder. A caller that still holds the old pointer keeps that
  // connection alive.
  Shared().connection.reset();
}

std::wstring GetDatabasePath() {
  std::lock_guard<std::recursive_mutex> guard(ConnectionLock());
  // Without this check the path would be a bare "CodeAttr.db3", resolved against the current
  // directory.
  if (Shared().folder.empty()) return std::wstring();
  return (std::filesystem::path(Shared().folder) / L"CodeAttr.db3").wstring();
}

void CloseCodeAttrDatabase() {
  std::lock_guard<std::recursive_mutex> guard(ConnectionLock());
  Shared().connection.reset();
}

void CreateCodeAttrDatabase(const std::wstring& path) {
  {
    // Truncation wipes a file that already exists, so OpenCodeAttrDatabase calls this only when it
    // finds none. The block closes the stream before SQLite opens the file; SQLite takes a file of
    // zero bytes as an empty database.
    std::ofstream empty(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    if (!empty) return;
  }
  CreateSchema(path);
}

boost::shared_ptr<uorm::IDbWrapper> OpenCodeAttrDatabase() {
  std::lock_guard<std::recursive_mutex> guard(ConnectionLock());
  if (Shared().connection) return Shared().connection;
  const std::wstring path = GetDatabasePath();
  if (path.empty()) return boost::shared_ptr<uorm::IDbWrapper>();
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::path(path), ignored)) CreateCodeAttrDatabase(path);
  // This string must outlive utf8, which points into it and is used again for the second Open.
  const std::string text = Util::WideToUtf8(path);
  const char* utf8 = text.c_str();
  boost::shared_ptr<uorm::sqlite::DbWrapper> connection = uorm::sqlite::DbWrapper::Create();
  // A file that cannot be opened is answered by an empty connection; the next call tries again.
  if (!connection->Open(utf8)) return boost::shared_ptr<uorm::IDbWrapper>();
  // A file left empty by an interrupted creation gets its schema now; a file holding anything
  // else is left as it is.
  if (IsEmptyDatabase(*connection)) {
    // CreateSchema opens the file through a connection of its own, so this one is let go first.
    connection.reset();
    CreateSchema(path);
    connection = uorm::sqlite::DbWrapper::Create();
    if (!connection->Open(utf8)) return boost::shared_ptr<uorm::IDbWrapper>();
  }
  // The connection is stored only once it is open, so a failed attempt leaves nothing behind that
  // would block the next.
  Shared().connection = connection;
  return connection;
}

boost::shared_ptr<uorm::IDbWrapper> CodeAttrStorage::GetSession() { return OpenCodeAttrDatabase(); }

std::vector<boost::shared_ptr<CodeAttr>> CodeAttrStorage::FindAttributes(const std::string& code,
                                                                         const std::string& attribute,
                                                                         const std::string& value) {
  std::lock_guard<std::recursive_mutex> guard(ConnectionLock());
  std::vector<boost::shared_ptr<CodeAttr>> rows;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<CodeAttr>>,
                                                          CodeAttrDB::CodeAttr::detail::interface_type>
      Iterator;
  // The handler does two jobs: it names the columns for the conditions below, and it receives the
  // result rows, for which the iterator puts new CodeAttr objects into rows.
  boost::shared_ptr<Handler> handler =
      boost::make_shared<Handler>(boost::make_shared<Iterator>(&rows, &boost::make_shared<CodeAttr>));
  auto adapter = boost::make_shared<Queryable::detail::TableAdapterWithResult<Handler>>(handler);
  auto query = boost::make_shared<Queryable::QueryableEx>(adapter);
  query->Where(Queryable::LikeLiteral(CodeAttrDB::CodeAttr::Code_Name(*handler), code));
  query->Where(Queryable::LikeLiteral(CodeAttrDB::CodeAttr::Attribute_Name(*handler), attribute));
  if (!value.empty())
    query->Where(Queryable::LikeLiteral(CodeAttrDB::CodeAttr::Attribute_Value(*handler), value));
  query->AddOrderBy(CodeAttrDB::CodeAttr::Attribute_Value(*handler)->OrderBy(false));
  uorm::ExecuteOnSession(*this, query);
  // Rows dropped by the storage leave empty entries.
  std::vector<boost::shared_ptr<CodeAttr>> found;
  for (const auto& row : rows) {
    if (row) found.push_back(row);
  }
  return found;
}

std::vector<std::wstring> CodeAttrStorage::GetAttributeValues(const std::string& code,
                                                              const std::string& attribute) {
  // The empty value leaves out the third condition, so every value of the attribute is returned.
  const std::vector<boost::shared_ptr<CodeAttr>> rows = FindAttributes(code, attribute, std::string());
  std::vector<std::wstring> values;
  values.reserve(rows.size());
  for (const auto& row : rows) values.push_back(Util::Utf8ToWide(row->GetAttribute_Value()));
  return values;
}

void CodeAttrStorage::AddAttributeValue(const std::string& code, const std::string& attribute,
                                        const std::string& value) {
  // The lock spans both the search and the insert, so no other thread can add the same value in
  // between.
  std::lock_guard<std::recursive_mutex> guard(ConnectionLock());
  // This check is broader than the unique index: with "ABC" stored, "abc" is not added, although
  // the index would accept it.
  if (!FindAttributes(code, attribute, value).empty()) return;
  boost::shared_ptr<uorm::IDbWrapper> connection = GetSession();
  if (!connection) return;
  CodeAttr row;
  row.SetCode_Name(code);
  row.SetAttribute_Name(attribute);
  row.SetAttribute_Value(value);
  row.SetUUID(boost::uuids::random_generator()());
  Mapper::DB::Insert<CodeAttrDB::CodeAttr::table>(*connection, row);
}

void CodeAttrStorage::DeleteAttributeValues(const std::string& code, const std::string& attribute,
                                           const std::string& value) {
  std::lock_guard<std::recursive_mutex> guard(ConnectionLock());
  const std::vector<boost::shared_ptr<CodeAttr>> rows = FindAttributes(code, attribute, value);
  boost::shared_ptr<uorm::IDbWrapper> connection = GetSession();
  if (!connection) return;
  // The rows found are deleted one by one, so "abc" also removes a stored "ABC".
  for (const auto& row : rows) Mapper::DB::Delete<CodeAttrDB::CodeAttr::table>(*connection, *row);
}

}  // namespace _CodeAttrNS_
