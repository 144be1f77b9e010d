// Every unit's key description and its table object's key condition, as the update and delete
// statements take them.

#include "MapTableMapping/Code/CodeTable.h"
#include "MapTableMapping/DbMap2/CoordSystems.h"
#include "MapTableMapping/DbMap2/Maps.h"
#include "MapTableMapping/DbMap2/Layers.h"
#include "MapTableMapping/DbMap2/Params.h"
#include "MapTableMapping/DbMap2/Resources.h"
#include "MapTableMapping/GeneralDbMap2/Maps.h"
#include "MapTableMapping/GeneralDbMap2/Params.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Orm/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <memory>
#include <sstream>

namespace MapTableMappingTest {
namespace {

// Plain strings, so that units with unrelated key and row types can be compared in one loop.
struct KeyCase {
  std::string name;       // of the key description
  std::string columns;    // key columns with their type codes, in the description's order
  std::string condition;  // the table object's key condition
};

// A result handler is made with the iterator that receives its rows; the bare description is the
// table object's.
static_assert(!std::is_default_constructible<DbMap2::Layers::TableResultHandler>::value, "");
static_assert(std::is_default_constructible<DbMap2::Layers::table>::value, "");

// Collects the key from two independent sources: the description from makeKey, and the condition
// that the table object builds from a row's interface key. A default row is enough, because the
// condition is written with markers in place of values. Callers pass either a result handler or a
// table as Table, and Table::table names the default-constructible table object for both.
template <class Table, class Row, class MakeKey, class MakeInterfaceKey>
KeyCase Read(uorm::IDbWrapper& db, MakeKey makeKey, MakeInterfaceKey makeInterfaceKey) {
  KeyCase found;
  const auto key = makeKey();
  found.name = key.GetName();
  // Each column adds its name, a colon, its type code and a space, so the expected strings end in
  // a space, as in "ID:4 ".
  for (const auto& column : key.GetGetters())
    found.columns += column.first + ":" + std::to_string(column.second.GetType()) + " ";
  typename Table::table table;
  Row row;
  // MakeKeyPredicate hands over a raw pointer, which the caller has to delete.
  std::unique_ptr<Queryable::IPredicate> condition(table.MakeKeyPredicate(*makeInterfaceKey(row)));
  std::stringstream text;
  condition->WriteTo(db, text);
  found.condition = text.str();
  return found;
}

TEST(KeyDescriptions, NameTheKeyColumnsAndTheTableObjectWritesTheirCondition) {
  MapsDbTest::TempFolder temp;
  // No table is created in this file. The connection is only needed for writing conditions as
  // text, and none of them is prepared.
  auto db = OrmTest::OpenDb((temp.Path() / "keys.db3").string());
  ASSERT_TRUE(db);
  struct Expected {
    KeyCase found;
    const char* name;
    const char* columns;
    const char* condition;
  };
  // Read runs while the array is being filled, so every description and condition exists before
  // the first comparison. For Params the two orders differ: the description lists Name before
  // ObjID, the condition ObjID before Name.
  const Expected cases[] = {
      {Read<DbMap2::CoordSystems::TableResultHandler, DbMap2::CoordSystems::object_type>(
           *db, DbMap2::CoordSystems::MakePrimaryKey, DbMap2::CoordSystems::MakeInterfaceKey),
       "CoordSystems::primary_key", "ID:4 ", "[CoordSystems].[ID]=?"},
      {Read<DbMap2::Resources::TableResultHandler, DbMap2::Resources::object_type>(
           *db, DbMap2::Resources::MakePrimaryKey, DbMap2::Resources::MakeInterfaceKey),
       "Resources::primary_key", "ID:4 ", "[Resources].[ID]=?"},
      {Read<GeneralDbMap2::Maps::table, GeneralDbMap2::Maps::object_type>(*db, GeneralDbMap2::Maps::MakePrimaryKey,
                                                                          GeneralDbMap2::Maps::MakeInterfaceKey),
       "Maps::primary_key", "ID:4 ", "[Maps].[ID]=?"},
      // Two key columns: the condition compares ObjID first, whatever the names' order.
      {Read<GeneralDbMap2::Params::table, GeneralDbMap2::Params::object_type>(
           *db, GeneralDbMap2::Params::MakePrimaryKey, GeneralDbMap2::Params::MakeInterfaceKey),
       "Params::primary_key", "Name:1 ObjID:4 ", "[Params].[ObjID]=? AND [Params].[Name]=?"},
      {Read<CodeDB::Code::TableResultHandler, CodeDB::Code::object_type>(*db, CodeDB::Code::MakePrimaryKey,
                                                                         CodeDB::Code::MakeInterfaceKey),
       "Code::primary_key", "UUID:4 ", "[Code].[UUID]=?"},
  };
  for (const Expected& c : cases) {
    // The found side is a std::string, so the comparison is by content and not by pointer. The
    // later checks add the name to their message, since all cases share these lines.
    EXPECT_EQ(c.name, c.found.name);
    EXPECT_EQ(c.columns, c.found.columns) << c.name;
    EXPECT_EQ(c.condition, c.found.condition) << c.name;
  }
}

// The Maps and Params descriptions reference their own columns, qualified with the table's name.
TEST(KeyDescriptions, MapsAndParamsDescriptionsReferenceTheirColumns) {
  MapsDbTest::TempFolder temp;
  auto db = OrmTest::OpenDb((temp.Path() / "columns.db3").string());
  ASSERT_TRUE(db);
  // Takes ownership of the predicate at once, so it is released even if writing it throws. This
  // lets each check below pass the result of Equal directly.
  auto text = [&](Queryable::IPredicate* predicate) {
    std::unique_ptr<Queryable::IPredicate> owned(predicate);
    std::stringstream out;
    owned->WriteTo(*db, out);
    return out.str();
  };
  // A const object suffices, as the column accessors do not change the description.
  const DbMap2::Maps::detail::table_info maps;
  EXPECT_EQ("[Maps].[ID]=?", text(maps.ID()->Equal(boost::uuids::uuid{})));
  EXPECT_EQ("[Maps].[BriefName]=?", text(maps.BriefName()->Equal(std::string("b"))));
  const DbMap2::Params::detail::table_info params;
  EXPECT_EQ("[Params].[ObjID]=?", text(params.ObjID()->Equal(boost::uuids::uuid{})));
  EXPECT_EQ("[Params].[Name]=?", text(params.Name()->Equal(std::string("n"))));
  // An unknown column name is reported by an exception and not by an empty result, so a misspelt
  // column shows up as soon as its builder is requested.
  EXPECT_THROW(DbMap2::unit::make_column_builder(params, "Missing"), std::logic_error);
}

}  // namespace
}  // namespace MapTableMappingTest
