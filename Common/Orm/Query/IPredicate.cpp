/*
 * Combines conditions into a tree whose sets own their children, and writes and binds that tree in
 * child order. And and Or take over both operands, so callers go on with the returned pointer
 * only.
 */
#include "Orm/Query/IPredicate.h"

namespace Queryable {

IPredicate* IPredicate::And(IPredicate* other) {
  return new PredicateSet(PredicateSet::AndOperator, this, other);
}

IPredicate* IPredicate::Or(IPredicate* other) {
  return new PredicateSet(PredicateSet::OrOperator, this, other);
}

PredicateSet::PredicateSet(int op, IPredicate* first, IPredicate* second) : op(op) {
  children.reserve(2);
  children.push_back(first);
  children.push_back(second);
}

PredicateSet::~PredicateSet() {
  for (IPredicate* child : children) delete child;
}

// The same operator extends this set: (a AND b).And(c) is one set of three. Another operator wraps
// it: (a AND b).Or(c) writes "(a AND b) OR c".
IPredicate* PredicateSet::Combine(int otherOp, IPredicate* other) {
  if (otherOp == op) {
    children.push_back(other);
    return this;
  }
  return new PredicateSet(otherOp, this, other);
}

void PredicateSet::WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const {
  bool first = true;
  for (const IPredicate* child : children) {
    if (!first) text << (op == AndOperator ? " AND " : " OR ");
    first = false;
    if (child->IsSimple()) {
      child->WriteTo(connection, text);
    } else {
      text << "(";
      child->WriteTo(connection, text);
      text << ")";
    }
  }
}

int PredicateSet::BindTo(uorm::IDbCommand& command, int firstIndex) const {
  int index = firstIndex;
  // Each child starts where the last one stopped: from index 1, children with 1 and 3 parameters
  // start at 1 and 2, and the result is 4.
  for (const IPredicate* child : children) index += child->BindTo(command, index);
  return index - firstIndex;
}

void AddPredicate(IPredicate*& slot, IPredicate* p) {
  if (p == nullptr) return;
  slot = slot == nullptr ? p : slot->And(p);
}

void AddPredicateOr(IPredicate*& slot, IPredicate* p) {
  if (p == nullptr) return;
  slot = slot == nullptr ? p : slot->Or(p);
}

void AddPredicate(std::unique_ptr<IPredicate>& holder, IPredicate* p) {
  if (p == nullptr) return;
  // Release first: And may return the held set itself, and reset would then delete it.
  IPredicate* held = holder.release();
  holder.reset(held == nullptr ? p : held->And(p));
}

}  // namespace Queryable
