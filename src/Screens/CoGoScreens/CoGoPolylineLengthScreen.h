#pragma once
// Screen 48: all points of the target layer joined in alphabetical or chronological order into a
// closed line, and its plane length, the side back to the first point included. Nothing is
// stored; the chart and "Create" show the line on the map.

#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

class CoGoPolylineLengthScreen : public CoGoLayerRingScreen {
 public:
  static constexpr int kScreenId = 48;
  explicit CoGoPolylineLengthScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // "  P = ..." of the current ring.
  std::wstring GetLengthLine() const;
};
