// antenna-db-build --ngs FILE --out DB [--catalogue Catalogue.tsv]
// Turns an NGS "ant_info.003" calibration file into the antenna database. The file is written
// under a temporary name and renamed at the end, so a failure never leaves a file at DB.
// Exit 0 done, 1 bad input or write failure (with the input's line number), 2 bad arguments.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "AntennaDbWriter.h"

namespace {

int Usage() {
  std::cerr << "usage: antenna-db-build --ngs FILE --out DB [--catalogue Catalogue.tsv]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string ngsPath, outPath, cataloguePath;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return Usage();
    if (name == "--ngs")
      ngsPath = argv[i + 1];
    else if (name == "--out")
      outPath = argv[i + 1];
    else if (name == "--catalogue")
      cataloguePath = argv[i + 1];
    else
      return Usage();
  }
  if (ngsPath.empty() || outPath.empty()) return Usage();

  AntennaDbBuilder::BuildInput input;
  input.ngsName = std::filesystem::path(ngsPath).filename().string();
  std::ifstream ngs(ngsPath);
  if (!ngs) {
    std::cerr << "antenna-db-build: cannot read " << ngsPath << "\n";
    return 1;
  }
  try {
    input.ngs = AntennaDbBuilder::ParseNgsFile(ngs);
  } catch (const AntennaDbBuilder::NgsFormatError& error) {
    std::cerr << "antenna-db-build: " << ngsPath << ":" << error.Line() << ": " << error.what() << "\n";
    return 1;
  }
  if (!cataloguePath.empty()) {
    std::ifstream catalogue(cataloguePath);
    std::string error;
    if (!catalogue || !AntennaDbBuilder::ReadInternalAntenna(catalogue, input.internal, error)) {
      std::cerr << "antenna-db-build: " << cataloguePath << ": " << (error.empty() ? "cannot read" : error)
                << "\n";
      return 1;
    }
    input.hasInternal = true;
  }

  const std::string temporary = outPath + ".part-" + std::to_string(::getpid());
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  std::string error;
  if (!AntennaDbBuilder::WriteAntennaDatabase(temporary, input, error)) {
    std::filesystem::remove(temporary, ignored);
    std::cerr << "antenna-db-build: " << ngsPath << ": " << error << "\n";
    return 1;
  }
  std::error_code renamed;
  std::filesystem::rename(temporary, outPath, renamed);
  if (renamed) {
    std::filesystem::remove(temporary, ignored);
    std::cerr << "antenna-db-build: cannot rename to " << outPath << ": " << renamed.message() << "\n";
    return 1;
  }
  std::cout << "antenna-db-build: " << input.ngs.antennas.size() << " antennas from " << input.ngsName
            << (input.hasInternal ? " and the device antenna" : "") << " into " << outPath << "\n";
  return 0;
}
