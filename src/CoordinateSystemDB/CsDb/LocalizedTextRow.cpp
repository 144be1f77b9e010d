#include "CoordinateSystemDB/CsDb/LocalizedTextRow.h"

#include "CoordinateSystemDB/CsDb/LocalizedAbbreviations.h"
#include "CoordinateSystemDB/CsDb/LocalizedNames.h"

namespace CsDb {
namespace Detail {

template <typename Field>
const Table<LocalizedTextRow<Field>>& LocalizedTextRow<Field>::Shape() {
  static const Table<LocalizedTextRow> table{
      Field::kTable,
      2,
      {TextColumn(L"ObjectID", &LocalizedTextRow::ObjectID),
       TextColumn(L"LanguageID", &LocalizedTextRow::LanguageID),
       TextColumn(Field::kColumn, static_cast<std::wstring LocalizedTextRow::*>(Field::Text()))}};
  return table;
}

template <typename Field>
const std::wstring& LocalizedTextRow<Field>::SelectAllText() {
  return Rows<LocalizedTextRow>::SelectAllText();
}

template <typename Field>
LocalizedTextRow<Field>::LocalizedTextRow(Database* database_) : database(database_), isNew(1) {
  Clear();
}

template <typename Field>
LocalizedTextRow<Field>::LocalizedTextRow(Database* database_, FromSql, const std::wstring& sql)
    : database(database_), isNew(1) {
  Select(sql);
}

template <typename Field>
LocalizedTextRow<Field>::LocalizedTextRow(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

template <typename Field>
LocalizedTextRow<Field>::LocalizedTextRow(Database* database_, const std::wstring& objectID,
                                          const std::wstring& languageID)
    : database(database_), isNew(1) {
  Rows<LocalizedTextRow>::SelectByKey(*this, {objectID, languageID});
}

template <typename Field>
std::int64_t LocalizedTextRow<Field>::Insert() {
  return Rows<LocalizedTextRow>::Insert(*this);
}

template <typename Field>
std::int64_t LocalizedTextRow<Field>::Insert(Database& other) {
  return Rows<LocalizedTextRow>::InsertInto(*this, other);
}

template <typename Field>
void LocalizedTextRow<Field>::Update(const std::wstring& objectID, const std::wstring& languageID) {
  Rows<LocalizedTextRow>::Update(*this, {objectID, languageID});
}

template <typename Field>
void LocalizedTextRow<Field>::Update() {
  Rows<LocalizedTextRow>::Update(*this, Rows<LocalizedTextRow>::CurrentKey(*this));
}

template <typename Field>
void LocalizedTextRow<Field>::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

template <typename Field>
void LocalizedTextRow<Field>::Erase() {
  Rows<LocalizedTextRow>::Erase(*this);
}

template <typename Field>
std::wstring LocalizedTextRow<Field>::ToXml() const {
  return Rows<LocalizedTextRow>::ToXml(*this);
}

template <typename Field>
std::wstring LocalizedTextRow<Field>::ToXml(const std::wstring& attributeName,
                                            const std::wstring& attributeValue) const {
  return Rows<LocalizedTextRow>::ToXml(*this, attributeName, attributeValue);
}

template <typename Field>
void LocalizedTextRow<Field>::Clear() {
  Rows<LocalizedTextRow>::Clear(*this);
}

template <typename Field>
void LocalizedTextRow<Field>::Select(const std::wstring& sql) {
  Rows<LocalizedTextRow>::Select(*this, sql);
}

template <typename Field>
void LocalizedTextRow<Field>::LoadFromRow(Query& query, int firstColumn) {
  Rows<LocalizedTextRow>::LoadFromRow(*this, query, firstColumn);
}

template class LocalizedTextRow<LocalizedNameField>;
template class LocalizedTextRow<LocalizedAbbreviationField>;

}  // namespace Detail
}  // namespace CsDb
