/*
 * Turns the variant held by a SqlParam into the matching sqlite3_bind call: BindTo visits the
 * value with a Binder that carries the statement and the index, and SQLite's result code comes
 * back unchanged.
 */
#include "SqliteWrapper/SqlParam.h"

#include "Utils/Text/TextConversion.h"

#include <sqlite3.h>

namespace {

class Binder : public boost::static_visitor<int> {
 public:
  Binder(sqlite3_stmt* statement, int index) : statement(statement), index(index) {}

  int operator()(const SqlParam::Null&) const { return sqlite3_bind_null(statement, index); }
  int operator()(std::int64_t v) const { return sqlite3_bind_int64(statement, index, v); }
  int operator()(double v) const { return sqlite3_bind_double(statement, index, v); }
  int operator()(const std::wstring& v) const {
    // The converted buffer dies with this call, so SQLite must take its own copy.
    const std::u16string utf16 = Util::ToUtf16(v);
    // The length is in bytes, two for each UTF-16 unit.
    return sqlite3_bind_text16(statement, index, utf16.data(), static_cast<int>(utf16.size() * 2),
                               SQLITE_TRANSIENT);
  }
  int operator()(const SqlParam::Bytes& v) const {
    // SQLite binds NULL for a null pointer, and data() of an empty vector may be null.
    static const unsigned char empty = 0;
    return sqlite3_bind_blob(statement, index, v.empty() ? &empty : v.data(), static_cast<int>(v.size()),
                             SQLITE_TRANSIENT);
  }

 private:
  sqlite3_stmt* statement;
  int index;
};

}  // namespace

int SqlParam::BindTo(sqlite3_stmt* statement, int index) const {
  return boost::apply_visitor(Binder(statement, index), value);
}
