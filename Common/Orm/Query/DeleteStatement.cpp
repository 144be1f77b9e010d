/*
 * Writes the predicate's text first and binds its values only once the command exists, so WriteTo
 * and BindTo must go through the parameters in the same order.
 */
#include "Orm/Query/DeleteStatement.h"

#include "Orm/Query/IPredicate.h"
#include "Orm/Sqlite/IDbCommand.h"

namespace uorm {

void BuildDeleteStatement(IDbWrapper& connection, std::stringstream& text, const std::string& tableName) {
  text << "delete from " << connection.QuoteName(tableName) << " where ";
}

void DeleteWhere(IDbWrapper& connection, const DeleteRequest& request) {
  std::stringstream text;
  BuildDeleteStatement(connection, text, request.tableName);
  if (request.predicate != nullptr) request.predicate->WriteTo(connection, text);
  boost::shared_ptr<IDbCommand> command = connection.CreateCommand(text.str());
  // An empty command, as for text that does not prepare, ends the call before anything is bound or
  // run.
  if (!command) return;
  if (request.predicate != nullptr) request.predicate->BindTo(*command, command->FirstParameterIndex());
  command->ExecuteNonQuery();
}

}  // namespace uorm
