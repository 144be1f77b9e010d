/*
 * Maps the coordinate system type record, a text key with remarks, onto the generic row code in
 * Detail::Rows. A record starts as new unless it is built from a query's current row, and Save
 * later uses that flag to choose between Insert and Update. The Rows alias sits in an unnamed
 * namespace, so it stays local to this source.
 */
#include "CoordinateSystemDB/CsDb/CoordinateSystemTypes.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<CoordinateSystemTypes>;
}

const Detail::Table<CoordinateSystemTypes>& CoordinateSystemTypes::Shape() {
  static const Detail::Table<CoordinateSystemTypes> table{
      L"CoordinateSystemTypes",
      1,
      {Detail::TextColumn(L"CoordinateSystemType", &CoordinateSystemTypes::CoordinateSystemType),
       Detail::TextColumn(L"Remarks", &CoordinateSystemTypes::Remarks)}};
  return table;
}

const std::wstring& CoordinateSystemTypes::SelectAllText() {
  return Rows::SelectAllText();
}

CoordinateSystemTypes::CoordinateSystemTypes(Database* database_) : database(database_), isNew(1) { Clear(); }

CoordinateSystemTypes::CoordinateSystemTypes(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

CoordinateSystemTypes::CoordinateSystemTypes(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

// Begins as new and leaves it to SelectByKey to load a match, so a key without a row gives a
// record that Save would insert.
CoordinateSystemTypes::CoordinateSystemTypes(Database* database_, const std::wstring& coordinateSystemType)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {coordinateSystemType});
}

std::int64_t CoordinateSystemTypes::Insert() { return Rows::Insert(*this); }

// Writes to the given database instead of the record's own; the record keeps its database pointer.
std::int64_t CoordinateSystemTypes::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void CoordinateSystemTypes::Update(const std::wstring& coordinateSystemType) {
  Rows::Update(*this, {coordinateSystemType});
}

void CoordinateSystemTypes::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void CoordinateSystemTypes::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void CoordinateSystemTypes::Erase() { Rows::Erase(*this); }

std::wstring CoordinateSystemTypes::ToXml() const { return Rows::ToXml(*this); }

std::wstring CoordinateSystemTypes::ToXml(const std::wstring& attributeName,
                                          const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void CoordinateSystemTypes::Clear() {
  Rows::Clear(*this);
}

// Runs a statement of the caller's choice on an existing record, the same path the SQL constructor
// takes.
void CoordinateSystemTypes::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void CoordinateSystemTypes::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
