#pragma once
// The items of the hardware and system status grids: captions, store numbers and good ranges,
// the board-revision rule of the hardware grid's fifth group, and the overall verdict. Pure, so
// the tables and the verdict are checked without a window.

#include <functional>
#include <string>
#include <vector>

namespace StatusGrid {

struct Range {
  double low;
  double high;
};

struct Item {
  std::wstring caption;
  int number;
  std::vector<Range> good;
};

// Good when the value lies in one of the ranges, ends included.
bool IsGood(const std::vector<Range>& good, double value);

constexpr int kHardwareOverall = 32;
constexpr int kSoftwareOverall = 46;
constexpr int kGroupSize = 6;

// What the read of "/par/rcv/ver/board" gave so far.
enum class BoardRevision { Rev4, Rev5, Other };
BoardRevision RevisionOf(bool answered, const std::string& reply);

// Groups 1 to 4 of the hardware grid (24 items).
std::vector<Item> HardwareItems();
// Group 5: six items, "OVERALL" last; the board's revision decides the V2 item, or "Reserved"
// (number 0, no ranges) after "V5-GNSS" for any other revision or a failed read.
std::vector<Item> HardwareGroupFive(BoardRevision revision);
// The system grid's 24 counters, "OVERALL" last.
std::vector<Item> SoftwareItems();

// True when some item other than the overall one holds a value outside its ranges; items
// without a value (`read` answers false) do not count.
bool AnyBad(const std::vector<Item>& items, int overallNumber, const std::function<bool(int, double*)>& read);

}  // namespace StatusGrid
