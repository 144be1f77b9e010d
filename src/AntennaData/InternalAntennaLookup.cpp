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
  InternalAntennaFigures found;
  if (!antenna.GetAbsoluteOffsets(found.l1, found.l2, found.l5)) return false;
  found.radius = antenna.Antenna.Radius;
  found.measurePointHeight = antenna.Antenna.MeasurePointHeight;
  figures = found;
  return true;
}

}  // namespace AntennaDb
