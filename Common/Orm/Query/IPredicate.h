#pragma once
// WHERE conditions. Each predicate writes its own text and binds its own values afterwards, so
// every value travels as a "?" parameter. Predicates are handed out as owning raw pointers.

#include <memory>
#include <sstream>
#include <vector>

namespace uorm {
class IDbWrapper;
class IDbCommand;
}  // namespace uorm

namespace Queryable {

class IPredicate {
 public:
  virtual ~IPredicate() = default;
  // this AND other / this OR other; the result owns both.
  virtual IPredicate* And(IPredicate* other);
  virtual IPredicate* Or(IPredicate* other);
  // False for a combination; a combined child that is not simple is written in parentheses.
  virtual bool IsSimple() const { return true; }
  virtual void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const = 0;
  // Binds from the first index on; returns how many parameters were bound.
  virtual int BindTo(uorm::IDbCommand& command, int firstIndex) const = 0;
};

class PredicateSet : public virtual IPredicate {
 public:
  enum Operator { AndOperator = 0, OrOperator = 1 };

  PredicateSet(int op, IPredicate* first, IPredicate* second);
  ~PredicateSet() override;
  PredicateSet(const PredicateSet&) = delete;
  PredicateSet& operator=(const PredicateSet&) = delete;

  IPredicate* And(IPredicate* other) override { return Combine(AndOperator, other); }
  IPredicate* Or(IPredicate* other) override { return Combine(OrOperator, other); }
  bool IsSimple() const override { return false; }
  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override;
  int BindTo(uorm::IDbCommand& command, int firstIndex) const override;

 private:
  IPredicate* Combine(int op, IPredicate* other);

  int op;
  std::vector<IPredicate*> children;
};

// Stores p in an empty slot, otherwise replaces the slot's predicate by its And(p) (Or(p)).
// A null p leaves the slot as it is.
void AddPredicate(IPredicate*& slot, IPredicate* p);
void AddPredicateOr(IPredicate*& slot, IPredicate* p);
void AddPredicate(std::unique_ptr<IPredicate>& holder, IPredicate* p);

}  // namespace Queryable
