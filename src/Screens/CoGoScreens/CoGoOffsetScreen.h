#pragma once
// Screen 46: the point P3 at station D1 along the line P1 -> P2 and offset D2 square to it (to
// the right for a positive D2), previewed with P1, P2 and the station C; "Create" stores P3 only.
// P1 and P2 at one position, or an input that is not a number, is no solution; the chart then
// shows P1 and P2 alone. P2's height plays no part.

#include "Screens/Bases/BaseCoGoScreen.h"

class CoGoOffsetScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 46;
  explicit CoGoOffsetScreen(const ScreenCreateArgs& args);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // Reads the inputs; P3 and C in the layer's system.
  bool Compute();
  const CoordPoint& GetResult() const { return p3_; }
  const CoordPoint& GetStation() const { return station_; }
  // The title is translated without a context; the captions in the title's.
  eC_String GetTitle() const override;

 private:
  CoordPoint p1_, p2_, p3_, station_;
  bool solved_ = false;
};
