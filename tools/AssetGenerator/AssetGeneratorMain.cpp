// AssetGenerator: the build's generator of the program's pictures and of the code the image
// catalogue turns into.
//
//   AssetGenerator catalogue <catalogue.tsv> <output folder>
//   AssetGenerator pictures <assets folder> <program folder> <icon font> <icon style sheet>
//                           <text font> <bold font> <stamp file>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "CatalogueCodeWriter.h"
#include "IconFontMap.h"
#include "ImageCatalogueTable.h"
#include "PictureSet.h"
#include "TsvTable.h"

namespace {

// Leaves an unchanged file alone, so that what is compiled from it is not rebuilt.
void WriteIfChanged(const std::string& path, const std::string& content) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream old;
  if (in) old << in.rdbuf();
  if (in && old.str() == content) return;
  AssetGen::WriteFileReplacing(path, std::vector<uint8_t>(content.begin(), content.end()));
}

int Catalogue(const std::string& table, const std::string& folder) {
  const auto entries = AssetGen::ReadCatalogue(table);
  WriteIfChanged(folder + "/ImageCatalogueData.h", AssetGen::CatalogueDataHeader(entries));
  WriteIfChanged(folder + "/ImageCatalogueData.cpp", AssetGen::CatalogueDataSource(entries));
  WriteIfChanged(folder + "/ImageResourceValues.inc", AssetGen::ImageResourceValues(entries));
  return 0;
}

int Pictures(char** argv) {
  const std::string assets = argv[2], program = argv[3];
  const auto jobs = AssetGen::PlanPictures(AssetGen::AssetTables::InFolder(assets));
  const auto names = AssetGen::IconFontMap::Read(argv[5]);
  AssetGen::WritePictures(jobs, program, {argv[4], argv[6], argv[7]}, names,
                          std::max(1u, std::thread::hardware_concurrency()));
  WriteIfChanged(argv[8], std::to_string(jobs.size()) + " pictures\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "catalogue" && argc == 4) return Catalogue(argv[2], argv[3]);
    if (command == "pictures" && argc == 9) return Pictures(argv);
    std::cerr << "usage: AssetGenerator catalogue <catalogue.tsv> <output folder>\n"
                 "       AssetGenerator pictures <assets> <program folder> <icon font> <icon style sheet> "
                 "<text font> <bold font> <stamp>\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "AssetGenerator: " << error.what() << "\n";
    return 1;
  }
}
