#include "GuiKit/Resources/FontSubstitutes.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace FontSubstitutes {

namespace {

// Metric-compatible faces where they exist (Liberation for the Arial and Courier families),
// DejaVu for the rest. Webdings has no free twin: its symbols show as DejaVu letters.
constexpr std::pair<const char*, const char*> kTable[] = {
    {"arial.ttf", "liberation/LiberationSans-Regular.ttf"},
    {"arialbd.ttf", "liberation/LiberationSans-Bold.ttf"},
    {"cour.ttf", "liberation/LiberationMono-Regular.ttf"},
    {"courbd.ttf", "liberation/LiberationMono-Bold.ttf"},
    {"consola.ttf", "dejavu/DejaVuSansMono.ttf"},
    {"consolab.ttf", "dejavu/DejaVuSansMono-Bold.ttf"},
    {"webdings.ttf", "dejavu/DejaVuSans.ttf"},
    {"arialuni.ttf", "dejavu/DejaVuSans.ttf"},
    {"dejavusansmono.ttf", "dejavu/DejaVuSansMono.ttf"},
    {"dejavusanscondensed.ttf", "dejavu/DejaVuSansCondensed.ttf"},
    {"dejavusans.ttf", "dejavu/DejaVuSans.ttf"},
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string Find(const std::string& fileName) {
  std::string name = fileName.substr(fileName.find_last_of("/\\") + 1);
  name = Lower(name);
  for (const auto& [device, system] : kTable) {
    if (name == device) return std::string(kSystemFontFolder) + "/" + system;
  }
  return {};
}

}  // namespace FontSubstitutes
