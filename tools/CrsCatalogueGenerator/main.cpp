// Writes the coordinate-system catalogue "CoordinateSystemDB.db3" from PROJ's EPSG database and,
// given PROJ's data folder, the grid files its scripts name beside it: the NTv2 grids found there
// and the EGM96 geoid converted from "egm96_15.gtx".
//   CrsCatalogueGenerator <proj.db> <output catalogue> [<PROJ data folder>]
#include <cstdio>
#include <exception>
#include <string>

#include "Egm96Grid.h"
#include "EpsgImport.h"

namespace {
constexpr const char kEgm96Source[] = "egm96_15.gtx";
constexpr const char kEgm96File[] = "WW15MGH.DAC";
}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <proj.db> <CoordinateSystemDB.db3> [<PROJ data folder>]\n", argv[0]);
    return 1;
  }
  try {
    const std::string catalogue = argv[2];
    GridFiles grids;
    if (argc == 4) {
      const auto slash = catalogue.find_last_of('/');
      grids.projDataFolder = argv[3];
      grids.geodataFolder = slash == std::string::npos ? std::string(".") : catalogue.substr(0, slash);
      writeEgm96Grid(grids.projDataFolder + "/" + kEgm96Source, grids.geodataFolder + "/" + kEgm96File);
      grids.egm96File = kEgm96File;
    }
    const ImportSummary summary = writeCatalogueFromEpsg(argv[1], catalogue, grids);
    std::printf(
        "%s: %d geodetic systems, %d projected systems in metres, %d in other units, %d datum shifts, "
        "%d grid shifts, %d vertical systems, %d geoids\n",
        argv[2], summary.geodeticSystems, summary.projectedSystems, summary.projectedSystemsInOtherUnits,
        summary.datumShifts, summary.gridShifts, summary.verticalSystems, summary.geoids);
    for (const auto& [reason, count] : summary.skipped) std::printf("  skipped %d, %s\n", count, reason.c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "catalogue generation failed: %s\n", error.what());
    return 2;
  }
}
