/*
 * Checks the SQLite connection layer from date values up to cursors. A connection runs plain
 * statements itself or makes commands; a command takes its parameters from index 1 and then runs
 * to completion, selects all rows, or steps through them with a cursor. Rows are pushed into a
 * result storage: for a column that is not NULL the reader asks the storage for a type code, and
 * the code decides which setter gets the value. RecordingStorage writes these calls into a log, so
 * the tests can compare the exact order of calls as well as the values.
 */
#include "Orm/Core/FieldType.h"
#include "Orm/Core/ISelectResultStorage.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/Sqlite/ICursor.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

using OrmTest::TempFolder;

// Logs every call; answers GetFieldType from a table of codes by column name.
class RecordingStorage : public uorm::ISelectResultStorage {
 public:
  explicit RecordingStorage(std::map<std::string, int> types) : types(types) {}
  int GetFieldCount() override { return static_cast<int>(types.size()); }
  int GetFieldType(const std::string& name) override {
    log.push_back("type " + name);
    // A name missing from the table is added with code 0, for which the reader delivers no value.
    return types[name];
  }
  void BeginRow() override { log.push_back("row"); }
  void SetInt(const std::string& n, std::int32_t v) override {
    log.push_back(n + " int " + std::to_string(v));
  }
  void SetInt64(const std::string& n, std::int64_t v) override {
    log.push_back(n + " int64 " + std::to_string(v));
  }
  void SetDouble(const std::string& n, double v) override {
    log.push_back(n + " double " + std::to_string(v));
  }
  void SetText1(const std::string& n, const char* t, int b) override {
    log.push_back(n + " text1 " + std::string(t, b));
  }
  void SetText2(const std::string& n, const char* t, int b) override {
    log.push_back(n + " text2 " + std::string(t, b));
  }
  void SetText16(const std::string& n, const char* t, int b) override {
    log.push_back(n + " text16 " + std::string(t, b));
  }
  void SetUuid(const std::string& n, const boost::uuids::uuid& v) override {
    // A non-nil identifier is logged by its first byte in decimal, so sixteen bytes of 0xbb give
    // 187.
    log.push_back(n + " uuid " + (v.is_nil() ? std::string("nil") : std::to_string(v.data[0])));
  }
  void SetDateTime(const std::string& n, const uorm::TDateTime& v) override {
    log.push_back(n + " time " + std::to_string(v.seconds) + "/" + std::to_string(v.dateOnly));
  }
  void SetNull(const std::string& n) override { log.push_back(n + " null"); }
  void SetBlob(const std::string& n, const unsigned char*, int c) override {
    log.push_back(n + " blob " + std::to_string(c));
  }

  std::map<std::string, int> types;
  std::vector<std::string> log;
};

