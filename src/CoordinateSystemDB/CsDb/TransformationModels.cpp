#include "CoordinateSystemDB/CsDb/TransformationModels.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<TransformationModels>;
}

const Detail::Table<TransformationModels>& TransformationModels::Shape() {
  static const Detail::Table<TransformationModels> table{
      L"TransformationModels",
      1,
      {Detail::TextColumn(L"TransformationModelID", &TransformationModels::TransformationModelID),
       Detail::IntegerColumn(L"Editable", &TransformationModels::Editable),
       Detail::TextColumn(L"InformationSource", &TransformationModels::InformationSource),
       Detail::TextColumn(L"Remarks", &TransformationModels::Remarks),
       Detail::TextColumn(L"RevisionDate", &TransformationModels::RevisionDate)}};
  return table;
}

const std::wstring& TransformationModels::SelectAllText() {
  return Rows::SelectAllText();
}

TransformationModels::TransformationModels(Database* database_) : database(database_), isNew(1) { Clear(); }

TransformationModels::TransformationModels(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

TransformationModels::TransformationModels(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

TransformationModels::TransformationModels(Database* database_, const std::wstring& transformationModelID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {transformationModelID});
}

std::int64_t TransformationModels::Insert() { return Rows::Insert(*this); }

std::int64_t TransformationModels::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void TransformationModels::Update(const std::wstring& transformationModelID) {
  Rows::Update(*this, {transformationModelID});
}

void TransformationModels::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void TransformationModels::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void TransformationModels::Erase() { Rows::Erase(*this); }

std::wstring TransformationModels::ToXml() const { return Rows::ToXml(*this); }

std::wstring TransformationModels::ToXml(const std::wstring& attributeName,
                                         const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void TransformationModels::Clear() {
  Rows::Clear(*this);
}

void TransformationModels::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void TransformationModels::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
