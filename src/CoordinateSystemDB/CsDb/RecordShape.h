#pragma once
// The shape shared by every record class of the coordinate-system catalogue: a table described
// once as its columns (name, kind, member), and the operations every record has, written once
// over that description. Values stand in the statement as literals (texts single-quoted with their
// quotes doubled), so a failed statement is reported with the values it carried; reals are
// written as "%f" writes them, with six decimals.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"

namespace CsDb {

namespace Detail {

enum class ColumnKind { Text, Integer, Long, Real };

template <typename Record>
struct Column {
  const wchar_t* name;
  ColumnKind kind;
  std::wstring Record::*text;
  std::int8_t Record::*integer;
  std::int32_t Record::*longValue;
  double Record::*real;
};

template <typename Record>
Column<Record> TextColumn(const wchar_t* name, std::wstring Record::*member) {
  return {name, ColumnKind::Text, member, nullptr, nullptr, nullptr};
}
template <typename Record>
Column<Record> IntegerColumn(const wchar_t* name, std::int8_t Record::*member) {
  return {name, ColumnKind::Integer, nullptr, member, nullptr, nullptr};
}
template <typename Record>
Column<Record> LongColumn(const wchar_t* name, std::int32_t Record::*member) {
  return {name, ColumnKind::Long, nullptr, nullptr, member, nullptr};
}
template <typename Record>
Column<Record> RealColumn(const wchar_t* name, double Record::*member) {
  return {name, ColumnKind::Real, nullptr, nullptr, nullptr, member};
}

// One table: its name, its columns in table order, and how many leading columns form the key.
template <typename Record>
struct Table {
  const wchar_t* name;
  std::size_t keyCount;
  std::vector<Column<Record>> columns;
};

std::wstring FormatReal(double value);
bool StartsWithSelectStar(const std::wstring& sql);

// The operations of a record class over its Table (Record::Shape()).
template <typename Record>
class Rows {
 public:
  static const Table<Record>& table() { return Record::Shape(); }

  static std::wstring ColumnList() {
    std::wstring list;
    for (const auto& column : table().columns) {
      if (!list.empty()) list += L",";
      list += column.name;
    }
    return list;
  }

  // The class's select-all text: empty until the first Clear of any record of the class.
  static std::wstring& SelectAllText() {
    static std::wstring text;
    return text;
  }

  static void Clear(Record& record) {
    static const bool selectAllTextSet = (SelectAllText() = L"select " + ColumnList() + L" from " + table().name, true);
    static_cast<void>(selectAllTextSet);
    for (const auto& column : table().columns) {
      switch (column.kind) {
        case ColumnKind::Text:
          (record.*column.text).clear();
          break;
        case ColumnKind::Integer:
          record.*column.integer = 0;
          break;
        case ColumnKind::Long:
          record.*column.longValue = 0;
          break;
        case ColumnKind::Real:
          record.*column.real = 0.0;
          break;
      }
    }
  }

  static void LoadFromRow(Record& record, Query& query, int firstColumn) {
    Clear(record);
    int index = firstColumn;
    for (const auto& column : table().columns) read(record, column, query, index++);
  }

  static void Select(Record& record, const std::wstring& sql) {
    Clear(record);
    if (record.database == nullptr) return;
    Query query(*record.database);
    // A leading "select * " stands for the record's own columns, in the record's order, so the
    // physical column order of the table does not matter.
    const std::wstring statement =
        StartsWithSelectStar(sql) ? L"select " + ColumnList() + L" " + sql.substr(9) : sql;
    if (query.get_result(statement) != nullptr && query.NextRow()) {
      LoadFromRow(record, query, 0);
      record.isNew = 0;
    }
    query.ReleaseResult();
  }

  static void SelectByKey(Record& record, const std::vector<std::wstring>& key) {
    Select(record, std::wstring(L"select * from ") + table().name + L" where " + keyCondition(key));
  }

  // The connection's last insert row id; a failed statement is left to the error sink.
  static std::int64_t Insert(Record& record) {
    if (record.database == nullptr) return 0;
    const std::int64_t id = InsertInto(record, *record.database);
    record.isNew = 0;
    return id;
  }

  static std::int64_t InsertInto(const Record& record, Database& database) {
    std::wstring values;
    for (const auto& column : table().columns) {
      if (!values.empty()) values += L", ";
      values += literal(record, column, false);
    }
    const std::wstring sql =
        std::wstring(L"insert into ") + table().name + L"(" + ColumnList() + L") values(" + values + L")";
    Query query(database);
    query.execute(sql);
    return query.GetLastInsertRowId();
  }

