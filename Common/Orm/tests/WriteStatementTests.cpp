#include "Orm/CodeAttr/CodeAttrTable.h"
#include "Orm/Write/WriteStatements.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <boost/mpl/size.hpp>
#include <boost/uuid/random_generator.hpp>

#include <functional>
#include <set>

namespace {

using namespace OrmTest;

// A table with one plain column and a read-only 32-bit column, which cannot be written.
namespace Odd {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual const std::string& GetName() const = 0;
  virtual void SetName(const std::string&) = 0;
  virtual void SetCount(std::int32_t) = 0;
  virtual std::int64_t GetNone() const = 0;
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  explicit table_info(bool withCount = false) : FieldSet("Odd") {
    AddColumn("Name", uorm::FieldType::Text, 0, false, &interface_type::GetName, &interface_type::SetName);
  }
};
class iprimary_key : public Mapper::DB::IUniqueKey {
 public:
  virtual const std::string& GetName() const = 0;
};
class interface_based_primary_key : public iprimary_key {
 public:
  explicit interface_based_primary_key(const interface_type* row) : row(row) {}
  const std::string& GetName() const override { return row->GetName(); }

 private:
  const interface_type* row;
};
struct primary_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {
  primary_key_info() : FieldSet("Odd::primary_key") {
    AddKeyColumn("Name", uorm::FieldType::Text, 0, &iprimary_key::GetName);
  }
};
struct counted_info : table_info {
  counted_info() {
    // Code 8 has a setter kind only; a getter of another kind stands in for the description.
    AddGetter(uorm::interface_mapper::FieldGetter<interface_type>(
        "Count", uorm::FieldType::Int32, 0, false,
        uorm::interface_mapper::GetterAccessor<interface_type>(&interface_type::GetNone)));
  }
};
// A key on the 32-bit column, which no comparison takes (the text getter only fills the place).
struct count_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {
  count_key_info() : FieldSet("Odd::primary_key") {
    AddGetter(uorm::interface_mapper::FieldGetter<iprimary_key>(
        "Count", uorm::FieldType::Int32, 0, false,
        uorm::interface_mapper::GetterAccessor<iprimary_key>(&iprimary_key::GetName)));
  }
};
}  // namespace detail
class object_type : public detail::interface_type {
 public:
  const std::string& GetName() const override { return name; }
  void SetName(const std::string& v) override { name = v; }
  void SetCount(std::int32_t) override {}
  std::int64_t GetNone() const override { return 0; }
  std::string name;
};
struct table : uorm::interface_mapper::BasicTable<detail::table_info, detail::primary_key_info,
                                                  detail::iprimary_key, detail::interface_based_primary_key> {
};
struct counted_table
    : uorm::interface_mapper::BasicTable<detail::counted_info, detail::primary_key_info, detail::iprimary_key,
                                         detail::interface_based_primary_key> {};
struct count_keyed_table
    : uorm::interface_mapper::BasicTable<detail::counted_info, detail::count_key_info, detail::iprimary_key,
                                         detail::interface_based_primary_key> {};
// The same key over a description without that column.
struct keyed_on_missing_column
    : uorm::interface_mapper::BasicTable<detail::table_info, detail::count_key_info, detail::iprimary_key,
                                         detail::interface_based_primary_key> {};
}  // namespace Odd

class WriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raw = OpenDb(folder.File("w.db3"));
    ASSERT_TRUE(raw);
    ASSERT_TRUE(raw->ExecuteSql(Sample::Schema()));
    ASSERT_TRUE(
        raw->ExecuteSql("CREATE TABLE CodeAttr (UUID BLOB PRIMARY KEY, Code_Name TEXT, Attribute_Name TEXT, "
                        "Attribute_Value TEXT)"));
    ASSERT_TRUE(raw->ExecuteSql("CREATE TABLE Odd (Name TEXT, Count INTEGER)"));
    connection = boost::make_shared<RecordingConnection>(raw);
  }

  std::string Scalar(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(raw->Handle(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(statement, 0);
      if (value) text = reinterpret_cast<const char*>(value);
    }
    sqlite3_finalize(statement);
    return text;
  }

  TempFolder folder;
  boost::shared_ptr<uorm::sqlite::DbWrapper> raw;
  boost::shared_ptr<RecordingConnection> connection;
};

