#include "CoordinateSystemDB/CsDb/Ellipsoids.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<Ellipsoids>;
}

const Detail::Table<Ellipsoids>& Ellipsoids::Shape() {
  static const Detail::Table<Ellipsoids> table{
      L"Ellipsoids",
      1,
      {Detail::TextColumn(L"EllipsoidID", &Ellipsoids::EllipsoidID),
       Detail::RealColumn(L"SemiMajorAxis", &Ellipsoids::SemiMajorAxis),
       Detail::RealColumn(L"Flattening", &Ellipsoids::Flattening),
       Detail::IntegerColumn(L"Editable", &Ellipsoids::Editable),
       Detail::TextColumn(L"InformationSource", &Ellipsoids::InformationSource),
       Detail::TextColumn(L"Remarks", &Ellipsoids::Remarks),
       Detail::TextColumn(L"RevisionDate", &Ellipsoids::RevisionDate)}};
  return table;
}

const std::wstring& Ellipsoids::SelectAllText() {
  return Rows::SelectAllText();
}

Ellipsoids::Ellipsoids(Database* database_) : database(database_), isNew(1) { Clear(); }

Ellipsoids::Ellipsoids(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

Ellipsoids::Ellipsoids(Database* database_, Query& query, int firstColumn) : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

Ellipsoids::Ellipsoids(Database* database_, const std::wstring& ellipsoidID) : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {ellipsoidID});
}

std::int64_t Ellipsoids::Insert() { return Rows::Insert(*this); }

std::int64_t Ellipsoids::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void Ellipsoids::Update(const std::wstring& ellipsoidID) { Rows::Update(*this, {ellipsoidID}); }

void Ellipsoids::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void Ellipsoids::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void Ellipsoids::Erase() { Rows::Erase(*this); }

std::wstring Ellipsoids::ToXml() const { return Rows::ToXml(*this); }

std::wstring Ellipsoids::ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void Ellipsoids::Clear() {
  Rows::Clear(*this);
}

void Ellipsoids::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void Ellipsoids::LoadFromRow(Query& query, int firstColumn) { Rows::LoadFromRow(*this, query, firstColumn); }

}  // namespace CsDb
