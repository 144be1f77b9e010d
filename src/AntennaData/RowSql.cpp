/*
 * Turns a table description and a row's values into SQL or XML text, and runs the SQL through a
 * short-lived Query. Values are matched to columns by position alone, so a row must hold one value
 * per column, each of its column's kind. The key columns are the first keyCount columns. Reading
 * goes the same way back: Lookup builds a statement, SelectFirst runs it and ReadRow fills the
 * values.
 */
#include "AntennaData/RowSql.h"

#include <cwctype>
#include <iomanip>
#include <locale>
#include <sstream>

#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"

namespace AntennaDb {
namespace RowSql {
namespace {

// Throws std::bad_variant_access when the value holds no text, so the caller checks the column
// kind first.
const std::wstring& TextOf(const Value& value) { return std::get<std::wstring>(value); }

std::wstring Escaped(const Value& value) { return Database::EscapeSql(TextOf(value)); }

// A value of an insert statement: texts quoted, numbers bare.
std::wstring InsertValue(ColumnKind kind, const Value& value) {
  switch (kind) {
    case ColumnKind::Text:
      return L"'" + Escaped(value) + L"'";
    case ColumnKind::Integer:
      return FormatInteger(std::get<int>(value));
    case ColumnKind::Real:
      return FormatReal(std::get<double>(value));
  }
  return {};
}

// A key value of a condition: every kind stands between apostrophes.
std::wstring KeyValue(ColumnKind kind, const Value& value) {
  switch (kind) {
    case ColumnKind::Text:
      return L"'" + Escaped(value) + L"'";
    case ColumnKind::Integer:
      return L"'" + FormatInteger(std::get<int>(value)) + L"'";
    case ColumnKind::Real:
      return L"'" + FormatReal(std::get<double>(value)) + L"'";
  }
  return {};
}

// Joins the leading columns with "and", for example Id='A1' and CalibrationType='1' and Freq='2'.
// A key with fewer values than keyCount gives a shorter condition that matches more rows.
std::wstring KeyCondition(const TableSpec& spec, const Values& key) {
  std::wstring text;
  for (std::size_t k = 0; k < spec.keyCount && k < key.size(); ++k) {
    if (k > 0) text += L" and ";
    text += std::wstring(spec.columns[k].name) + L"=" + KeyValue(spec.columns[k].kind, key[k]);
  }
  return text;
}

std::wstring Element(const ColumnSpec& column, const Value& value) {
  std::wstring body;
  switch (column.kind) {
    case ColumnKind::Text:
      body = Database::EscapeXml(TextOf(value));
      break;
    case ColumnKind::Integer:
      body = FormatInteger(std::get<int>(value));
      break;
    case ColumnKind::Real:
      body = FormatReal(std::get<double>(value));
      break;
  }
  return L"<" + std::wstring(column.name) + L">" + body + L"</" + column.name + L">";
}

// Ends with the table's closing tag but writes no opening one; both XmlText forms put their own in
// front.
std::wstring XmlBody(const TableSpec& spec, const Values& row) {
  std::wstring text;
  for (std::size_t k = 0; k < spec.columns.size(); ++k) text += Element(spec.columns[k], row[k]);
  return text + L"</" + spec.table + L">";
}

}  // namespace

// The classic locale keeps the decimal point a point and adds no digit grouping, whatever the
// program's locale; a decimal comma would split the value in a statement. Six decimals are kept:
// 1.5 becomes 1.500000, and 0.0000001 becomes 0.000000.
std::wstring FormatReal(double value) {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(6) << value;
  return out.str();
}

std::wstring FormatInteger(int value) { return std::to_wstring(value); }

// The trailing blank lets the caller append "from" or the rest of a statement directly.
std::wstring ColumnList(const TableSpec& spec) {
  std::wstring text = L"select ";
  for (std::size_t k = 0; k < spec.columns.size(); ++k) {
    if (k > 0) text += L",";
    text += spec.columns[k].name;
  }
  return text + L" ";
}

std::wstring SelectAllText(const TableSpec& spec) { return ColumnList(spec) + L"from " + spec.table; }

// Naming the columns fixes their order to the one ReadRow expects, whatever order the table has in
// the file. "SELECT * from t" becomes "select Id,Name from t" for a table of those two columns. A
// statement that does not begin with exactly this text, apart from letter case, passes unchanged
// and must itself deliver the columns in that order.
std::wstring ExpandSelectStar(const TableSpec& spec, const std::wstring& statement) {
  static const std::wstring star = L"select * ";
  if (statement.size() < star.size()) return statement;
  for (std::size_t k = 0; k < star.size(); ++k)
    if (static_cast<wchar_t>(std::towlower(static_cast<wint_t>(statement[k]))) != star[k]) return statement;
  return ColumnList(spec) + statement.substr(star.size());
}

std::wstring InsertText(const TableSpec& spec, const Values& row) {
  std::wstring text = L"insert into " + std::wstring(spec.table) + L"(";
  for (std::size_t k = 0; k < spec.columns.size(); ++k) {
    if (k > 0) text += L",";
    text += spec.columns[k].name;
  }
  text += L")";
  for (std::size_t k = 0; k < spec.columns.size(); ++k) {
    text += k == 0 ? L" values(" : L", ";
    text += InsertValue(spec.columns[k].kind, row[k]);
  }
  return text + L")";
}

// Key columns are set like the others, from row, while the condition uses key. With row Id 5 and
// key 3, the row stored under 3 gets Id 5.
std::wstring UpdateText(const TableSpec& spec, const Values& row, const Values& key) {
  std::wstring text = L"update " + std::wstring(spec.table) + L" set ";
  for (std::size_t k = 0; k < spec.columns.size(); ++k) {
    const ColumnSpec& column = spec.columns[k];
    if (k > 0) text += L", ";
    text += std::wstring(column.name) + L"=";
    switch (column.kind) {
      case ColumnKind::Text:
        text += L"'" + Escaped(row[k]) + L"'";
        break;
      case ColumnKind::Integer:
        text += FormatInteger(std::get<int>(row[k]));
        break;
      case ColumnKind::Real:
        // Reals stand between apostrophes here, whereas InsertText writes them bare.
        text += L"'" + FormatReal(std::get<double>(row[k])) + L"'";
        break;
    }
  }
  return text + L" where " + KeyCondition(spec, key);
}

std::wstring DeleteText(const TableSpec& spec, const Values& key) {
  return L"delete from " + std::wstring(spec.table) + L" where " + KeyCondition(spec, key);
}

// The star is replaced by the column list when SelectFirst runs this text.
std::wstring LookupText(const TableSpec& spec, const Values& key) {
  return L"select * from " + std::wstring(spec.table) + L" where " + KeyCondition(spec, key);
}

std::wstring XmlText(const TableSpec& spec, const Values& row) {
  return L"<" + std::wstring(spec.table) + L">" + XmlBody(spec, row);
}

std::wstring XmlText(const TableSpec& spec, const Values& row, const std::wstring& attribute,
                     const std::wstring& value) {
  return L"<" + std::wstring(spec.table) + L" " + attribute + L"=\"" + value + L"\">" + XmlBody(spec, row);
}

std::int64_t Insert(Database& database, const TableSpec& spec, const Values& row) {
  Query query(database);
  // The row id is asked for only after success, from the same query object that ran the insert.
  if (!query.execute(InsertText(spec, row))) return -1;
  return query.GetLastInsertRowId();
}

bool Update(Database& database, const TableSpec& spec, const Values& row, const Values& key) {
  Query query(database);
  // The answer is that of the statement's execution; how many rows matched the key is not looked
  // at.
  return query.execute(UpdateText(spec, row, key));
}

bool Delete(Database& database, const TableSpec& spec, const Values& key) {
  Query query(database);
  return query.execute(DeleteText(spec, key));
}

// Only the first row is read, so a statement that can deliver several needs its own order. Without
// a row, out stays as it was and the result is false.
bool SelectFirst(Database& database, const TableSpec& spec, const std::wstring& statement, Values& out) {
  Query query(database);
  bool found = false;
  if (query.get_result(ExpandSelectStar(spec, statement)) != nullptr && query.NextRow()) {
    // The values are copied out before the result is released below.
    ReadRow(query, spec, 0, out);
    found = true;
  }
  query.ReleaseResult();
  return found;
}

bool Lookup(Database& database, const TableSpec& spec, const Values& key, Values& out) {
  return SelectFirst(database, spec, LookupText(spec, key), out);
}

// Column k of the description is read from result column first + k, so a row may start further
// right in a wider result. Earlier contents of out are dropped.
void ReadRow(Query& query, const TableSpec& spec, int first, Values& out) {
  out.clear();
  for (std::size_t k = 0; k < spec.columns.size(); ++k) {
    const int column = first + static_cast<int>(k);
    switch (spec.columns[k].kind) {
      case ColumnKind::Text: {
        const wchar_t* text = query.GetColumnText(column);
        // A null text pointer becomes an empty text, as std::wstring cannot be built from null.
        out.emplace_back(std::wstring(text ? text : L""));
        break;
      }
      case ColumnKind::Integer:
        out.emplace_back(query.GetColumnInt(column));
        break;
      case ColumnKind::Real:
        out.emplace_back(query.GetColumnDouble(column));
        break;
    }
  }
}

// Each value gets the type of its column's kind, because RowBase takes it out by that exact type
// and a mismatch would throw.
Values EmptyRow(const TableSpec& spec) {
  Values row;
  for (const ColumnSpec& column : spec.columns) {
    switch (column.kind) {
      case ColumnKind::Text:
        row.emplace_back(std::wstring());
        break;
      case ColumnKind::Integer:
        row.emplace_back(0);
        break;
      case ColumnKind::Real:
        row.emplace_back(0.0);
        break;
    }
  }
  return row;
}

}  // namespace RowSql
}  // namespace AntennaDb
