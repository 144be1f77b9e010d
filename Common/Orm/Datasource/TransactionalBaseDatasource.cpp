#include "Orm/Datasource/TransactionalBaseDatasource.h"

namespace uorm {
namespace common {

// Every unit of work is a TransactionScope that ends before its data source does, so nothing is
// open here in the normal course; whatever is stays on the connection until it closes, and SQLite
// takes it back then.
TransactionalBaseDatasource::~TransactionalBaseDatasource() = default;

void TransactionalBaseDatasource::StartOn(const boost::shared_ptr<IDbWrapper>& connection) {
  heldConnection = connection;
  inTransaction = connection->BeginTransaction();
  beginFailed = !inTransaction;
}

boost::shared_ptr<IDbWrapper> TransactionalBaseDatasource::GetSession() {
  if (inTransaction && heldConnection) return heldConnection;
  // Statements of a transaction whose BEGIN failed must not run outside it.
  if (beginFailed) return boost::shared_ptr<IDbWrapper>();
  boost::shared_ptr<IDbWrapper> connection = CreateSession();
  if (connection && beginPending) {
    beginPending = false;
    StartOn(connection);
    if (beginFailed) return boost::shared_ptr<IDbWrapper>();
  }
  return connection;
}

bool TransactionalBaseDatasource::BeginTransaction() {
  if (depth > 0) {
    ++depth;
    return !beginFailed;
  }
  depth = 1;
  rollbackOnly = false;
  beginFailed = false;
  if (!HasSession()) {
    beginPending = true;
    return true;
  }
  boost::shared_ptr<IDbWrapper> connection = CreateSession();
  if (!connection) {
    beginFailed = true;
    return false;
  }
  StartOn(connection);
  return inTransaction;
}

void TransactionalBaseDatasource::Clear() {
  beginPending = false;
  inTransaction = false;
  beginFailed = false;
  rollbackOnly = false;
  depth = 0;
  heldConnection.reset();
}

bool TransactionalBaseDatasource::CommitTransaction() {
  if (depth == 0) return false;
  if (depth > 1) {
    --depth;
    return !rollbackOnly && !beginFailed;
  }
  if (beginPending) {
    // Nothing ran inside the transaction: there is nothing to commit.
    const bool ok = !rollbackOnly;
    Clear();
    return ok;
  }
  bool committed = false;
  if (inTransaction && heldConnection) {
    if (rollbackOnly) {
      heldConnection->RollbackTransaction();
    } else {
      committed = heldConnection->CommitTransaction();
      // A refused COMMIT leaves the transaction open on the connection.
      if (!committed) heldConnection->RollbackTransaction();
    }
  }
  Clear();
  return committed;
}

void TransactionalBaseDatasource::RollbackTransaction() {
  if (depth == 0) return;
  if (depth > 1) {
    --depth;
    rollbackOnly = true;
    return;
  }
  if (inTransaction && heldConnection) heldConnection->RollbackTransaction();
  Clear();
}

}  // namespace common
}  // namespace uorm
