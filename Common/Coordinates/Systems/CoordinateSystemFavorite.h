#pragma once
// One row of the favourites table CoordinateSystemsFavorites in "Favorites.db3": the four key
// texts (system id and zone, vertical system id and zone), the display name, the type text, the
// transformation script and the Selected flag. Every statement writes its texts between single
// quotes after Database::EscapeSql and Selected as a decimal number; a text holding a NUL ends
// inside its literal, and SQLite refuses that statement. LoadFromQuery runs the select text the
// caller hands it as it stands.

#include <cstdint>
#include <string>

class Database;
class Query;

struct FavoriteKey {
  std::wstring systemId;
  std::wstring systemZone;
  std::wstring verticalId;
  std::wstring verticalZone;

  bool operator==(const FavoriteKey& other) const {
    return systemId == other.systemId && systemZone == other.systemZone && verticalId == other.verticalId &&
           verticalZone == other.verticalZone;
  }
  bool operator!=(const FavoriteKey& other) const { return !(*this == other); }
};

class CoordinateSystemFavorite {
 public:
  // The table as the program creates it when a file has none.
  static const wchar_t* const kCreateTable;
  // The eight columns in the order every statement names them.
  static const wchar_t* const kColumns;

  // An empty record tied to no database (written only by whoever passes one).
  CoordinateSystemFavorite() = default;
  // An empty record tied to that database; new until read or inserted.
  explicit CoordinateSystemFavorite(Database* database);
  // The query's current row, columns first .. first+7.
  CoordinateSystemFavorite(Database* database, Query& query, int first);
  // The first row with that key in the record's database; cleared (and new) when there is none.
  CoordinateSystemFavorite(Database* database, const FavoriteKey& key);
  // LoadFromQuery with that select text.
  CoordinateSystemFavorite(Database* database, const std::wstring& select);

  void Clear();
  // Seven texts from columns first .. first+6 (NULL reads as empty), Selected from first+7.
  void ReadRow(Query& query, int first);
  // Runs a select on the record's database: a text beginning with "select * " (any case) gets the
  // eight columns in their order in place of those nine characters. The first row fills the
  // record and clears new; without a row the record is cleared.
  void LoadFromQuery(const std::wstring& select);

  // Inserts into the database the query is connected to (so several inserts can share one
  // transaction); the new row id, or 0 when the insert failed.
  std::int64_t InsertInto(Query& query) const;
  std::int64_t InsertInto(Database& database) const;
  // The same on the record's own database; clears new whether or not the insert succeeded.
  bool Insert();
  // Writes the record over the row with that key in the record's own database.
  bool Update(const FavoriteKey& key);
  // Insert when new, else Update with the record's own key.
  bool Save();
  // Nothing when new; else deletes the rows with the record's key.
  bool Delete();

  // "<CoordinateSystemsFavorites><CoordinateSystemID>..</CoordinateSystemID>...<Selected>n</Selected>
  // </CoordinateSystemsFavorites>" on one line, texts XML-escaped.
  std::wstring ToXml() const;
  // The same with one attribute on the root element (name and value as given).
  std::wstring ToXmlWithAttribute(const std::wstring& name, const std::wstring& value) const;

  FavoriteKey Key() const { return {systemId, systemZone, verticalId, verticalZone}; }
  bool IsNew() const { return isNew_; }

  std::wstring systemId;      // CoordinateSystemID
  std::wstring systemZone;    // CoordinateSystemZN
  std::wstring verticalId;    // VerticalSystemID
  std::wstring verticalZone;  // VerticalSystemZN
  std::wstring compoundName;  // CompoundName
  std::wstring typeText;      // CoordinateSystemType
  std::wstring xmlScript;     // XmlScript
  bool selected = false;      // Selected

 private:
  std::wstring XmlBody() const;

  Database* database_ = nullptr;
  bool isNew_ = true;
};
