/*
 * Covers the path from a query in code to objects in memory. Column predicates write their SQL
 * with ? markers and bind their values in a separate pass, so both passes must follow the same
 * order. The query puts select list, joins, condition, ordering and limit around them, and the
 * rows go through result storages and output iterators into the caller's objects.
 * RecordingConnection keeps the texts and bound values while a real SQLite file runs the
 * statements, so both the SQL and its result are checked. The last tests call the storages and
 * iterators directly, without a database.
 */
#include "Orm/CodeAttr/CodeAttrTable.h"
#include "Orm/Query/BaseQueryable.h"
#include "Orm/Query/DeleteStatement.h"
#include "Orm/Query/Predicates.h"
#include "Orm/Storage/OutputIterators.h"
#include "Orm/Storage/StubForResultStorage.h"
#include "Orm/Write/WriteStatements.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <boost/function.hpp>

#include <type_traits>
#include <boost/uuid/random_generator.hpp>

#include <sstream>
#include <utility>
#include <vector>

namespace {

// The query's texts are its own: no caller outside the query builds them.
template <class Q, class = void>
struct TextReachable : std::false_type {};
// Chosen when the call compiles from outside the class. Access is checked during substitution, so
// an inaccessible BuildSelectText removes this specialization and the false primary template is
// left.
template <class Q>
struct TextReachable<Q, decltype(void(std::declval<const Q&>().BuildSelectText(std::declval<uorm::IDbWrapper&>())))>
    : std::true_type {};
static_assert(!TextReachable<Queryable::QueryableEx>::value, "BuildSelectText is internal to the query");

using namespace OrmTest;
using Queryable::IPredicate;
namespace CA = CodeAttrDB::CodeAttr;

// Members are built in the order they are declared, not in that of the initializer list: the
// folder must come before the database in it, and the database before the connection that wraps
// it.
class PredicateTest : public ::testing::Test {
 protected:
  PredicateTest() : db(OpenDb(folder.File("p.db3"))), connection(db) {}

  // Takes over the predicate and destroys it after writing, also when WriteTo throws, so the
  // pointer must not be used again by the caller.
  std::string Text(IPredicate* p) {
    std::unique_ptr<IPredicate> owned(p);
    std::stringstream text;
    owned->WriteTo(connection, text);
    return text.str();
  }

