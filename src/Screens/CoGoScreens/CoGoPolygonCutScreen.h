#pragma once
// The base of Parallel (47) and Hinge (42): the layer's points closed into one polygon whose
// sides fill the CoGo polygon model; the side chosen in "Select edge" ("Ed") and the share "S%"
// of the polygon's area give the part to cut off. "Create" stores the part's corners, then a
// parcel through them; a refused parcel leaves the corners stored. No valid edge, a polygon that
// is not convex, or a share that does not fit has no solution, and nothing reaches the preview.
// Each reading of the layer (building, preview, "Create") fills the polygon model anew.

#include <string>
#include <vector>

#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"

class CoGoPolygonCutScreen : public CoGoLayerRingScreen {
 public:
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // The cut for the chosen edge and share; the corners in the layer's system.
  bool Compute();
  const std::vector<CoordPoint>& GetCorners() const { return corners_; }
  double GetTargetArea() const { return target_; }
  double GetCutPerimeter() const { return cutPerimeter_; }

 protected:
  struct Task {
    const wchar_t* title;
    ImageResource_t chart;
    const char* shareSetting;
    const wchar_t* parcelName;
    bool edgesBothWays;
    // Whether the refused parcel's message is translated in the screen's context.
    bool translatedRefusal;
  };
  CoGoPolygonCutScreen(const ScreenCreateArgs& args, const Task& task);
  // The part cut off along edge (a, b) with the area, in the plane.
  virtual bool Cut(const CoGo::PointList& polygon, int a, int b, double area, CoGo::PointList& part) const = 0;
  // Once the derived screen exists: computes and adds "Create".
  void Finish();

 private:
  Task task_;
  std::vector<CoordPoint> corners_;
  double target_ = 0;
  double cutPerimeter_ = 0;
  bool solved_ = false;
};
