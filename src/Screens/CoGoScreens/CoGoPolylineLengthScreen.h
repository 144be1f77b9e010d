#pragma once
// Screen 48: all points of the target layer joined in alphabetical or chronological order into a
// closed line, and its plane length, the side back to the first point included. Nothing is
// stored; the chart and "Create" show the line on the map. The layer is read as the screen is
// built, on each preview and "Create", and again when the order changes, which refreshes the
// length line alone.

#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

class CKP4LabelControl;

class CoGoPolylineLengthScreen : public CoGoLayerRingScreen {
 public:
  static constexpr int kScreenId = 48;
  explicit CoGoPolylineLengthScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // "  P = 12.00m" of the current ring (the map's distance text), as written; the label shows it
  // translated whole, so a language can reword the line around the figure.
  std::wstring GetLengthLine() const;
  std::wstring GetShownLengthLine() const;

 private:
  void ShowRing() override;

  CKP4LabelControl* length_ = nullptr;
};