TEST(DateTime, ValueRules) {
  using uorm::TDateTime;
  // -1 is also the value of a default TDateTime: it is not equal even to itself, yet it orders
  // before 0.
  EXPECT_FALSE(TDateTime::FromSeconds(-1).Equals(TDateTime::FromSeconds(-1)));
  EXPECT_TRUE(TDateTime::FromSeconds(0).Equals(TDateTime::FromSeconds(0)));
  EXPECT_TRUE(TDateTime::FromSeconds(-1).IsEarlier(TDateTime::FromSeconds(0)));
  EXPECT_EQ(-1, TDateTime().seconds);

  const char* oldTz = std::getenv("TZ");
  // Copied because setenv may overwrite the memory getenv points to; from here on oldTz only tells
  // whether TZ was set at all, so that an unset variable is unset again and not left empty.
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC", 1);
  // tzset makes the C library take up the new TZ; with UTC, midnight on 1 January 1970 is exactly
  // second 0.
  tzset();
  const TDateTime epochDate = TDateTime::FromDate(1, 1, 1970);
  EXPECT_EQ(0, epochDate.seconds);
  EXPECT_TRUE(epochDate.IsDateOnly());
  EXPECT_TRUE(TDateTime::FromSeconds(0).Equals(epochDate));
  const TDateTime before = epochDate.AddDays(-1);
  EXPECT_EQ(-86400, before.seconds);
  EXPECT_FALSE(before.IsDateOnly());
  // Far shifts are exact, not wrapped at 32 bits.
  EXPECT_EQ(24855LL * 86400, TDateTime::FromSeconds(0).AddDays(24855).seconds);
  // 30000 days are 2592000000 seconds, more than 2^31 - 1, and the expected value is 2^32 less:
  // -1702967296. The 24855 days above come to 2147472000 and still fit.
  EXPECT_EQ(30000LL * 86400 - (1LL << 32), TDateTime::FromSeconds(0).AddDays(30000).seconds);  // wraps
  EXPECT_EQ(70, TDateTime::FromSeconds(0).ToCalendar().tm_year);
  if (oldTz) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(DbWrapper, NamesAndStatements) {
  TempFolder folder;
  auto db = OrmTest::OpenDb(folder.File("c.db3"));
  ASSERT_TRUE(db);
  EXPECT_EQ("[Coords]", db->QuoteName("Coords"));
  EXPECT_EQ("[]", db->QuoteName(""));
  EXPECT_EQ("[a]b]", db->QuoteName("a]b"));  // enclosed as it stands, nothing doubled
  EXPECT_STREQ("Sqlite3", db->GetDriverName());
  EXPECT_EQ(0, db->ReservedValue());

  EXPECT_TRUE(db->ExecuteSql("CREATE TABLE t (a); CREATE TABLE u (b)"));
  EXPECT_FALSE(db->ExecuteSql("SELECT * FROM u"));  // only the first statement ran
  EXPECT_EQ("no such table: u", db->GetLastError());
  EXPECT_TRUE(db->ExecuteSql("INSERT INTO t VALUES (1)"));
  EXPECT_FALSE(db->ExecuteSql("SELECT a FROM t"));  // a row is not completion

  EXPECT_FALSE(db->CreateCommand("SELEC nothing"));
  auto command = db->CreateCommand("SELECT a FROM t");
  ASSERT_TRUE(command);
  EXPECT_EQ(1, command->FirstParameterIndex());
  EXPECT_EQ("SELECT a FROM t", command->GetText());
  // A text that fails to prepare also clears the text of the command, so the SELECT it held before
  // is gone.
  EXPECT_FALSE(command->Prepare("bad text"));
  EXPECT_EQ("", command->GetText());

  // A text with no statement in it prepares; the command then runs to nothing but failures.
  for (const char* nothing : {"", "-- only a comment"}) {
    auto idle = db->CreateCommand(nothing);
    ASSERT_TRUE(idle) << nothing;
    EXPECT_EQ(nothing, idle->GetText());
    // SQLite prepares such a text to a null statement, and stepping that is an error, so both ways
    // of running it return false without touching the storage.
    EXPECT_FALSE(idle->ExecuteNonQuery());
    RecordingStorage none({});
    EXPECT_FALSE(idle->Select(none));
    EXPECT_TRUE(none.log.empty());
  }

  // A refused transaction statement leaves the last error of ExecuteSql as it was.
  EXPECT_FALSE(db->ExecuteSql("SELECT * FROM missing"));
  EXPECT_TRUE(db->BeginTransaction());
  EXPECT_FALSE(db->BeginTransaction());
  EXPECT_TRUE(db->RollbackTransaction());
  EXPECT_FALSE(db->CommitTransaction());
  EXPECT_FALSE(db->RollbackTransaction());
  EXPECT_EQ("no such table: missing", db->GetLastError());
}

TEST(DbWrapper, OpenFailureLeavesNothingOpen) {
  TempFolder folder;
  auto db = uorm::sqlite::DbWrapper::Create();
  const std::string missing = folder.File("missing/x.db3");
  const char* path = missing.c_str();
  EXPECT_FALSE(db->Open(path));
  EXPECT_EQ("unable to open database file", db->GetLastError());
  // The statements go to SQLite on the handle as it is (none), and its message is kept.
  EXPECT_FALSE(db->ExecuteSql("CREATE TABLE t (a)"));
  // Compared with what SQLite itself says for a null handle, so the test does not depend on the
  // wording.
  EXPECT_EQ(sqlite3_errmsg(nullptr), db->GetLastError());
  EXPECT_FALSE(db->CreateCommand("SELECT 1"));
  EXPECT_FALSE(db->BeginTransaction());
}

// Opening an open connection is not refused: the connection goes on with the new file (and
// forgets the old handle, which the test closes itself).
TEST(DbWrapper, ASecondOpenTakesTheNewFile) {
  TempFolder folder;
  auto db = uorm::sqlite::DbWrapper::Create();
  const std::string files[] = {folder.File("first.db3"), folder.File("second.db3")};
  const char* path = files[0].c_str();
  ASSERT_TRUE(db->Open(path));
  sqlite3* first = db->Handle();
  path = files[1].c_str();
  ASSERT_TRUE(db->Open(path));
  EXPECT_TRUE(db->GetLastError().empty());
  ASSERT_TRUE(db->ExecuteSql("CREATE TABLE t (a)"));
  // sqlite3_close refuses a connection that still has statements, so OK shows that none was left
  // on the first handle.
  EXPECT_EQ(SQLITE_OK, sqlite3_close(first));
  auto second = OrmTest::OpenDb(folder.File("second.db3"));
  EXPECT_FALSE(second->ExecuteSql("CREATE TABLE t (a)"));  // already there
  auto other = OrmTest::OpenDb(folder.File("first.db3"));
  EXPECT_TRUE(other->ExecuteSql("CREATE TABLE t (a)"));
}

class RowReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = OrmTest::OpenDb(folder.File("r.db3"));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->ExecuteSql("CREATE TABLE v (k INTEGER, t TEXT, b BLOB, r REAL)"));
  }
  // ASSERT_TRUE leaves only this helper on failure; the calling test runs on, marked as failed.
  void Insert(const std::string& values) { ASSERT_TRUE(db->ExecuteSql("INSERT INTO v VALUES " + values)); }

  TempFolder folder;
  boost::shared_ptr<uorm::sqlite::DbWrapper> db;
};

