#include "CoordinateSystemDB/CsDb/Languages.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<Languages>;
}

const Detail::Table<Languages>& Languages::Shape() {
  static const Detail::Table<Languages> table{L"Languages",
                                              1,
                                              {Detail::TextColumn(L"LanguageID", &Languages::LanguageID),
                                               Detail::TextColumn(L"EnglishName", &Languages::EnglishName),
                                               Detail::TextColumn(L"NativeName", &Languages::NativeName),
                                               Detail::IntegerColumn(L"Supported", &Languages::Supported)}};
  return table;
}

const std::wstring& Languages::SelectAllText() {
  return Rows::SelectAllText();
}

Languages::Languages(Database* database_) : database(database_), isNew(1) { Clear(); }

Languages::Languages(Database* database_, const wchar_t* sql) : database(database_), isNew(1) {
  Select(sql);
}

Languages::Languages(Database* database_, Query& query, int firstColumn) : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

Languages::Languages(Database* database_, const std::wstring& languageID) : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {languageID});
}

std::int64_t Languages::Insert() { return Rows::Insert(*this); }

std::int64_t Languages::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void Languages::Update(const std::wstring& languageID) { Rows::Update(*this, {languageID}); }

void Languages::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void Languages::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void Languages::Erase() { Rows::Erase(*this); }

std::wstring Languages::ToXml() const { return Rows::ToXml(*this); }

std::wstring Languages::ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void Languages::Clear() {
  Rows::Clear(*this);
}

void Languages::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void Languages::LoadFromRow(Query& query, int firstColumn) { Rows::LoadFromRow(*this, query, firstColumn); }

}  // namespace CsDb
