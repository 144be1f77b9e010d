#include "CoordinateSystemDB/CsDb/CoordinateSystems.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<CoordinateSystems>;
}

const Detail::Table<CoordinateSystems>& CoordinateSystems::Shape() {
  static const Detail::Table<CoordinateSystems> table{
      L"CoordinateSystems",
      2,
      {Detail::TextColumn(L"CoordinateSystemID", &CoordinateSystems::CoordinateSystemID),
       Detail::TextColumn(L"CoordinateSystemZN", &CoordinateSystems::CoordinateSystemZN),
       Detail::TextColumn(L"BaseSystemID", &CoordinateSystems::BaseSystemID),
       Detail::TextColumn(L"BaseSystemZN", &CoordinateSystems::BaseSystemZN),
       Detail::TextColumn(L"CoordinateSystemType", &CoordinateSystems::CoordinateSystemType),
       Detail::TextColumn(L"CoordinateAxesName", &CoordinateSystems::CoordinateAxesName),
       Detail::TextColumn(L"ProjectionID", &CoordinateSystems::ProjectionID),
       Detail::TextColumn(L"EllipsoidID", &CoordinateSystems::EllipsoidID),
       Detail::TextColumn(L"PrimeMeridianID", &CoordinateSystems::PrimeMeridianID),
       Detail::TextColumn(L"GroupID", &CoordinateSystems::GroupID),
       Detail::TextColumn(L"AreaID", &CoordinateSystems::AreaID),
       Detail::IntegerColumn(L"Editable", &CoordinateSystems::Editable),
       Detail::TextColumn(L"InformationSource", &CoordinateSystems::InformationSource),
       Detail::TextColumn(L"RevisionDate", &CoordinateSystems::RevisionDate),
       Detail::TextColumn(L"Remarks", &CoordinateSystems::Remarks)}};
  return table;
}

const std::wstring& CoordinateSystems::SelectAllText() {
  return Rows::SelectAllText();
}

CoordinateSystems::CoordinateSystems(Database* database_) : database(database_), isNew(1) { Clear(); }

CoordinateSystems::CoordinateSystems(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

CoordinateSystems::CoordinateSystems(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

CoordinateSystems::CoordinateSystems(Database* database_, const std::wstring& coordinateSystemID,
                                     const std::wstring& coordinateSystemZN)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {coordinateSystemID, coordinateSystemZN});
}

std::int64_t CoordinateSystems::Insert() { return Rows::Insert(*this); }

std::int64_t CoordinateSystems::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void CoordinateSystems::Update(const std::wstring& coordinateSystemID,
                               const std::wstring& coordinateSystemZN) {
  Rows::Update(*this, {coordinateSystemID, coordinateSystemZN});
}

void CoordinateSystems::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void CoordinateSystems::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void CoordinateSystems::Erase() { Rows::Erase(*this); }

std::wstring CoordinateSystems::ToXml() const { return Rows::ToXml(*this); }

std::wstring CoordinateSystems::ToXml(const std::wstring& attributeName,
                                      const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void CoordinateSystems::Clear() {
  Rows::Clear(*this);
}

void CoordinateSystems::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void CoordinateSystems::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
