#pragma once
// A data source with transactions: while one is open every statement runs on the one held
// connection between BEGIN and COMMIT or ROLLBACK.
//
// A BEGIN that SQLite refuses is not reported: the statements then run on connections from
// CreateSession as without a transaction, and Commit and Rollback only clear the state. A refused
// COMMIT is rolled back and reported. A Begin inside an open transaction sends a second BEGIN on
// the held connection, which SQLite refuses; callers do not nest them. Destroying the data source
// lets go of the held connection and sends nothing: a transaction still open is rolled back by
// SQLite when that connection closes.

#include "Orm/Datasource/BaseDatasource.h"

namespace uorm {
namespace common {

class TransactionalBaseDatasource : public BaseDatasource {
 public:
  TransactionalBaseDatasource() = default;
  ~TransactionalBaseDatasource() override;

  boost::shared_ptr<IDbWrapper> GetSession() override;

  // Without a connection yet, the BEGIN waits for the first statement's connection.
  void BeginTransaction();
  // False only when COMMIT was sent and refused (the transaction is then rolled back).
  bool CommitTransaction();
  void RollbackTransaction();
  bool IsInTransaction() const { return inTransaction && heldConnection; }

 protected:
  virtual boost::shared_ptr<IDbWrapper> CreateSession() = 0;
  virtual bool HasSession() = 0;

 private:
  void Clear();

  bool beginPending = false;
  bool inTransaction = false;
  boost::shared_ptr<IDbWrapper> heldConnection;
};

// Begins a transaction when made; Commit declares the work done; leaving the scope without
// Commit rolls back.
class TransactionScope {
 public:
  explicit TransactionScope(TransactionalBaseDatasource& datasource)
      : datasource(datasource) {
    datasource.BeginTransaction();
  }
  ~TransactionScope() {
    if (!finished) datasource.RollbackTransaction();
  }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  bool Commit() {
    if (finished) return false;
    finished = true;
    return datasource.CommitTransaction();
  }

 private:
  TransactionalBaseDatasource& datasource;
  bool finished = false;
};

}  // namespace common
}  // namespace uorm
