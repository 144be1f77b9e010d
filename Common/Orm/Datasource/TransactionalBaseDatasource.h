#pragma once
// A data source with transactions: while one is open every statement runs on the one held
// connection between BEGIN and COMMIT or ROLLBACK.
//
// Transactions nest by count: only the outermost Begin sends BEGIN and only the outermost Commit
// sends COMMIT; an inner Rollback marks the whole transaction for rollback, so the outermost
// Commit then rolls back and reports false. A BEGIN that SQLite refuses is reported: Begin
// returns false (or, when it was deferred until the first statement, that statement gets no
// connection), and the final Commit reports false. A failed COMMIT is rolled back and reported.
// Destroying the data source lets go of the held connection and sends nothing: a transaction
// still open is rolled back by SQLite when that connection closes.

#include "Orm/Datasource/BaseDatasource.h"

namespace uorm {
namespace common {

class TransactionalBaseDatasource : public BaseDatasource {
 public:
  TransactionalBaseDatasource() = default;
  ~TransactionalBaseDatasource() override;

  boost::shared_ptr<IDbWrapper> GetSession() override;

  // True when the transaction began (or was deferred until a connection is first needed).
  bool BeginTransaction();
  // True when the work of the transaction was committed.
  bool CommitTransaction();
  // Rolls back the outermost transaction; an inner one marks it for rollback.
  void RollbackTransaction();
  bool IsInTransaction() const { return inTransaction && heldConnection; }

 protected:
  virtual boost::shared_ptr<IDbWrapper> CreateSession() = 0;
  virtual bool HasSession() = 0;

 private:
  void StartOn(const boost::shared_ptr<IDbWrapper>& connection);
  void Clear();

  bool beginPending = false;
  bool inTransaction = false;
  bool beginFailed = false;
  bool rollbackOnly = false;
  int depth = 0;
  boost::shared_ptr<IDbWrapper> heldConnection;
};

// Begins a transaction when made; Commit declares the work done; leaving the scope without a
// successful Commit rolls back.
class TransactionScope {
 public:
  explicit TransactionScope(TransactionalBaseDatasource& datasource)
      : datasource(datasource), begun(datasource.BeginTransaction()) {}
  ~TransactionScope() {
    if (!finished) datasource.RollbackTransaction();
  }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  bool Begun() const { return begun; }
  bool Commit() {
    if (finished) return false;
    finished = true;
    return datasource.CommitTransaction();
  }

 private:
  TransactionalBaseDatasource& datasource;
  bool begun;
  bool finished = false;
};

}  // namespace common
}  // namespace uorm
