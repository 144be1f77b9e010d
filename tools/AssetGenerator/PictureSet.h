#pragma once
// Every picture the program folder holds, planned from the tables before any file is written
// (so a fault in a table leaves the tree as it was), then drawn and written.

#include <string>
#include <vector>

#include "DrawingRules.h"
#include "PictureRenderer.h"

namespace AssetGen {

struct PictureJob {
  std::string relative;  // below the program folder, e.g. "KP4Resources/Images/Maps/Cross.png"
  std::string name;      // the picture's own name, without folder and ".png"
  PictureSpec spec;
};

struct AssetTables {
  std::string catalogue;   // images/catalogue.tsv
  std::string drawing;     // images/drawing.tsv
  std::string localized;   // images/localized.tsv
  std::string kit;         // images/kit-standard.tsv
  std::string palette;     // theme/palette.tsv

  // The tables of an assets folder laid out as in the repository.
  static AssetTables InFolder(const std::string& assets);
};

constexpr const char* kImagesFolder = "KP4Resources/Images/";
constexpr const char* kLocalizationFolder = "KP4Resources/Images/Localization/";
constexpr const char* kKitFolder = "GUILIANIResources/";

// Throws TableError for the first fault of any table.
std::vector<PictureJob> PlanPictures(const AssetTables& tables);

// Draws and writes every job below `programDir`, on `threads` threads (each with faces of its own). Each file is written to a
// temporary name and renamed, so no half-written picture is ever in the tree. Throws TableError
// for a path that would leave the folder or a glyph the font lacks (before that job's file is
// written), std::runtime_error when a file cannot be written.
struct FontFiles {
  std::string icons;  // the Material icon font
  std::string text;   // DejaVu Sans
  std::string bold;   // DejaVu Sans Bold
};
void WritePictures(const std::vector<PictureJob>& jobs, const std::string& programDir, const FontFiles& fonts,
                   const IconFontMap& iconNames, unsigned threads);

// Replaces `path`'s content through a temporary file beside it; creates missing folders.
void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace AssetGen
