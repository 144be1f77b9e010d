#pragma once
// The table-independent half of the antenna database's row classes: how a row's values become
// the statement texts and XML of the file's fixed layout, and the operations that run those
// texts. Texts are written between apostrophes after Database::EscapeSql; a text holding a NUL
// ends inside its literal, and SQLite refuses that statement.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class Database;
class Query;

namespace AntennaDb {

enum class ColumnKind { Text, Integer, Real };

struct ColumnSpec {
  const wchar_t* name;
  ColumnKind kind;
};

struct TableSpec {
  const wchar_t* table;
  std::vector<ColumnSpec> columns;
  // The key is made of the first keyCount columns.
  std::size_t keyCount;
};

using Value = std::variant<std::wstring, int, double>;
using Values = std::vector<Value>;

namespace RowSql {

// Reals as six decimals with a point whatever the process locale; integers in decimal.
std::wstring FormatReal(double value);
std::wstring FormatInteger(int value);

// "select A,B,... " (ends in a blank) and that list followed by "from <table>".
std::wstring ColumnList(const TableSpec& spec);
std::wstring SelectAllText(const TableSpec& spec);
// A statement that begins with "select * " (any case) gets the column list in its place.
std::wstring ExpandSelectStar(const TableSpec& spec, const std::wstring& statement);

// The literal statement texts of the file's row classes.
std::wstring InsertText(const TableSpec& spec, const Values& row);
std::wstring UpdateText(const TableSpec& spec, const Values& row, const Values& key);
std::wstring DeleteText(const TableSpec& spec, const Values& key);
std::wstring LookupText(const TableSpec& spec, const Values& key);
std::wstring XmlText(const TableSpec& spec, const Values& row);
std::wstring XmlText(const TableSpec& spec, const Values& row, const std::wstring& attribute,
                     const std::wstring& value);

// The executed forms: each runs the literal text above. Insert answers the new row id or -1 when the statement
// failed; the others answer whether the statement ran.
std::int64_t Insert(Database& database, const TableSpec& spec, const Values& row);
bool Update(Database& database, const TableSpec& spec, const Values& row, const Values& key);
bool Delete(Database& database, const TableSpec& spec, const Values& key);
// The row of the key; false (out untouched) when there is none or the statement failed.
bool Lookup(Database& database, const TableSpec& spec, const Values& key, Values& out);
// The first row of a caller's statement (its "select * " expanded); false when there is none.
bool SelectFirst(Database& database, const TableSpec& spec, const std::wstring& statement, Values& out);

// Columns first .. first + n - 1 of the query's current row, by the columns' kinds; NULL reads as
// an empty text or 0.
void ReadRow(Query& query, const TableSpec& spec, int first, Values& out);
// Texts empty, numbers 0.
Values EmptyRow(const TableSpec& spec);

}  // namespace RowSql
}  // namespace AntennaDb
