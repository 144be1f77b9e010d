#include "CoordinateSystemDB/CsDb/TransformationParameters.h"

namespace CsDb {
namespace {
using Rows = Detail::Rows<TransformationParameters>;
}

const Detail::Table<TransformationParameters>& TransformationParameters::Shape() {
  static const Detail::Table<TransformationParameters> table{
      L"TransformationParameters",
      2,
      {Detail::TextColumn(L"TransformationModelID", &TransformationParameters::TransformationModelID),
       Detail::TextColumn(L"TransformationParameterID", &TransformationParameters::TransformationParameterID),
       Detail::TextColumn(L"UnitType", &TransformationParameters::UnitType),
       Detail::IntegerColumn(L"Editable", &TransformationParameters::Editable),
       Detail::LongColumn(L"ParameterOrder", &TransformationParameters::ParameterOrder)}};
  return table;
}

const std::wstring& TransformationParameters::SelectAllText() {
  return Rows::SelectAllText();
}

TransformationParameters::TransformationParameters(Database* database_) : database(database_), isNew(1) {
  Clear();
}

TransformationParameters::TransformationParameters(Database* database_, const wchar_t* sql)
    : database(database_), isNew(1) {
  Select(sql);
}

TransformationParameters::TransformationParameters(Database* database_, Query& query, int firstColumn)
    : database(database_), isNew(0) {
  LoadFromRow(query, firstColumn);
}

TransformationParameters::TransformationParameters(Database* database_,
                                                   const std::wstring& transformationModelID,
                                                   const std::wstring& transformationParameterID)
    : database(database_), isNew(1) {
  Rows::SelectByKey(*this, {transformationModelID, transformationParameterID});
}

std::int64_t TransformationParameters::Insert() { return Rows::Insert(*this); }

std::int64_t TransformationParameters::Insert(Database& other) { return Rows::InsertInto(*this, other); }

void TransformationParameters::Update(const std::wstring& transformationModelID,
                                      const std::wstring& transformationParameterID) {
  Rows::Update(*this, {transformationModelID, transformationParameterID});
}

void TransformationParameters::Update() { Rows::Update(*this, Rows::CurrentKey(*this)); }

void TransformationParameters::Save() {
  if (isNew != 0) {
    Insert();
  } else {
    Update();
  }
}

void TransformationParameters::Erase() { Rows::Erase(*this); }

std::wstring TransformationParameters::ToXml() const { return Rows::ToXml(*this); }

std::wstring TransformationParameters::ToXml(const std::wstring& attributeName,
                                             const std::wstring& attributeValue) const {
  return Rows::ToXml(*this, attributeName, attributeValue);
}

void TransformationParameters::Clear() {
  Rows::Clear(*this);
}

void TransformationParameters::Select(const std::wstring& sql) { Rows::Select(*this, sql); }

void TransformationParameters::LoadFromRow(Query& query, int firstColumn) {
  Rows::LoadFromRow(*this, query, firstColumn);
}

}  // namespace CsDb
