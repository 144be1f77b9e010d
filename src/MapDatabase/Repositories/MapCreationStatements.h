#pragma once
// The per-map creation list as the repository runs it when it makes a new "data.db3".

#include <string>
#include <vector>

namespace MapDomainModel {

// The store's per-map statements in the store's order, except that the two GeometryObjects indices
// are made type first, then name, as files made by this side have always carried them.
const std::vector<std::string>& RepositoryMapCreationStatements();

}  // namespace MapDomainModel
