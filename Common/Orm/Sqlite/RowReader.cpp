#include "Orm/Sqlite/RowReader.h"

#include "Orm/Core/FieldType.h"
#include "Orm/Core/ISelectResultStorage.h"

#include <sqlite3.h>

#include <algorithm>

namespace uorm {
namespace sqlite {

namespace {

void ReadColumn(const SqliteStatement& row, int i, const std::string& name, ISelectResultStorage& storage) {
  // The storages read texts and blobs in place, so they get SQLite's own buffers of the row.
  sqlite3_stmt* statement = row.Handle();
  if (row.ColumnIsNull(i)) {
    storage.SetNull(name);
    return;
  }
  const int code = storage.GetFieldType(name);
  switch (code) {
    case FieldType::String:
    case FieldType::Text:
    case FieldType::ConvertedText: {
      const int bytes = sqlite3_column_bytes(statement, i);
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
      if (code == FieldType::String) storage.SetText1(name, text, bytes);
      if (code == FieldType::Text) storage.SetText2(name, text, bytes);
      if (code == FieldType::ConvertedText) storage.SetText16(name, text, bytes);
      return;
    }
    case FieldType::Blob: {
      const unsigned char* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, i));
      storage.SetBlob(name, bytes, sqlite3_column_bytes(statement, i));
      return;
    }
    case FieldType::Uuid: {
      const unsigned char* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, i));
      boost::uuids::uuid id{};
      if (bytes != nullptr && sqlite3_column_bytes(statement, i) == 16)
        std::copy(bytes, bytes + 16, id.begin());
      storage.SetUuid(name, id);
      return;
    }
    case FieldType::DateTime:
      storage.SetDateTime(name, TDateTime::FromSeconds(row.ColumnInt64(i)));
      return;
    case FieldType::Int32:
      storage.SetInt(name, row.ColumnInt(i));
      return;
    case FieldType::Int64:
      storage.SetInt64(name, row.ColumnInt64(i));
      return;
    case FieldType::Double:
      storage.SetDouble(name, row.ColumnDouble(i));
      return;
    default:
      return;  // not a column type: skipped
  }
}

}  // namespace

std::vector<std::string> ColumnNames(const SqliteStatement& statement) {
  std::vector<std::string> names;
  const int count = statement.ColumnCount();
  names.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) names.push_back(statement.ColumnName(i));
  return names;
}

void ReadRow(const SqliteStatement& statement, const std::vector<std::string>& names,
             ISelectResultStorage& storage) {
  storage.BeginRow();
  for (std::size_t i = 0; i < names.size(); ++i)
    ReadColumn(statement, static_cast<int>(i), names[i], storage);
}

}  // namespace sqlite
}  // namespace uorm