TEST(FieldDescriptions, SizesFlagsAndOrder) {
  using uorm::interface_mapper::BasicField;
  namespace F = uorm::FieldType;
  EXPECT_EQ(16, BasicField("U", F::Uuid, 0, false).GetSize());
  EXPECT_EQ(128, BasicField("C", F::ConvertedText, 7, false).GetSize());
  EXPECT_EQ(4096, BasicField("S", F::String, 4096, false).GetSize());

  CodeAttrDB::CodeAttr::detail::table_info info;
  std::vector<std::string> names;
  for (const auto& entry : info.GetGetters()) names.push_back(entry.first);
  EXPECT_EQ((std::vector<std::string>{"Attribute_Name", "Attribute_Value", "Code_Name", "UUID"}), names);
  EXPECT_EQ(4u, info.GetSetters().size());
  EXPECT_EQ("CodeAttr::primary_key", CodeAttrDB::CodeAttr::detail::primary_key_info().GetName());

  // A copy shares the description: marking it generated shows in the original, not in the setter.
  auto copy = *info.FindGetter("Code_Name");
  EXPECT_FALSE(copy.IsGenerated());
  copy.SetGenerated();
  EXPECT_TRUE(info.FindGetter("Code_Name")->IsGenerated());
  EXPECT_FALSE(info.FindSetter("Code_Name")->IsGenerated());

  // A second column under a present name leaves the first.
  info.AddGetter(uorm::interface_mapper::FieldGetter<CodeAttrDB::CodeAttr::detail::interface_type>(
      "UUID", F::Text, 1, true,
      uorm::interface_mapper::GetterAccessor<CodeAttrDB::CodeAttr::detail::interface_type>(
          &CodeAttrDB::CodeAttr::detail::interface_type::GetCode_Name)));
  EXPECT_EQ(F::Uuid, info.FindGetter("UUID")->GetType());
  EXPECT_EQ(nullptr, info.FindGetter("Nope"));
}

TEST(FieldDescriptions, KeysFollowTheRow) {
  _CodeAttrNS_::CodeAttr row;
  CodeAttrDB::CodeAttr::detail::interface_based_primary_key key(&row);
  const boost::uuids::uuid id = boost::uuids::random_generator()();
  row.SetUUID(id);
  EXPECT_EQ(id, key.GetUUID());
  Sample::object_type sample;
  sample.SetNote("n");
  EXPECT_TRUE(sample.GetNote());
  sample.ClearNote();
  EXPECT_FALSE(sample.GetNote());
}

// One accessor of every kind, to see where each stands in the accessor variants.
struct AllKinds {
  std::int64_t I64() const { return 0; }
  double Real() const { return 0; }
  const std::string& Text() const { return text; }
  uorm::TDateTime Time() const { return uorm::TDateTime(); }
  const boost::uuids::uuid& Id() const { return id; }
  boost::shared_ptr<std::int64_t> NI64() const { return nullptr; }
  boost::shared_ptr<double> NReal() const { return nullptr; }
  boost::shared_ptr<std::string> NText() const { return nullptr; }
  boost::shared_ptr<uorm::TDateTime> NTime() const { return nullptr; }
  boost::shared_ptr<boost::uuids::uuid> NId() const { return nullptr; }
  const uorm::interface_mapper::Bytes& Blob() const { return bytes; }
  boost::shared_ptr<uorm::interface_mapper::Bytes> NBlob() const { return nullptr; }
  void SetI64(std::int64_t v) { i64 = v; }
  void SetI32(std::int32_t) {}
  void SetTime(const uorm::TDateTime&) {}
  void SetText(const std::string&) {}
  void SetReal(double) {}
  void SetId(const boost::uuids::uuid&) {}
  void SetBlob(const uorm::interface_mapper::Bytes&) {}
  std::string text;
  boost::uuids::uuid id{};
  uorm::interface_mapper::Bytes bytes;
  std::int64_t i64 = 0;
};

