#include "Orm/Datasource/TransactionalBaseDatasource.h"

namespace uorm {
namespace common {

// Every unit of work is a TransactionScope that ends before its data source does, so nothing is
// open here in the normal course; whatever is stays on the connection until it closes, and SQLite
// takes it back then.
TransactionalBaseDatasource::~TransactionalBaseDatasource() = default;

boost::shared_ptr<IDbWrapper> TransactionalBaseDatasource::GetSession() {
  if (inTransaction && heldConnection) return heldConnection;
  boost::shared_ptr<IDbWrapper> connection = CreateSession();
  if (connection && beginPending) {
    beginPending = false;
    heldConnection = connection;
    inTransaction = connection->BeginTransaction();
  }
  return connection;
}

void TransactionalBaseDatasource::BeginTransaction() {
  if (!HasSession()) {
    beginPending = true;
    return;
  }
  heldConnection = GetSession();
  if (heldConnection) inTransaction = heldConnection->BeginTransaction();
}

void TransactionalBaseDatasource::Clear() {
  beginPending = false;
  inTransaction = false;
  heldConnection.reset();
}

bool TransactionalBaseDatasource::CommitTransaction() {
  bool refused = false;
  if (inTransaction && heldConnection) {
    boost::shared_ptr<IDbWrapper> connection = GetSession();
    refused = !connection->CommitTransaction();
    // A refused COMMIT leaves the transaction open on the connection.
    if (refused) connection->RollbackTransaction();
  }
  Clear();
  return !refused;
}

void TransactionalBaseDatasource::RollbackTransaction() {
  if (inTransaction && heldConnection) heldConnection->RollbackTransaction();
  Clear();
}

}  // namespace common
}  // namespace uorm