TEST_F(RowReaderTest, DeliversByTheStoragesCodes) {
  namespace F = uorm::FieldType;
  Insert("(7, 'abc', zeroblob(16), 2.5), (NULL, 'x', x'0102', NULL)");
  auto command = db->CreateCommand("SELECT k, t, b, r FROM v ORDER BY rowid");
  ASSERT_TRUE(command);
  RecordingStorage storage({{"k", F::Int64}, {"t", F::String}, {"b", F::Blob}, {"r", F::Double}});
  EXPECT_TRUE(command->Select(storage));
  const std::vector<std::string> expected = {"row",       "type k",      "k int64 7",
                                             "type t",    "t text1 abc", "type b",
                                             "b blob 16", "type r",      "r double 2.500000",
                                             "row",       "k null",  // a NULL is never asked for its code
                                             "type t",    "t text1 x",   "type b",
                                             "b blob 2",  "r null"};
  EXPECT_EQ(expected, storage.log);

  // Reset after Select keeps the statement runnable: the same rows again.
  storage.log.clear();
  EXPECT_TRUE(command->Select(storage));
  EXPECT_EQ(expected, storage.log);
}

TEST_F(RowReaderTest, CodesAndIdentifierLengths) {
  namespace F = uorm::FieldType;
  // Two hex digits make a byte, so the blobs are 15, 16 and 17 bytes long.
  Insert("(1, '2', x'" + std::string(30, 'a') + "', 1), (2, 't', x'" + std::string(32, 'b') +
         "', 2), (3, 'u', x'" + std::string(34, 'c') + "', 3)");
  auto command = db->CreateCommand("SELECT k, t, b, r FROM v ORDER BY k");
  RecordingStorage storage({{"k", F::DateTime}, {"t", F::Text}, {"b", F::Uuid}, {"r", F::Int32}});
  ASSERT_TRUE(command->Select(storage));
  // A row without NULL logs 9 lines, one for the row and two for each of 4 columns, so row n
  // starts at 9n: the identifier, at offset 6, is found at 6, 15 and 24.
  EXPECT_EQ("k time 1/0", storage.log[2]);
  EXPECT_EQ("t text2 2", storage.log[4]);
  EXPECT_EQ("b uuid nil", storage.log[6]);   // 15 bytes
  EXPECT_EQ("b uuid 187", storage.log[15]);  // exactly 16 bytes (0xbb)
  EXPECT_EQ("b uuid nil", storage.log[24]);  // 17 bytes
  EXPECT_EQ("r int 1", storage.log[8]);

  // For these codes the column is asked for its type but no setter is called, and the reader goes
  // on to the next column.
  for (int code : {0, 6, 7, 10, 13, 15, 17, 99}) {
    RecordingStorage skipping({{"k", code}, {"t", F::ConvertedText}, {"b", F::Blob}, {"r", F::Double}});
    auto one = db->CreateCommand("SELECT k, t FROM v WHERE k = 1");
    ASSERT_TRUE(one->Select(skipping));
    EXPECT_EQ((std::vector<std::string>{"row", "type k", "type t", "t text16 2"}), skipping.log) << code;
  }
}

