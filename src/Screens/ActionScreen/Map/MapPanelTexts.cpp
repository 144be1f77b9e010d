#include "Screens/ActionScreen/Map/MapPanelTexts.h"

#include <algorithm>

#include "Enumerations/StyleEnumerations.h"

namespace ActionScreen {

namespace {

// At most 17 characters of a name or a line: longer ones would reach the receiver's mark in the
// middle of the panel. The lines are right-aligned to the length of the block's longest line
// (counted whole), or not at all where the block failed ("Cannot Start").
std::wstring Cut(const std::wstring& text) { return text.substr(0, std::min<std::size_t>(text.size(), 17)); }

std::wstring BlockText(const CoordinateBlock& block, bool aligned) {
  std::size_t width = 0;
  if (aligned)
    for (const std::wstring& line : block.lines) width = std::max(width, line.size());
  std::wstring text = Cut(block.name);
  for (const std::wstring& line : block.lines) {
    const std::wstring shown = Cut(line);
    text += L"\n" + std::wstring(width > shown.size() ? width - shown.size() : 0, L' ') + shown;
  }
  return text;
}

}  // namespace

std::wstring CoordinatesPanelText(const CoordinateBlock& map, const CoordinateBlock& layer, int surveyType,
                                  bool layerFailed) {
  const bool stakeOut = surveyType == 7 || surveyType == 8 || surveyType == 9;
  if (!stakeOut) return BlockText(map, true) + L"\n \n" + BlockText(layer, !layerFailed);
  if (!layerFailed) return std::wstring();
  return L" \n \n \n \n \n" + BlockText(layer, false);
}

std::optional<AccuracyCircle> AccuracyCircleFor(const std::wstring& value) {
  if (value == L"AcceptAll") return AccuracyCircle{IMG_CONTROLS_ACTIONSCREEN_ACCURACY_CIRCLE_CIRCLE1, "AcceptAll"};
  if (value == L"DGPS_Float_Fixed")
    return AccuracyCircle{IMG_CONTROLS_ACTIONSCREEN_ACCURACY_CIRCLE_CIRCLE2, "DGPSFloatFixed"};
  if (value == L"RTKFixedOnly") return AccuracyCircle{IMG_CONTROLS_ACTIONSCREEN_ACCURACY_CIRCLE_CIRCLE3, "RTKFixedOnly"};
  return std::nullopt;
}

}  // namespace ActionScreen
