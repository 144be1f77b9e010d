// Typed values of the Params table and the schema version kept among them.
#include <cstring>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlDb.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {

// The value is both key and result: its Name and Id select the row, and the stored Type decides
// which setter fills it. Each failure after the open check empties the value, so that nothing from
// an earlier read passes for the stored one.
int SqlDb::GetParam(ParamValue& value) {
  if (db_ == nullptr) return Result::NotOpen;
  Statement statement;
  int rc =
      statement.Prepare(statements_, "select Type,Size,Value from Params where ObjID=?1 and Name=?2", &lastSqlite_);
  // A nil id must bind as sixteen zero bytes: ObjID=NULL would match no row, and values such as
  // the version are looked up under the nil id. SetParam binds the same form.
  if (rc == Result::Ok &&
      !(statement.BindGuidOrZeros(1, value.Id()) && statement.BindUtf8(2, value.Name()))) {
    rc = Result::SqliteFailed;
  }
  if (rc != Result::Ok) {
    value.ClearValue();
    return rc;
  }
  const int step = statement.Step();
  if (step == SQLITE_DONE) {
    value.ClearValue();
    return Result::NotFound;
  }
  if (step != SQLITE_ROW) {
    value.ClearValue();
    return Result::SqliteFailed;
  }
  switch (statement.ColumnInt(0)) {
    case ParamType::Integer:
      value.SetInt(statement.ColumnInt(2));
      return Result::Ok;
    case ParamType::Text:
    case ParamType::TextAlt:
      value.SetText(statement.ColumnUtf8(2));
      return Result::Ok;
    case ParamType::Binary: {
      std::vector<std::uint8_t> blob = statement.ColumnBlob(2);
      const std::int64_t size = statement.ColumnInt(1);
      // Size can shorten the blob but not lengthen it: with 16 bytes stored, a Size of 10 gives 10
      // bytes, while 20 or -1 gives all 16.
      if (size >= 0 && static_cast<std::size_t>(size) < blob.size())
        blob.resize(static_cast<std::size_t>(size));
      value.SetBlob(blob.data(), static_cast<int>(blob.size()));
      return Result::Ok;
    }
    case ParamType::Real:
      value.SetReal(statement.ColumnDouble(2));
      return Result::Ok;
    default:
      value.ClearValue();
      return Result::BadValue;
  }
}

int SqlDb::GetParam(ParamValue& value, const std::string& name, const Guid& id) {
  value.SetName(name);
  value.SetId(id);
  return GetParam(value);
}

int SqlDb::GetParam(ParamValue& value, const std::wstring& name, const Guid& id) {
  return GetParam(value, Util::WideToUtf8(name), id);
}