TEST(FieldDescriptions, AccessorKindsStandAtTheirPlaces) {
  using namespace uorm::interface_mapper;
  typedef GetterAccessor<AllKinds> G;
  typedef SetterAccessor<AllKinds> S;
  typedef AccessorKinds<AllKinds> K;
  EXPECT_EQ(16, (boost::mpl::size<G::types>::value));
  EXPECT_EQ(12, (boost::mpl::size<S::types>::value));

  struct Place {
    int which;
    std::set<int> places;
  };
  const std::vector<Place> getters = {
      {G(&AllKinds::I64).which(), {0}},
      {G(&AllKinds::Real).which(), {1}},
      {G(&AllKinds::Text).which(), {2, 3}},
      {G(&AllKinds::Time).which(), {4}},
      {G(K::TextRenderer()).which(), {5}},
      {G(&AllKinds::Id).which(), {6}},
      {G(&AllKinds::NI64).which(), {7}},
      {G(&AllKinds::NReal).which(), {8}},
      {G(&AllKinds::NText).which(), {9, 10}},
      {G(&AllKinds::NTime).which(), {11}},
      {G(K::NullableTextRenderer()).which(), {12}},
      {G(&AllKinds::NId).which(), {13}},
      {G(&AllKinds::Blob).which(), {14}},
      {G(&AllKinds::NBlob).which(), {15}},
  };
  const std::vector<Place> setters = {
      {S(&AllKinds::SetI64).which(), {0, 2}},
      {S(&AllKinds::SetI32).which(), {1}},
      {S(&AllKinds::SetTime).which(), {3}},
      {S(&AllKinds::SetText).which(), {4, 5}},
      {S(&AllKinds::SetReal).which(), {6}},
      {S(&AllKinds::SetId).which(), {7}},
      {S(K::TextStore()).which(), {8}},
      {S(K::NullableTextStore()).which(), {9}},
      {S(&AllKinds::SetBlob).which(), {10, 11}},
  };
  for (std::size_t i = 0; i < getters.size(); ++i)
    EXPECT_EQ(1u, getters[i].places.count(getters[i].which)) << "getter kind " << i;
  for (std::size_t i = 0; i < setters.size(); ++i)
    EXPECT_EQ(1u, setters[i].places.count(setters[i].which)) << "setter kind " << i;

  // Whichever of its two places the 64-bit setter holds, it is taken as that kind, and only so.
  const S setter(&AllKinds::SetI64);
  AllKinds row;
  (row.*AccessorAs<K::Int64Setter>(setter))(42);
  EXPECT_EQ(42, row.i64);
  EXPECT_THROW(AccessorAs<K::Int32Setter>(setter), boost::bad_get);
}

TEST_F(WriteTest, CodeAttrStatementTextsAndBindOrder) {
  _CodeAttrNS_::CodeAttr row;
  row.SetUUID(boost::uuids::random_generator()());
  row.SetCode_Name("Tree");
  row.SetAttribute_Name("Kind");
  row.SetAttribute_Value("Oak");
  const std::string id = boost::uuids::to_string(row.GetUUID());
  typedef CodeAttrDB::CodeAttr::table T;

  ASSERT_TRUE(Mapper::DB::Insert<T>(*connection, row));
  row.SetAttribute_Value("Elm");
  EXPECT_EQ(1, Mapper::DB::Update<T>(*connection, row));
  EXPECT_EQ("Elm", Scalar("SELECT Attribute_Value FROM CodeAttr"));
  EXPECT_EQ("16", Scalar("SELECT length(UUID) FROM CodeAttr WHERE typeof(UUID) = 'blob'"));
  EXPECT_EQ(1, Mapper::DB::Delete<T>(*connection, row));
  EXPECT_EQ("0", Scalar("SELECT count(*) FROM CodeAttr"));

  EXPECT_EQ((std::vector<std::string>{
                "insert into [CodeAttr]([Attribute_Name], [Attribute_Value], [Code_Name], [UUID]) values (?, "
                "?, ?, ?)",
                "update [CodeAttr] set [Attribute_Name]=?, [Attribute_Value]=?, [Code_Name]=?, [UUID]=? "
                "where[CodeAttr].[UUID]=?",
                "delete from [CodeAttr] where [CodeAttr].[UUID]=?"}),
            connection->texts);
  EXPECT_EQ((std::vector<std::string>{"1: text Kind", "2: text Oak", "3: text Tree", "4: uuid " + id,
                                      "1: text Kind", "2: text Elm", "3: text Tree", "4: uuid " + id,
                                      "5: uuid " + id, "1: uuid " + id}),
            connection->binds);
}

// Each single-row insert prepares its own statement and finalizes it when it returns: the
// connection holds none afterwards. It writes after a rollback with the keys the file gives,
// fails when its table was renamed away, and fails on a closed connection.
TEST_F(WriteTest, SingleRowInsertPreparesAfreshAndLeavesNoStatement) {
  const auto insert = [this](const char* name) {
    Sample::object_type row;
    row.SetName(name);
    const bool done = Mapper::DB::Insert<Sample::table>(*raw, row);
    return done ? row.GetID() : -1;
  };
  EXPECT_EQ(1, insert("a"));
  EXPECT_EQ(nullptr, sqlite3_next_stmt(raw->Handle(), nullptr));
  ASSERT_TRUE(raw->BeginTransaction());
  EXPECT_EQ(2, insert("undone"));
  ASSERT_TRUE(raw->RollbackTransaction());
  EXPECT_EQ(2, insert("b"));
  EXPECT_EQ(nullptr, sqlite3_next_stmt(raw->Handle(), nullptr));
  ASSERT_TRUE(raw->ExecuteSql("ALTER TABLE Sample RENAME TO SampleOld"));
  EXPECT_EQ(-1, insert("lost"));
  EXPECT_EQ("2", Scalar("SELECT count(*) FROM SampleOld"));
  ASSERT_TRUE(raw->ExecuteSql(Sample::Schema()));
  EXPECT_EQ(1, insert("new"));
  raw->Close();
  EXPECT_EQ(-1, insert("closed"));
}

