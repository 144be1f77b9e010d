/*
 * Declares the sort item that a query writes through an interface, and the function that creates
 * it.
 */
#pragma once
// ORDER BY entries.

#include "Orm/Mapping/IBasicField.h"
#include "Orm/Sqlite/IDbWrapper.h"

#include <sstream>
#include <string>

namespace Queryable {

class IOrderByEntry {
 public:
  virtual ~IOrderByEntry() = default;
  virtual void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const = 0;
};

// The caller owns the new entry; alias and tableName may be null.
IOrderByEntry* CreateOrderByEntry(const uorm::interface_mapper::IBasicField* column, bool descending,
                                  const std::string* alias, const std::string* tableName);

}  // namespace Queryable
