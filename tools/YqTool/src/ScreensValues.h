#pragma once
// What the texts of a frame say rather than where they stand: a value shown as a placeholder
// ("??", "?.?", "65535", "Unknown", "N/A", "--") where the gallery's board, map and survey give
// one, and the values a screen shows when the gallery is drawn in one order and in the other
// (a screen that an earlier one spoiled shows other values than when it comes first).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ScreensCheck.h"

namespace YqTool {

// The placeholder a text shows, empty when none.
std::string PlaceholderIn(const std::string& text);

// Findings "placeholder" for the texts that show one.
std::vector<Finding> FindPlaceholders(const std::vector<DrawnText>& texts);

// The states marked as ones without the source of a value: "id<TAB>state<TAB>text" a line, the
// text "*" for every text of the state, "#" comments.
class SourcelessStates {
 public:
  bool Read(const std::string& path);
  void Mark(int screenId, const std::string& state, const std::string& text);
  bool IsMarked(int screenId, const std::string& state, const std::string& text) const;

 private:
  std::set<std::tuple<int, std::string, std::string>> marks_;
};

// The texts each picture showed, below the status bar, keyed by (screen id, state).
using ShotValues = std::map<std::pair<int, std::string>, std::vector<std::string>>;

// A text as two runs may rightly differ in it: clock times and dates stand as "#".
std::string Steady(const std::string& text);

// "values<TAB>id<TAB>state<TAB>text" lines into and out of a file.
bool AppendValues(const std::string& path, int screenId, const std::string& state,
                  const std::vector<std::string>& texts);
bool ReadValues(const std::string& path, ShotValues& values);

struct OrderDifference {
  int screenId = 0;
  std::string state;
  std::vector<std::string> onlyFirst, onlySecond;  // steady texts, sorted
};

// The pictures both runs drew whose steady texts differ.
std::vector<OrderDifference> CompareOrders(const ShotValues& first, const ShotValues& second);

// A picture's pixels below its first `top` rows as hashes of 32 x 32 px tiles, row by row, the
// boxes in `masked` (clock texts) left out: two runs that drew a picture alike give the same ones.
constexpr unsigned kPixelTile = 32;
std::vector<uint64_t> PixelTiles(const std::vector<unsigned char>& rgba, unsigned width, unsigned height,
                                 unsigned top, const std::vector<Box>& masked);

// The tiles of each picture, keyed by (screen id, state); stored with the values of its file.
using ShotPixels = std::map<std::pair<int, std::string>, std::vector<uint64_t>>;
bool AppendPixels(const std::string& path, int screenId, const std::string& state, unsigned width,
                  unsigned top, const std::vector<uint64_t>& tiles);
bool ReadPixels(const std::string& path, ShotPixels& pixels,
                std::map<std::pair<int, std::string>, Box>& frames);

struct PixelDifference {
  int screenId = 0;
  std::string state;
  std::size_t tiles = 0, of = 0;  // how many tiles differ, of how many
  Box area;                       // the box of the tiles that differ, in screen pixels
};

// The pictures both runs drew whose pixels differ; `frames` gives each picture's width (right)
// and first row (top) as AppendPixels wrote them.
std::vector<PixelDifference> ComparePixels(const ShotPixels& first, const ShotPixels& second,
                                           const std::map<std::pair<int, std::string>, Box>& frames);

}  // namespace YqTool
