/*
 * Reads a tab-separated table into rows of a fixed width, throwing at the first row that does not
 * fit.
 */
#include "TsvTable.h"

#include <fstream>

#include <boost/algorithm/string/split.hpp>

namespace AssetGen {

void ThrowRowError(const std::string& path, int line, const std::string& text) {
  throw TableError(path + ":" + std::to_string(line) + ": " + text);
}

std::vector<TsvRow> ReadTsv(const std::string& path, std::size_t columns) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TableError(path + ": cannot be read");
  std::vector<TsvRow> rows;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Counted before any line is skipped, so numbers match those an editor shows.
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text.front() == '#') continue;
    TsvRow row;
    row.line = line;
    // Adjacent tabs are not merged: "a", two tabs and "b" make three fields, the middle one empty.
    boost::algorithm::split(row.fields, text, [](char c) { return c == '\t'; });
    if (row.fields.size() != columns) {
      ThrowRowError(path, line, std::to_string(row.fields.size()) + " fields where " + std::to_string(columns) +
                                    " are expected");
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace AssetGen
