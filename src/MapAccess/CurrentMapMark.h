#pragma once
// A mark of what the current map's file holds: two equal marks mean nothing in it changed between
// them (no row written or taken back through this program's connection, no commit by another
// connection, the same file open). A screen that keeps what it read of the map checks the mark
// before it uses the copy again instead of reading the map once more.

#include <cstdint>
#include <string>

namespace MapAccess {

struct CurrentMapMark {
  std::wstring file;
  std::uint64_t epoch = 0;
  std::int64_t changes = -1;
  std::int64_t otherCommits = -1;

  bool operator==(const CurrentMapMark& other) const {
    return file == other.file && epoch == other.epoch && changes == other.changes &&
           otherCommits == other.otherCommits;
  }
  bool operator!=(const CurrentMapMark& other) const { return !(*this == other); }
};

// False when the map is not kept in an SQL store (the domain model) or no map is open: there is
// no mark, and a copy cannot be checked.
bool ReadCurrentMapMark(CurrentMapMark& mark);

}  // namespace MapAccess
