#include "Screens/ActionScreen/Map/MapPanelTexts.h"

#include <algorithm>

#include "Enumerations/StyleEnumerations.h"

namespace ActionScreen {

namespace {

constexpr std::size_t kCut = 17;

std::wstring BlockText(const CoordinateBlock& block) {
  std::size_t width = 0;
  for (const std::wstring& line : block.lines) width = std::max(width, line.size());
  std::wstring text = block.name.substr(0, kCut);
  for (const std::wstring& line : block.lines) {
    const std::wstring cut = line.substr(0, kCut);
    text += L"\n" + std::wstring(width > cut.size() ? width - cut.size() : 0, L' ') + cut;
  }
  return text;
}

}  // namespace

std::wstring CoordinatesPanelText(const CoordinateBlock& map, const CoordinateBlock& layer, int surveyType,
                                  bool layerFailed) {
  const bool stakeOut = surveyType == 7 || surveyType == 8 || surveyType == 9;
  if (!stakeOut) return BlockText(map) + L"\n \n" + BlockText(layer);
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
