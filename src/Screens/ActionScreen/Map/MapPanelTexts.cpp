#include "Screens/ActionScreen/Map/MapPanelTexts.h"

#include <algorithm>

#include "Enumerations/StyleEnumerations.h"

namespace ActionScreen {

namespace {

// The name, then the lines right-aligned to the longest. Nothing is cut: a system name cut
// short loses its zone ("ETRS89 / UTM zone" of "... zone 34N"), a line its last figures.
std::wstring BlockText(const CoordinateBlock& block) {
  std::size_t width = 0;
  for (const std::wstring& line : block.lines) width = std::max(width, line.size());
  std::wstring text = block.name;
  for (const std::wstring& line : block.lines) text += L"\n" + std::wstring(width - line.size(), L' ') + line;
  return text;
}

bool SameBlock(const CoordinateBlock& a, const CoordinateBlock& b) { return a.name == b.name && a.lines == b.lines; }

}  // namespace

std::wstring CoordinatesPanelText(const CoordinateBlock& map, const CoordinateBlock& layer, int surveyType,
                                  bool layerFailed) {
  const bool stakeOut = surveyType == 7 || surveyType == 8 || surveyType == 9;
  if (!stakeOut) {
    // The survey layer in the map's own system would show the same block a second time.
    if (SameBlock(map, layer)) return BlockText(map);
    return BlockText(map) + L"\n \n" + BlockText(layer);
  }
  if (!layerFailed) return std::wstring();
  return L" \n \n \n \n \n" + BlockText(layer);
}

std::optional<AccuracyCircle> AccuracyCircleFor(const std::wstring& value) {
  if (value == L"AcceptAll") return AccuracyCircle{IMG_CONTROLS_ACTIONSCREEN_ACCURACY_CIRCLE_CIRCLE1, "AcceptAll"};
  if (value == L"DGPS_Float_Fixed")
    return AccuracyCircle{IMG_CONTROLS_ACTIONSCREEN_ACCURACY_CIRCLE_CIRCLE2, "DGPSFloatFixed"};
  if (value == L"RTKFixedOnly") return AccuracyCircle{IMG_CONTROLS_ACTIONSCREEN_ACCURACY_CIRCLE_CIRCLE3, "RTKFixedOnly"};
  return std::nullopt;
}

}  // namespace ActionScreen
