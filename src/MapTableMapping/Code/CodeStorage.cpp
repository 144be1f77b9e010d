/*
 * Reads, counts, adds, changes and removes feature codes in one SQLite file shared by the whole
 * process. A single file object behind SharedFile gives out the connection and its lock; the free
 * functions act on that object, and CodeStorage adds no fields of its own. The methods that run
 * statements take the lock first, then obtain the connection, which is opened when needed, and
 * pass it to the table unit's operations. Without a connection the selects return an empty list,
 * Insert false, and Update and Delete 0.
 */
#include "MapTableMapping/Code/CodeStorage.h"

#include "Orm/Datasource/SessionFunctions.h"
#include "Orm/Datasource/SharedDatabaseFile.h"
#include "Orm/Query/Predicates.h"
#include "Utils/Paths/ProgramPaths.h"

#include <boost/make_shared.hpp>

#include <mutex>

namespace CodeDB {
namespace {

uorm::common::SharedDatabaseFile& SharedFile() {
  // Evaluating the arguments completes the script's own static before this one, so the script is
  // destroyed later and outlives the file object.
  static uorm::common::SharedDatabaseFile file(L"Code.db3", "Code", CodeDatabaseScript());
  return file;
}

}  // namespace

const std::vector<std::wstring>& CodeDatabaseScript() {
  // The table must come first, since the index names it. A NULL in a column makes SQLite skip the
  // row without an error, whereas a repeated UUID or Name has no such clause and fails the
  // statement. Description stands before Category here but after it in the mapping's column list,
  // so positions in the two do not match.
  static const std::vector<std::wstring> script = {
      L"CREATE TABLE [Code] ("
      L"[UUID] BLOB(16) NOT NULL ON CONFLICT IGNORE,"
      L"[Name] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Symbol] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Number] INTEGER NOT NULL ON CONFLICT IGNORE,"
      L"[Description] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Category] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Name_1] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Name_2] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Name_3] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Name_4] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Name_5] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Value_1] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Value_2] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Value_3] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Value_4] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"[Attribute_Value_5] TEXT(4096) NOT NULL ON CONFLICT IGNORE,"
      L"CONSTRAINT [sqlite_autoindex_Code_1] PRIMARY KEY ([UUID]));",
      L"CREATE UNIQUE INDEX [NamesRestriction] ON [Code] ([Name]);",
  };
  return script;
}

void SetDataDirectory(const std::wstring& folder) { SharedFile().SetDataDirectory(folder); }
std::wstring GetDatabasePath() { return SharedFile().GetPath(); }
boost::shared_ptr<uorm::IDbWrapper> OpenCodeDatabase() {
  // Used before the data-access start-up named the folder, the file is still the data folder's.
  if (SharedFile().GetPath().empty()) SharedFile().SetDataDirectory(Util::GetDataDirectory());
  return SharedFile().Open();
}
void CreateCodeDatabase(const std::wstring& path) { SharedFile().Create(path); }
void CloseCodeDatabase() { SharedFile().Close(); }

}  // namespace CodeDB

namespace _CodeNS_ {
namespace {

namespace T = CodeDB::Code;
typedef Queryable::Helper::TableEx<T::TableResultHandler> Handler;
typedef Mapper::Helper::SimpleOutputIteratorWithFactory<Codes, T::detail::interface_type> Iterator;

// Every statement on the shared connection holds the file's lock.
std::recursive_mutex& Lock() { return CodeDB::SharedFile().Lock(); }

// The text goes into the pattern as it is: "%" and "_" in it are wildcards of LIKE too.
Queryable::IPredicate* NameLike(const T::TableResultHandler& handler, const std::string& pattern, bool negated) {
  const Queryable::ColumnRef column = handler.Name();
  return negated ? Queryable::NotLike(column, pattern) : Queryable::Like(column, pattern);
}

}  // namespace

boost::shared_ptr<uorm::IDbWrapper> CodeStorage::GetSession() { return CodeDB::OpenCodeDatabase(); }

Codes CodeStorage::SelectAll() {
  // Declared before the connection, so the connection's reference is dropped while the lock is
  // still held.
  std::lock_guard<std::recursive_mutex> guard(Lock());
  Codes codes;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (db) DbMap2::unit::ReadInto<T::TableResultHandler, Code>(*db, codes);
  return codes;
}

// Two reads fill the same list, which puts the prefix matches first. For "tr" the first pattern
// "tr%" finds "Trench" and "tree"; the second, "%tr%" without "tr%", adds "street" but not "tree"
// again. An empty text makes the first pattern "%", which matches every name and leaves nothing
// for the second read.
Codes CodeStorage::SelectByName(const std::string& text) {
  std::lock_guard<std::recursive_mutex> guard(Lock());
  Codes codes;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return codes;
  const std::string starts = text + "%";
  const std::string holds = "%" + text + "%";
  const auto byName = [](const T::TableResultHandler& h) { return h.Name()->OrderBy(false); };
  DbMap2::unit::ReadInto<T::TableResultHandler, Code>(
      *db, codes, [&](const T::TableResultHandler& h) { return NameLike(h, starts, false); },
      byName);
  DbMap2::unit::ReadInto<T::TableResultHandler, Code>(
      *db, codes,
      [&](const T::TableResultHandler& h) {
        // Owned here until the exclusion has been joined to it; release then hands the whole
        // condition to the caller.
        std::unique_ptr<Queryable::IPredicate> condition(NameLike(h, holds, false));
        Queryable::AddPredicate(condition, NameLike(h, starts, true));
        return condition.release();
      },
      byName);
  return codes;
}

std::int64_t CodeStorage::Count() {
  std::lock_guard<std::recursive_mutex> guard(Lock());
  auto table = boost::make_shared<T::table>();
  auto query = boost::make_shared<Queryable::QueryableEx>(
      boost::make_shared<Queryable::detail::TableAdapterWithoutResult<T::table>>(table));
  // Receives the storage rather than a connection, so the result for an unavailable file is
  // decided there and passed on unchanged.
  return uorm::CountOnSession(*this, query);
}

bool CodeStorage::Insert(boost::shared_ptr<Code> code) {
  std::lock_guard<std::recursive_mutex> guard(Lock());
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  // Both pointers are tested before either is dereferenced; a null code gives false without
  // running a statement.
  return db && code && T::Insert(*db, *code);
}

int CodeStorage::Update(boost::shared_ptr<Code> code) {
  std::lock_guard<std::recursive_mutex> guard(Lock());
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  // The conditional binds more loosely than &&, so 0 covers a missing connection, a null code and
  // a statement that did not finish.
  return db && code && T::Update(*db, *code) ? 1 : 0;
}

int CodeStorage::Delete(boost::shared_ptr<Code> code) {
  std::lock_guard<std::recursive_mutex> guard(Lock());
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && code && T::Delete(*db, *code) ? 1 : 0;
}

}  // namespace _CodeNS_
