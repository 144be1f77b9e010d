#include "MapDatabase/Stores/SortOrder.h"

#include <cstdlib>

#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

int SetSortCode(SortOrder& order, int position, int code, int direction) {
  if (position < 0 || position > 3 || code < 0 || code > 3 || (direction != 1 && direction != -1)) {
    return Result::BadArgument;
  }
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

const char* SortDirectionWord(int direction) {
  if (direction == 1) return "ASC";
  if (direction == -1) return "DESC";
  return nullptr;
}

int BuildOrderBy(const SortOrder& order, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < order.keys.size(); ++i) {
    const int c = order.keys[i];
    if (c == 0) break;
    const char* column = SortColumnName(std::abs(c));
    if (column == nullptr) {
      out.clear();
      return Result::BadArgument;
    }
    if (i > 0) out += ',';
    out += column;
    if (c < 0) out += " DESC";
  }
  return Result::Ok;
}

int SortKeyList::SetSortKey(int index, const std::wstring& column, int direction) {
  if (index < 0 || index > 3 || column.empty()) return Result::BadArgument;
  Entry& e = entries_[static_cast<std::size_t>(index)];
  e.column = column;
  e.direction = direction == 1 ? L"ASC" : direction == -1 ? L"DESC" : L"";
  return Result::Ok;
}

int SortKeyList::AddSortKey(const std::wstring& column, int direction) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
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

}  // namespace MapsDb
