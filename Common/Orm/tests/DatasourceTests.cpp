#include "Orm/Datasource/SessionFunctions.h"
#include "Orm/Datasource/TransactionalBaseDatasource.h"
#include "Orm/Storage/OutputIterators.h"
#include "Orm/Write/WriteStatements.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace OrmTest;

// Keeps one connection, opened on first use, as the map repositories do.
class Repository : public uorm::common::TransactionalBaseDatasource {
 public:
  explicit Repository(const std::string& file) : file(file) {}

  int creates = 0;
  boost::shared_ptr<RecordingConnection> connection;
  bool refuseBegin = false;

 protected:
  boost::shared_ptr<uorm::IDbWrapper> CreateSession() override {
    ++creates;
    if (!connection) {
      auto db = OpenDb(file);
      if (!db) return boost::shared_ptr<uorm::IDbWrapper>();
      connection = boost::make_shared<RecordingConnection>(db);
      connection->beginResult = !refuseBegin;
    }
    return connection;
  }
  bool HasSession() override { return static_cast<bool>(connection); }

 private:
  std::string file;
};

class DatasourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = OpenDb(folder.File("d.db3"));
    ASSERT_TRUE(db->ExecuteSql(Sample::Schema()));
  }

  bool AddSample(uorm::common::BaseDatasource& source, const std::string& name) {
    auto connection = source.GetSession();
    return connection && AddSample(*connection, name);
  }
  static bool AddSample(uorm::IDbWrapper& connection, const std::string& name) {
    Sample::object_type row;
    row.SetName(name);
    return Mapper::DB::Insert<Sample::table>(connection, row);
  }

  // Counted through a separate connection: what is committed in the file.
  std::int64_t StoredRows() {
    auto db = OpenDb(folder.File("d.db3"));
    auto query = boost::make_shared<Queryable::QueryableEx>(
        boost::make_shared<Queryable::detail::TableAdapterWithoutResult<Sample::table>>(
            boost::make_shared<Sample::table>()));
    return query->Count(*db, "*");
  }

  TempFolder folder;
};

TEST_F(DatasourceTest, PendingBeginReachesTheFirstConnection) {
  Repository repository(folder.File("d.db3"));
  repository.BeginTransaction();
  EXPECT_FALSE(repository.IsInTransaction());  // nothing sent yet
  EXPECT_EQ(0, repository.creates);
  ASSERT_TRUE(AddSample(repository, "a"));
  EXPECT_TRUE(repository.IsInTransaction());
  EXPECT_EQ(1, repository.connection->begins);
  const auto first = repository.GetSession();
  const auto second = repository.GetSession();
  EXPECT_EQ(first, second);
  EXPECT_EQ(1, repository.creates);  // the held connection is handed out
  ASSERT_TRUE(AddSample(repository, "b"));
  EXPECT_EQ(0, StoredRows());
  EXPECT_TRUE(repository.CommitTransaction());
  EXPECT_EQ(1, repository.connection->commits);
  EXPECT_FALSE(repository.IsInTransaction());
  EXPECT_EQ(2, StoredRows());

  repository.GetSession();
  repository.GetSession();
  EXPECT_EQ(3, repository.creates);              // outside a transaction each request asks afresh
  EXPECT_TRUE(repository.CommitTransaction());  // nothing open: nothing sent, nothing refused
  EXPECT_EQ(1, repository.connection->commits);
  EXPECT_FALSE(repository.IsInTransaction());
}

TEST_F(DatasourceTest, ScopesRollBackUnlessCommitted) {
  Repository repository(folder.File("d.db3"));
  ASSERT_TRUE(AddSample(repository, "kept"));
  {
    uorm::common::TransactionScope scope(repository);
    EXPECT_TRUE(repository.IsInTransaction());
    ASSERT_TRUE(AddSample(repository, "lost"));
  }
  EXPECT_EQ(1, repository.connection->rollbacks);
  EXPECT_EQ(1, StoredRows());
  {
    uorm::common::TransactionScope scope(repository);
    ASSERT_TRUE(AddSample(repository, "committed"));
    EXPECT_TRUE(scope.Commit());
  }
  EXPECT_EQ(1, repository.connection->commits);
  EXPECT_EQ(1, repository.connection->rollbacks);  // nothing left to roll back after the commit
  EXPECT_EQ(2, StoredRows());
}

// Transactions are not nested: the inner Begin sends a second BEGIN, SQLite refuses it, and from
// then on the data source counts itself outside a transaction while the first stays open on the
// connection.
TEST_F(DatasourceTest, ABeginInsideATransactionIsRefusedBySqlite) {
  Repository repository(folder.File("d.db3"));
  ASSERT_TRUE(AddSample(repository, "first"));
  repository.BeginTransaction();
  ASSERT_TRUE(repository.IsInTransaction());
  repository.BeginTransaction();
  EXPECT_EQ(2, repository.connection->begins);
  EXPECT_FALSE(repository.IsInTransaction());
  EXPECT_TRUE(repository.CommitTransaction());  // sends nothing
  EXPECT_EQ(0, repository.connection->commits);
  EXPECT_TRUE(repository.GetSession()->RollbackTransaction());  // the first is still open
}

