/*
 * Keeps one favourite coordinate system as a row of an SQLite table and writes it as XML. A record
 * is filled from a row of a running query or by a select of its own, and Save then inserts or
 * updates depending on whether it still counts as new. Rows are found by four key texts together,
 * not by a row number. Reading and inserting both rely on the one column order in kColumns.
 */
#include "Coordinates/Systems/CoordinateSystemFavorite.h"

#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"

#include <boost/algorithm/string/predicate.hpp>

// No column is declared unique, so the table itself does not stop two rows with the same four key
// texts; an update or delete by key then reaches both.
const wchar_t* const CoordinateSystemFavorite::kCreateTable =
    L"CREATE TABLE IF NOT EXISTS CoordinateSystemsFavorites(CoordinateSystemID TEXT, CoordinateSystemZN TEXT, "
    L"VerticalSystemID TEXT, VerticalSystemZN TEXT, CompoundName TEXT, CoordinateSystemType TEXT, XmlScript TEXT, "
    L"Selected INTEGER)";

// ReadRow reads by position and InsertInto lists its values in this order, so a column added or
// moved here has to be changed in both, and in the table definition.
const wchar_t* const CoordinateSystemFavorite::kColumns =
    L"CoordinateSystemID,CoordinateSystemZN,VerticalSystemID,VerticalSystemZN,CompoundName,CoordinateSystemType,"
    L"XmlScript,Selected";

namespace {

// A text value as an SQL literal.
std::wstring Quoted(const std::wstring& value) { return L"'" + Database::EscapeSql(value) + L"'"; }

std::wstring KeyCondition(const FavoriteKey& key) {
  return L" where CoordinateSystemID=" + Quoted(key.systemId) + L" and CoordinateSystemZN=" + Quoted(key.systemZone) +
         L" and VerticalSystemID=" + Quoted(key.verticalId) + L" and VerticalSystemZN=" + Quoted(key.verticalZone);
}

// An SQL NULL arrives as a null pointer, from which a wstring must not be built; it is read as
// empty text.
std::wstring ColumnText(Query& query, int column) {
  const wchar_t* text = query.GetColumnText(column);
  return text != nullptr ? std::wstring(text) : std::wstring();
}

}  // namespace

CoordinateSystemFavorite::CoordinateSystemFavorite(Database* database) : database_(database) {}

// Takes over the row the query already stands on without stepping it. The offset first allows the
// eight columns to follow others in a wider select.
CoordinateSystemFavorite::CoordinateSystemFavorite(Database* database, Query& query, int first)
    : database_(database), isNew_(false) {
  ReadRow(query, first);
}

CoordinateSystemFavorite::CoordinateSystemFavorite(Database* database, const FavoriteKey& key)
    : database_(database) {
  LoadFromQuery(L"select * from CoordinateSystemsFavorites" + KeyCondition(key));
}

CoordinateSystemFavorite::CoordinateSystemFavorite(Database* database, const std::wstring& select)
    : database_(database) {
  LoadFromQuery(select);
}

// Loads the first row of the select. When there is no database, the query fails or no row comes
// back, the fields are emptied and isNew_ keeps the value it had.
void CoordinateSystemFavorite::LoadFromQuery(const std::wstring& select) {
  static const std::wstring kAllColumns = L"select * ";
  std::wstring sql = select;
  // Names the columns so that ReadRow's positions hold whatever order the table on disk has.
  // "SELECT * from T" becomes "select CoordinateSystemID,...,Selected from T"; a select that
  // begins in another way goes through as it is and must deliver the columns in that order itself.
  if (boost::istarts_with(sql, kAllColumns)) sql.replace(0, kAllColumns.size(), std::wstring(L"select ") + kColumns + L" ");
  bool read = false;
  if (database_ != nullptr) {
    Query query(*database_);
    if (query.Connected() && query.get_result(sql) != nullptr && query.NextRow()) {
      ReadRow(query, 0);
      isNew_ = false;
      read = true;
    }
    query.ReleaseResult();
  }
  if (!read) Clear();
}

void CoordinateSystemFavorite::Clear() {
  systemId.clear();
  systemZone.clear();
  verticalId.clear();
  verticalZone.clear();
  compoundName.clear();
  typeText.clear();
  xmlScript.clear();
  selected = false;
}