// A table object that counts how many were made.
struct CountedTable : Sample::table {
  CountedTable() { ++made; }
  static int made;
};
int CountedTable::made = 0;

// Each single-row insert builds its own table description and lets it go.
TEST_F(WriteTest, SingleRowInsertBuildsItsDescriptionsEachTime) {
  Sample::object_type first, second;
  first.SetName("a");
  second.SetName("b");
  const int before = CountedTable::made;
  ASSERT_TRUE(Mapper::DB::Insert<CountedTable>(*raw, first));
  ASSERT_TRUE(Mapper::DB::Insert<CountedTable>(*raw, second));
  EXPECT_EQ(before + 2, CountedTable::made);
  EXPECT_EQ(2, second.GetID());
}

// The single-row insert keeps nothing of a connection: rows alternating between two files each land in their own file with its own keys,
// and a connection that quotes names otherwise prepares its own text.
TEST_F(WriteTest, SingleRowInsertKeepsNothingOfAConnection) {
  boost::shared_ptr<uorm::sqlite::DbWrapper> other = OpenDb(folder.File("other.db3"));
  ASSERT_TRUE(other);
  ASSERT_TRUE(other->ExecuteSql(Sample::Schema()));
  for (int i = 0; i < 3; ++i) {
    Sample::object_type first, second;
    first.SetName("w" + std::to_string(i));
    second.SetName("o" + std::to_string(i));
    ASSERT_TRUE(Mapper::DB::Insert<Sample::table>(*raw, first));
    ASSERT_TRUE(Mapper::DB::Insert<Sample::table>(*other, second));
    EXPECT_EQ(i + 1, first.GetID());
    EXPECT_EQ(i + 1, second.GetID());
  }
  EXPECT_EQ("w0,w1,w2", Scalar("SELECT group_concat(Name) FROM (SELECT Name FROM Sample ORDER BY ID)"));

  struct DoubleQuoting : RecordingConnection {
    using RecordingConnection::RecordingConnection;
    std::string QuoteName(const std::string& name) override { return "\"" + name + "\""; }
  };
  DoubleQuoting quoting(raw);
  Odd::object_type row;
  row.SetName("quoted");
  ASSERT_TRUE(Mapper::DB::Insert<Odd::table>(*connection, row));
  ASSERT_TRUE(Mapper::DB::Insert<Odd::table>(quoting, row));
  EXPECT_EQ("insert into \"Odd\"(\"Name\") values (?)", quoting.texts.back());
  EXPECT_EQ("2", Scalar("SELECT count(*) FROM Odd"));
}

TEST_F(WriteTest, GeneratedKeyIsWrittenBackAndValuesRoundTrip) {
  Sample::object_type row;
  row.SetName("first");
  row.SetStamp(uorm::TDateTime::FromDate(3, 4, 2021));
  row.SetData({1, 2, 3});
  row.SetRef(boost::uuids::random_generator()());
  // Note stays NULL, Ratio too.
  ASSERT_TRUE(Mapper::DB::Insert<Sample::table>(*connection, row));
  EXPECT_EQ(1, row.GetID());
  EXPECT_EQ("insert into [Sample]([Data], [Name], [Note], [Ratio], [Ref], [Stamp]) values (?, ?, ?, ?, ?, ?)",
            connection->texts[0]);
  Sample::object_type second;
  second.SetName("second");
  second.SetNote("");
  second.SetRatio(0.25);
  ASSERT_TRUE(Mapper::DB::Insert<Sample::table>(*connection, second));
  EXPECT_EQ(2, second.GetID());

  EXPECT_EQ("null", Scalar("SELECT typeof(Note) FROM Sample WHERE ID = 1"));
  EXPECT_EQ("text", Scalar("SELECT typeof(Note) FROM Sample WHERE ID = 2"));  // empty text, not NULL
  EXPECT_EQ("integer", Scalar("SELECT typeof(Stamp) FROM Sample WHERE ID = 1"));
  EXPECT_EQ(std::to_string(row.GetStamp().seconds), Scalar("SELECT Stamp FROM Sample WHERE ID = 1"));
  EXPECT_EQ("-1", Scalar("SELECT Stamp FROM Sample WHERE ID = 2"));

  // The UPDATE lists the generated column and binds the row's value for it.
  connection->texts.clear();
  connection->binds.clear();
  second.SetName("renamed");
  EXPECT_EQ(1, Mapper::DB::Update<Sample::table>(*connection, second));
  EXPECT_EQ(
      "update [Sample] set [Data]=?, [ID]=?, [Name]=?, [Note]=?, [Ratio]=?, [Ref]=?, [Stamp]=? "
      "where[Sample].[ID]=?",
      connection->texts[0]);
  EXPECT_EQ("2: int64 2", connection->binds[1]);
  EXPECT_EQ("8: int64 2", connection->binds[7]);
  EXPECT_EQ("renamed", Scalar("SELECT Name FROM Sample WHERE ID = 2"));

  // A key that no row has: the statement completes and changes nothing.
  Sample::detail::value_based_primary_key missing(99);
  EXPECT_EQ(1, Mapper::DB::Update<Sample::table>(*connection, second, missing));
  Sample::object_type nobody;
  nobody.SetID(99);
  EXPECT_EQ(1, Mapper::DB::Delete<Sample::table>(*connection, nobody));
  EXPECT_EQ("2", Scalar("SELECT count(*) FROM Sample"));
  EXPECT_EQ("renamed", Scalar("SELECT Name FROM Sample WHERE ID = 2"));
}

