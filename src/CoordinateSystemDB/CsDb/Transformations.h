#pragma once

#include <cstdint>
#include <string>

#include "CoordinateSystemDB/CsDb/RecordShape.h"

namespace CsDb {

// One row of table Transformations: A transformation between two systems (or a projection), its model and its
// preference mark. Key: TransformationID. The record stores the values as the table holds them.
class Transformations {
 public:
  explicit Transformations(Database* database);
  // Loads the first row of the statement; a leading "select * " reads this record's columns.
  Transformations(Database* database, const wchar_t* sql);
  // Loads the current row of the query, its columns starting at firstColumn.
  Transformations(Database* database, Query& query, int firstColumn);
  // Loads the row with this key; the record stays new when there is none.
  Transformations(Database* database, const std::wstring& transformationID);

  // The connection's last insert row id; the record is no longer new, even when the insert failed.
  std::int64_t Insert();
  // Inserts into another database; isNew is left as it is.
  std::int64_t Insert(Database& other);
  // Writes every column (the key included) into the row named by the old key.
  void Update(const std::wstring& transformationID);
  void Update();
  void Save();
  // Deletes the row of the current key; a new record deletes nothing.
  void Erase();
  std::wstring ToXml() const;
  std::wstring ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const;
  void Clear();
  void Select(const std::wstring& sql);
  void LoadFromRow(Query& query, int firstColumn);
  static int GetColumnCount() { return 16; }
  // "select <columns> from Transformations"; empty until the first Clear of a record of the class (every
  // constructor clears).
  static const std::wstring& SelectAllText();

  std::wstring TransformationID;
  std::wstring TransformationModelID;
  std::wstring SourceCoordinateSystemID;
  std::wstring SourceCoordinateSystemZN;
  std::wstring SourceVerticalSystemID;
  std::wstring SourceVerticalSystemZN;
  std::wstring TargetCoordinateSystemID;
  std::wstring TargetCoordinateSystemZN;
  std::wstring TargetVerticalSystemID;
  std::wstring TargetVerticalSystemZN;
  std::wstring AreaID;
  std::int8_t Editable = 0;
  std::int8_t Preferable = 0;
  std::wstring InformationSource;
  std::wstring Remarks;
  std::wstring RevisionDate;
  Database* database;
  std::int16_t isNew;

 private:
  friend class Detail::Rows<Transformations>;
  static const Detail::Table<Transformations>& Shape();
};

}  // namespace CsDb
