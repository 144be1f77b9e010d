#include "CoordinateSystemDB/CsDb/TransformationValues.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<TransformationValues>;
}

const Detail::Table<TransformationValues>& TransformationValues::Shape() {
  static const Detail::Table<TransformationValues> table{
      L"TransformationValues",
      3,
      {Detail::TextColumn(L"TransformationID", &TransformationValues::TransformationID),
       Detail::TextColumn(L"TransformationModelID", &TransformationValues::TransformationModelID),
       Detail::TextColumn(L"TransformationParameterID", &TransformationValues::TransformationParameterID),
       Detail::RealColumn(L"DoubleValue", &TransformationValues::DoubleValue),
       Detail::TextColumn(L"StringValue", &TransformationValues::StringValue),
       Detail::IntegerColumn(L"Editable", &TransformationValues::Editable)}};
  return table;
}

const std::wstring& TransformationValues::SelectAllText() {
  return Rows::SelectAllText();
}

TransformationValues::TransformationValues(Database* database_) : database(database_), isNew(1) { Clear(); }

TransformationValues::TransformationValues(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

TransformationValues::TransformationValues(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

TransformationValues::TransformationValues(Database* database_, const std::wstring& transformationID,
                                           const std::wstring& transformationModelID,
                                           const std::wstring& transformationParameterID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {transformationID, transformationModelID, transformationParameterID});
}

std::int64_t TransformationValues::Insert() { return Rows::Insert(*this); }

std::int64_t TransformationValues::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void TransformationValues::Update(const std::wstring& transformationID,
                                  const std::wstring& transformationModelID,
                                  const std::wstring& transformationParameterID) {
  Rows::Update(*this, {transformationID, transformationModelID, transformationParameterID});
}

void TransformationValues::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void TransformationValues::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void TransformationValues::Erase() { Rows::Erase(*this); }

std::wstring TransformationValues::ToXml() const { return Rows::ToXml(*this); }

std::wstring TransformationValues::ToXml(const std::wstring& attributeName,
                                         const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void TransformationValues::Clear() {
  Rows::Clear(*this);
}

void TransformationValues::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void TransformationValues::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