void CoordinateSystemFavorite::ReadRow(Query& query, int first) {
  systemId = ColumnText(query, first);
  systemZone = ColumnText(query, first + 1);
  verticalId = ColumnText(query, first + 2);
  verticalZone = ColumnText(query, first + 3);
  compoundName = ColumnText(query, first + 4);
  typeText = ColumnText(query, first + 5);
  xmlScript = ColumnText(query, first + 6);
  selected = query.GetColumnInt(first + 7) != 0;
}

// Returns the new row id, or 0 when the query is not connected or the statement fails. The texts
// after systemId must stay in the order of kColumns: most are plain TEXT, so a swap would raise no
// error.
std::int64_t CoordinateSystemFavorite::InsertInto(Query& query) const {
  std::wstring sql = std::wstring(L"insert into CoordinateSystemsFavorites(") + kColumns + L") values(" + Quoted(systemId);
  for (const std::wstring* text : {&systemZone, &verticalId, &verticalZone, &compoundName, &typeText, &xmlScript}) {
    sql += L", " + Quoted(*text);
  }
  sql += std::wstring(L", ") + (selected ? L"1" : L"0") + L")";
  if (!query.Connected() || !query.execute(sql)) return 0;
  return query.GetLastInsertRowId();
}

std::int64_t CoordinateSystemFavorite::InsertInto(Database& database) const {
  Query query(database);
  return InsertInto(query);
}

bool CoordinateSystemFavorite::Insert() {
  // Tried once: a later Save of the record updates rather than inserts again.
  isNew_ = false;
  return database_ != nullptr && InsertInto(*database_) != 0;
}

// The where part comes from the argument and the new values from the fields. To change a key text,
// pass the key under which the row is stored now; with the new key the statement would look for a
// row that does not exist yet.
bool CoordinateSystemFavorite::Update(const FavoriteKey& key) {
  if (database_ == nullptr) return false;
  Query query(*database_);
  if (!query.Connected()) return false;
  return query.execute(L"update CoordinateSystemsFavorites set CoordinateSystemID=" + Quoted(systemId) +
                       L", CoordinateSystemZN=" + Quoted(systemZone) + L", VerticalSystemID=" + Quoted(verticalId) +
                       L", VerticalSystemZN=" + Quoted(verticalZone) + L", CompoundName=" + Quoted(compoundName) +
                       L", CoordinateSystemType=" + Quoted(typeText) + L", XmlScript=" + Quoted(xmlScript) +
                       L", Selected=" + (selected ? L"1" : L"0") + KeyCondition(key));
}

bool CoordinateSystemFavorite::Save() { return isNew_ ? Insert() : Update(Key()); }

bool CoordinateSystemFavorite::Delete() {
  // A record still counted as new has no row to remove, so this succeeds even without a database.
  if (isNew_) return true;
  if (database_ == nullptr) return false;
  Query query(*database_);
  if (!query.Connected()) return false;
  return query.execute(L"delete from CoordinateSystemsFavorites" + KeyCondition(Key()));
}

// Ends with the closing tag of the outer element but does not open it, because the two callers
// differ only in the opening tag. Each has to put one in front for the XML to balance.
std::wstring CoordinateSystemFavorite::XmlBody() const {
  const std::pair<const wchar_t*, const std::wstring*> texts[] = {
      {L"CoordinateSystemID", &systemId},     {L"CoordinateSystemZN", &systemZone},
      {L"VerticalSystemID", &verticalId},     {L"VerticalSystemZN", &verticalZone},
      {L"CompoundName", &compoundName},       {L"CoordinateSystemType", &typeText},
      {L"XmlScript", &xmlScript}};
  std::wstring body;
  for (const auto& [name, value] : texts)
    body += std::wstring(L"<") + name + L">" + Database::EscapeXml(*value) + L"</" + name + L">";
  body += std::wstring(L"<Selected>") + (selected ? L"1" : L"0") + L"</Selected></CoordinateSystemsFavorites>";
  return body;
}

std::wstring CoordinateSystemFavorite::ToXml() const { return L"<CoordinateSystemsFavorites>" + XmlBody(); }

std::wstring CoordinateSystemFavorite::ToXmlWithAttribute(const std::wstring& name, const std::wstring& value) const {
  return L"<CoordinateSystemsFavorites " + name + L"=\"" + value + L"\">" + XmlBody();
}
