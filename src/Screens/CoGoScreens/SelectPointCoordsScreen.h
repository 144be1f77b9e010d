#pragma once
// Screen 245, "Select Point Coords": the coordinates of one CoGo input point, copied from a point
// of the map's point list or typed in, shown in the target layer's system; "Apply" writes them
// into the input point's four settings and goes back to the task, which is built anew from them.

#include <memory>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/CoGoScreens/BaseCoGoScreen.h"

class CKP4LabelControl;

class SelectPointCoordsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 245;
  static constexpr int kPointsListScreenId = 5;
  // The current point being chosen (first, second, third coordinate and the system text).
  static const CoGoPointSettings& CurrentPoint();

  explicit SelectPointCoordsScreen(const ScreenCreateArgs& args);

  // The map point's coordinate (its surveyed record) into the current point; false when it
  // cannot be read.
  static bool CopyFromMapPoint(const GUID& id);
  // The current point into the CoGo input point of the last switch here.
  static bool ApplySelection();
  // The current point in the target system, one line.
  std::wstring FormatCurrentPoint() const;

 private:
  GUID layerCsId_{};
  CKP4LabelControl* pointLabel_ = nullptr;
};
