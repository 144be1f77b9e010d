/*
 * Ties the antenna table's column names to the row members that hold their values, so that one
 * list describes the row to the common base.
 */
#include "AntennaData/AntennaRow.h"

namespace AntennaDb {

const std::vector<Field<AntennaRow>>& AntennaRow::Fields() {
  // Built on the first call and shared by reference afterwards. The entries stand in the same
  // order as the columns in SelectAllStatement, so a column added to one belongs at the same place
  // in the other.
  static const std::vector<Field<AntennaRow>> fields = {
      {L"Id", &AntennaRow::Id},
      {L"Name", &AntennaRow::Name},
      {L"ShortName", &AntennaRow::ShortName},
      {L"Manufacturer", &AntennaRow::Manufacturer},
      {L"Description", &AntennaRow::Description},
      {L"Radius", &AntennaRow::Radius},
      {L"MeasurePointHeight", &AntennaRow::MeasurePointHeight},
      {L"CmrId", &AntennaRow::CmrId},
      {L"Internal", &AntennaRow::Internal},
      {L"Gps", &AntennaRow::Gps},
      {L"Glonass", &AntennaRow::Glonass},
      {L"Gallileo", &AntennaRow::Gallileo},
      {L"L1", &AntennaRow::L1},
      {L"L2", &AntennaRow::L2},
      {L"L5", &AntennaRow::L5},
      {L"OmniStar", &AntennaRow::OmniStar},
      {L"Beacon", &AntennaRow::Beacon},
      {L"PictureVertical", &AntennaRow::PictureVertical},
      {L"PictureSlant", &AntennaRow::PictureSlant},
      {L"Source", &AntennaRow::Source},
      {L"DateTime", &AntennaRow::DateTime},
  };
  return fields;
}

}  // namespace AntennaDb