TEST_F(WriteTest, OneColumnAndUnwritableColumns) {
  Odd::object_type row;
  row.SetName("solo");
  ASSERT_TRUE(Mapper::DB::Insert<Odd::table>(*connection, row));
  EXPECT_EQ("insert into [Odd]([Name]) values (?)", connection->texts.back());

  try {
    Mapper::DB::Insert<Odd::counted_table>(*connection, row);
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ("unknown type of DBField", e.what());
  }
  EXPECT_THROW(Mapper::DB::Update<Odd::counted_table>(*connection, row), std::logic_error);
  EXPECT_EQ("1", Scalar("SELECT count(*) FROM Odd"));
  // Without the table nothing prepares, so the column that cannot be bound is never reached.
  ASSERT_TRUE(raw->ExecuteSql("DROP TABLE Odd"));
  EXPECT_FALSE(Mapper::DB::Insert<Odd::counted_table>(*connection, row));
  EXPECT_EQ(0, Mapper::DB::Update<Odd::counted_table>(*connection, row));
}

TEST_F(WriteTest, FailuresAreResults) {
  ASSERT_TRUE(raw->ExecuteSql("DROP TABLE Sample"));
  Sample::object_type row;
  row.SetID(5);
  EXPECT_FALSE(Mapper::DB::Insert<Sample::table>(*connection, row));
  EXPECT_EQ(0, Mapper::DB::Update<Sample::table>(*connection, row));
  EXPECT_EQ(0, Mapper::DB::Delete<Sample::table>(*connection, row));
  EXPECT_EQ(5, row.GetID());
  EXPECT_TRUE(connection->binds.empty());

  // A statement that does not complete (constraint) leaves the row's key alone.
  ASSERT_TRUE(
      raw->ExecuteSql("CREATE TABLE Sample (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL CHECK (Name <> 'x'), "
                      "Note, Stamp, Ratio, Data, Ref)"));
  row.SetName("x");
  EXPECT_FALSE(Mapper::DB::Insert<Sample::table>(*connection, row));
  EXPECT_EQ(5, row.GetID());
}

// A key that cannot make its condition stops the statement before anything is prepared: a key
// column of a type no comparison takes is refused as the binding refuses it, and a key column the
// table does not declare as any column reference is.
TEST_F(WriteTest, KeyMisuseIsRefusedBeforeAnyStatement) {
  Odd::object_type row;
  row.SetName("solo");
  const struct {
    const char* name;
    std::function<void()> write;
    const char* message;
  } cases[] = {
      {"update, key of code 8", [&] { Mapper::DB::Update<Odd::count_keyed_table>(*connection, row); },
       "unknown type of DBField"},
      {"delete, key of code 8", [&] { Mapper::DB::Delete<Odd::count_keyed_table>(*connection, row); },
       "unknown type of DBField"},
      {"delete, key column not in the table",
       [&] { Mapper::DB::Delete<Odd::keyed_on_missing_column>(*connection, row); },
       "uorm: no column Count in table Odd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    connection->texts.clear();
    try {
      c.write();
      ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(c.message, e.what());
    }
    EXPECT_TRUE(connection->texts.empty());
  }
}

}  // namespace
