#pragma once
// The program's image catalogue: image ids 1 to 1193 and the PNG file of each below
// "KP4Resources/Images/". The tables are generated at build time from assets/images/catalogue.tsv.

#include <string>

namespace ImageCatalogue {

constexpr const char* kImagesFolder = "KP4Resources/Images/";
constexpr int kFirstImageId = 1;
constexpr int kLastImageId = 1193;

// The path below the images folder ("BottomLine/Background/BlueLeft.png"), or nullptr for an
// id outside the catalogue.
const char* GetRelativePath(int id);

// The path the kit registers: "KP4Resources/Images/" + the relative path; empty outside.
std::string GetPath(int id);

// The picture's name in the styles' image enumeration ("IMG_BOTTOMLINE_BACKGROUND_BLUELEFT"), or
// nullptr for an id outside the catalogue and for the picture that has no style name.
const char* GetStyleName(int id);

}  // namespace ImageCatalogue
