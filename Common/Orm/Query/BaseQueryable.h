#pragma once
// A described query: the table read, select items, joined tables, one predicate, ordering and an
// optional limit. Turns itself into SELECT text, binds every value and delivers the rows.

#include "Orm/Query/IPredicate.h"
#include "Orm/Query/JoinEntries.h"
#include "Orm/Query/Limit.h"
#include "Orm/Query/OrderBy.h"
#include "Orm/Query/SelectItems.h"
#include "Orm/Query/TableAdapters.h"
#include "Orm/Sqlite/ICursor.h"

#include <boost/noncopyable.hpp>
#include <boost/ptr_container/ptr_vector.hpp>

#include <cstdint>
#include <memory>

namespace Queryable {

class BaseQueryable : private boost::noncopyable {
 public:
  explicit BaseQueryable(boost::shared_ptr<detail::ITableAdapter> from);
  virtual ~BaseQueryable();

  // Several calls are joined with AND in calling order.
  BaseQueryable& Where(IPredicate* predicate);
  BaseQueryable& AddItem(ISelectItem* item);
  // The text is SQL: it must be a constant of the program.
  BaseQueryable& AddItemText(const std::string& text);
  BaseQueryable& AddOrderBy(IOrderByEntry* entry);
  BaseQueryable& AddJoin(IJoinEntry* entry);
  template <class T>
  BaseQueryable& Join(const boost::shared_ptr<T>& table, IPredicate* condition) {
    return AddJoin(new JoinEntry<T>(JoinInner, table, condition));
  }
  template <class T>
  BaseQueryable& LeftJoin(const boost::shared_ptr<T>& table, IPredicate* condition) {
    return AddJoin(new JoinEntry<T>(JoinLeftOuter, table, condition));
  }
  void SetLimit(std::int32_t count) { limit = Limit(count); }
  void SetLimit(std::int32_t offset, std::int32_t count) { limit = Limit(offset, count); }

  // Runs the select items' query into the storage; false when it could not run to its end.
  bool SelectInto(uorm::IDbWrapper& connection, uorm::ISelectResultStorage& storage);
  // Row count; -1 when the statement cannot be made or fails. The counted text is SQL and must
  // be a constant of the program ("*" or a column expression).
  std::int64_t Count(uorm::IDbWrapper& connection, const std::string& counted);
  std::int64_t CountItem(uorm::IDbWrapper& connection, ISelectItem* item);
  // Runs the adapter query into the storages of the table adapters; false when it could not run
  // to its end.
  bool Execute(uorm::IDbWrapper& connection);
  boost::shared_ptr<uorm::ICursor> OpenCursor(uorm::IDbWrapper& connection);

  // The texts that the operations above prepare (for diagnostics and tests).
  std::string BuildSelectText(uorm::IDbWrapper& connection) const;
  std::string BuildItemText(uorm::IDbWrapper& connection) const;
  std::string BuildCountText(uorm::IDbWrapper& connection, const std::string& counted) const;

 private:
  void WriteFromAndConditions(uorm::IDbWrapper& connection, std::stringstream& text) const;
  void WriteJoins(uorm::IDbWrapper& connection, std::stringstream& text) const;
  void WriteOrderBy(uorm::IDbWrapper& connection, std::stringstream& text) const;
  int BindJoins(uorm::IDbCommand& command, int index) const;
  void BindAll(uorm::IDbCommand& command) const;
  boost::shared_ptr<uorm::ISelectResultStorage> CreateStorage();

  std::unique_ptr<IPredicate> predicate;
  Limit limit;
  boost::ptr_vector<IOrderByEntry> orderBy;
  boost::ptr_vector<IJoinEntry> joins;
  boost::shared_ptr<detail::ITableAdapter> from;
  boost::ptr_vector<ISelectItem> items;
};

class QueryableEx : public BaseQueryable {
 public:
  using BaseQueryable::BaseQueryable;
};

// The cursor of OpenCursor: keeps the statement and the storage alive while the caller reads.
class CursorWrapper : public uorm::ICursor {
 public:
  CursorWrapper(boost::shared_ptr<uorm::ICursor> cursor,
                boost::shared_ptr<uorm::ISelectResultStorage> storage,
                boost::shared_ptr<uorm::IDbCommand> command)
      : cursor(cursor), storage(storage), command(command) {}
  bool Start() override { return cursor && storage ? cursor->Start() : false; }
  bool Next() override { return cursor && storage ? cursor->Next() : false; }

 private:
  boost::shared_ptr<uorm::ICursor> cursor;
  boost::shared_ptr<uorm::ISelectResultStorage> storage;
  boost::shared_ptr<uorm::IDbCommand> command;
};

}  // namespace Queryable
