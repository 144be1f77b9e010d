/*
 * Joins fragments into SQL texts and compares short strings such as versions, answering with
 * result codes. BuildInsertStatement writes its head through JoinSql and then adds the parameter
 * list. Both clear the output first and, past the capacity, cut it to capacity - 1 characters and
 * answer TooLong.
 */
#include "MapDatabase/Stores/SqlText.h"

#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

int JoinSql(std::string& out, std::size_t capacity, std::initializer_list<const char*> fragments) {
  out.clear();
  if (capacity < 1 || fragments.size() == 0) return Result::BadArgument;
  bool first = true;
  for (const char* fragment : fragments) {
    if (fragment == nullptr) return Result::BadArgument;
    if (!first) out += ' ';
    out += fragment;
    first = false;
  }
  if (out.size() + 1 > capacity) {
    out.resize(capacity - 1);
    return Result::TooLong;
  }
  return Result::Ok;
}

int BuildInsertStatement(std::string& out, std::size_t capacity, const char* table, int count, int mode) {
  out.clear();
  if (table == nullptr || *table == '\0' || count < 1 || count > 99) return Result::BadArgument;
  if (mode < 1 || mode > 3) return Result::NotSupported;
  std::string params;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) params += ',';
    params += '?' + std::to_string(i);
  }
  params += ')';
  const int rc =
      JoinSql(out, capacity, {mode == kInsertPlain ? "INSERT" : "REPLACE", "INTO", table, "VALUES", "("});
  if (rc != Result::Ok) return rc;
  out += params;
  // JoinSql measured only the head, so the length is checked again with the parameters added.
  if (out.size() + 1 > capacity) {
    out.resize(capacity - 1);
    return Result::TooLong;
  }
  return Result::Ok;
}

// Bytes decide, not numbers: "1.10" sorts before "1.9", because '1' is below '9' at the third
// character.
int CompareTextA(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const signed char x = static_cast<signed char>(a[i]);
    const signed char y = static_cast<signed char>(b[i]);
    if (x != y) return x < y ? Result::VersionOlder : Result::VersionNewer;
    if (x == 0) return Result::Ok;
  }
  return Result::BadArgument;
}

}  // namespace MapsDb
