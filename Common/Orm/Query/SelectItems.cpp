#include "Orm/Query/SelectItems.h"

#include "Orm/Query/ColumnReference.h"

#include <boost/noncopyable.hpp>

#include <memory>

namespace Queryable {

namespace {

class StringSelectItem : public ISelectItem, private boost::noncopyable {
 public:
  explicit StringSelectItem(const std::string& text) : text(text) {}
  void WriteTo(uorm::IDbWrapper&, std::stringstream& out) const override { out << text; }
  std::string GetText(uorm::IDbWrapper&) const override { return text; }

 private:
  std::string text;
};

// DISTINCT(column), named by an explicit result name, or "[alias.column]" when aliased. No query
// of the program selects distinct values; the item stays with the text it would write.
class DistinctTableFieldSelectItem : public ISelectItem, private boost::noncopyable {
 public:
  DistinctTableFieldSelectItem(const std::string& column, const std::string& tableName, const std::string& alias)
      : column(column), tableName(tableName), alias(alias) {}
  DistinctTableFieldSelectItem(const std::string& column, const std::string& resultName,
                               const std::string& tableName, const std::string& alias)
      : column(column), tableName(tableName), alias(alias), resultName(new std::string(resultName)) {}

  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override {
    text << GetText(connection);
    if (resultName) {
      text << " AS " << *resultName;
    } else if (!alias.empty()) {
      text << " AS " << connection.QuoteName(alias + "." + column);
    }
  }

  std::string GetText(uorm::IDbWrapper& connection) const override {
    std::stringstream text;
    text << "DISTINCT(";
    WriteColumnReference(connection, text, alias, tableName, column);
    text << ")";
    return text.str();
  }

 private:
  std::string column;
  std::string tableName;
  std::string alias;
  std::unique_ptr<std::string> resultName;
};

}  // namespace

ISelectItem* CreateTextSelectItem(const std::string& text) { return new StringSelectItem(text); }

}  // namespace Queryable
