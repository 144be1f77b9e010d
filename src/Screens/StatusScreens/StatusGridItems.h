#pragma once
// The items of the hardware and system status grids: captions and store numbers (their good
// ranges are the store's descriptors), and the board-revision rule of the hardware grid's fifth
// group. Pure, so the tables are checked without a window.

#include <string>
#include <vector>

namespace StatusGrid {

struct Item {
  std::wstring caption;
  int number;
};

constexpr int kHardwareOverall = 32;
constexpr int kSoftwareOverall = 46;
constexpr int kGroupSize = 6;
// "Reserved": never filled, and never counted.
constexpr int kReservedNumber = 0;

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

}  // namespace StatusGrid
