/*
 * Binds the frequency table's columns to their members; Id stays first because the base takes it
 * as key.
 */
#include "AntennaData/FrequencyRow.h"

namespace AntennaDb {

const std::vector<Field<FrequencyRow>>& FrequencyRow::Fields() {
  static const std::vector<Field<FrequencyRow>> fields = {
      {L"Id", &FrequencyRow::Id},
      {L"Name", &FrequencyRow::Name},
      {L"Description", &FrequencyRow::Description},
  };
  return fields;
}

}  // namespace AntennaDb
