/*
 * Pairs each selected alias column with the member of the row that holds it.
 */
#include "AntennaData/AliasRow.h"

namespace AntennaDb {

const std::vector<Field<AliasRow>>& AliasRow::Fields() {
  static const std::vector<Field<AliasRow>> fields = {
      {L"Alias", &AliasRow::Alias},
      {L"Id", &AliasRow::Id},
  };
  return fields;
}

}  // namespace AntennaDb
