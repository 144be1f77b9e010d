/*
 * Wraps a caller's function in a write scope on the current map and reports a three-way outcome.
 * The outcome moves from Unavailable to RolledBack once a store is found, and to Committed only
 * after the commit succeeds, so an early return leaves the right answer behind.
 */
#include "MapAccess/CurrentMapTransaction.h"

#include <boost/make_shared.hpp>

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapDomainInfo.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace {

using _MapAnticorruptionLayer_::SqlStore::GetStoreWithCurrentMap;
using MapAccess::TransactionOutcome;

class CurrentMapTransactionCommand : public _MapAnticorruptionLayer_::MapCommandBase {
 public:
  CurrentMapTransactionCommand(const std::function<bool()>& body, TransactionOutcome* outcome)
      : body_(body), outcome_(outcome) {}

  void SetContext(_Map_Domain_Model_::MapDomainInfo* context) override { context_ = context; }

  bool Execute() override {
    *outcome_ = TransactionOutcome::Unavailable;
    if (context_ == nullptr || !body_) return false;
    auto store = GetStoreWithCurrentMap(context_);
    if (!store) return false;
    *outcome_ = TransactionOutcome::RolledBack;
    // Keeps the store alive for the batch even if start-up replaced it meanwhile.
    MapsDb::MapDb& map = store->CurrentMap();
    bool committed = false;
    {
      // Leaving this block without a successful commit undoes the body's writes. If the scope does
      // not start, the body is skipped and the outcome stays RolledBack.
      MapsDb::SqlDb::WriteScope scope(map, true);
      if (scope.Started() == MapsDb::Result::Ok) {
        bool done = false;
        try {
          done = body_();
        } catch (...) {
          // Counted as failed: the scope takes back what the body wrote.
          done = false;
        }
        // A body that returned false or threw never reaches Commit.
        committed = done && scope.Commit() == MapsDb::Result::Ok;
      }
    }
    if (committed) *outcome_ = TransactionOutcome::Committed;
    return committed;
  }

 private:
  // Held by reference: the caller's function must outlive the command.
  const std::function<bool()>& body_;
  TransactionOutcome* outcome_;
  _Map_Domain_Model_::MapDomainInfo* context_ = nullptr;
};

}  // namespace

namespace MapAccess {

TransactionOutcome ExecuteInCurrentMapTransaction(const std::function<bool()>& body) {
  TransactionOutcome outcome = TransactionOutcome::Unavailable;
  // The returned bool is dropped because false cannot tell RolledBack from Unavailable.
  ExecuteMapCommand(boost::make_shared<CurrentMapTransactionCommand>(body, &outcome));
  return outcome;
}

}  // namespace MapAccess
