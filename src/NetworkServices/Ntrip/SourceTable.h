#pragma once
// A caster's source table: STR (streams), CAS (casters) and NET (networks) records of ";"
// separated fields, where a field in double quotes may hold ";". "ENDSOURCETABLE" ends it.
#include <string>
#include <vector>

namespace Ntrip {

struct SourceTableRecord {
  std::string type;                 // "STR", "CAS" or "NET"
  std::vector<std::string> fields;  // the fields after the type

  // The field, or empty past the end (for STR, 0 is the mount point).
  std::string Field(std::size_t index) const { return index < fields.size() ? fields[index] : std::string(); }
};

struct SourceTable {
  std::vector<SourceTableRecord> records;
  bool complete = false;  // "ENDSOURCETABLE" was read

  std::vector<std::string> MountPoints() const;
};

// Splits one record line into its fields.
std::vector<std::string> SplitSourceTableLine(const std::string& line);
// Other record types and empty lines are skipped; lines after "ENDSOURCETABLE" are ignored.
SourceTable ParseSourceTable(const std::string& text);

}  // namespace Ntrip
