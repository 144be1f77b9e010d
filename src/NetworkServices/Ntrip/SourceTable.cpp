#include "NetworkServices/Ntrip/SourceTable.h"

#include <boost/algorithm/string/trim.hpp>

namespace Ntrip {

std::vector<std::string> SplitSourceTableLine(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ';' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

SourceTable ParseSourceTable(const std::string& text) {
  SourceTable table;
  std::size_t start = 0;
  while (start < text.size() && !table.complete) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    boost::trim_right_if(line, boost::is_any_of("\r"));
    if (line == "ENDSOURCETABLE") {
      table.complete = true;
      break;
    }
    auto fields = SplitSourceTableLine(line);
    if (fields.front() != "STR" && fields.front() != "CAS" && fields.front() != "NET") continue;
    SourceTableRecord record;
    record.type = std::move(fields.front());
    record.fields.assign(std::make_move_iterator(fields.begin() + 1), std::make_move_iterator(fields.end()));
    table.records.push_back(std::move(record));
  }
  return table;
}

std::vector<std::string> SourceTable::MountPoints() const {
  std::vector<std::string> mounts;
  for (const auto& record : records)
    if (record.type == "STR") mounts.push_back(record.Field(0));
  return mounts;
}

}  // namespace Ntrip
