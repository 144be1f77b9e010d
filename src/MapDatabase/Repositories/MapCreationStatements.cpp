/*
 * Copies the schema's creation statements into strings, puts two index statements in order, and
 * keeps the result as one shared list.
 */
#include "MapDatabase/Repositories/MapCreationStatements.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"

#include <algorithm>

namespace MapDomainModel {
namespace {

std::vector<std::string> Build() {
  std::vector<std::string> statements;
  for (const char* statement : MapsDb::MapCreationStatements()) statements.emplace_back(statement);
  const auto named = [&statements](const char* index) {
    return std::find_if(statements.begin(), statements.end(),
                        [index](const std::string& s) { return s.find(index) != std::string::npos; });
  };
  const auto byName = named("[ind_GeometryObjects_Name]");
  const auto byType = named("[ind_GeometryObjects_OType]");
  // Swaps only when both are found and name stands first: name at 7 and type at 8 trade places,
  // while the statements around them stay put.
  if (byName != statements.end() && byType != statements.end() && byName < byType) std::iter_swap(byName, byType);
  return statements;
}

}  // namespace

const std::vector<std::string>& RepositoryMapCreationStatements() {
  // Built on the first call, once even when threads call together.
  static const std::vector<std::string> statements = Build();
  return statements;
}

}  // namespace MapDomainModel
