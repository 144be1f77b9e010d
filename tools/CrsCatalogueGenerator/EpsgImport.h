#pragma once

#include <string>

// Counts of what an import wrote.
struct ImportSummary {
  int geodeticSystems = 0;
  int projectedSystems = 0;
  int datumShifts = 0;
};

// Reads PROJ's EPSG database and writes a complete coordinate-system catalogue at `outputPath`
// (replacing it only once the new file is complete). Throws on any failure.
ImportSummary writeCatalogueFromEpsg(const std::string& projDatabasePath, const std::string& outputPath);
