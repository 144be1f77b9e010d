/*
 * Finds placeholder values among drawn texts and compares what two gallery runs showed, by text
 * and by pixel hashes. A run appends its records with AppendValues and AppendPixels, the readers
 * load them into maps keyed by screen id and state, and the Compare functions look up each picture
 * of the first map in the second. Both record kinds can share a file, because the first
 * tab-separated field names the kind: ReadValues takes no text from a pixel line, and ReadPixels
 * skips lines of other kinds.
 */
#include "ScreensValues.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace YqTool {

std::string PlaceholderIn(const std::string& text) {
  // Each as a value of its own: "65535" not inside a longer number, "--" not part of an arrow
  // or a longer rule of dashes drawn as a separator.
  static const std::vector<std::pair<std::regex, std::string>> kPlaceholders = {
      {std::regex(R"(\?\?)"), "??"},
      {std::regex(R"(\?\.\?)"), "?.?"},
      {std::regex(R"((^|[^0-9.])65535(?!\.?[0-9]))"), "65535"},
      {std::regex(R"((^|[^A-Za-z])[Uu]nknown([^A-Za-z]|$))"), "Unknown"},
      {std::regex(R"((^|[^A-Za-z/])N/A([^A-Za-z/]|$))"), "N/A"},
      {std::regex(R"((^|[^-<>=])-{2,4}([^->]|$))"), "--"},
  };
  for (const auto& [pattern, name] : kPlaceholders)
    if (std::regex_search(text, pattern)) return name;
  return {};
}

std::vector<Finding> FindPlaceholders(const std::vector<DrawnText>& texts) {
  std::vector<Finding> findings;
  for (const DrawnText& text : texts) {
    if (text.covered) continue;
    // fullText wins over text whenever it is set, both for the search and for the quoted finding.
    const std::string& shown = text.fullText.empty() ? text.text : text.fullText;
    const std::string placeholder = PlaceholderIn(shown);
    if (!placeholder.empty())
      findings.push_back({"placeholder", shown, "\"" + placeholder + "\" where a value belongs"});
  }
  return findings;
}

bool SourcelessStates::Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t first = line.find('\t');
    // Without a first tab, npos carries over, so one test below rejects every line with fewer than
    // two tabs. The text is all that follows the second tab.
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    try {
      // std::stoi throws on a field that does not start with a number or exceeds int; that line is
      // dropped and reading goes on.
      Mark(std::stoi(line.substr(0, first)), line.substr(first + 1, second - first - 1),
           line.substr(second + 1));
    } catch (const std::exception&) {
      continue;
    }
  }
  return true;
}

void SourcelessStates::Mark(int screenId, const std::string& state, const std::string& text) {
  marks_.emplace(screenId, state, text);
}

bool SourcelessStates::IsMarked(int screenId, const std::string& state, const std::string& text) const {
  return marks_.count({screenId, state, "*"}) || marks_.count({screenId, state, text});
}

std::string Steady(const std::string& text) {
  static const std::regex kClock(R"(\b\d{1,2}:\d{1,2}(:\d{1,2}(\.\d+)?)?\b)");
  static const std::regex kDate(R"(\b\d{4}-\d{2}-\d{2}\b|\b\d{1,2}[./]\d{1,2}[./]\d{2,4}\b)");
  // "12.05.2024 9:07:31" becomes "# #", while "12.5 m" stays as it is.
  return std::regex_replace(std::regex_replace(text, kDate, "#"), kClock, "#");
}

namespace {

// A tab or line break inside a text would split its record for ReadValues, so each becomes one
// space.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

bool AppendValues(const std::string& path, int screenId, const std::string& state,
                  const std::vector<std::string>& texts) {
  std::ofstream out(path, std::ios::app);
  // The "shot" line is written even when texts is empty, so ReadValues still creates an entry and
  // CompareOrders can compare a picture that showed no text.
  out << "shot\t" << screenId << "\t" << state << "\n";
  for (const std::string& text : texts)
    out << "value\t" << screenId << "\t" << state << "\t" << OneLine(text) << "\n";
  return static_cast<bool>(out);
}

bool ReadValues(const std::string& path, ShotValues& values) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    // At most three tabs split the line, so a fourth field keeps the whole rest.
    for (std::size_t tab; fields.size() < 3 && (tab = line.find('\t', from)) != std::string::npos;
         from = tab + 1)
      fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    if (fields.size() < 3) continue;
    int id = 0;
    try {
      id = std::stoi(fields[1]);
    } catch (const std::exception&) {
      continue;
    }
    // The lookup itself creates the entry, which is all a "shot" line needs. Texts of a picture
    // recorded twice add up under one key.
    auto& texts = values[{id, fields[2]}];
    if (fields[0] == "value" && fields.size() == 4) texts.push_back(fields[3]);
  }
  return true;
}

// Drawing order does not matter but repetition does: "3", "3", "5" against "3", "5" leaves one "3"
// in onlyFirst. Pictures found in just one run are left out.
std::vector<OrderDifference> CompareOrders(const ShotValues& first, const ShotValues& second) {
  std::vector<OrderDifference> differences;
  for (const auto& [shot, texts] : first) {
    const auto other = second.find(shot);
    if (other == second.end()) continue;
    std::vector<std::string> a, b;
    std::transform(texts.begin(), texts.end(), std::back_inserter(a), Steady);
    std::transform(other->second.begin(), other->second.end(), std::back_inserter(b), Steady);
    // std::set_difference needs sorted ranges, and the sort has to follow Steady, which changes
    // the texts.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    OrderDifference difference{shot.first, shot.second, {}, {}};
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(difference.onlyFirst));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(difference.onlySecond));
    if (!difference.onlyFirst.empty() || !difference.onlySecond.empty())
      differences.push_back(std::move(difference));
  }
  return differences;
}

