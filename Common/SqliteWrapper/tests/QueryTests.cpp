/*
 * Tests Query against a real database file in a temporary folder, with the sink recording each
 * report. The tests follow the cycle that Query expects: get_result prepares a statement and takes
 * its first step, NextRow and the getters read the rows, and ReleaseResult frees the query for the
 * next statement. Expected reports are compared as whole lists where possible, so that an extra
 * report fails a test as much as a lacking one.
 */
#include "SqliteWrapper/Query.h"

#include "SqliteWrapper/StderrLog.h"
#include "RecordingErrors.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>


#include <fstream>
#include <regex>
#include <sstream>

namespace {

class QueryTest : public ::testing::Test {
 protected:
  QueryTest() : database(folder.File("test.db3"), &errors) {}

  // The rows get the ids 1 to 3 in the order Ann, Bob, Cy, and tag stays NULL; the tests rely on
  // both. A failed ASSERT leaves only this helper, and the calling test goes on.
  void CreatePeople(Query& query) {
    ASSERT_TRUE(query.execute(
        L"CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT UNIQUE, score REAL, tag BLOB)"));
    for (const wchar_t* name : {L"Ann", L"Bob", L"Cy"}) {
      ASSERT_TRUE(query.execute(L"INSERT INTO people (name, score) VALUES ('" + Database::EscapeSql(name) + L"', 1.5)"));
    }
  }

  // Reads the file again with the bare C interface, as another program would.
  std::string RawText(const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(folder.FileUtf8("test.db3").c_str(), &db));
    sqlite3_stmt* statement = nullptr;
    std::string text;
    // Gives the first column of the first row, or an empty text when the statement fails or has no
    // row.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(statement, 0);
      text.assign(reinterpret_cast<const char*>(value), sqlite3_column_bytes(statement, 0));
    }
    // Finalizing comes before closing, since sqlite3_close refuses while a statement is left; a
    // null statement is accepted here.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
  }

  // The order matters: the database is built from the folder's path and the sink's address, so
  // both must come first, and members are destroyed in reverse, so both outlive it.
  TempFolder folder;
  RecordingErrors errors;
  Database database;
};

TEST_F(QueryTest, EscapedValuesReachTheFileLiterallyAndComeBack) {
  Query query(database);
  CreatePeople(query);
  // A hostile text, control characters and characters outside the basic plane stay inside their
  // quoted literal.
  const std::wstring hostile = L"x'); DROP TABLE people; -- \t\n\x01\x1f\x7f \U0001F600 \u00e9";
  ASSERT_TRUE(query.execute(L"INSERT INTO people (name, score, tag) VALUES ('" + Database::EscapeSql(hostile) +
                            L"', 2.25, x'00ff10')"));
  const std::int64_t rowId = query.GetLastInsertRowId();
  // CreatePeople stored rows 1 to 3, so the new one is the fourth.
  EXPECT_EQ(4, rowId);

  EXPECT_EQ(4, query.QueryInt(L"SELECT count(*) FROM people"));
  ASSERT_NE(nullptr, query.get_result(L"SELECT name, score, tag, id FROM people WHERE id = " + std::to_wstring(rowId)));
  ASSERT_TRUE(query.NextRow());
  EXPECT_EQ(hostile, query.GetColumnText(L"name"));
  EXPECT_DOUBLE_EQ(2.25, query.GetColumnDouble(L"score"));
  EXPECT_EQ((std::vector<unsigned char>{0x00, 0xff, 0x10}), query.GetColumnBlob(L"tag"));
  EXPECT_EQ(rowId, query.GetColumnInt64(3));
  EXPECT_FALSE(query.NextRow());
  query.ReleaseResult();

  // A new file made through the UTF-16 interface is UTF-16 encoded, as on the device; the text
  // reads back the same through the UTF-8 interface.
  EXPECT_EQ("UTF-16le", RawText("PRAGMA encoding"));
  EXPECT_EQ("x'); DROP TABLE people; -- \t\n\x01\x1f\x7f \xF0\x9F\x98\x80 \xC3\xA9",
            RawText("SELECT name FROM people WHERE id = 4"));
  // The literal x'00ff10' is three bytes, the zero byte included.
  EXPECT_EQ("3", RawText("SELECT length(tag) FROM people WHERE id = 4"));
  EXPECT_TRUE(errors.reports.empty());

  // A NUL ends the text SQLite is given inside the literal: the statement does not prepare.
  errors.reports.clear();
  EXPECT_FALSE(query.execute(L"INSERT INTO people (name) VALUES ('" + std::wstring(L"a\0b", 3) + L"')"));
  EXPECT_EQ((std::vector<std::wstring>{L"execute: prepare query failed"}), errors.reports);
  EXPECT_EQ(4, query.QueryInt(L"SELECT count(*) FROM people"));
}

