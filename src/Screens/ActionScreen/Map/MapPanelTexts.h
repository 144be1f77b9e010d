#pragma once
// The texts of the map panel that depend on nothing but their inputs: the coordinates panel's
// two blocks and the accuracy circle of the position acceptance filter.

#include <array>
#include <optional>
#include <string>

#include "GuiKit/Core/KitTypes.h"

namespace ActionScreen {

// A system name and its three coordinate lines.
struct CoordinateBlock {
  std::wstring name;
  std::array<std::wstring, 3> lines;
};

// Map block, a line of one space, layer block: names and lines cut to 17 characters, each
// block's lines right-aligned to the length of its longest line (a failed layer block's not
// aligned). For the
// stake-out types (7, 8, 9) only a failing layer block is shown, below five lines of one space;
// otherwise the text is empty.
std::wstring CoordinatesPanelText(const CoordinateBlock& map, const CoordinateBlock& layer, int surveyType,
                                  bool layerFailed);

struct AccuracyCircle {
  ImageResource_t image;
  const char* type;
};
// The circle of "Stng/Gnss/ReceiveData/AcceptPosition"'s value; none for an unknown value.
std::optional<AccuracyCircle> AccuracyCircleFor(const std::wstring& acceptPosition);

}  // namespace ActionScreen
