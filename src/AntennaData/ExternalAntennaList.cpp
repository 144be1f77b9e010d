/*
 * Reads the offered antennas group by group through one query object into a single list, and
 * builds the path of the database file.
 */
#include "AntennaData/ExternalAntennaList.h"

#include "AntennaData/AntennaRow.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"

namespace AntennaDb {

std::vector<std::pair<std::wstring, std::wstring>> CollectDatabaseAntennas(Database& database) {
  // Each text is appended to a complete select, hence the leading blank. The conditions exclude
  // one another, so no row is listed twice.
  static const wchar_t* const kGroups[] = {
      L" where Manufacturer='KelvoGNSS' and Internal=0",
      L" where (Manufacturer='DXL' or Manufacturer='BWX') and Internal=0 order by Manufacturer",
      (L" where (Manufacturer<>'KelvoGNSS' and Manufacturer<>'DXL' and Manufacturer<>'BWX') and Internal=0 "
       L"order by Manufacturer"),
  };
  std::vector<std::pair<std::wstring, std::wstring>> list;
  Query query(database);
  for (const wchar_t* group : kGroups) {
    if (query.get_result(std::wstring(AntennaRow::SelectAllStatement) + group) != nullptr) {
      while (query.NextRow()) {
        const AntennaRow row(&database, query, 0);
        list.emplace_back(row.Id, row.Manufacturer);
      }
    }
    // Runs after an empty or failed group too, before the query object is used again.
    query.ReleaseResult();
  }
  return list;
}

std::wstring AntennaDatabasePath() { return Util::CombinePath(Util::GetProgramDirectory(), L"antennas.db3"); }

}  // namespace AntennaDb
