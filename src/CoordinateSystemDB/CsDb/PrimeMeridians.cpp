#include "CoordinateSystemDB/CsDb/PrimeMeridians.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<PrimeMeridians>;
}

const Detail::Table<PrimeMeridians>& PrimeMeridians::Shape() {
  static const Detail::Table<PrimeMeridians> table{
      L"PrimeMeridians",
      1,
      {Detail::TextColumn(L"PrimeMeridianID", &PrimeMeridians::PrimeMeridianID),
       Detail::RealColumn(L"GreenwichLongitude", &PrimeMeridians::GreenwichLongitude),
       Detail::IntegerColumn(L"Editable", &PrimeMeridians::Editable),
       Detail::TextColumn(L"InformationSource", &PrimeMeridians::InformationSource),
       Detail::TextColumn(L"RevisionDate", &PrimeMeridians::RevisionDate),
       Detail::TextColumn(L"Remarks", &PrimeMeridians::Remarks)}};
  return table;
}

const std::wstring& PrimeMeridians::SelectAllText() {
  return Rows::SelectAllText();
}

PrimeMeridians::PrimeMeridians(Database* database_) : database(database_), isNew(1) { Clear(); }

PrimeMeridians::PrimeMeridians(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

PrimeMeridians::PrimeMeridians(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

PrimeMeridians::PrimeMeridians(Database* database_, const std::wstring& primeMeridianID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {primeMeridianID});
}

std::int64_t PrimeMeridians::Insert() { return Rows::Insert(*this); }

std::int64_t PrimeMeridians::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void PrimeMeridians::Update(const std::wstring& primeMeridianID) {
  Rows::Update(*this, {primeMeridianID});
}

void PrimeMeridians::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void PrimeMeridians::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void PrimeMeridians::Erase() { Rows::Erase(*this); }

std::wstring PrimeMeridians::ToXml() const { return Rows::ToXml(*this); }

std::wstring PrimeMeridians::ToXml(const std::wstring& attributeName,
                                   const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void PrimeMeridians::Clear() {
  Rows::Clear(*this);
}

void PrimeMeridians::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void PrimeMeridians::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