// Looks for the row first and then updates or inserts, so that saving a name again under the same
// id replaces its value. An unknown type is refused after the look-up and before any write.
int SqlDb::SetParam(const ParamValue& value) {
  if (db_ == nullptr) return Result::NotOpen;
  const int type = value.Type();
  std::string sql;
  int rc = JoinSql(sql, 128, {"SELECT COUNT(*) FROM", "Params", "WHERE", "ObjID=?5", "AND", "Name=?2"});
  if (rc != Result::Ok) return rc;
  Statement count;
  if (count.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  // The numbers 5 and 2 belong to the counting text alone; in the write below, 5 is the value.
  if (!count.BindGuidOrZeros(5, value.Id()) || !count.BindUtf8(2, value.Name())) return Result::SqliteFailed;
  if (count.Step() != SQLITE_ROW) return Result::SqliteFailed;
  const bool exists = count.ColumnInt(0) > 0;
  // Gives the statement back to the cache and ends its read before the write begins.
  count.Finalize();
  // The type is looked at only when the value is bound.
  if (type != ParamType::Integer && type != ParamType::Text && type != ParamType::TextAlt &&
      type != ParamType::Binary && type != ParamType::Real) {
    return Result::BadParamValue;
  }

  if (exists) {
    sql = "UPDATE Params SET Type=?3,Size=?4,Value=?5 WHERE ObjID=?1 AND Name=?2";
  } else {
    // Both texts number the parameters alike: 1 ObjID, 2 Name, 3 Type, 4 Size, 5 Value. The binds
    // below therefore fit either one.
    rc = BuildInsertStatement(sql, 128, "Params", 5, kInsertPlain);
    if (rc != Result::Ok) return rc;
  }
  Statement write;
  if (write.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  bool ok = write.BindGuidOrZeros(1, value.Id()) && write.BindUtf8(2, value.Name()) &&
            write.BindInt(3, type) && write.BindInt(4, value.Size());
  switch (type) {
    case ParamType::Integer:
      ok = ok && write.BindInt(5, value.IntValue());
      break;
    case ParamType::Text:
    case ParamType::TextAlt:
      ok = ok && write.BindUtf8(5, value.TextValue());
      break;
    case ParamType::Binary:
      ok = ok && write.BindBlob(5, value.BlobValue().data(), value.ValueSize());
      break;
    // Only Real gets here, as unknown types were refused above.
    default:
      ok = ok && write.BindDouble(5, value.RealValue());
      break;
  }
  if (!ok) return Result::SqliteFailed;
  return write.StepDone();
}

// The text is written only on Ok; a value of another type gives BadParamValue instead of being
// converted.
int SqlDb::GetTextParam(const std::string& name, std::wstring& text, const Guid& id) {
  ParamValue value;
  const int rc = GetParam(value, name, id);
  if (rc != Result::Ok) return rc;
  if (value.Type() != ParamType::Text) return Result::BadParamValue;
  text = Util::Utf8ToWide(value.TextValue());
  return Result::Ok;
}

int SqlDb::SetTextParam(const std::string& name, const std::wstring& text, const Guid& id) {
  if (name.empty()) return Result::BadArgument;
  ParamValue value;
  value.SetId(id);
  value.SetName(name);
  value.SetTextUtf16(text);
  return SetParam(value);
}

// The version is a text value under the nil id. Another type answers SqliteFailed, and on failure
// the caller's string keeps its content.
int SqlDb::ReadVersion(std::string& version) {
  ParamValue value;
  const int rc = GetParam(value, std::string(kParamVersion), Guid{});
  if (rc != Result::Ok) return rc;
  if (value.Type() != ParamType::Text) return Result::SqliteFailed;
  version = value.TextValue();
  return Result::Ok;
}

int SqlDb::SetVersion(const std::string& version) {
  if (version.empty()) return Result::BadArgument;
  ParamValue value;
  value.SetName(std::string(kParamVersion));
  value.SetText(version);
  return SetParam(value);
}

int SqlDb::WriteVersion() {
  if (config_.currentVersion.empty()) return Result::NotFound;
  return SetVersion(config_.currentVersion);
}

int SqlDb::WriteByteOrderMark() {
  ParamValue value;
  value.SetName(std::string(kParamByteOrder));
  value.SetInt(kByteOrderMark);
  return SetParam(value);
}

// The output is assigned only on Ok, so a caller's preset value survives a failure.
int SqlDb::ReadByteOrderMark(std::int64_t& out) {
  ParamValue value;
  const int rc = GetParam(value, std::string(kParamByteOrder), Guid{});
  if (rc == Result::Ok) out = value.IntValue();
  return rc;
}


// Ok when the stored version equals the configured one, VersionOlder when the file is behind,
// VersionNewer when it is ahead. A failed read passes its own code through. At most 16 characters
// are compared, so two versions that agree on all 16 give BadArgument, not Ok.
int SqlDb::CheckVersion() {
  if (config_.currentVersion.empty()) return Result::NoCurrentVersion;
  std::string stored;
  const int rc = ReadVersion(stored);
  if (rc != Result::Ok) return rc;
  return CompareTextA(stored.c_str(), config_.currentVersion.c_str(), 16);
}

}  // namespace MapsDb