std::vector<uint64_t> PixelTiles(const std::vector<unsigned char>& rgba, unsigned width, unsigned height,
                                 unsigned top, const std::vector<Box>& masked) {
  // Both counts round up, so edge tiles can be smaller: width 800 gives 25 columns, and height 480
  // with top 40 gives 14 rows, the last one 24 pixels high.
  const unsigned columns = (width + kPixelTile - 1) / kPixelTile;
  const unsigned rows = height > top ? (height - top + kPixelTile - 1) / kPixelTile : 0;
  // This is the FNV-1a start value. A fully masked tile keeps it, as do all tiles when rgba is too
  // short for the picture.
  std::vector<uint64_t> tiles(std::size_t{columns} * rows, 14695981039346656037ull);
  if (rgba.size() < std::size_t{width} * height * 4) return tiles;
  // A box masks every pixel it touches: top 10.5 and bottom 12.2 cover rows 10, 11 and 12.
  // Negative edges are raised to 0 first, because converting -1.0 or less to unsigned is
  // undefined.
  std::vector<bool> skip(std::size_t{width} * height, false);
  for (const Box& box : masked)
    for (auto y = unsigned(std::max(0.0, box.top)); y < height && y < box.bottom; ++y)
      for (auto x = unsigned(std::max(0.0, box.left)); x < width && x < box.right; ++x)
        skip[std::size_t{y} * width + x] = true;
  for (unsigned y = top; y < height; ++y)
    for (unsigned x = 0; x < width; ++x) {
      if (skip[std::size_t{y} * width + x]) continue;
      // With width 800 and top 40, pixel x 70, y 100 lies in tile row 1, column 2, which is index
      // 27.
      uint64_t& hash = tiles[std::size_t{(y - top) / kPixelTile} * columns + x / kPixelTile];
      const unsigned char* p = &rgba[(std::size_t{y} * width + x) * 4];
      // Only red, green and blue enter the hash; a change in alpha alone goes unnoticed.
      for (int c = 0; c < 3; ++c) hash = (hash ^ p[c]) * 1099511628211ull;
    }
  return tiles;
}

bool AppendPixels(const std::string& path, int screenId, const std::string& state, unsigned width,
                  unsigned top, const std::vector<uint64_t>& tiles) {
  std::ofstream out(path, std::ios::app);
  out << "pixels\t" << screenId << "\t" << state << "\t" << width << " " << top;
  char hex[20];
  for (const uint64_t tile : tiles) {
    std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(tile));
    out << hex;
  }
  out << "\n";
  return static_cast<bool>(out);
}

bool ReadPixels(const std::string& path, ShotPixels& pixels,
                std::map<std::pair<int, std::string>, Box>& frames) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("pixels\t", 0) != 0) continue;
    const std::size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
    if (b == std::string::npos || c == std::string::npos) continue;
    std::istringstream fields(line.substr(c + 1));
    unsigned width = 0, top = 0;
    if (!(fields >> width >> top)) continue;
    int id = 0;
    try {
      id = std::stoi(line.substr(a + 1, b - a - 1));
    } catch (const std::exception&) {
      continue;
    }
    const std::pair<int, std::string> shot{id, line.substr(b + 1, c - b - 1)};
    std::vector<uint64_t>& tiles = pixels[shot];
    // A later line for the same picture replaces the earlier tiles.
    tiles.clear();
    for (std::string hex; fields >> hex;) tiles.push_back(std::stoull(hex, nullptr, 16));
    // The height is not stored, so bottom merely repeats top; ComparePixels uses only top and
    // right.
    frames[shot] = {0, double(top), double(width), double(top)};
  }
  return true;
}

std::vector<PixelDifference> ComparePixels(const ShotPixels& first, const ShotPixels& second,
                                           const std::map<std::pair<int, std::string>, Box>& frames) {
  std::vector<PixelDifference> differences;
  for (const auto& [shot, tiles] : first) {
    const auto other = second.find(shot);
    const auto frame = frames.find(shot);
    if (other == second.end() || frame == frames.end() || other->second.size() != tiles.size()) continue;
    // Rounds up as PixelTiles does, so an index leads back to its own column. The minimum of 1
    // prevents a division by zero when the stored width is 0.
    const unsigned columns = std::max(1u, unsigned((frame->second.right + kPixelTile - 1) / kPixelTile));
    PixelDifference difference{shot.first, shot.second, 0, tiles.size(), {}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      if (tiles[i] == other->second[i]) continue;
      const double left = double(i % columns * kPixelTile),
                   top = frame->second.top + double(i / columns * kPixelTile);
      // The right edge is cut at the picture's width; the bottom edge is not, as the height is
      // unknown here.
      const Box tile{left, top, std::min(left + kPixelTile, frame->second.right), top + kPixelTile};
      // The first differing tile sets the area and later ones widen it; the post-increment both
      // counts and tells the two cases apart.
      difference.area = difference.tiles++ == 0 ? tile
                                                : Box{std::min(difference.area.left, tile.left),
                                                      std::min(difference.area.top, tile.top),
                                                      std::max(difference.area.right, tile.right),
                                                      std::max(difference.area.bottom, tile.bottom)};
    }
    if (difference.tiles) differences.push_back(difference);
  }
  return differences;
}

}  // namespace YqTool