TEST_F(DatasourceTest, RefusedCommitIsRolledBackAndReported) {
  {
    auto db = OpenDb(folder.File("d.db3"));
    ASSERT_TRUE(db->ExecuteSql("CREATE TABLE Parent (ID INTEGER PRIMARY KEY)"));
    ASSERT_TRUE(
        db->ExecuteSql("CREATE TABLE Child (ID INTEGER, ParentID INTEGER REFERENCES Parent(ID) DEFERRABLE "
                       "INITIALLY DEFERRED)"));
  }
  Repository repository(folder.File("d.db3"));
  ASSERT_TRUE(repository.GetSession()->ExecuteSql("PRAGMA foreign_keys=ON"));
  {
    uorm::common::TransactionScope scope(repository);
    ASSERT_TRUE(AddSample(repository, "with orphan"));
    ASSERT_TRUE(repository.GetSession()->ExecuteSql("INSERT INTO Child VALUES (1, 42)"));
    EXPECT_FALSE(scope.Commit());  // the deferred foreign key fails at COMMIT
  }
  EXPECT_EQ(1, repository.connection->rollbacks);
  EXPECT_EQ(0, StoredRows());
  // The connection is usable again, outside any transaction.
  EXPECT_TRUE(repository.GetSession()->BeginTransaction());
  EXPECT_TRUE(repository.GetSession()->RollbackTransaction());
}

// A refused BEGIN is not reported: the unit's statements run as without a transaction, each
// committed as it runs, and the scope's end sends nothing.
TEST_F(DatasourceTest, RefusedBeginRunsTheStatementsWithoutATransaction) {
  Repository repository(folder.File("d.db3"));
  repository.refuseBegin = true;
  // Deferred: the first statement's connection is asked for BEGIN and the statement runs anyway.
  {
    uorm::common::TransactionScope scope(repository);
    EXPECT_TRUE(AddSample(repository, "deferred"));
    EXPECT_EQ(1, repository.connection->begins);
    EXPECT_FALSE(repository.IsInTransaction());
    EXPECT_EQ(1, StoredRows());
  }
  EXPECT_EQ(0, repository.connection->rollbacks);
  // Immediate: the connection exists; the refusal leaves the state outside a transaction.
  {
    uorm::common::TransactionScope scope(repository);
    EXPECT_EQ(2, repository.connection->begins);
    EXPECT_TRUE(AddSample(repository, "immediate"));
    EXPECT_EQ(2, StoredRows());
    EXPECT_TRUE(scope.Commit());
  }
  EXPECT_EQ(0, repository.connection->commits);
  EXPECT_EQ(0, repository.connection->rollbacks);
  EXPECT_EQ(2, StoredRows());
}

// The owner lets go of its connection and says nothing to it: a connection still held elsewhere
// keeps the transaction open, and SQLite takes the work back once that connection closes.
TEST_F(DatasourceTest, DestroyedOwnerReleasesTheConnectionWithoutRollingBack) {
  boost::shared_ptr<RecordingConnection> kept;
  {
    Repository repository(folder.File("d.db3"));
    repository.BeginTransaction();
    ASSERT_TRUE(AddSample(repository, "abandoned"));
    kept = repository.connection;
  }
  EXPECT_EQ(0, kept->rollbacks);
  EXPECT_EQ(0, kept->commits);
  EXPECT_EQ(0, StoredRows());
  EXPECT_TRUE(kept->RollbackTransaction());  // still open on the connection
  ASSERT_TRUE(AddSample(*kept, "after"));

  {
    Repository repository(folder.File("d.db3"));
    repository.BeginTransaction();
    ASSERT_TRUE(AddSample(repository, "closed with it"));
  }
  EXPECT_EQ(1, StoredRows());
}

class NoDatabase : public uorm::common::BaseDatasource {
 public:
  boost::shared_ptr<uorm::IDbWrapper> GetSession() override { return boost::shared_ptr<uorm::IDbWrapper>(); }
};

// Only the counts give an answer; the others run or, without a connection, do nothing.
static_assert(std::is_void<decltype(uorm::ExecuteOnSession(std::declval<NoDatabase&>(), {}))>::value, "");
static_assert(std::is_void<decltype(uorm::SelectIntoOnSession(std::declval<NoDatabase&>(), {}, nullptr))>::value,
              "");
static_assert(std::is_void<decltype(uorm::DeleteOnSession(std::declval<NoDatabase&>(), {}))>::value, "");

TEST_F(DatasourceTest, SessionFunctionsWithoutAConnection) {
  NoDatabase none;
  std::vector<boost::shared_ptr<Sample::object_type>> rows;
  auto handler = boost::make_shared<Sample::TableResultHandler>(
      boost::make_shared<Mapper::Helper::SimpleOutputIteratorWithFactory<
          std::vector<boost::shared_ptr<Sample::object_type>>, Sample::detail::interface_type>>(
          &rows, &boost::make_shared<Sample::object_type>));
  auto query = boost::make_shared<Queryable::QueryableEx>(
      boost::make_shared<Queryable::detail::TableAdapterWithResult<Sample::TableResultHandler>>(handler));
  uorm::ExecuteOnSession(none, query);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(-1, uorm::CountOnSession(none, query));
  EXPECT_EQ(-1, uorm::CountItemOnSession(none, query, Queryable::CreateTextSelectItem("ID")));
  uorm::DeleteOnSession(none, {nullptr, "Sample"});

  Repository repository(folder.File("d.db3"));
  ASSERT_TRUE(AddSample(repository, "x"));
  EXPECT_EQ(1, uorm::CountOnSession(repository, query));
  EXPECT_EQ(1, uorm::CountItemOnSession(repository, query, Queryable::CreateTextSelectItem("ID")));
  uorm::ExecuteOnSession(repository, query);
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("x", rows[0]->GetName());
  const Sample::table table;
  std::unique_ptr<Queryable::IPredicate> named(Queryable::Column(table, "Name")->Equal(std::string("x")));
  uorm::DeleteOnSession(repository, {named.get(), "Sample"});
  EXPECT_EQ(0, StoredRows());
}

}  // namespace
