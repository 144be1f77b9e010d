/*
 * Binds the CoordinateAxesNames record to the generic row code in Detail::Rows. Shape describes
 * the table once, and the methods pass the record on to Rows, which is a friend of the class and
 * so can reach that private description. isNew carries the state between calls: it decides whether
 * Save inserts or updates.
 */
#include "CoordinateSystemDB/CsDb/CoordinateAxesNames.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<CoordinateAxesNames>;
}

// The static table is built on the first call and shared by all records. Its column list must
// agree with GetColumnCount in the header, which returns 2.
const Detail::Table<CoordinateAxesNames>& CoordinateAxesNames::Shape() {
  static const Detail::Table<CoordinateAxesNames> table{
      L"CoordinateAxesNames",
      1,
      {Detail::TextColumn(L"CoordinateAxesName", &CoordinateAxesNames::CoordinateAxesName),
       Detail::TextColumn(L"Remarks", &CoordinateAxesNames::Remarks)}};
  return table;
}

const std::wstring& CoordinateAxesNames::SelectAllText() {
  return Rows::SelectAllText();
}

CoordinateAxesNames::CoordinateAxesNames(Database* database_) : database(database_), isNew(1) { Clear(); }

CoordinateAxesNames::CoordinateAxesNames(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

CoordinateAxesNames::CoordinateAxesNames(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

CoordinateAxesNames::CoordinateAxesNames(Database* database_, const std::wstring& coordinateAxesName)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {coordinateAxesName});
}

std::int64_t CoordinateAxesNames::Insert() { return Rows::Insert(*this); }

std::int64_t CoordinateAxesNames::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void CoordinateAxesNames::Update(const std::wstring& coordinateAxesName) {
  Rows::Update(*this, {coordinateAxesName});
}

// The key comes from the record's present fields. After changing "A" to "B", this addresses row
// "B"; Update with "A" renames the old row.
void CoordinateAxesNames::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

// Insert ends the new state even when it fails, so a second Save takes the update path.
void CoordinateAxesNames::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void CoordinateAxesNames::Erase() { Rows::Erase(*this); }

std::wstring CoordinateAxesNames::ToXml() const { return Rows::ToXml(*this); }

std::wstring CoordinateAxesNames::ToXml(const std::wstring& attributeName,
                                        const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void CoordinateAxesNames::Clear() {
  Rows::Clear(*this);
}

void CoordinateAxesNames::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void CoordinateAxesNames::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
