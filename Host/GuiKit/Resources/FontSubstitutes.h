#pragma once
// The one table of free font faces that stand in for the device's font files.

#include <string>
#include <vector>

namespace FontSubstitutes {

// Folder of the Debian font packages (fonts-dejavu-core, fonts-liberation).
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype";
// Folder of the CJK faces (fonts-noto-cjk), kept in font collections.
constexpr const char* kCollectionFontFolder = "/usr/share/fonts/opentype";

// A face of a font file: collections (".ttc") hold several, chosen by index.
struct Face {
  std::string file;
  long index = 0;
};

// The substitute face for a device font file name (compared without case, folder ignored); the
// file is empty when the name has none.
Face FindFace(const std::string& fileName);

// The substitute file alone (the first face of a collection is not meant: use FindFace).
std::string Find(const std::string& fileName);

// The faces asked in turn for a character a font's own face lacks, bold or regular: DejaVu Sans
// (symbols, Greek, Cyrillic and the other scripts Liberation leaves out), then Noto Sans CJK SC
// (Chinese, Japanese and Korean).
const std::vector<Face>& FallbackFaces(bool bold);

}  // namespace FontSubstitutes
