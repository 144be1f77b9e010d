/*
 * Binds each column name of this table to its member; the shared base takes names, order and value
 * kinds from this list.
 */
#include "AntennaData/CalibrationTypeRow.h"

namespace AntennaDb {

const std::vector<Field<CalibrationTypeRow>>& CalibrationTypeRow::Fields() {
  static const std::vector<Field<CalibrationTypeRow>> fields = {
      {L"Id", &CalibrationTypeRow::Id},
      {L"Name", &CalibrationTypeRow::Name},
      {L"Description", &CalibrationTypeRow::Description},
  };
  return fields;
}

}  // namespace AntennaDb
