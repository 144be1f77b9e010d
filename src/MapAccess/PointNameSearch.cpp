/*
 * Finds the highest number that follows a prefix in the current map's point names with one SQL
 * query. The public function wraps the query in a command run on the context; the command writes
 * straight into the caller's string through a pointer.
 */
#include "MapAccess/PointNameSearch.h"

#include <boost/make_shared.hpp>

#include "MapAccess/DbSpecs.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ObjectTypeFlags.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/Statement.h"

namespace {

using _MapAnticorruptionLayer_::SqlStore::GetMapsDbManager;

class LargestNumberAfterPrefixCommand : public _MapAnticorruptionLayer_::MapCommandBase {
 public:
  LargestNumberAfterPrefixCommand(const std::wstring& prefix, std::wstring* digits)
      : prefix_(prefix), digits_(digits) {}

  bool Execute() override {
    digits_->clear();
    auto store = GetMapsDbManager();
    if (!store || !store->CurrentMap().IsOpen()) return false;
    MapsDb::MapDb& map = store->CurrentMap();
    const int type = _DB_Specs_::e_Point;
    const char* table = MapsDb::TableOfType(type);
    if (table == nullptr) return false;
    // The digits after the prefix, compared as numbers of any length: the longer run (without
    // its leading zeros) is the larger, then the text decides.
    std::string sql = "SELECT ltrim(substr(Name, ?2 + 1), '0') AS n FROM " + std::string(table) +
                      " WHERE substr(Name, 1, ?2) = ?3 AND length(Name) > ?2"
                      " AND substr(Name, ?2 + 1) NOT GLOB '*[^0-9]*'";
    // Without the type test ?1 is absent from the text, but ?2 and ?3 keep their numbers, so only
    // the first bind is skipped.
    const bool byType = MapsDb::HasTypeFlag(type, MapsDb::TypeFlag::SharedTable);
    if (byType) sql += " AND OType = ?1";
    // For the prefix "P" and the names P9, P010 and P10A, the last is filtered out and n is "9"
    // and "10"; the longer "10" wins, where plain text order would put "9" first.
    sql += " ORDER BY length(n) DESC, n DESC LIMIT 1";
    MapsDb::Statement s;
    if (s.Prepare(map.Statements(), sql, map.LastSqliteSlot()) != MapsDb::Result::Ok ||
        (byType && !s.BindInt(1, type)) || !s.BindInt(2, static_cast<int>(prefix_.size())) ||
        !s.BindText(3, prefix_))
      return false;
    const int rc = s.Step();
    // No matching name is a valid answer: true, with the digits still empty.
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return false;
    *digits_ = s.ColumnText(0);
    // A suffix such as "000" loses every digit to ltrim, so an empty text in a found row means
    // zero.
    if (digits_->empty()) *digits_ = L"0";
    return true;
  }

 private:
  const std::wstring prefix_;
  std::wstring* digits_;
};

}  // namespace

namespace MapAccess {

bool ReadLargestNumberAfterPrefix(const std::wstring& prefix, std::wstring& digits) {
  digits.clear();
  return ExecuteMapCommand(boost::make_shared<LargestNumberAfterPrefixCommand>(prefix, &digits));
}

}  // namespace MapAccess
