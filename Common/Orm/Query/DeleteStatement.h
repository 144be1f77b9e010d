#pragma once
// DELETE statements by predicate.

#include "Orm/Sqlite/IDbWrapper.h"

#include <sstream>
#include <string>

namespace Queryable {
class IPredicate;
}

namespace uorm {

// "delete from [table] where ".
void BuildDeleteStatement(IDbWrapper& connection, std::stringstream& text, const std::string& tableName);

struct DeleteRequest {
  Queryable::IPredicate* predicate = nullptr;  // not owned; may be null
  std::string tableName;
};

// Deletes the rows that match the predicate. Without a predicate the text does not prepare and
// nothing is deleted. Reports nothing.
void DeleteWhere(IDbWrapper& connection, const DeleteRequest& request);

}  // namespace uorm