  TempFolder folder;
  boost::shared_ptr<uorm::sqlite::DbWrapper> db;
  RecordingConnection connection;
  CA::table table;
};

TEST_F(PredicateTest, WritesColumnsOperatorsAndMarkers) {
  const boost::uuids::uuid id{};
  struct Case {
    IPredicate* predicate;
    const char* expected;
  };
  CA::table aliased;
  aliased.alias = "c";
  // Just the text is compared, and no value appears in it, so the types need not fit the columns.
  // An IN list writes one marker per element: three for the set, and an empty pair of brackets for
  // the empty vector, which SQLite accepts and which matches nothing.
  const Case cases[] = {
      {CA::UUID(table)->Equal(id), "[CodeAttr].[UUID]=?"},
      {CA::UUID(aliased)->Equal(id), "[c].[UUID]=?"},
      {CA::UUID(table)->Greater(std::int64_t(3)), "[CodeAttr].[UUID]>?"},
      {CA::Code_Name(table)->NotEqual(std::string("a")), "[CodeAttr].[Code_Name]!=?"},
      {CA::Code_Name(table)->LessOrEqual(uorm::TDateTime::FromSeconds(1)), "[CodeAttr].[Code_Name]<=?"},
      {CA::Code_Name(table)->GreaterOrEqual(std::int64_t(1)), "[CodeAttr].[Code_Name]>=?"},
      {CA::Code_Name(table)->Less(std::int64_t(1)), "[CodeAttr].[Code_Name]<?"},
      {CA::Code_Name(table)->IsNull(), "[CodeAttr].[Code_Name] IS NULL"},
      {CA::Code_Name(table)->IsNotNull(), "[CodeAttr].[Code_Name] IS NOT NULL"},
      {CA::Code_Name(table)->FieldEqual(CA::Attribute_Name(aliased)),
       "[CodeAttr].[Code_Name]=[c].[Attribute_Name]"},
      {CA::Code_Name(table)->FieldLess(CA::Attribute_Name(table)),
       "[CodeAttr].[Code_Name]<[CodeAttr].[Attribute_Name]"},
      {Queryable::Like(CA::Code_Name(table), "a%"), "[CodeAttr].[Code_Name] Like ?"},
      {Queryable::NotLike(CA::Code_Name(table), "a%"), "[CodeAttr].[Code_Name] NOT Like ?"},
      {Queryable::LikeLiteral(CA::Code_Name(table), "a%"), "[CodeAttr].[Code_Name] Like ? ESCAPE '\\'"},
      {Queryable::In(CA::UUID(table), std::vector<std::int64_t>{}), "[CodeAttr].[UUID] IN ()"},
      {Queryable::In(CA::UUID(table), std::set<std::int64_t>{3, 1, 2}), "[CodeAttr].[UUID] IN (?,?,?)"},
      {Queryable::NotIn(CA::UUID(table), std::vector<std::int64_t>{1}), "[CodeAttr].[UUID] NOT IN (?)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Text(c.predicate));
  // A wrong column name is refused while the predicate is being built, before there is any SQL.
  EXPECT_THROW(Queryable::Column(table, "Nope"), std::logic_error);
}

TEST_F(PredicateTest, BindsValuesInOrder) {
  auto command = db->CreateCommand("SELECT ?, ?, ?, ?, ?, ?, ?");
  ASSERT_TRUE(command);
  RecordingCommand recording(command, &connection.binds);
  IPredicate* set = nullptr;
  Queryable::AddPredicate(set, CA::UUID(table)->Equal(boost::uuids::uuid{}));
  // std::set hands out its elements in ascending order, so 7 is bound before 9.
  Queryable::AddPredicate(set, Queryable::In(CA::Code_Name(table), std::set<std::int64_t>{9, 7}));
  // The wildcards are escaped with the backslash that the ESCAPE clause names, so % and _ match
  // themselves: 50%_off is bound as 50\%\_off.
  Queryable::AddPredicate(set, Queryable::LikeLiteral(CA::Code_Name(table), "50%_off"));
  Queryable::AddPredicate(set, nullptr);
  Queryable::AddPredicate(set, CA::Code_Name(table)->IsNull());
  Queryable::AddPredicate(set, CA::Code_Name(table)->Equal(uorm::TDateTime::FromSeconds(12)));
  std::unique_ptr<IPredicate> owned(set);
  // BindTo returns the number of values bound, 1 + 2 + 1 + 0 + 1 = 5: IS NULL has no marker and
  // takes no index, so the date gets 6 right after the text at 5.
  EXPECT_EQ(5, owned->BindTo(recording, 2));
  EXPECT_EQ((std::vector<std::string>{"2: uuid 00000000-0000-0000-0000-000000000000", "3: int64 7",
                                      "4: int64 9", "5: text 50\\%\\_off", "6: time 12"}),
            connection.binds);
}

TEST_F(PredicateTest, CombinesFlatAndNestsMixedOperators) {
  // The slot starts empty; the first predicate fills it and later ones are joined to it with AND,
  // flat and without brackets.
  IPredicate* slot = nullptr;
  for (const char* v : {"a", "b", "c"})
    Queryable::AddPredicate(slot, CA::Code_Name(table)->Equal(std::string(v)));
  EXPECT_EQ("[CodeAttr].[Code_Name]=? AND [CodeAttr].[Code_Name]=? AND [CodeAttr].[Code_Name]=?", Text(slot));

  // AND binds tighter than OR in SQL, so the OR pair needs brackets once it becomes part of an
  // AND; without them the last condition would apply to the UUID half alone.
  IPredicate* pair = CA::Code_Name(table)->IsNull()->Or(CA::UUID(table)->IsNull());
  IPredicate* both = pair->And(CA::Attribute_Name(table)->IsNull());
  EXPECT_EQ(
      "([CodeAttr].[Code_Name] IS NULL OR [CodeAttr].[UUID] IS NULL) AND [CodeAttr].[Attribute_Name] IS NULL",
      Text(both));

  IPredicate* orSlot = nullptr;
  Queryable::AddPredicateOr(orSlot, CA::Code_Name(table)->IsNull());
  Queryable::AddPredicateOr(orSlot, CA::UUID(table)->IsNull());
  EXPECT_EQ("[CodeAttr].[Code_Name] IS NULL OR [CodeAttr].[UUID] IS NULL", Text(orSlot));
}

TEST_F(PredicateTest, OrderingLimitAndDelete) {
  std::stringstream text;
  std::unique_ptr<Queryable::IOrderByEntry>(CA::Code_Name(table)->OrderBy(false))->WriteTo(connection, text);
  text << "|";
  std::unique_ptr<Queryable::IOrderByEntry>(CA::Code_Name(table)->OrderBy(true))->WriteTo(connection, text);
  text << "|";
  Queryable::Limit(10).WriteTo(text);
  text << "|";
  // With two numbers SQLite reads the first as the offset: skip 20 rows, then take 10. A Limit
  // without numbers writes nothing, hence the two bars side by side in the expected text.
  Queryable::Limit(20, 10).WriteTo(text);
  text << "|";
  Queryable::Limit().WriteTo(text);
  text << "|";
  uorm::BuildDeleteStatement(connection, text, "CodeAttr");
  EXPECT_EQ(
      "[CodeAttr].[Code_Name] ASC|[CodeAttr].[Code_Name] DESC| limit 10| limit 20, 10||delete from "
      "[CodeAttr] where ",
      text.str());

  ASSERT_TRUE(db->ExecuteSql("CREATE TABLE CodeAttr (UUID, Code_Name)"));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO CodeAttr VALUES (1, 'x')"));
  static_assert(std::is_void<decltype(uorm::DeleteWhere(connection, {nullptr, "CodeAttr"}))>::value, "");
  // Without a predicate the statement stays incomplete and fails, so a missing condition leaves
  // the row in place instead of emptying the table.
  uorm::DeleteWhere(connection, {nullptr, "CodeAttr"});  // " where " alone does not prepare
  EXPECT_FALSE(db->ExecuteSql("SELECT 1 FROM CodeAttr"));
  std::unique_ptr<IPredicate> other(CA::Code_Name(table)->Equal(std::string("y")));
  uorm::DeleteWhere(connection, {other.get(), "CodeAttr"});
  EXPECT_FALSE(db->ExecuteSql("SELECT 1 FROM CodeAttr"));  // a row is left, so this yields it
  std::unique_ptr<IPredicate> match(CA::Code_Name(table)->Equal(std::string("x")));
  uorm::DeleteWhere(connection, {match.get(), "CodeAttr"});
  EXPECT_TRUE(db->ExecuteSql("SELECT 1 FROM CodeAttr"));  // no row left
}

TEST_F(PredicateTest, UndefinedComparisonTypeIsRefused) {
  // Type 6 has no operator. The predicate is given pointers to the table's alias and name, so the
  // table must outlive it.
  Queryable::FieldComparisonPredicate bad(table.info.FindGetter("UUID"), table.info.FindGetter("Code_Name"),
                                          6, &table.alias, &table.alias, &table.info.GetName(),
                                          &table.info.GetName());
  std::stringstream text;
  EXPECT_THROW(bad.WriteTo(connection, text), std::logic_error);
  // The left column goes out before the type is looked at, so the stream keeps this part of the
  // text after the throw.
  EXPECT_EQ("[CodeAttr].[UUID]", text.str());
}

// Layer and Style rows in a real file, read through adapters and joins.
class QueryBuilderTest : public ::testing::Test {
 protected:
  typedef Queryable::Helper::TableEx<Layer::TableResultHandler> LayerTable;
  typedef Queryable::Helper::TableEx<Style::TableResultHandler> StyleTable;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<LayerWithStyle>>,
                                                          Layer::detail::interface_type>
      LayerIterator;

  void SetUp() override {
    db = OpenDb(folder.File("q.db3"));
    ASSERT_TRUE(db);
    connection = boost::make_shared<RecordingConnection>(db);
    ASSERT_TRUE(db->ExecuteSql("CREATE TABLE Layer (ID INTEGER PRIMARY KEY, Name TEXT, StyleID INTEGER)"));
    ASSERT_TRUE(db->ExecuteSql("CREATE TABLE Style (ID INTEGER PRIMARY KEY, Color INTEGER)"));
    ASSERT_TRUE(db->ExecuteSql("INSERT INTO Style VALUES (10, 255)"));
    ASSERT_TRUE(db->ExecuteSql("INSERT INTO Style VALUES (11, 65280)"));
    // Layer 3 names style 99, which does not exist, so an inner join has a row to leave out.
    ASSERT_TRUE(
        db->ExecuteSql("INSERT INTO Layer VALUES (1, 'Roads', 11), (2, 'Trees', 10), (3, 'Lost', 99)"));
    // For a row read, the factory makes a LayerWithStyle and the iterator appends it to rows.
    layers = boost::make_shared<LayerTable>(
        boost::make_shared<LayerIterator>(&rows, &boost::make_shared<LayerWithStyle>));
  }

  // The queries made here share one table object and so one output vector: results of a second
  // query are added behind those of the first unless rows is cleared.
  boost::shared_ptr<Queryable::QueryableEx> LayerQuery() {
    return boost::make_shared<Queryable::QueryableEx>(
        boost::make_shared<Queryable::detail::TableAdapterWithResult<LayerTable>>(layers));
  }

  // The style columns fill the style member of the layer object that the same row created.
  boost::shared_ptr<StyleTable> StylesInsideLayers() {
    typedef uorm::datasource_helper::MemberOutputIteratorOne<Style::detail::interface_type, LayerWithStyle,
                                                             Style::object_type>
        Member;
    // This iterator makes no objects: it finds the newest layer through the accessor and goes from
    // there to its style member, so the layer's object must exist before a style column is stored.
    auto iterator = boost::make_shared<Member>(
        uorm::datasource_helper::MemberOffset(&LayerWithStyle::style),
        new uorm::datasource_helper::AccessorDelegate<std::vector<boost::shared_ptr<LayerWithStyle>>>(&rows));
    auto styles = boost::make_shared<StyleTable>(iterator);
    styles->alias = "s";
    return styles;
  }

  TempFolder folder;
  boost::shared_ptr<uorm::sqlite::DbWrapper> db;
  boost::shared_ptr<RecordingConnection> connection;
  std::vector<boost::shared_ptr<LayerWithStyle>> rows;
  boost::shared_ptr<LayerTable> layers;
};

TEST_F(QueryBuilderTest, ExecuteWithPredicatesOrderAndLimit) {
  auto query = LayerQuery();
  query->Where(Queryable::Column(*layers, "ID")->Greater(std::int64_t(1)));
  query->Where(Queryable::Column(*layers, "Name")->NotEqual(std::string("Nothing")));
  query->AddOrderBy(Queryable::Column(*layers, "Name")->OrderBy(true));
  query->SetLimit(0, 5);
  ASSERT_TRUE(query->Execute(*connection));
  EXPECT_EQ(
      "SELECT [Layer].[ID], [Layer].[Name], [Layer].[StyleID] from [Layer] where [Layer].[ID]>? AND "
      "[Layer].[Name]!=? order by [Layer].[Name] DESC limit 0, 5",
      connection->texts.back());
  // Layers 2 and 3 have an ID above 1, and descending by name Trees comes before Lost.
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("Trees", rows[0]->name);
  EXPECT_EQ(2, rows[0]->id);
  EXPECT_EQ(10, rows[0]->styleId);
  EXPECT_EQ("Lost", rows[1]->name);

  // Count ignores ordering and limit; an empty counted text is "*".
  EXPECT_EQ(2, query->Count(*connection, ""));
  EXPECT_EQ("SELECT count(*) as CountAll from [Layer] where [Layer].[ID]>? AND [Layer].[Name]!=?",
            connection->texts.back());
  EXPECT_EQ(2, query->Count(*connection, "*"));
  EXPECT_EQ(2, query->CountItem(*connection, Queryable::CreateTextSelectItem("Name")));
  EXPECT_EQ("SELECT count(Name) as CountAll from [Layer] where [Layer].[ID]>? AND [Layer].[Name]!=?",
            connection->texts.back());
}

TEST_F(QueryBuilderTest, JoinWithAliasesFillsBothObjects) {
  // A join needs an alias on the from table as well; without one Execute throws, as
  // CursorSelectIntoAndMisuse shows.
  layers->alias = "l";
  auto styles = StylesInsideLayers();
  auto query = LayerQuery();
  query->Join(styles, Queryable::Column(*layers, "StyleID")->FieldEqual(Queryable::Column(*styles, "ID")));
  query->Where(Queryable::Column(*styles, "Color")->GreaterOrEqual(std::int64_t(0)));
  query->AddOrderBy(Queryable::Column(*layers, "ID")->OrderBy(false));
  ASSERT_TRUE(query->Execute(*connection));
  // Both tables have a column ID, so the columns are renamed with their alias: l.ID and s.ID. The
  // part before the stop tells which object a value belongs to.
  EXPECT_EQ(
      "SELECT [l].[ID] as [l.ID], [l].[Name] as [l.Name], [l].[StyleID] as [l.StyleID], [s].[Color] as "
      "[s.Color], [s].[ID] as [s.ID] from [Layer] [l] inner join [Style] [s] on ([l].[StyleID]=[s].[ID]) "
      "where "
      "[s].[Color]>=? order by [l].[ID] ASC",
      connection->texts.back());
  ASSERT_EQ(2u, rows.size());  // the layer without style is not in an inner join
  EXPECT_EQ("Roads", rows[0]->name);
  EXPECT_EQ(11, rows[0]->style.id);
  EXPECT_EQ(65280, rows[0]->style.color);
  EXPECT_EQ(255, rows[1]->style.color);

  // A style whose colour is NULL (not nullable) drops its layer's object, whose element stays
  // empty.
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Style VALUES (12, NULL)"));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Layer VALUES (4, 'Blank', 12)"));
  rows.clear();
  auto inner = LayerQuery();
  inner->Join(styles, Queryable::Column(*layers, "StyleID")->FieldEqual(Queryable::Column(*styles, "ID")));
  inner->AddOrderBy(Queryable::Column(*layers, "ID")->OrderBy(false));
  ASSERT_TRUE(inner->Execute(*connection));
  EXPECT_NE(std::string::npos, connection->texts.back().find(" from [Layer] [l] inner join [Style] [s] on ("));
  // Three elements although one object was dropped: a dropped row keeps its place, so a reader has
  // to test an element before using it.
  ASSERT_EQ(3u, rows.size());
  ASSERT_TRUE(rows[0] && rows[1]);
  EXPECT_EQ("Roads", rows[0]->name);
  EXPECT_EQ("Trees", rows[1]->name);
  EXPECT_FALSE(rows[2]);
}

// The clause of a join entry by its type: 1 inner, 3 left outer, any other refused when written.
TEST_F(QueryBuilderTest, AJoinEntryWritesItsTypeAndRefusesAnUnknownOne) {
  auto styles = boost::make_shared<Style::table>();
  styles->alias = "s";
  // The clause starts with a space so that it can be appended straight to the from part, and the
  // condition keeps its ? for the later binding pass.
  for (const auto& [type, clause] : std::vector<std::pair<int, std::string>>{
           {Queryable::JoinInner, " inner join [Style] [s] on ([s].[ID]=?)"},
           {Queryable::JoinLeftOuter, " left outer join [Style] [s] on ([s].[ID]=?)"}}) {
    Queryable::JoinEntryWithoutResult<Style::table> entry(type, styles,
                                                          Queryable::Column(*styles, "ID")->Equal(std::int64_t(1)));
    std::stringstream text;
    entry.WriteJoinClause(*connection, text);
    EXPECT_EQ(clause, text.str());
  }
  Queryable::JoinEntryWithoutResult<Style::table> unknown(2, styles, nullptr);
  std::stringstream text;
  EXPECT_THROW(unknown.WriteJoinClause(*connection, text), std::logic_error);
}

TEST_F(QueryBuilderTest, JoinParametersComeBeforeTheWherePredicate) {
  layers->alias = "l";
  // A table object the caller keeps: the join refers to it without owning it.
  Style::table styles;
  styles.alias = "s";
  auto query = LayerQuery();
  // styles is declared before the query and so is destroyed after it, which the borrowed pointer
  // needs. None of its columns is selected, as this join has no result to fill.
  query->InnerJoin(&styles, Queryable::Column(*layers, "StyleID")
                                ->FieldEqual(Queryable::Column(styles, "ID"))
                                ->And(Queryable::Column(styles, "Color")->Equal(std::int64_t(255))));
  query->Where(Queryable::Column(*layers, "Name")->Equal(std::string("Trees")));
  ASSERT_TRUE(query->Execute(*connection));
  EXPECT_EQ(
      "SELECT [l].[ID] as [l.ID], [l].[Name] as [l.Name], [l].[StyleID] as [l.StyleID] from [Layer] [l] "
      "inner "
      "join [Style] [s] on ([l].[StyleID]=[s].[ID] AND [s].[Color]=?) where [l].[Name]=?",
      connection->texts.back());
  // The join condition stands before the where part in the text, so it takes index 1. Binding the
  // where value first would compare the colour with Trees and the name with 255.
  EXPECT_EQ((std::vector<std::string>{"1: int64 255", "2: text Trees"}), connection->binds);
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(2, rows[0]->id);
}

TEST_F(QueryBuilderTest, CursorSelectIntoAndMisuse) {
  auto query = LayerQuery();
  query->AddOrderBy(Queryable::Column(*layers, "ID")->OrderBy(false));
  // Opening gives a cursor that has read nothing; Start brings the first of the three layers and
  // the two Next calls the rest.
  boost::shared_ptr<uorm::ICursor> cursor = query->OpenCursor(*connection);
  ASSERT_TRUE(cursor);
  query.reset();  // the cursor keeps what it reads with
  ASSERT_TRUE(cursor->Start());
  EXPECT_EQ(1u, rows.size());
  ASSERT_TRUE(cursor->Next());
  ASSERT_TRUE(cursor->Next());
  EXPECT_FALSE(cursor->Next());
  EXPECT_EQ(3u, rows.size());

  CountAllResult count;
  auto items = LayerQuery();
  // SelectInto stores the one value of the row in count.count, here the highest ID, 3; the name
  // CountAll says nothing about what was selected.
  items->AddItemText("max(ID) as CountAll");
  items->AddOrderBy(Queryable::Column(*layers, "ID")->OrderBy(true));
  items->SetLimit(1);
  EXPECT_TRUE(items->SelectInto(*connection, count));
  EXPECT_EQ("SELECT max(ID) as CountAll from [Layer] order by [Layer].[ID] DESC limit 1",
            connection->texts.back());
  EXPECT_EQ(3, count.count);

  // SelectInto needs items chosen by the caller; this query has none, and the column list of its
  // table is not used instead.
  EXPECT_THROW(LayerQuery()->SelectInto(*connection, count), std::logic_error);
  EXPECT_THROW(LayerQuery()->AddItem(nullptr), boost::bad_pointer);

  auto joined = LayerQuery();  // no alias on the from table
  joined->Join(StylesInsideLayers(), nullptr);
  EXPECT_THROW(joined->Execute(*connection), std::domain_error);

  // A table without a result storage can be counted but not read, since Execute would have nowhere
  // to put the rows.
  auto withoutResult = boost::make_shared<Queryable::QueryableEx>(
      boost::make_shared<Queryable::detail::TableAdapterWithoutResult<Layer::table>>(
          boost::make_shared<Layer::table>()));
  EXPECT_EQ(3, withoutResult->Count(*connection, "*"));
  EXPECT_THROW(withoutResult->Execute(*connection), std::logic_error);

  // Failures of the database come back as values, an empty cursor, -1 or false, while the misuse
  // above throws.
  ASSERT_TRUE(db->ExecuteSql("DROP TABLE Layer"));
  EXPECT_FALSE(LayerQuery()->OpenCursor(*connection));
  EXPECT_EQ(-1, LayerQuery()->Count(*connection, "*"));
  EXPECT_FALSE(LayerQuery()->Execute(*connection));
}

TEST(ResultStorages, CountStubAndForwarding) {
  CountAllResult count;
  EXPECT_EQ(1, count.GetFieldCount());
  EXPECT_EQ(9, count.GetFieldType("anything"));
  count.SetInt64("x", 42);
  EXPECT_EQ(42, count.count);
  try {
    count.SetInt("x", 1);
    // Reached when SetInt does not throw; the stub refuses a setter that the storage does not
    // override.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("StubForResultStorage has not impl", e.what());
  }

  auto a = boost::make_shared<CountAllResult>();
  auto b = boost::make_shared<CountAllResult>();
  auto other = boost::make_shared<CountAllResult>();
  const std::string aliasB = "b";
  Mapper::SelectResultForJoin join;
  join.AddStorage("a", a);
  // The wrapper is given the address of aliasB, so that string must live as long as the wrapper.
  join.AddStorage("b", boost::make_shared<Mapper::SelectVectorResultWithTableAliasEx>(&aliasB, b));
  join.AddStorage("a", other);  // the first stays
  EXPECT_EQ(2, join.GetFieldCount());
  join.SetInt64("a.N", 1);
  join.SetInt64("b.N", 2);
  join.SetInt64("zz.N", 3);  // no storage for the alias: dropped
  EXPECT_EQ(1, a->count);
  EXPECT_EQ(2, b->count);
  EXPECT_EQ(0, other->count);
}

TEST(ResultStorages, AliasedStorageCutsTheAliasAndItsStopUnread) {
  struct NameSeen : Mapper::StubForResultStorage {
    int GetFieldType(const std::string& name) override {
      seen = name;
      return 0;
    }
    std::string seen;
  };
  const std::string alias = "ab";
  auto target = boost::make_shared<NameSeen>();
  Mapper::SelectVectorResultWithTableAliasEx aliased(&alias, target);
  // The cut goes by length, here 2 + 1 characters, without comparing them: zz.X also becomes X,
  // ab. becomes empty, and ab is too short and passes unchanged.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ab.X", "X"}, {"zz.X", "X"}, {"ab.", ""}, {"ab", "ab"}};
  for (const auto& c : cases) {
    aliased.GetFieldType(c.first);
    EXPECT_EQ(c.second, target->seen) << c.first;
  }
}

TEST(ResultStorages, TableStorageKindsAndNulls) {
  Sample::table table;
  std::vector<boost::shared_ptr<Sample::object_type>> rows;
  Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<Sample::object_type>>,
                                                  Sample::detail::interface_type>
      iterator(&rows, &boost::make_shared<Sample::object_type>);
  Mapper::SelectVectorResultEx<Sample::table::table_info> storage(&table.info, &iterator);
  EXPECT_EQ(7, storage.GetFieldCount());
  EXPECT_EQ(uorm::FieldType::Blob, storage.GetFieldType("Data"));
  // A converted text for a column without a converter is refused before any row is asked for.
  EXPECT_THROW(storage.SetText16("Name", "x", 1), boost::bad_get);
  storage.BeginRow();
  storage.SetInt64("ID", 4);
  storage.SetText1("Name", "abc", 2);
  storage.SetNull("Note");  // nullable: stays NULL
  const unsigned char bytes[] = {9, 8};
  storage.SetBlob("Data", bytes, 2);
  // The setter must match the type of the member exactly; even an int for a 64-bit column is
  // refused and not widened.
  EXPECT_THROW(storage.SetInt("ID", 1), boost::bad_get);
  EXPECT_THROW(storage.SetDouble("Name", 1.0), boost::bad_get);
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(4, rows[0]->id);
  EXPECT_EQ("ab", rows[0]->name);
  EXPECT_FALSE(rows[0]->note);
  EXPECT_EQ((std::vector<unsigned char>{9, 8}), rows[0]->data);
  storage.BeginRow();
  storage.SetNull("Name");  // not nullable: the row is dropped
  // Values that follow in a dropped row go nowhere; the row remains in the vector as an empty
  // element.
  storage.SetInt64("ID", 5);
  ASSERT_EQ(2u, rows.size());
  EXPECT_FALSE(rows[1]);

  // One caller-owned object: every row writes into it.
  Sample::object_type single;
  Mapper::Helper::SimpleOutputIterator<Sample::object_type*, Sample::detail::interface_type> one(&single);
  Mapper::SelectVectorResultEx<Sample::table::table_info> into(&table.info, &one);
  into.BeginRow();
  into.SetDouble("Ratio", 0.5);
  into.BeginRow();
  into.SetNull("Ratio");
  // A NULL does not clear a member: 0.5 from the row before stays, because both rows go into the
  // same object.
  EXPECT_DOUBLE_EQ(0.5, *single.ratio);
  // A NULL in a column that is not nullable keeps the object and its value; the row's other
  // columns still reach it.
  single.name = "kept";
  into.BeginRow();
  into.SetNull("Name");
  into.SetInt64("ID", 7);
  EXPECT_EQ("kept", single.name);
  EXPECT_EQ(7, single.id);

  // The iterator keeps a copy of the factory: the caller's stays usable.
  boost::shared_ptr<Sample::object_type> last;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<boost::shared_ptr<Sample::object_type>,
                                                          Sample::detail::interface_type>
      Latest;
  Latest::Factory make = &boost::make_shared<Sample::object_type>;
  Latest latest(&last, make);
  ASSERT_FALSE(make.empty());
  EXPECT_TRUE(make());
  latest.NewObject();
  Sample::detail::interface_type* first = latest.Current();
  // With a single pointer as target a new object replaces the one before, and Discard leaves the
  // pointer empty.
  latest.NewObject();
  EXPECT_NE(first, last.get());
  latest.Discard();
  EXPECT_FALSE(last);

  std::vector<boost::shared_ptr<Sample::object_type>> untouched;
  Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<Sample::object_type>>,
                                                  Sample::detail::interface_type>
      noFactory(&untouched, {});
  // The empty factory throws before an element is added, so the vector is unchanged.
  EXPECT_THROW(noFactory.NewObject(), boost::bad_function_call);
  EXPECT_TRUE(untouched.empty());

  // Without a factory BeginObject does nothing; with one it appends an object, and DropObject
  // empties that element but keeps its place.
  uorm::datasource_helper::AccessorDelegate<std::vector<boost::shared_ptr<Sample::object_type>>> plain(
      &untouched);
  plain.BeginObject();
  EXPECT_TRUE(untouched.empty());
  uorm::datasource_helper::AccessorDelegate<std::vector<boost::shared_ptr<Sample::object_type>>> making(
      &untouched, &boost::make_shared<Sample::object_type>);
  making.BeginObject();
  making.DropObject();
  ASSERT_EQ(1u, untouched.size());
  EXPECT_FALSE(untouched[0]);

  // The member iterator made over a vector fills the member of its last owner and makes none.
  struct Owner {
    Sample::object_type part;
  };
  std::vector<boost::shared_ptr<Owner>> owners;
  auto members = uorm::datasource_helper::MakeMemberOutputIterator<Sample::detail::interface_type>(owners, &Owner::part);
  // There is no owner yet, so nothing is made and Current has no member to point to.
  members->NewObject();
  EXPECT_TRUE(owners.empty());
  EXPECT_EQ(nullptr, members->Current());
  owners.push_back(boost::make_shared<Owner>());
  EXPECT_EQ(&owners.back()->part, members->Current());
  // Dropping the member drops its whole owner: this is how a NULL colour empties the layer's
  // element in the join.
  members->Discard();
  ASSERT_EQ(1u, owners.size());
  EXPECT_FALSE(owners[0]);
}

}  // namespace
