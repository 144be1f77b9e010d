#pragma once

#include <map>
#include <string>

// Counts of what an import wrote, and of what it left out by reason.
struct ImportSummary {
  int geodeticSystems = 0;
  int projectedSystems = 0;               // axes in metres
  int projectedSystemsInOtherUnits = 0;   // axes in feet and other length units
  int datumShifts = 0;  // seven- and three-parameter
  int gridShifts = 0;   // NTv2
  int verticalSystems = 0;
  int geoids = 0;
  std::map<std::string, int> skipped;
};

// The grid files the catalogue's scripts name: they lie in the program's geodata folder, beside
// the catalogue, under the names the scripts give.
struct GridFiles {
  std::string projDataFolder;  // PROJ's grids; empty: no grid shifts
  std::string geodataFolder;   // where the NTv2 files found there are copied
  std::string egm96File;       // the EGM96 geoid file already written there; empty: no geoid
};

// Reads PROJ's EPSG database and writes a complete coordinate-system catalogue at `outputPath`
// (replacing it only once the new file is complete). Throws on any failure.
ImportSummary writeCatalogueFromEpsg(const std::string& projDatabasePath, const std::string& outputPath,
                                     const GridFiles& grids = GridFiles());
