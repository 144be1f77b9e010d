#pragma once
// A value bound to a "?" parameter of a hand-written statement, so that no value has to be
// spliced into SQL text.

#include <boost/uuid/uuid.hpp>
#include <boost/variant.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

class SqlParam {
 public:
  struct Null {};
  typedef std::vector<unsigned char> Bytes;
  typedef boost::variant<Null, std::int64_t, double, std::wstring, Bytes> Value;

  SqlParam() : value(Null()) {}
  SqlParam(std::nullptr_t) : value(Null()) {}
  SqlParam(int v) : value(static_cast<std::int64_t>(v)) {}
  SqlParam(long v) : value(static_cast<std::int64_t>(v)) {}
  SqlParam(long long v) : value(static_cast<std::int64_t>(v)) {}
  SqlParam(unsigned v) : value(static_cast<std::int64_t>(v)) {}
  SqlParam(double v) : value(v) {}
  SqlParam(const wchar_t* v) : value(std::wstring(v ? v : L"")) {}
  SqlParam(const std::wstring& v) : value(v) {}
  SqlParam(const Bytes& v) : value(v) {}
  // An identifier is stored as its 16 bytes in RFC 4122 order.
  SqlParam(const boost::uuids::uuid& v) : value(Bytes(v.begin(), v.end())) {}

  const Value& Get() const { return value; }

  // Binds to parameter index (1-based); SQLite copies texts and blobs. Returns SQLite's result code.
  int BindTo(sqlite3_stmt* statement, int index) const;

 private:
  Value value;
};

typedef std::vector<SqlParam> SqlParams;
