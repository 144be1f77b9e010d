/*
 * Turns sort keys into the column list of an ORDER BY clause, in two separate forms. SortOrder
 * packs code and direction into signed bytes, which the BuildOrderBy functions translate through
 * the column name lookups; SortKeyList holds column names and direction words as text, which Join
 * strings together. Both forms end at the first unused entry, so keys have to be filled from
 * position 0 without gaps. The buffer variants build the full text first and then copy it whole or
 * not at all.
 */
#include "MapDatabase/Stores/SortOrder.h"

#include <algorithm>
#include <cstdlib>

#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

int SetSortCode(SortOrder& order, int position, int code, int direction) {
  if (position < 0 || position > 3 || code < 0 || code > 3 || (direction != 1 && direction != -1)) {
    return Result::BadArgument;
  }
  // The sign carries the direction: code 2 with direction -1 is stored as -2. Code 0 is accepted
  // and stores the 0 that ends the list.
  order.keys[static_cast<std::size_t>(position)] = static_cast<std::int8_t>(code * direction);
  return Result::Ok;
}

int GetSortCode(const SortOrder& order, int position, int& code, int& direction) {
  if (position < 0 || position > 3) return Result::BadArgument;
  const int c = order.keys[static_cast<std::size_t>(position)];
  code = std::abs(c);
  direction = c > 0 ? 1 : -1;
  return Result::Ok;
}

const char* SortColumnName(int code) {
  switch (code) {
    case SortColumn::Name:
      return "Name";
    case SortColumn::CTime:
      return "CTime";
    case SortColumn::OType:
      return "OType";
    default:
      return nullptr;
  }
}

const wchar_t* SortColumnNameW(int code) {
  switch (code) {
    case SortColumn::Name:
      return L"Name";
    case SortColumn::CTime:
      return L"CTime";
    case SortColumn::OType:
      return L"OType";
    default:
      return nullptr;
  }
}

const char* SortDirectionWord(int direction) {
  if (direction == 1) return "ASC";
  if (direction == -1) return "DESC";
  return nullptr;
}

int BuildOrderBy(const SortOrder& order, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < order.keys.size(); ++i) {
    const int c = order.keys[i];
    // Keys behind a 0 are ignored: {1, 0, 3, 0} gives just "Name".
    if (c == 0) break;
    const char* column = SortColumnName(std::abs(c));
    // SetSortCode refuses such codes, but keys is public and can be filled directly. The text is
    // cleared so that no partial list gets out.
    if (column == nullptr) {
      out.clear();
      return Result::BadArgument;
    }
    if (i > 0) out += ',';
    out += column;
    // Ascending needs no word, being the SQL default: {1, -2, 0, 0} gives "Name,CTime DESC".
    if (c < 0) out += " DESC";
  }
  return Result::Ok;
}

int SortKeyList::SetSortKey(int index, const std::wstring& column, int direction) {
  if (index < 0 || index > 3 || column.empty()) return Result::BadArgument;
  Entry& e = entries_[static_cast<std::size_t>(index)];
  e.column = column;
  // A direction other than 1 or -1 is accepted and leaves the word out.
  e.direction = direction == 1 ? L"ASC" : direction == -1 ? L"DESC" : L"";
  return Result::Ok;
}

int SortKeyList::AddSortKey(const std::wstring& column, int direction) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // An empty column marks a free entry, which is why SetSortKey refuses an empty name.
    if (entries_[i].column.empty()) return SetSortKey(static_cast<int>(i), column, direction);
  }
  return Result::TooLong;
}

std::wstring SortKeyList::Join() const {
  std::wstring out;
  for (std::size_t i = 0; i < entries_.size() && !entries_[i].column.empty(); ++i) {
    if (i > 0) out += L',';
    out += entries_[i].column;
    if (!entries_[i].direction.empty()) out += L' ' + entries_[i].direction;
  }
  return out;
}

namespace {

template <class Char>
int CopyInto(const std::basic_string<Char>& text, Char* buffer, int size) {
  // Callers have already checked for a null buffer and a size below 1; a negative size would turn
  // into a huge one in this cast. "Name" needs a size of 5.
  if (text.size() + 1 > static_cast<std::size_t>(size)) {
    buffer[0] = Char();
    return Result::TooLong;
  }
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = Char();
  return Result::Ok;
}

}  // namespace

int BuildOrderBy(const SortOrder& order, char* buffer, int size) {
  if (buffer == nullptr || size < 1) return Result::BadArgument;
  std::string text;
  const int rc = BuildOrderBy(order, text);
  if (rc != Result::Ok) {
    buffer[0] = '\0';
    return rc;
  }
  return CopyInto(text, buffer, size);
}

// Repeats the walk of BuildOrderBy with wide names, so a change to the key rules has to be made in
// both.
int BuildOrderByUtf16(const SortOrder& order, wchar_t* buffer, int size) {
  if (buffer == nullptr || size < 1) return Result::BadArgument;
  std::wstring text;
  for (std::size_t i = 0; i < order.keys.size(); ++i) {
    const int c = order.keys[i];
    if (c == 0) break;
    const wchar_t* column = SortColumnNameW(std::abs(c));
    if (column == nullptr) {
      buffer[0] = L'\0';
      return Result::BadArgument;
    }
    if (i > 0) text += L',';
    text += column;
    if (c < 0) text += L" DESC";
  }
  return CopyInto(text, buffer, size);
}

int JoinSortKeys(const SortKeyList& list, wchar_t* buffer, int size) {
  if (buffer == nullptr || size < 1) return Result::BadArgument;
  return CopyInto(list.Join(), buffer, size);
}

}  // namespace MapsDb
