/*
 * Maps group records, which form a tree through ParentGroup, onto the generic row code in
 * Detail::Rows. The methods add little of their own: constructors set isNew and load, and Save
 * picks its path from that flag. ListGroupChildren uses the select text and the row constructor to
 * walk one level of the tree.
 */
#include "CoordinateSystemDB/CsDb/CoordinateSystemGroups.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<CoordinateSystemGroups>;
}

const Detail::Table<CoordinateSystemGroups>& CoordinateSystemGroups::Shape() {
  // Each entry ties a column name to the member that holds it. Editable is the one integer column,
  // so it uses IntegerColumn where the others use TextColumn.
  static const Detail::Table<CoordinateSystemGroups> table{
      L"CoordinateSystemGroups",
      1,
      {Detail::TextColumn(L"GroupID", &CoordinateSystemGroups::GroupID),
       Detail::TextColumn(L"ParentGroup", &CoordinateSystemGroups::ParentGroup),
       Detail::TextColumn(L"AreaID", &CoordinateSystemGroups::AreaID),
       Detail::IntegerColumn(L"Editable", &CoordinateSystemGroups::Editable),
       Detail::TextColumn(L"InformationSource", &CoordinateSystemGroups::InformationSource),
       Detail::TextColumn(L"RevisionDate", &CoordinateSystemGroups::RevisionDate),
       Detail::TextColumn(L"Remarks", &CoordinateSystemGroups::Remarks)}};
  return table;
}

const std::wstring& CoordinateSystemGroups::SelectAllText() {
  return Rows::SelectAllText();
}

CoordinateSystemGroups::CoordinateSystemGroups(Database* database_) : database(database_), isNew(1) {
  Clear();
}

// A wide string literal selects this overload and is run as SQL, while a std::wstring selects the
// key lookup below. sql must not be null, because it is converted to a std::wstring.
CoordinateSystemGroups::CoordinateSystemGroups(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

// Starts with isNew at 0 because the row already exists, so a later Save updates it.
CoordinateSystemGroups::CoordinateSystemGroups(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

CoordinateSystemGroups::CoordinateSystemGroups(Database* database_, const std::wstring& groupID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {groupID});
}

std::int64_t CoordinateSystemGroups::Insert() { return Rows::Insert(*this); }

std::int64_t CoordinateSystemGroups::Insert(Database& other) { return Rows::InsertInto(*this, other); }

// Takes the old key separately, so that GroupID itself can be changed by the update.
void CoordinateSystemGroups::Update(const std::wstring& groupID) { Rows::Update(*this, {groupID}); }

void CoordinateSystemGroups::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void CoordinateSystemGroups::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void CoordinateSystemGroups::Erase() { Rows::Erase(*this); }

std::wstring CoordinateSystemGroups::ToXml() const { return Rows::ToXml(*this); }

std::wstring CoordinateSystemGroups::ToXml(const std::wstring& attributeName,
                                           const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void CoordinateSystemGroups::Clear() {
  Rows::Clear(*this);
}

void CoordinateSystemGroups::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void CoordinateSystemGroups::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
