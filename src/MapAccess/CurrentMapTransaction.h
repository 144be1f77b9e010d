#pragma once
// A batch of map commands written into the current map as one transaction: every change is kept,
// or none. The batch runs under the context's lock, so the map loader's thread cannot slip a
// command in between. Each command's events are published as the command runs, as outside a batch.

#include <functional>

namespace MapAccess {

enum class TransactionOutcome {
  Committed,   // the body succeeded and its changes were committed
  RolledBack,  // the body (or the commit) failed: nothing it wrote is left
  Unavailable  // no SQL store holds the current map open (or the domain model is selected): the body did not run
};

// Runs the body, which issues its commands with ExecuteMapCommand as usual and returns whether
// they all did their work. Inside a transaction already open the batch is a savepoint of it.
TransactionOutcome ExecuteInCurrentMapTransaction(const std::function<bool()>& body);

}  // namespace MapAccess
