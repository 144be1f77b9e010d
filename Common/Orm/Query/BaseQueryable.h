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
  // Inner join of a table whose columns are read into its own result handler, which the join
  // keeps alive. The query owns the condition (null for none) from the call on, also when the
  // join cannot be made.
  template <class T>
  BaseQueryable& Join(const boost::shared_ptr<T>& table, IPredicate* condition) {
    std::unique_ptr<IPredicate> owned(condition);
    std::unique_ptr<detail::IRefPointerWrapper<T>> holder(new detail::RefPointerWrapper<boost::shared_ptr<T>>(table));
    return AppendJoin<JoinEntry<T>>(holder, owned);
  }
  // Inner join of a table object that only restricts the rows: none of its columns is read. The
  // caller keeps the table alive as long as the query.
  template <class T>
  BaseQueryable& InnerJoin(T* table, IPredicate* condition) {
    std::unique_ptr<IPredicate> owned(condition);
    std::unique_ptr<detail::IRefPointerWrapper<T>> holder(new detail::RefPointerWrapper<T>(table));
    return AppendJoin<JoinEntryWithoutResult<T>>(holder, owned);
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

 private:
  // The texts that the operations above prepare.
  std::string BuildSelectText(uorm::IDbWrapper& connection) const;
  std::string BuildItemText(uorm::IDbWrapper& connection) const;
  std::string BuildCountText(uorm::IDbWrapper& connection, const std::string& counted) const;

  // The entry takes the holder and the condition once it is made; the join list deletes it when
  // it cannot be appended.
  template <class Entry, class T>
  BaseQueryable& AppendJoin(std::unique_ptr<detail::IRefPointerWrapper<T>>& table,
                            std::unique_ptr<IPredicate>& condition) {
    Entry* entry = new Entry(JoinInner, table.get(), condition.get());
    table.release();
    condition.release();
    joins.push_back(entry);
    return *this;
  }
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
