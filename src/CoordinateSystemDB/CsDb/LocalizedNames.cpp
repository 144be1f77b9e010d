#include "CoordinateSystemDB/CsDb/LocalizedNames.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<LocalizedNames>;
}

const Detail::Table<LocalizedNames>& LocalizedNames::Shape() {
  static const Detail::Table<LocalizedNames> table{
      L"LocalizedNames",
      2,
      {Detail::TextColumn(L"ObjectID", &LocalizedNames::ObjectID), Detail::TextColumn(L"LanguageID", &LocalizedNames::LanguageID),
       Detail::TextColumn(L"LocalizedName", &LocalizedNames::LocalizedName)}};
  return table;
}

const std::wstring& LocalizedNames::SelectAllText() { return Rows::SelectAllText(); }

LocalizedNames::LocalizedNames(Database* database_) : database(database_), isNew(1) { Clear(); }

LocalizedNames::LocalizedNames(Database* database_, const wchar_t* sql) : database(database_), isNew(1) {
  Select(sql);
}

LocalizedNames::LocalizedNames(Database* database_, Query& query, int firstColumn) : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

LocalizedNames::LocalizedNames(Database* database_, const std::wstring& objectID, const std::wstring& languageID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {objectID, languageID});
}

std::int64_t LocalizedNames::Insert() { return Rows::Insert(*this); }

std::int64_t LocalizedNames::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void LocalizedNames::Update(const std::wstring& objectID, const std::wstring& languageID) {
  Rows::Update(*this, {objectID, languageID});
}

void LocalizedNames::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void LocalizedNames::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void LocalizedNames::Erase() { Rows::Erase(*this); }

std::wstring LocalizedNames::ToXml() const { return Rows::ToXml(*this); }

std::wstring LocalizedNames::ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void LocalizedNames::Clear() { Rows::Clear(*this); }

void LocalizedNames::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void LocalizedNames::LoadFromRow(Query& query, int firstColumn) { Rows::LoadFromRow(*this, query, firstColumn); }

}  // namespace CsDb
