/*
 * Binds the variation table's columns to their members for the shared base; PCV is carried as
 * plain text and not split here.
 */
#include "AntennaData/PhaseCenterVariationRow.h"

namespace AntennaDb {

const std::vector<Field<PhaseCenterVariationRow>>& PhaseCenterVariationRow::Fields() {
  // The first three fields form the key, in the order of the base's key types.
  static const std::vector<Field<PhaseCenterVariationRow>> fields = {
      {L"Id", &PhaseCenterVariationRow::Id},
      {L"CalibrationType", &PhaseCenterVariationRow::CalibrationType},
      {L"Freq", &PhaseCenterVariationRow::Freq},
      {L"AngleFrom", &PhaseCenterVariationRow::AngleFrom},
      {L"AngleTo", &PhaseCenterVariationRow::AngleTo},
      {L"AngleStep", &PhaseCenterVariationRow::AngleStep},
      {L"PCV", &PhaseCenterVariationRow::PCV},
  };
  return fields;
}

}  // namespace AntennaDb
