#include "CoordinateSystemDB/CsDb/LocalizedAbbreviations.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<LocalizedAbbreviations>;
}

const Detail::Table<LocalizedAbbreviations>& LocalizedAbbreviations::Shape() {
  static const Detail::Table<LocalizedAbbreviations> table{
      L"LocalizedAbbreviations",
      2,
      {Detail::TextColumn(L"ObjectID", &LocalizedAbbreviations::ObjectID), Detail::TextColumn(L"LanguageID", &LocalizedAbbreviations::LanguageID),
       Detail::TextColumn(L"LocalizedAbbreviation", &LocalizedAbbreviations::LocalizedAbbreviation)}};
  return table;
}

const std::wstring& LocalizedAbbreviations::SelectAllText() { return Rows::SelectAllText(); }

LocalizedAbbreviations::LocalizedAbbreviations(Database* database_) : database(database_), isNew(1) { Clear(); }

LocalizedAbbreviations::LocalizedAbbreviations(Database* database_, const wchar_t* sql) : database(database_), isNew(1) {
  Select(sql);
}

LocalizedAbbreviations::LocalizedAbbreviations(Database* database_, Query& query, int firstColumn) : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

LocalizedAbbreviations::LocalizedAbbreviations(Database* database_, const std::wstring& objectID, const std::wstring& languageID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {objectID, languageID});
}

std::int64_t LocalizedAbbreviations::Insert() { return Rows::Insert(*this); }

std::int64_t LocalizedAbbreviations::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void LocalizedAbbreviations::Update(const std::wstring& objectID, const std::wstring& languageID) {
  Rows::Update(*this, {objectID, languageID});
}

void LocalizedAbbreviations::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void LocalizedAbbreviations::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void LocalizedAbbreviations::Erase() { Rows::Erase(*this); }

std::wstring LocalizedAbbreviations::ToXml() const { return Rows::ToXml(*this); }

std::wstring LocalizedAbbreviations::ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void LocalizedAbbreviations::Clear() { Rows::Clear(*this); }

void LocalizedAbbreviations::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void LocalizedAbbreviations::LoadFromRow(Query& query, int firstColumn) { Rows::LoadFromRow(*this, query, firstColumn); }

}  // namespace CsDb