TEST_F(RowReaderTest, BindingsCursorAndEmptyResults) {
  namespace F = uorm::FieldType;
  auto insert = db->CreateCommand("INSERT INTO v (k, t, b) VALUES (?, ?, ?)");
  ASSERT_TRUE(insert);
  EXPECT_EQ(0, insert->BindInt64(1, 5));
  EXPECT_EQ(0, insert->BindText(2, std::string("a\0b", 3)));
  // An empty blob must arrive as a zero-length value; a null pointer handed to sqlite3_bind_blob
  // would store NULL instead.
  EXPECT_EQ(0, insert->BindBlob(3, {}));
  EXPECT_NE(0, insert->BindInt(4, 1));  // no such parameter
  ASSERT_TRUE(insert->ExecuteNonQuery());
  EXPECT_EQ(1, insert->LastInsertRowId());
  // SQLite's length of a text stops at the first zero character, so the cast to BLOB is needed to
  // count all 3 bytes of the bound string.
  auto check = db->CreateCommand("SELECT typeof(b), length(b), length(CAST(t AS BLOB)) FROM v");
  RecordingStorage types(
      {{"typeof(b)", F::String}, {"length(b)", F::Int64}, {"length(CAST(t AS BLOB))", F::Int64}});
  ASSERT_TRUE(check->Select(types));
  EXPECT_EQ("typeof(b) text1 blob", types.log[2]);  // zero-length blob, not NULL
  EXPECT_EQ("length(CAST(t AS BLOB)) int64 3", types.log[6]);

  RecordingStorage none({});
  auto empty = db->CreateCommand("SELECT k FROM v WHERE k > 100");
  // Finding no rows is still success; false is for a statement that cannot run.
  EXPECT_TRUE(empty->Select(none));
  EXPECT_TRUE(none.log.empty());

  Insert("(6, 'z', NULL, NULL)");
  auto select = db->CreateCommand("SELECT k FROM v WHERE k >= ? ORDER BY k");
  select->BindInt64(1, 5);
  RecordingStorage rows({{"k", F::Int64}});
  // The cursor is given a pointer to the storage, which must live as long as the cursor is used;
  // Start delivers the first row and each Next one more, false meaning the end.
  auto cursor = select->CreateCursor(&rows);
  EXPECT_TRUE(rows.log.empty());  // nothing stepped yet
  ASSERT_TRUE(cursor->Start());
  EXPECT_EQ("k int64 5", rows.log.back());
  ASSERT_TRUE(cursor->Next());
  EXPECT_EQ("k int64 6", rows.log.back());
  EXPECT_FALSE(cursor->Next());
}

}  // namespace
