#pragma once

#include <cstdint>
#include <string>

#include "CoordinateSystemDB/CsDb/RecordShape.h"

namespace CsDb {

// One row of table CoordinateAxesNames: An axis arrangement that coordinate systems name.
// Key: CoordinateAxesName. The record stores the values as the table holds them.
class CoordinateAxesNames {
 public:
  explicit CoordinateAxesNames(Database* database);
  // Loads the first row of the statement; a leading "select * " reads this record's columns.
  CoordinateAxesNames(Database* database, const wchar_t* sql);
  // Loads the current row of the query, its columns starting at firstColumn.
  CoordinateAxesNames(Database* database, Query& query, int firstColumn);
  // Loads the row with this key; the record stays new when there is none.
  CoordinateAxesNames(Database* database, const std::wstring& coordinateAxesName);

  // The connection's last insert row id; the record is no longer new, even when the insert failed.
  std::int64_t Insert();
  // Inserts into another database; isNew is left as it is.
  std::int64_t Insert(Database& other);
  // Writes every column (the key included) into the row named by the old key.
  void Update(const std::wstring& coordinateAxesName);
  void Update();
  void Save();
  // Deletes the row of the current key; a new record deletes nothing.
  void Erase();
  std::wstring ToXml() const;
  std::wstring ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const;
  void Clear();
  void Select(const std::wstring& sql);
  void LoadFromRow(Query& query, int firstColumn);
  static int GetColumnCount() { return 2; }
  // "select <columns> from CoordinateAxesNames"; empty until the first Clear of a record of the class (every
  // constructor clears).
  static const std::wstring& SelectAllText();

  std::wstring CoordinateAxesName;
  std::wstring Remarks;
  Database* database;
  std::int16_t isNew;

 private:
  friend class Detail::Rows<CoordinateAxesNames>;
  static const Detail::Table<CoordinateAxesNames>& Shape();
};

}  // namespace CsDb
