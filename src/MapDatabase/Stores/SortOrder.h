#pragma once
// Sort orders of the list operations: up to four keys, each a column code times a direction,
// turned into the column list of an ORDER BY clause.

#include <array>
#include <cstdint>
#include <string>

namespace MapsDb {

namespace SortColumn {
constexpr int Name = 1;
constexpr int CTime = 2;
constexpr int OType = 3;
}  // namespace SortColumn

// Byte i is the key at position i: column code (1 Name, 2 CTime, 3 OType) times +1 ascending or
// -1 descending; 0 ends the list.
struct SortOrder {
  std::array<std::int8_t, 4> keys{};
};

// 0; 13 position above 3, code above 3 or direction not +1/-1 (the order is then unchanged).
int SetSortCode(SortOrder& order, int position, int code, int direction);
// 0 with the code and direction (-1 for zero or negative bytes); 13 position above 3.
int GetSortCode(const SortOrder& order, int position, int& code, int& direction);
// "Name,CTime DESC,OType"; the empty text for no keys. 13 for a code other than 1 to 3.
int BuildOrderBy(const SortOrder& order, std::string& out);
// The same into a buffer of size characters, terminator included: 0; 13 no buffer, a size below
// 1 or a code other than 1 to 3; 14 the text does not fit (the buffer then holds the empty text).
int BuildOrderBy(const SortOrder& order, char* buffer, int size);
int BuildOrderByUtf16(const SortOrder& order, wchar_t* buffer, int size);
// The column name of a code 1 to 3; null for any other.
const char* SortColumnName(int code);
const wchar_t* SortColumnNameW(int code);
const char* SortDirectionWord(int direction);

// The text form: four entries of a column and a direction word ("ASC", "DESC" or none).
class SortKeyList {
 public:
  // 0; 13 index above 3 or no column.
  int SetSortKey(int index, const std::wstring& column, int direction);
  // 0 after filling the first free entry; 14 when all four are used.
  int AddSortKey(const std::wstring& column, int direction);
  // "Name ASC,CTime DESC".
  std::wstring Join() const;
  void Clear() { *this = SortKeyList(); }

 private:
  struct Entry {
    std::wstring column;
    std::wstring direction;
  };
  std::array<Entry, 4> entries_{};
};

// Join of the list into a buffer of size characters, terminator included: 0; 13 no buffer or a
// size below 1; 14 the text does not fit (the buffer then holds the empty text).
int JoinSortKeys(const SortKeyList& list, wchar_t* buffer, int size);

}  // namespace MapsDb
