#include "CoordinateSystemDB/CsDb/Transformations.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<Transformations>;
}

const Detail::Table<Transformations>& Transformations::Shape() {
  static const Detail::Table<Transformations> table{
      L"Transformations",
      1,
      {Detail::TextColumn(L"TransformationID", &Transformations::TransformationID),
       Detail::TextColumn(L"TransformationModelID", &Transformations::TransformationModelID),
       Detail::TextColumn(L"SourceCoordinateSystemID", &Transformations::SourceCoordinateSystemID),
       Detail::TextColumn(L"SourceCoordinateSystemZN", &Transformations::SourceCoordinateSystemZN),
       Detail::TextColumn(L"SourceVerticalSystemID", &Transformations::SourceVerticalSystemID),
       Detail::TextColumn(L"SourceVerticalSystemZN", &Transformations::SourceVerticalSystemZN),
       Detail::TextColumn(L"TargetCoordinateSystemID", &Transformations::TargetCoordinateSystemID),
       Detail::TextColumn(L"TargetCoordinateSystemZN", &Transformations::TargetCoordinateSystemZN),
       Detail::TextColumn(L"TargetVerticalSystemID", &Transformations::TargetVerticalSystemID),
       Detail::TextColumn(L"TargetVerticalSystemZN", &Transformations::TargetVerticalSystemZN),
       Detail::TextColumn(L"AreaID", &Transformations::AreaID),
       Detail::IntegerColumn(L"Editable", &Transformations::Editable),
       Detail::IntegerColumn(L"Preferable", &Transformations::Preferable),
       Detail::TextColumn(L"InformationSource", &Transformations::InformationSource),
       Detail::TextColumn(L"Remarks", &Transformations::Remarks),
       Detail::TextColumn(L"RevisionDate", &Transformations::RevisionDate)}};
  return table;
}

const std::wstring& Transformations::SelectAllText() {
  return Rows::SelectAllText();
}

Transformations::Transformations(Database* database_) : database(database_), isNew(1) { Clear(); }

Transformations::Transformations(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

Transformations::Transformations(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

Transformations::Transformations(Database* database_, const std::wstring& transformationID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {transformationID});
}

std::int64_t Transformations::Insert() { return Rows::Insert(*this); }

std::int64_t Transformations::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void Transformations::Update(const std::wstring& transformationID) {
  Rows::Update(*this, {transformationID});
}

void Transformations::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void Transformations::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void Transformations::Erase() { Rows::Erase(*this); }

std::wstring Transformations::ToXml() const { return Rows::ToXml(*this); }

std::wstring Transformations::ToXml(const std::wstring& attributeName,
                                    const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void Transformations::Clear() {
  Rows::Clear(*this);
}

void Transformations::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void Transformations::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
