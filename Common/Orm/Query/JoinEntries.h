/*
 * Adds further tables to a select: an entry writes its join clause, binds the parameters of its
 * condition and, if its columns are wanted, writes these and creates the storage that reads them.
 * JoinEntryWithoutResult does the clause and the binding, and JoinEntry adds columns and storage.
 * A small wrapper hides whether the table object is borrowed or shared. Bind in the order in which
 * the clauses were written, or values land on the wrong "?".
 */
#pragma once
// Joined tables of a query.

#include "Orm/Query/IPredicate.h"
#include "Orm/Query/TableAdapters.h"
#include "Orm/Sqlite/IDbCommand.h"

#include <memory>

namespace Queryable {

// WriteJoinClause throws for a type that is not one of these two values.
enum JoinType { JoinInner = 1, JoinLeftOuter = 3 };

class IJoinEntry {
 public:
  virtual ~IJoinEntry() = default;
  // Begins with a space, so it can follow the previous clause directly.
  virtual void WriteJoinClause(uorm::IDbWrapper& connection, std::stringstream& text) = 0;
  // Returns the number of parameters bound.
  virtual int BindParameters(uorm::IDbCommand& command, int firstIndex) = 0;
  virtual void WriteSelectColumns(uorm::IDbWrapper& connection, std::stringstream& text) = 0;
  // An empty pointer means that the entry reads no columns.
  virtual boost::shared_ptr<uorm::ISelectResultStorage> CreateResultStorage() = 0;
  virtual const std::string& GetAlias() = 0;
};

namespace detail {

// Lets an entry reach its table in one way, whoever owns it.
template <class T>
class IRefPointerWrapper {
 public:
  virtual ~IRefPointerWrapper() = default;
  virtual T* Get() = 0;
};

// Holds a plain pointer to an object that the caller keeps alive.
template <class T>
class RefPointerWrapper : public IRefPointerWrapper<T> {
 public:
  explicit RefPointerWrapper(T* object) : object(object) {}
  T* Get() override { return object; }

 private:
  T* object;
};

// Keeps the object alive through the shared pointer.
template <class T>
class RefPointerWrapper<boost::shared_ptr<T>> : public IRefPointerWrapper<T> {
 public:
  explicit RefPointerWrapper(const boost::shared_ptr<T>& object) : object(object) {}
  T* Get() override { return object.get(); }

 private:
  boost::shared_ptr<T> object;
};

}  // namespace detail

// A join clause and its parameters, with no columns and no storage.
template <class T>
class JoinEntryWithoutResult : public virtual IJoinEntry, private boost::noncopyable {
 public:
  // Takes ownership of the wrapper and the condition; the condition may be null.
  JoinEntryWithoutResult(int type, detail::IRefPointerWrapper<T>* table, IPredicate* condition)
      : type(type), table(table), condition(condition) {}
  // Wraps a copy of the shared pointer, so the table lives at least as long as the entry.
  JoinEntryWithoutResult(int type, const boost::shared_ptr<T>& table, IPredicate* condition)
      : JoinEntryWithoutResult(type, new detail::RefPointerWrapper<boost::shared_ptr<T>>(table), condition) {}

  void WriteJoinClause(uorm::IDbWrapper& connection, std::stringstream& text) override {
    text << " ";
    if (type == JoinInner) {
      text << "inner";
    } else if (type == JoinLeftOuter) {
      text << "left outer";
    } else {
      throw std::logic_error("uormEngine: undefined type of join");
    }
    text << " join " << connection.QuoteName(Table().info.GetName());
    // Without an alias, column references fall back to the table name, which stays valid in the
    // statement.
    if (!Table().alias.empty()) text << " " << connection.QuoteName(Table().alias);
    // A null condition leaves out "on", so a join without one pairs each row with each row of the
    // joined table.
    if (condition) {
      text << " on (";
      condition->WriteTo(connection, text);
      text << ")";
    }
  }
  int BindParameters(uorm::IDbCommand& command, int firstIndex) override {
    // The count tells the caller where the next parameters start; 0 leaves the index as it was.
    return condition ? condition->BindTo(command, firstIndex) : 0;
  }
  void WriteSelectColumns(uorm::IDbWrapper&, std::stringstream&) override {}
  boost::shared_ptr<uorm::ISelectResultStorage> CreateResultStorage() override {
    return boost::shared_ptr<uorm::ISelectResultStorage>();
  }
  const std::string& GetAlias() override { return Table().alias; }

 protected:
  T& Table() { return *table->Get(); }

 private:
  int type;
  std::unique_ptr<detail::IRefPointerWrapper<T>> table;
  std::unique_ptr<IPredicate> condition;
};

// A joined table whose columns are read into its own result handler, named by its alias.
template <class T>
class JoinEntry : public JoinEntryWithoutResult<T> {
 public:
  using JoinEntryWithoutResult<T>::JoinEntryWithoutResult;

  void WriteSelectColumns(uorm::IDbWrapper& connection, std::stringstream& text) override {
    // The comma comes first, so other columns must already stand in the select list.
    text << ", ";
    WriteTableColumns(connection, text, this->Table());
  }
  boost::shared_ptr<uorm::ISelectResultStorage> CreateResultStorage() override {
    // The storage gets pointers to the table's alias, description and output, not copies, so the
    // table must stay alive while the storage is in use.
    T& table = this->Table();
    return boost::make_shared<Mapper::SelectVectorResultWithTableAliasEx>(
        &table.alias, boost::make_shared<Mapper::SelectVectorResultEx<typename T::table_info>>(
                          &table.info, table.output.get()));
  }
};

}  // namespace Queryable
