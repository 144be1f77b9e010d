// Writes the coordinate-system catalogue "CoordinateSystemDB.db3" from PROJ's EPSG database.
//   CrsCatalogueGenerator <proj.db> <output catalogue>
#include <cstdio>
#include <exception>

#include "EpsgImport.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <proj.db> <CoordinateSystemDB.db3>\n", argv[0]);
    return 1;
  }
  try {
    const ImportSummary summary = writeCatalogueFromEpsg(argv[1], argv[2]);
    std::printf("%s: %d geodetic systems, %d projected systems, %d datum shifts\n", argv[2],
                summary.geodeticSystems, summary.projectedSystems, summary.datumShifts);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "catalogue generation failed: %s\n", error.what());
    return 2;
  }
}
