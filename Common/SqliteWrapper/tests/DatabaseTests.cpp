/*
 * Tests Database on its own: the static text helpers, the pool of connections and the reports of a
 * failed open. The pool tests take connections either through a Query, which holds one while it
 * lives, or directly with grabdb and ReleaseConnection, and watch ConnectionCount to see whether a
 * connection was reused or opened.
 */
#include "SqliteWrapper/Database.h"

#include "SqliteWrapper/Query.h"
#include "RecordingErrors.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>

namespace {

// The sink's two operations are its only virtual slots.
static_assert(!std::has_virtual_destructor<IError>::value, "");

TEST(DatabaseText, EscapesQuotesNamesPatternsAndXml) {
  struct Case {
    // A captureless lambda converts to this pointer type as well, which is how EscapeLike enters
    // the table.
    std::wstring (*function)(const std::wstring&);
    std::wstring input, expected;
  };
  const Case cases[] = {
      {Database::EscapeSql, L"O'Brien", L"O''Brien"},
      {Database::EscapeSql, L"plain", L"plain"},
      {Database::EscapeSql, L"", L""},
      {Database::EscapeSql, L"''", L"''''"},
      {Database::QuoteName, L"Coords", L"[Coords]"},
      {Database::QuoteName, L"a]b", L"[a]]b]"},
      {Database::QuoteName, L"", L"[]"},
      {[](const std::wstring& t) { return Database::EscapeLike(t); }, L"50%_a\\b", L"50\\%\\_a\\\\b"},
      {Database::EscapeXml, L"a&b\"c'd<e>f", L"a&amp;b&quot;c&apos;d&lt;e&gt;f"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.function(c.input)) << c.input;
}

// Each character adds its code minus that of "0" after the total is multiplied by ten: "12a" gives
// 12 * 10 + 49 = 169, and "+1" gives -5 * 10 + 1 = -49. Only the signed parser takes a leading "-"
// as a sign.
TEST(DatabaseText, ParsesIntegersTakingEveryCharacterForADigit) {
  const std::pair<std::wstring, std::int64_t> cases[] = {
      {L"-123", -123},
      {L"42", 42},
      {L"", 0},
      {L"-", 0},
      {L"9223372036854775807", INT64_MAX},
      {L"-9223372036854775808", INT64_MIN},
      {L"12a", 169},  // "a" counts as 49
      {L"1 ", -6},    // a blank counts as -16
      {L"+1", -49},
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, Database::ParseInt64(c.first)) << c.first;
  EXPECT_EQ(42u, Database::ParseUInt64(L"42"));
  EXPECT_EQ(UINT64_MAX, Database::ParseUInt64(L"18446744073709551615"));
  EXPECT_EQ(0u, Database::ParseUInt64(L"18446744073709551616"));  // wraps
  // The sum is -29, which the cast wraps to the same unsigned value as the parser's.
  EXPECT_EQ(static_cast<std::uint64_t>(-3 * 10 + 1), Database::ParseUInt64(L"-1"));  // "-" counts as -3
  EXPECT_EQ(L"strftime('%J', 'now')", Database::JulianNowExpression());
}

TEST(DatabasePool, LendsDistinctConnectionsAndReusesTheFirstIdleOne) {
  TempFolder folder;
  Database database(folder.File("pool.db3"));
  OPENDB* first = nullptr;
  {
    Query a(database);
    Query b(database);
    ASSERT_TRUE(a.Connected() && b.Connected());
    EXPECT_EQ(2u, database.ConnectionCount());
    first = database.grabdb();  // a third, while both are lent
    EXPECT_EQ(3u, database.ConnectionCount());
    database.ReleaseConnection(first);
  }
  // All three connections are idle by now, so the count must stay at 3.
  OPENDB* again = database.grabdb();
  EXPECT_EQ(3u, database.ConnectionCount());
  EXPECT_TRUE(again->busy);
  database.ReleaseConnection(again);
  EXPECT_FALSE(again->busy);
  EXPECT_TRUE(database.Connected());
  EXPECT_EQ(3u, database.ConnectionCount());
}

// The setup query gives its connection back before the workers start. Each worker holds at most
// one connection at a time, so six threads never need more than six.
TEST(DatabasePool, SharedByThreadsUnderItsMutex) {
  TempFolder folder;
  Database::Mutex mutex;
  Database database(mutex, folder.File("threads.db3"));
  {
    Query setup(database);
    ASSERT_TRUE(setup.execute(L"CREATE TABLE t (v INTEGER)"));
  }
  const int threads = 6;
  std::atomic<int> grabbed{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      for (int k = 0; k < 50; ++k) {
        OPENDB* connection = database.grabdb();
        // A null result is only left uncounted here; the total of 6 * 50 = 300 is checked after
        // the joins.
        if (connection != nullptr) ++grabbed;
        database.ReleaseConnection(connection);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(threads * 50, grabbed.load());
  EXPECT_LE(database.ConnectionCount(), static_cast<std::size_t>(threads));
}

// The folder in the path does not exist, so the open fails. The one report comes from that
// attempt; the query calls after it return false, null, 0 or empty text and add no report.
TEST(DatabasePool, UnopenableFileIsReportedOnceAndQueriesFailQuietly) {
  TempFolder folder;
  RecordingErrors errors;
  Database database(folder.File("missing/folder/x.db3"), &errors);
  Query query(database);
  EXPECT_FALSE(query.Connected());
  ASSERT_EQ(1u, errors.reports.size());
  EXPECT_EQ(0u, errors.reports[0].find(L"Can't open database: ")) << errors.reports[0];
  // Longer than the bare prefix and line break, so SQLite's own message must be in between.
  EXPECT_GT(errors.reports[0].size(), std::wstring(L"Can't open database: \n").size());
  EXPECT_FALSE(query.execute(L"CREATE TABLE t (a)"));
  EXPECT_EQ(nullptr, query.get_result(L"SELECT 1"));
  EXPECT_FALSE(query.NextRow());
  EXPECT_EQ(0, query.QueryInt(L"SELECT 1"));
  EXPECT_STREQ(L"", query.GetColumnText(0));
  EXPECT_EQ(L"", query.GetError());
  EXPECT_EQ(1u, errors.reports.size());
  EXPECT_FALSE(database.Connected());
}

TEST(DatabasePool, AnEmptyNameOpensATemporaryDatabase) {
  RecordingErrors errors;
  Database database(L"", &errors);
  Query query(database);
  EXPECT_TRUE(query.Connected());
  EXPECT_TRUE(query.execute(L"CREATE TABLE t (a)"));
  EXPECT_EQ(0, query.QueryInt(L"SELECT count(*) FROM t"));
  EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
