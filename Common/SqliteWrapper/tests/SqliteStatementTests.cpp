/*
 * Tests SqliteStatement against an in-memory database that each test gets anew. The tests compare
 * SQLite's result codes, read values back through the column getters and follow the handle through
 * moves. The C interface is used directly for the connection and for emptying the table, so that
 * only the statement class is under test.
 */
#include "SqliteWrapper/SqliteStatement.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class SqliteStatementTest : public ::testing::Test {
 protected:
  SqliteStatementTest() {
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE t (a, b)", nullptr, nullptr, nullptr);
  }
  // The statements are locals of the tests and are finalized before this runs, as sqlite3_close
  // requires.
  ~SqliteStatementTest() override { sqlite3_close(db); }

  // Stores one value through the statement class and reads it back as stored.
  SqliteStatement RoundTrip(const std::function<int(SqliteStatement&)>& bind) {
    // Finalized when the function returns, while the select is moved out still standing on its
    // row, so the caller can read columns straight away. Column 0 is the value and column 1 its
    // storage type.
    SqliteStatement insert;
    EXPECT_EQ(SQLITE_OK, insert.Prepare(db, std::string("INSERT INTO t (a) VALUES (?1)")));
    EXPECT_EQ(SQLITE_OK, bind(insert));
    EXPECT_EQ(SQLITE_DONE, insert.Step());
    SqliteStatement select;
    // Reads the first row without a condition, so the table must be empty before each round trip;
    // the tests delete the rows in between.
    EXPECT_EQ(SQLITE_OK, select.Prepare(db, std::string("SELECT a, typeof(a) FROM t")));
    EXPECT_EQ(SQLITE_ROW, select.Step());
    return select;
  }

  sqlite3* db = nullptr;
};

TEST_F(SqliteStatementTest, AStatementThatIsNotPreparedHoldsNothingAndReadsAsEmpty) {
  SqliteStatement statement;
  EXPECT_EQ(SQLITE_ERROR, statement.Prepare(db, std::string("SELEKT 1")));
  EXPECT_FALSE(statement.IsOpen());
  EXPECT_EQ(SQLITE_MISUSE, statement.Prepare(nullptr, std::string("SELECT 1")));
  // Only a comment: no statement, and nothing held.
  EXPECT_EQ(SQLITE_OK, statement.Prepare(db, std::string("-- nothing")));
  EXPECT_FALSE(statement.IsOpen());
  EXPECT_EQ(SQLITE_MISUSE, statement.Step());
  EXPECT_EQ(SQLITE_OK, statement.Reset());
  EXPECT_EQ(SQLITE_OK, statement.Finalize());
  EXPECT_EQ(0, statement.ColumnCount());
  EXPECT_TRUE(statement.ColumnIsNull(0));
  EXPECT_EQ("", statement.ColumnText(0));
  EXPECT_EQ(nullptr, statement.Connection());
}

TEST_F(SqliteStatementTest, ColumnsOutsideTheRowReadAsNull) {
  SqliteStatement statement;
  ASSERT_EQ(SQLITE_OK, statement.Prepare(db, std::string("SELECT 7, 'x'")));
  ASSERT_EQ(SQLITE_ROW, statement.Step());
  EXPECT_EQ(db, statement.Connection());
  EXPECT_EQ(7, statement.ColumnInt64(0));
  // The row has columns 0 and 1, so 2 is the first index past the end.
  for (int column : {-1, 2, 1000}) {
    EXPECT_EQ(SQLITE_NULL, statement.ColumnType(column)) << column;
    EXPECT_EQ(0, statement.ColumnInt(column));
    EXPECT_EQ(0.0, statement.ColumnDouble(column));
    EXPECT_EQ("", statement.ColumnText(column));
    EXPECT_TRUE(statement.ColumnBlob(column).empty());
    EXPECT_EQ("", statement.ColumnName(column));
  }
}

TEST_F(SqliteStatementTest, ValuesKeepTheirTypeAndEveryByte) {
  // The explicit length keeps the NUL and the "b"; without it the literal would end after "a".
  const std::string withNul("a\0b", 3);
  SqliteStatement text = RoundTrip([&](SqliteStatement& s) { return s.BindText(1, withNul); });
  EXPECT_EQ(withNul, text.ColumnText(0));
  EXPECT_EQ(std::u16string(u"a\0b", 3), text.ColumnText16(0));
  sqlite3_exec(db, "DELETE FROM t", nullptr, nullptr, nullptr);

  // A zero-length blob is a blob, not NULL, whatever pointer comes with it.
  SqliteStatement blob = RoundTrip([](SqliteStatement& s) { return s.BindBlob(1, nullptr, 0); });
  EXPECT_FALSE(blob.ColumnIsNull(0));
  EXPECT_EQ("blob", blob.ColumnText(1));
  sqlite3_exec(db, "DELETE FROM t", nullptr, nullptr, nullptr);

  SqliteStatement wide =
      RoundTrip([](SqliteStatement& s) { return s.BindText(1, std::u16string(u"Zürich")); });
  EXPECT_EQ(u"Zürich", wide.ColumnText16(0));
  // The same six characters take seven bytes in UTF-8, as "ü" needs two.
  EXPECT_EQ("Z\xC3\xBCrich", wide.ColumnText(0));
}

TEST_F(SqliteStatementTest, AMovedStatementIsFinalizedOnceByItsNewOwner) {
  SqliteStatement first;
  ASSERT_EQ(SQLITE_OK, first.Prepare(db, std::u16string(u"SELECT 1")));
  SqliteStatement second(std::move(first));
  EXPECT_FALSE(first.IsOpen());
  ASSERT_TRUE(second.IsOpen());
  SqliteStatement third;
  ASSERT_EQ(SQLITE_OK, third.Prepare(db, std::string("SELECT 2")));
  // Finalizes "SELECT 2" and takes over "SELECT 1", so the step below must give 1.
  third = std::move(second);
  ASSERT_EQ(SQLITE_ROW, third.Step());
  EXPECT_EQ(1, third.ColumnInt(0));
  // Closing the connection succeeds only when no statement of it is left unfinalized.
  third.Finalize();
  // A leftover statement would make this answer SQLITE_BUSY.
  EXPECT_EQ(SQLITE_OK, sqlite3_close(db));
  // The fixture's destructor closes db again, and closing a null connection does nothing.
  db = nullptr;
}

}  // namespace
