#include "CoordinateSystemDB/CsDb/UnitOfMeasure.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<UnitOfMeasure>;
}

const Detail::Table<UnitOfMeasure>& UnitOfMeasure::Shape() {
  static const Detail::Table<UnitOfMeasure> table{
      L"UnitOfMeasure",
      1,
      {Detail::TextColumn(L"UnitID", &UnitOfMeasure::UnitID),
       Detail::RealColumn(L"ConversionFactor", &UnitOfMeasure::ConversionFactor),
       Detail::TextColumn(L"UnitType", &UnitOfMeasure::UnitType),
       Detail::IntegerColumn(L"Editable", &UnitOfMeasure::Editable),
       Detail::TextColumn(L"InformationSource", &UnitOfMeasure::InformationSource),
       Detail::TextColumn(L"Remarks", &UnitOfMeasure::Remarks),
       Detail::TextColumn(L"RevisionDate", &UnitOfMeasure::RevisionDate)}};
  return table;
}

const std::wstring& UnitOfMeasure::SelectAllText() {
  return Rows::SelectAllText();
}

UnitOfMeasure::UnitOfMeasure(Database* database_) : database(database_), isNew(1) { Clear(); }

UnitOfMeasure::UnitOfMeasure(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

UnitOfMeasure::UnitOfMeasure(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

UnitOfMeasure::UnitOfMeasure(Database* database_, const std::wstring& unitID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {unitID});
}

std::int64_t UnitOfMeasure::Insert() { return Rows::Insert(*this); }

std::int64_t UnitOfMeasure::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void UnitOfMeasure::Update(const std::wstring& unitID) { Rows::Update(*this, {unitID}); }

void UnitOfMeasure::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void UnitOfMeasure::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void UnitOfMeasure::Erase() { Rows::Erase(*this); }

std::wstring UnitOfMeasure::ToXml() const { return Rows::ToXml(*this); }

std::wstring UnitOfMeasure::ToXml(const std::wstring& attributeName,
                                  const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void UnitOfMeasure::Clear() {
  Rows::Clear(*this);
}

void UnitOfMeasure::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void UnitOfMeasure::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
