#include "CoordinateSystemDB/CsDb/GeographicAreas.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<GeographicAreas>;
}

const Detail::Table<GeographicAreas>& GeographicAreas::Shape() {
  static const Detail::Table<GeographicAreas> table{
      L"GeographicAreas",
      1,
      {Detail::TextColumn(L"AreaID", &GeographicAreas::AreaID),
       Detail::TextColumn(L"IsoA2Code", &GeographicAreas::IsoA2Code),
       Detail::TextColumn(L"IsoA3Code", &GeographicAreas::IsoA3Code),
       Detail::LongColumn(L"IsoNCode", &GeographicAreas::IsoNCode),
       Detail::RealColumn(L"SouthBoundLat", &GeographicAreas::SouthBoundLat),
       Detail::RealColumn(L"NorthBoundLat", &GeographicAreas::NorthBoundLat),
       Detail::RealColumn(L"WestBoundLon", &GeographicAreas::WestBoundLon),
       Detail::RealColumn(L"EastBoundLon", &GeographicAreas::EastBoundLon),
       Detail::TextColumn(L"PolygonFileName", &GeographicAreas::PolygonFileName),
       Detail::IntegerColumn(L"Editable", &GeographicAreas::Editable),
       Detail::TextColumn(L"InformationSource", &GeographicAreas::InformationSource),
       Detail::TextColumn(L"RevisionDate", &GeographicAreas::RevisionDate),
       Detail::TextColumn(L"Remarks", &GeographicAreas::Remarks)}};
  return table;
}

const std::wstring& GeographicAreas::SelectAllText() {
  return Rows::SelectAllText();
}

GeographicAreas::GeographicAreas(Database* database_) : database(database_), isNew(1) { Clear(); }

GeographicAreas::GeographicAreas(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

GeographicAreas::GeographicAreas(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

GeographicAreas::GeographicAreas(Database* database_, const std::wstring& areaID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {areaID});
}

std::int64_t GeographicAreas::Insert() { return Rows::Insert(*this); }

std::int64_t GeographicAreas::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void GeographicAreas::Update(const std::wstring& areaID) { Rows::Update(*this, {areaID}); }

void GeographicAreas::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void GeographicAreas::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void GeographicAreas::Erase() { Rows::Erase(*this); }

std::wstring GeographicAreas::ToXml() const { return Rows::ToXml(*this); }

std::wstring GeographicAreas::ToXml(const std::wstring& attributeName,
                                    const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void GeographicAreas::Clear() {
  Rows::Clear(*this);
}

void GeographicAreas::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void GeographicAreas::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
