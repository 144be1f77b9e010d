#include "CoordinateSystemDB/CsDb/UnitTypes.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<UnitTypes>;
}

const Detail::Table<UnitTypes>& UnitTypes::Shape() {
  static const Detail::Table<UnitTypes> table{L"UnitTypes",
                                              1,
                                              {Detail::TextColumn(L"UnitType", &UnitTypes::UnitType),
                                               Detail::TextColumn(L"Remarks", &UnitTypes::Remarks)}};
  return table;
}

const std::wstring& UnitTypes::SelectAllText() {
  return Rows::SelectAllText();
}

UnitTypes::UnitTypes(Database* database_) : database(database_), isNew(1) { Clear(); }

UnitTypes::UnitTypes(Database* database_, const wchar_t* sql) : database(database_), isNew(1) {
  Select(sql);
}

UnitTypes::UnitTypes(Database* database_, Query& query, int firstColumn) : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

UnitTypes::UnitTypes(Database* database_, const std::wstring& unitType) : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {unitType});
}

std::int64_t UnitTypes::Insert() { return Rows::Insert(*this); }

std::int64_t UnitTypes::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void UnitTypes::Update(const std::wstring& unitType) { Rows::Update(*this, {unitType}); }

void UnitTypes::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void UnitTypes::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void UnitTypes::Erase() { Rows::Erase(*this); }

std::wstring UnitTypes::ToXml() const { return Rows::ToXml(*this); }

std::wstring UnitTypes::ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void UnitTypes::Clear() {
  Rows::Clear(*this);
}

void UnitTypes::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void UnitTypes::LoadFromRow(Query& query, int firstColumn) { Rows::LoadFromRow(*this, query, firstColumn); }

}  // namespace CsDb
