#include "Orm/Query/SelectItems.h"

#include "Orm/Query/ColumnReference.h"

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

}  // namespace

ISelectItem* CreateTextSelectItem(const std::string& text) { return new StringSelectItem(text); }

DistinctTableFieldSelectItem::DistinctTableFieldSelectItem(const std::string& column,
                                                           const std::string& tableName,
                                                           const std::string& alias)
    : column(column), tableName(tableName), alias(alias) {}

DistinctTableFieldSelectItem::DistinctTableFieldSelectItem(const std::string& column,
                                                           const std::string& resultName,
                                                           const std::string& tableName,
                                                           const std::string& alias)
    : column(column), tableName(tableName), alias(alias), resultName(new std::string(resultName)) {}

std::string DistinctTableFieldSelectItem::GetText(uorm::IDbWrapper& connection) const {
  std::stringstream text;
  text << "DISTINCT(";
  WriteColumnReference(connection, text, alias, tableName, column);
  text << ")";
  return text.str();
}

void DistinctTableFieldSelectItem::WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const {
  text << GetText(connection);
  if (resultName) {
    text << " AS " << *resultName;
  } else if (!alias.empty()) {
    text << " AS " << connection.QuoteName(alias + "." + column);
  }
}

}  // namespace Queryable
