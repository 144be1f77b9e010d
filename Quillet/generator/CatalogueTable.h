// The settings catalogue as read from its tab-separated table, checked row by row so that a
// mistyped row stops the build instead of registering a wrong key.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillet::Generator {

enum class RowKind { Setting, Item };

struct CatalogueRow {
  int line = 0;  // line of the table, for messages
  std::string id;
  RowKind kind = RowKind::Setting;
  int valueType = 0;        // settings only
  std::string defaultText;  // UTF-8, byte for byte as in the table
  int unitKind = 0;         // settings only
  std::vector<int> viewKinds;
  std::string parent;    // items only
  std::string itemName;  // items only, UTF-8
};

class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads and checks the whole table; throws CatalogueError naming the first bad line.
std::vector<CatalogueRow> ReadCatalogue(std::istream& in);

}  // namespace Quillet::Generator
