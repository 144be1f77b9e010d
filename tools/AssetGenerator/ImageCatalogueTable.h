#pragma once
// The image catalogue as the committed table holds it (id, folder, file, style name) and the
// checks the build makes before anything is generated from it.

#include <string>
#include <vector>

namespace AssetGen {

struct CatalogueEntry {
  int line = 0;  // row of the table
  int id = 0;
  std::string folder;  // below the images folder, "/" separated, no trailing "/"
  std::string file;    // with ".png"
  std::string name;    // style name, "-" for a picture without one

  // folder + "/" + file
  std::string RelativePath() const;
  // folder + "/" + file without ".png": the key the drawing rules match
  std::string Key() const;
};

constexpr const char* kNoStyleName = "-";

// Reads and checks the table; throws TableError on the first fault.
std::vector<CatalogueEntry> ReadCatalogue(const std::string& path);

// The checks, on rows already read: ids 1, 2, ... without a gap, safe paths ending in ".png",
// the order of the folder walk, style names that follow the naming rule and are unique.
void CheckCatalogue(const std::vector<CatalogueEntry>& entries, const std::string& path);

// The style name the naming rule gives a picture: "IMG_", the path without ".png" with every
// character other than a letter, digit, "_" and "/" removed, "/" as "_", in upper case.
std::string StyleNameOf(const std::string& folder, const std::string& file);

// The folder walk: in every folder its files first, then its subfolders, each ordered by an
// ordinal comparison of their names in upper case. Returns the entries' indices in walk order.
std::vector<std::size_t> WalkOrder(const std::vector<CatalogueEntry>& entries);

// Ordinal comparison of two names in upper case (ASCII).
bool UpperCaseLess(const std::string& a, const std::string& b);

}  // namespace AssetGen
