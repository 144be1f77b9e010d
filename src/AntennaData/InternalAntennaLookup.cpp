#include "AntennaData/InternalAntennaLookup.h"

#include "SqliteWrapper/Database.h"
#include "Utils/Paths/PathHelpers.h"

namespace AntennaDb {

bool LookUpInternalAntenna(const std::wstring& databasePath, const std::wstring& name, InternalAntennaFigures& figures) {
  if (name.empty() || !Util::FileExists(databasePath.c_str())) return false;
  Database database(databasePath);
  CalibratedAntenna antenna;
  antenna.LoadByBestName(&database, name);
  if (antenna.Match == CalibratedAntenna::MatchKind::None) return false;
  // An antenna the database holds without an absolute calibration has no offsets: they read 0,
  // and its radius and height still come from its row.
  InternalAntennaFigures found;
  antenna.GetAbsoluteOffsets(found.l1, found.l2, found.l5);
  found.radius = antenna.Antenna.Radius;
  found.measurePointHeight = antenna.Antenna.MeasurePointHeight;
  figures = found;
  return true;
}

}  // namespace AntennaDb
