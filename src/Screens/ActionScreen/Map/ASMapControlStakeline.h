#pragma once
// The stake-line overlay (survey type 8): heading-up and centred on the receiver like the
// stake-out, the line between its two end markers and a second line from the receiver to the
// nearest point of the line. End markers outside the view are pinned, tinted and announced.

#include <functional>

#include "Coordinates/CoordPoint.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Controls/ImageClaim.h"
#include "Screens/ActionScreen/Map/BaseASMapControl.h"
#include "Screens/ActionScreen/Map/NavigationAnnouncer.h"

namespace SURVEY {
class CSurveyStakeLine;
}

namespace ActionScreen {

struct StakeMarker {
  using Visible = std::function<bool(const SURVEY::CSurveyStakeLine&)>;
  StakeMarker(Visible isVisible, const NavigationAnnouncer::Clock& clock)
      : visible(std::move(isVisible)), announcer(clock) {}

  SURVEY::SurveyedTrace position;
  Visible visible;
  NavigationAnnouncer announcer;
  // Rotated and pinned position of the last placement.
  MapPixel placed;
  bool pinned = false;
};

// The two lines of a guide: the centre line and the black ones 2 px to either side, in
// absolute screen pixels.
struct GuideLine {
  float x1, y1, x2, y2;
};
// P2 + a*s, P1 + a*s with s the left normal of P1->P2 (zero for P1 = P2).
GuideLine OffsetPolyline(const GuideLine& line, float offset);

class ASMapControl_Stakeline : public BaseASMapControl {
 public:
  explicit ASMapControl_Stakeline(NavigationAnnouncer::Clock clock = {});
  void Update() override;
  void Draw() override;

  const StakeMarker& Marker(int index) const { return markers_[index]; }

 protected:
  void OnReset() override {}
  void OnActivate() override;
  void OnScaleChanged(double) override {}

 private:
  void ReadLinePoints();
  void PlaceMarker(StakeMarker& marker, MapPixel pivot, double heading);
  void DrawGuideLine(MapPixel from, MapPixel to, bool highlighted);

  SURVEY::SurveyedTrace stakePoint_, lineStart_, lineEnd_, current_;
  StakeMarker markers_[4];
  CoordPoint currentCoordinate_;
  // The markers' image, loaded while the overlay exists.
  ImageClaim markerImage_{IMG_CONTROLS_ACTIONSCREEN_ACCURACY};
};

}  // namespace ActionScreen
