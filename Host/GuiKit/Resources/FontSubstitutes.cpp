#include "GuiKit/Resources/FontSubstitutes.h"

#include <algorithm>
#include <cctype>

namespace FontSubstitutes {

namespace {

struct Entry {
  const char* device;
  const char* folder;
  const char* file;
  long index;
};

// Metric-compatible faces where they exist (Liberation for the Arial and Courier families),
// DejaVu for the rest. Arial Unicode serves the Chinese languages: Noto Sans CJK TC, face 3 of
// Debian's collection. Webdings has no free twin: the build writes a stand-in into the program
// folder, so this row only serves a folder without it (its symbols then show as DejaVu letters).
constexpr Entry kTable[] = {
    {"arial.ttf", kSystemFontFolder, "liberation/LiberationSans-Regular.ttf", 0},
    {"arialbd.ttf", kSystemFontFolder, "liberation/LiberationSans-Bold.ttf", 0},
    {"cour.ttf", kSystemFontFolder, "liberation/LiberationMono-Regular.ttf", 0},
    {"courbd.ttf", kSystemFontFolder, "liberation/LiberationMono-Bold.ttf", 0},
    {"consola.ttf", kSystemFontFolder, "dejavu/DejaVuSansMono.ttf", 0},
    {"consolab.ttf", kSystemFontFolder, "dejavu/DejaVuSansMono-Bold.ttf", 0},
    {"webdings.ttf", kSystemFontFolder, "dejavu/DejaVuSans.ttf", 0},
    {"arialuni.ttf", kCollectionFontFolder, "noto/NotoSansCJK-Regular.ttc", 3},
    {"dejavusansmono.ttf", kSystemFontFolder, "dejavu/DejaVuSansMono.ttf", 0},
    {"dejavusanscondensed.ttf", kSystemFontFolder, "dejavu/DejaVuSansCondensed.ttf", 0},
    {"dejavusans.ttf", kSystemFontFolder, "dejavu/DejaVuSans.ttf", 0},
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

Face FindFace(const std::string& fileName) {
  std::string name = fileName.substr(fileName.find_last_of("/\\") + 1);
  name = Lower(name);
  for (const Entry& entry : kTable) {
    if (name == entry.device) return {std::string(entry.folder) + "/" + entry.file, entry.index};
  }
  return {};
}

std::string Find(const std::string& fileName) { return FindFace(fileName).file; }

const std::vector<Face>& FallbackFaces(bool bold) {
  // Face 2 of Debian's collections is the simplified Chinese one: the program's own Chinese
  // texts (language names, the Chinese language file's titles) are simplified.
  static const std::vector<Face> kRegular = {
      {std::string(kSystemFontFolder) + "/dejavu/DejaVuSans.ttf", 0},
      {std::string(kCollectionFontFolder) + "/noto/NotoSansCJK-Regular.ttc", 2}};
  static const std::vector<Face> kBold = {
      {std::string(kSystemFontFolder) + "/dejavu/DejaVuSans-Bold.ttf", 0},
      {std::string(kCollectionFontFolder) + "/noto/NotoSansCJK-Bold.ttc", 2}};
  return bold ? kBold : kRegular;
}

}  // namespace FontSubstitutes
