#pragma once
// The shape both localized-text tables share: ObjectID and LanguageID as the key, and one text
// column whose name the table gives (LocalizedNames.LocalizedName,
// LocalizedAbbreviations.LocalizedAbbreviation). `Field` holds that text member under the
// table's own column name (`Text()` points at it) and names the table and the column (`kTable`,
// `kColumn`), so the record classes keep the member names their callers use.

#include <cstdint>
#include <string>

#include "CoordinateSystemDB/CsDb/RecordShape.h"

namespace CsDb {
namespace Detail {

template <typename Field>
class LocalizedTextRow : public Field {
 public:
  explicit LocalizedTextRow(Database* database);
  // Loads the first row of the statement; a leading "select * " reads this record's columns.
  LocalizedTextRow(Database* database, FromSql, const std::wstring& sql);
  // Loads the current row of the query, its columns starting at firstColumn.
  LocalizedTextRow(Database* database, Query& query, int firstColumn);
  // Loads the row with this key; the record stays new when there is none.
  LocalizedTextRow(Database* database, const std::wstring& objectID, const std::wstring& languageID);

  // The connection's last insert row id; the record is no longer new, even when the insert failed.
  std::int64_t Insert();
  // Inserts into another database; isNew is left as it is.
  std::int64_t Insert(Database& other);
  // Writes every column (the key included) into the row named by the old key.
  void Update(const std::wstring& objectID, const std::wstring& languageID);
  void Update();
  void Save();
  // Deletes the row of the current key; a new record deletes nothing.
  void Erase();
  std::wstring ToXml() const;
  std::wstring ToXml(const std::wstring& attributeName, const std::wstring& attributeValue) const;
  void Clear();
  void Select(const std::wstring& sql);
  void LoadFromRow(Query& query, int firstColumn);
  static int GetColumnCount() { return 3; }
  // "select <columns> from <table>"; empty until the first Clear of a record of the class (every
  // constructor clears).
  static const std::wstring& SelectAllText();

  std::wstring ObjectID;
  std::wstring LanguageID;
  Database* database;
  std::int16_t isNew;

 private:
  friend class Rows<LocalizedTextRow>;
  static const Table<LocalizedTextRow>& Shape();
};

}  // namespace Detail
}  // namespace CsDb
