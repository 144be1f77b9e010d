/*
 * Binds the offset table's columns to their members for the shared base's loading and statement
 * texts.
 */
#include "AntennaData/ElectricParametersRow.h"

namespace AntennaDb {

const std::vector<Field<ElectricParametersRow>>& ElectricParametersRow::Fields() {
  // Id, CalibrationType and Freq must stay first: the base takes the leading three values as the
  // key.
  static const std::vector<Field<ElectricParametersRow>> fields = {
      {L"Id", &ElectricParametersRow::Id},     {L"CalibrationType", &ElectricParametersRow::CalibrationType},
      {L"Freq", &ElectricParametersRow::Freq}, {L"Dn", &ElectricParametersRow::Dn},
      {L"De", &ElectricParametersRow::De},     {L"Du", &ElectricParametersRow::Du},
  };
  return fields;
}

}  // namespace AntennaDb
