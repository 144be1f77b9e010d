#pragma once
// The committed tables are tab-separated text: one row a line, "#" starts a comment line, blank
// lines are skipped. Every row keeps its line number so that a fault names the row to mend.

#include <stdexcept>
#include <string>
#include <vector>

namespace AssetGen {

struct TsvRow {
  int line = 0;
  std::vector<std::string> fields;
};

// A fault in a table or in what the generator was asked to write; the text names the file and
// the row.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads every row of `path`; a row with another number of fields than `columns` is a fault.
std::vector<TsvRow> ReadTsv(const std::string& path, std::size_t columns);

// "file:line: text", the form every table fault takes.
[[noreturn]] void ThrowRowError(const std::string& path, int line, const std::string& text);

}  // namespace AssetGen
