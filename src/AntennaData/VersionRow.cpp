/*
 * Pairs the columns of tab_Versions with the members holding their values, in the order
 * SelectAllStatement lists them.
 */
#include "AntennaData/VersionRow.h"

namespace AntennaDb {

const std::vector<Field<VersionRow>>& VersionRow::Fields() {
  static const std::vector<Field<VersionRow>> fields = {
      {L"Tablename", &VersionRow::Tablename},
      {L"Version", &VersionRow::Version},
      {L"Subversion", &VersionRow::Subversion},
  };
  return fields;
}

}  // namespace AntennaDb
