/*
 * Turns a column and a direction into one item of an ORDER BY list. The entry only keeps pointers,
 * and the names are read when WriteTo runs.
 */
#include "Orm/Query/OrderBy.h"

#include "Orm/Query/ColumnReference.h"

#include <boost/noncopyable.hpp>

namespace Queryable {

namespace {

class OrderByEntry : public IOrderByEntry, private boost::noncopyable {
 public:
  OrderByEntry(const uorm::interface_mapper::IBasicField* column, bool descending, const std::string* alias,
               const std::string* tableName)
      : column(column), descending(descending ? 1 : 0), alias(alias), tableName(tableName) {}

  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override {
    // A null alias counts as empty, and an empty alias gives way to the table name.
    WriteColumnReference(connection, text, alias ? *alias : std::string(),
                         tableName ? *tableName : std::string(), column->GetName());
    // Neither the "order by" keyword nor a comma is written here; that is left to the caller.
    text << (descending ? " DESC" : " ASC");
  }

 private:
  // Not owned: the field and both strings must outlive the entry.
  const uorm::interface_mapper::IBasicField* column;
  unsigned char descending;
  const std::string* alias;
  const std::string* tableName;
};

}  // namespace

IOrderByEntry* CreateOrderByEntry(const uorm::interface_mapper::IBasicField* column, bool descending,
                                  const std::string* alias, const std::string* tableName) {
  return new OrderByEntry(column, descending, alias, tableName);
}

}  // namespace Queryable
