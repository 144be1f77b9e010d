#pragma once
// How a column is written in a statement: the quoted alias (or, without alias, the quoted table
// name), ".", the quoted column name.

#include "Orm/Sqlite/IDbWrapper.h"

#include <sstream>
#include <string>

namespace Queryable {

inline void WriteColumnReference(uorm::IDbWrapper& connection, std::stringstream& text,
                                 const std::string& alias, const std::string& tableName,
                                 const std::string& column) {
  text << connection.QuoteName(alias.empty() ? tableName : alias) << "." << connection.QuoteName(column);
}

}  // namespace Queryable
