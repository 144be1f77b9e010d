#pragma once
// Items of the SELECT list used by SelectInto.

#include "Orm/Sqlite/IDbWrapper.h"

#include <boost/noncopyable.hpp>

#include <memory>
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

// DISTINCT(column), named by an explicit result name, or "[alias.column]" when aliased.
class DistinctTableFieldSelectItem : public ISelectItem, private boost::noncopyable {
 public:
  DistinctTableFieldSelectItem(const std::string& column, const std::string& tableName,
                               const std::string& alias);
  DistinctTableFieldSelectItem(const std::string& column, const std::string& resultName,
                               const std::string& tableName, const std::string& alias);

  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override;
  std::string GetText(uorm::IDbWrapper& connection) const override;

 private:
  std::string column;
  std::string tableName;
  std::string alias;
  std::unique_ptr<std::string> resultName;
};

}  // namespace Queryable