  // Assigns every column, the key included, to the row named by `oldKey`.
  static bool Update(const Record& record, const std::vector<std::wstring>& oldKey) {
    if (record.database == nullptr) return false;
    std::wstring assignments;
    for (const auto& column : table().columns) {
      if (!assignments.empty()) assignments += L", ";
      assignments += std::wstring(column.name) + L"=" + literal(record, column, true);
    }
    const std::wstring sql =
        std::wstring(L"update ") + table().name + L" set " + assignments + L" where " + keyCondition(oldKey);
    Query query(*record.database);
    return query.execute(sql);
  }

  static std::vector<std::wstring> CurrentKey(const Record& record) {
    std::vector<std::wstring> key;
    for (std::size_t i = 0; i < table().keyCount; ++i) key.push_back(record.*table().columns[i].text);
    return key;
  }

  static bool Erase(const Record& record) {
    if (record.isNew != 0 || record.database == nullptr) return false;
    const std::wstring sql =
        std::wstring(L"delete from ") + table().name + L" where " + keyCondition(CurrentKey(record));
    Query query(*record.database);
    return query.execute(sql);
  }

  static std::wstring ToXml(const Record& record) { return Open(L"") + Elements(record) + Close(); }

  // The attribute name and value stand as they are given.
  static std::wstring ToXml(const Record& record, const std::wstring& attributeName,
                            const std::wstring& attributeValue) {
    return Open(L" " + attributeName + L"=\"" + attributeValue + L"\"") + Elements(record) + Close();
  }

 private:
  static std::wstring quoted(const std::wstring& text) { return L"'" + Database::EscapeSql(text) + L"'"; }

  static std::wstring keyCondition(const std::vector<std::wstring>& key) {
    std::wstring condition;
    for (std::size_t i = 0; i < table().keyCount; ++i) {
      if (i > 0) condition += L" and ";
      condition += std::wstring(table().columns[i].name) + L"=" + quoted(i < key.size() ? key[i] : L"");
    }
    return condition;
  }

  // The column's value as it stands in an insert (reals bare) or an update (reals quoted).
  static std::wstring literal(const Record& record, const Column<Record>& column, bool quoteReal) {
    switch (column.kind) {
      case ColumnKind::Text:
        return quoted(record.*column.text);
      case ColumnKind::Integer:
        return std::to_wstring(static_cast<int>(record.*column.integer));
      case ColumnKind::Long:
        return std::to_wstring(record.*column.longValue);
      case ColumnKind::Real: {
        const std::wstring text = FormatReal(record.*column.real);
        return quoteReal ? L"'" + text + L"'" : text;
      }
    }
    return std::wstring();
  }

  static void read(Record& record, const Column<Record>& column, Query& query, int index) {
    switch (column.kind) {
      case ColumnKind::Text: {
        const wchar_t* text = query.GetColumnText(index);
        record.*column.text = text != nullptr ? text : L"";
        break;
      }
      case ColumnKind::Integer:
        // The flags keep their low 8 bits, as the stored form has them.
        record.*column.integer =
            static_cast<std::int8_t>(static_cast<std::uint8_t>(query.GetColumnInt(index) & 0xFF));
        break;
      case ColumnKind::Long:
        record.*column.longValue = query.GetColumnInt(index);
        break;
      case ColumnKind::Real:
        record.*column.real = query.GetColumnDouble(index);
        break;
    }
  }

  static std::wstring Open(const std::wstring& attribute) {
    return std::wstring(L"<") + table().name + attribute + L">";
  }
  static std::wstring Close() { return std::wstring(L"</") + table().name + L">"; }

  static std::wstring Elements(const Record& record) {
    std::wstring xml;
    for (const auto& column : table().columns) {
      std::wstring value;
      switch (column.kind) {
        case ColumnKind::Text:
          value = Database::EscapeXml(record.*column.text);
          break;
        case ColumnKind::Integer:
          value = std::to_wstring(static_cast<int>(record.*column.integer));
          break;
        case ColumnKind::Long:
          value = std::to_wstring(record.*column.longValue);
          break;
        case ColumnKind::Real:
          value = FormatReal(record.*column.real);
          break;
      }
      xml += std::wstring(L"<") + column.name + L">" + value + L"</" + column.name + L">";
    }
    return xml;
  }
};

}  // namespace Detail
}  // namespace CsDb
