#pragma once
// A group's children with their display names and types in two statements (one for the
// subgroups, one for the systems), however large the group: the selection screen lists groups of
// thousands of systems. Names follow GetLocalizedName (the language, else "en-US"); a system's
// name is GetNodeName's (the zone's name after " / " when it has one). Vertical systems are left
// out. Nothing for a node that is not a group with an id, or when a statement fails.

#include <string>
#include <vector>

#include "CoordinateSystemDB/CatalogueQueries.h"

namespace CoordinateSystemCommunication {

struct CSListedNode {
  CSNode node;
  std::wstring name;
  int type = kEcef;
};

void ListGroupEntries(std::vector<CSListedNode>& groups, std::vector<CSListedNode>& systems, const CSNode& group,
                      const std::wstring& languageId);

}  // namespace CoordinateSystemCommunication
