#pragma once
// A mapped table as a query sees it: its name, alias, column list and result storage.

#include "Orm/Core/ISelectResultStorage.h"
#include "Orm/Query/ColumnReference.h"
#include "Orm/Storage/ForwardingStorages.h"
#include "Orm/Storage/SelectVectorResultEx.h"

#include <boost/make_shared.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include <sstream>
#include <stdexcept>

namespace Queryable {

// Column list of a table: "[T].[c], ..." without alias, "[a].[c] as [a.c], ..." with one, in the
// byte order of the column names.
template <class TableObject>
void WriteTableColumns(uorm::IDbWrapper& connection, std::stringstream& text, const TableObject& table) {
  bool first = true;
  for (const auto& entry : table.info.GetGetters()) {
    if (!first) text << ", ";
    first = false;
    WriteColumnReference(connection, text, table.alias, table.info.GetName(), entry.first);
    if (!table.alias.empty()) text << " as " << connection.QuoteName(table.alias + "." + entry.first);
  }
}

namespace Helper {

// A table's result handler as a table adapter sees it; adds no data.
template <class Handler>
struct TableEx : Handler {
  using Handler::Handler;
};

}  // namespace Helper

namespace detail {

class ITableAdapter {
 public:
  virtual ~ITableAdapter() = default;
  virtual void WriteSelectColumns(uorm::IDbWrapper& connection, std::stringstream& text) = 0;
  virtual const std::string& GetTableName() = 0;
  virtual const std::string& GetAlias() = 0;
  virtual boost::shared_ptr<uorm::ISelectResultStorage> CreateResultStorage() = 0;
};

// Over a table object that the caller keeps alive (or that the adapter keeps through a shared
// pointer); serves every query operation that needs no result storage.
template <class T>
class TableAdapterWithoutResult : public virtual ITableAdapter, private boost::noncopyable {
 public:
  explicit TableAdapterWithoutResult(T* table) : table(table) {}
  explicit TableAdapterWithoutResult(const boost::shared_ptr<T>& table) : table(table.get()), keeper(table) {}

  void WriteSelectColumns(uorm::IDbWrapper& connection, std::stringstream& text) override {
    WriteTableColumns(connection, text, *table);
  }
  const std::string& GetTableName() override { return table->info.GetName(); }
  const std::string& GetAlias() override { return table->alias; }
  boost::shared_ptr<uorm::ISelectResultStorage> CreateResultStorage() override {
    throw std::logic_error("called create result handler for table adapter without result");
  }

 protected:
  T* table;

 private:
  boost::shared_ptr<T> keeper;
};

template <class T>
class TableAdapterWithResult : public TableAdapterWithoutResult<T> {
 public:
  using TableAdapterWithoutResult<T>::TableAdapterWithoutResult;

  boost::shared_ptr<uorm::ISelectResultStorage> CreatePlainResultStorage() {
    return boost::make_shared<Mapper::SelectVectorResultEx<typename T::table_info>>(
        &this->table->info, this->table->output.get());
  }
  boost::shared_ptr<uorm::ISelectResultStorage> CreateAliasedResultStorage() {
    return boost::make_shared<Mapper::SelectVectorResultWithTableAliasEx>(&this->table->alias,
                                                                          CreatePlainResultStorage());
  }
  boost::shared_ptr<uorm::ISelectResultStorage> CreateResultStorage() override {
    return this->table->alias.empty() ? CreatePlainResultStorage() : CreateAliasedResultStorage();
  }
};

}  // namespace detail
}  // namespace Queryable
