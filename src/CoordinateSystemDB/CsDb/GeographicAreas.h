#pragma once

#include <cstdint>
#include <string>

#include "CoordinateSystemDB/CsDb/RecordShape.h"

namespace CsDb {

// One row of table GeographicAreas: An area of use: ISO country codes, bounding box and boundary polygon
// file. Key: AreaID. The record stores the values as the table holds them.
class GeographicAreas {
 public:
  explicit GeographicAreas(Database* database);
  // Loads the first row of the statement; a leading "select * " reads this record's columns.
  GeographicAreas(Database* database, const wchar_t* sql);
  // Loads the current row of the query, its columns starting at firstColumn.
  GeographicAreas(Database* database, Query& query, int firstColumn);
  // Loads the row with this key; the record stays new when there is none.
  GeographicAreas(Database* database, const std::wstring& areaID);

  // The connection's last insert row id; the record is no longer new, even when the insert failed.
  std::int64_t Insert();
  // Inserts into another database; isNew is left as it is.
  std::int64_t Insert(Database& other);
  // Writes every column (the key included) into the row named by the old key.
  void Update(const std::wstring& areaID);
  void Update();
  void Save();
  // Deletes the row of the current key; a new record deletes nothing.
  void Erase();
  std::wstring ToXml() const;
  std::wstring ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const;
  void Clear();
  void Select(const std::wstring& sql);
  void LoadFromRow(Query& query, int firstColumn);
  static int GetColumnCount() { return 13; }
  // "select <columns> from GeographicAreas"; empty until the first Clear of a record of the class (every
  // constructor clears).
  static const std::wstring& SelectAllText();

  std::wstring AreaID;
  std::wstring IsoA2Code;
  std::wstring IsoA3Code;
  std::int32_t IsoNCode = 0;
  double SouthBoundLat = 0.0;
  double NorthBoundLat = 0.0;
  double WestBoundLon = 0.0;
  double EastBoundLon = 0.0;
  std::wstring PolygonFileName;
  std::int8_t Editable = 0;
  std::wstring InformationSource;
  std::wstring RevisionDate;
  std::wstring Remarks;
  Database* database;
  std::int16_t isNew;

 private:
  friend class Detail::Rows<GeographicAreas>;
  static const Detail::Table<GeographicAreas>& Shape();
};

}  // namespace CsDb
