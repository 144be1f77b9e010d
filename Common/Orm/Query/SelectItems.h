#pragma once
// Items of the SELECT list used by SelectInto.

#include "Orm/Sqlite/IDbWrapper.h"

#include <sstream>
#include <string>

namespace Queryable {

class ISelectItem {
 public:
  virtual ~ISelectItem() = default;
  virtual void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const = 0;
  // The item's expression without any result name.
  virtual std::string GetText(uorm::IDbWrapper& connection) const = 0;
};

// An item written exactly as given: the text is SQL and must be a constant of the program,
// never text from outside.
ISelectItem* CreateTextSelectItem(const std::string& text);

}  // namespace Queryable