// A query holds one result at a time. A second statement is refused with a report, and the refused
// DELETE must leave all three rows in place.
TEST_F(QueryTest, ExecuteAndGetResultRefuseWhileAResultIsPending) {
  Query query(database);
  CreatePeople(query);
  sqlite3_stmt* pending = query.get_result(L"SELECT name FROM people ORDER BY name");
  ASSERT_NE(nullptr, pending);
  EXPECT_FALSE(query.execute(L"DELETE FROM people"));
  // The refusal hands back the pending statement and not null, so only the report distinguishes it
  // from a new result.
  EXPECT_EQ(pending, query.get_result(L"SELECT 1"));
  EXPECT_EQ((std::vector<std::wstring>{L"execute: query busy", L"get_result: query busy"}), errors.reports);
  // The pending result is untouched: its first row is still there.
  ASSERT_TRUE(query.NextRow());
  EXPECT_STREQ(L"Ann", query.GetColumnText(0));
  query.ReleaseResult();
  EXPECT_TRUE(query.execute(L"SELECT * FROM people"));  // rows of execute are dropped
  EXPECT_EQ(3, query.QueryInt(L"SELECT count(*) FROM people"));
}

// get_result has already stepped to the first row, so HasRows can answer before any fetch, and the
// first NextRow must deliver that row without skipping it. The GetNext calls move along the
// columns, and NextRow sets them back to the first one.
TEST_F(QueryTest, FetchingUsesTheFirstStepAndSequentialGetters) {
  Query query(database);
  CreatePeople(query);
  ASSERT_NE(nullptr, query.get_result(L"SELECT name, id FROM people ORDER BY id"));
  EXPECT_EQ(1, query.HasRows());
  std::vector<std::wstring> names;
  while (query.NextRow()) {
    names.push_back(query.GetNextText());
    // The ids run from 1 in insertion order, so each equals the number of names read so far.
    EXPECT_EQ(static_cast<std::int64_t>(names.size()), query.GetNextInt64());
    EXPECT_STREQ(L"", query.GetNextText());  // past the last column
  }
  EXPECT_EQ((std::vector<std::wstring>{L"Ann", L"Bob", L"Cy"}), names);
  query.ReleaseResult();

  ASSERT_NE(nullptr, query.get_result(L"SELECT name FROM people WHERE id > 10"));
  EXPECT_EQ(0, query.HasRows());
  EXPECT_FALSE(query.NextRow());
  query.ReleaseResult();
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(QueryTest, ColumnsOutsideTheRowReadAsEmpty) {
  Query query(database);
  CreatePeople(query);
  ASSERT_NE(nullptr, query.get_result(L"SELECT name, tag FROM people WHERE id = 1"));
  EXPECT_STREQ(L"", query.GetColumnText(0));  // before the first fetch
  ASSERT_TRUE(query.NextRow());
  // Kept across the reads below to show that a getter does not overwrite text it handed out
  // earlier for the same row.
  const wchar_t* name = query.GetColumnText(0);
  EXPECT_STREQ(L"", query.GetColumnText(2));  // column count
  EXPECT_STREQ(L"", query.GetColumnText(-1));
  EXPECT_STREQ(L"Ann", name);  // an earlier pointer of the same row stays valid
  EXPECT_TRUE(query.IsNull(1));
  EXPECT_TRUE(query.GetColumnBlob(1).empty());
  // A text read as bytes gives its UTF-16 form.
  const std::vector<unsigned char> asBytes = query.GetColumnBlob(0);
  const char16_t ann[] = u"Ann";
  // Three units of two bytes each make 6, without a terminator.
  EXPECT_EQ(std::vector<unsigned char>(reinterpret_cast<const unsigned char*>(ann),
                                       reinterpret_cast<const unsigned char*>(ann) + 6),
            asBytes);
  // The misspelt name is looked up twice because each failed lookup must give its own report.
  EXPECT_EQ(0, query.GetColumnInt(L"nmae"));
  EXPECT_EQ(0, query.GetColumnInt(L"nmae"));
  EXPECT_EQ((std::vector<std::wstring>(2, L"Column name lookup failure: nmae")), errors.reports);
  query.ReleaseResult();
}

TEST_F(QueryTest, FailuresAreReportedWithTheirTexts) {
  Query query(database);
  CreatePeople(query);
  errors.reports.clear();
  // The helper answers 0 for a failed statement, and the report carries the name get_result
  // because the helper runs through it.
  EXPECT_EQ(0, query.QueryInt(L"SELEC count(*) FROM people"));
  // Blank text prepares without an error but holds no statement, so the report differs from that
  // of a syntax error.
  EXPECT_FALSE(query.execute(L"   "));
  EXPECT_FALSE(query.execute(L"INSERT INTO people (name) VALUES ('Ann')"));
  EXPECT_EQ(L"INSERT INTO people (name) VALUES ('Ann')", query.GetLastQuery());
  EXPECT_EQ(3, query.QueryInt(L"SELECT count(*) FROM people"));  // still usable
  ASSERT_EQ(3u, errors.reports.size());
  EXPECT_EQ(L"get_result: prepare query failed", errors.reports[0]);
  EXPECT_EQ(L"execute: query failed", errors.reports[1]);
  EXPECT_NE(std::wstring::npos, errors.reports[2].find(L"UNIQUE constraint failed")) << errors.reports[2];
}

// Statements are prepared with the legacy interface: a step that fails while rows are fetched
// answers SQLITE_ERROR, and the report is the connection's message at that point, before the
// statement is finalized; execute finalizes first and so reports SQLite's specific message.
TEST_F(QueryTest, AFailedFetchReportsTheConnectionsMessageForSqliteError) {
  Query query(database);
  CreatePeople(query);
  errors.reports.clear();
  // SQLite makes all the changes of a RETURNING statement in the first step, before it gives out a
  // row. "Ann" breaks the UNIQUE rule there, so "Dee" is undone with it and no row arrives.
  // get_result still returns the statement, and the failure shows at NextRow.
  ASSERT_NE(nullptr, query.get_result(L"INSERT INTO people (name) VALUES ('Dee'), ('Ann') RETURNING id"));
  EXPECT_FALSE(query.NextRow());
  EXPECT_EQ(SQLITE_ERROR, query.GetErrorCode());
  query.ReleaseResult();
  EXPECT_FALSE(query.execute(L"INSERT INTO people (name) VALUES ('Bob')"));
  EXPECT_EQ(SQLITE_CONSTRAINT, query.GetErrorCode());
  EXPECT_EQ((std::vector<std::wstring>{L"SQL logic error", L"UNIQUE constraint failed: people.name"}),
            errors.reports);
}

TEST_F(QueryTest, QueryHelpersAndDestructorReport) {
  {
    // The constructor runs the statement it is given, so the table exists before the insert.
    Query query(database, L"CREATE TABLE n (v REAL, s TEXT)");
    ASSERT_TRUE(query.execute(L"INSERT INTO n VALUES (0.5, 'half')"));
    // 0.5 has an exact binary form, so the comparison v = 0.5 in the next query finds the row.
    EXPECT_DOUBLE_EQ(0.5, query.QueryDouble(L"SELECT v FROM n"));
    EXPECT_STREQ(L"half", query.QueryText(L"SELECT s FROM n WHERE v = 0.5"));
    EXPECT_STREQ(L"", query.QueryText(L"SELECT s FROM n WHERE v > 1"));
    EXPECT_EQ(1, query.QueryInt64(L"SELECT count(*) FROM n"));
    // Deliberately not released: leaving the scope with a pending result is what makes the
    // destructor report. The list below has no other entry, so the helpers above left nothing
    // pending.
    ASSERT_NE(nullptr, query.get_result(L"SELECT s FROM n"));
  }
  EXPECT_EQ((std::vector<std::wstring>{L"_sqlite3_finalize in destructor"}), errors.reports);
}

TEST_F(QueryTest, StderrLogWritesDateStampedLines) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(nullptr, out);
  StderrLog log(out);
  database.SetErrorHandler(&log);
  {
    Query query(database);
    // The table does not exist, so preparing fails with code 1, which the log prints in brackets
    // after the message.
    query.execute(L"SELECT * FROM nowhere");
  }
  Database broken(folder.File("no/such/dir.db3"), &log);
  // Asking for the connection makes the database try to open its file, which gives the second
  // report.
  broken.Connected();
  // A stream that was written to must be repositioned before it is read.
  std::rewind(out);
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
  std::fclose(out);
  // The pattern has to match the whole text, so a third report would fail it. The database message
  // brings its own line break and the log adds another, hence the two at the end.
  const std::regex expected(
      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d :: Query: execute: prepare query failed: no such table: "
      "nowhere\\(1\\)\n"
      " \\(QUERY: \"SELECT \\* FROM nowhere\"\\)\n"
      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d :: Database: Can't open database: unable to open database "
      "file\n\n");
  EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(QueryTest, ViewResultListsTheColumns) {
  Query query(database);
  CreatePeople(query);
  std::FILE* out = std::tmpfile();
  query.ViewResult(out);
  ASSERT_NE(nullptr, query.get_result(L"SELECT name, score FROM people WHERE id = 2"));
  // Shown before any NextRow; the fetch that follows keeps the same row, so both listings are
  // equal.
  query.ViewResult(out);  // the row that get_result stepped to
  ASSERT_TRUE(query.NextRow());
  query.ViewResult(out);
  query.ReleaseResult();
  std::rewind(out);
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
  std::fclose(out);
  // Each line shows one value as text, integer and floating-point number. Type 3 is SQLite's text
  // and 2 its float: "Bob" has no leading number and converts to 0, while 1.5 is cut to 1 as an
  // integer.
  EXPECT_EQ(
      "no result stored\nresult column count = 2\n"
      "  0   type 3   name 'name'  / 'Bob'  / 0  / 0.000000\n"
      "  1   type 2   name 'score'  / '1.5'  / 1  / 1.500000\n"
      "result column count = 2\n"
      "  0   type 3   name 'name'  / 'Bob'  / 0  / 0.000000\n"
      "  1   type 2   name 'score'  / '1.5'  / 1  / 1.500000\n",
      text);
}

}  // namespace
