#pragma once
// The stake-out overlay (survey types 7 and 9): heading-up and centred on the receiver, the
// target marker where the target lies, or pinned to the edge and tinted when it lies outside,
// with the spoken guidance of its announcer.

#include "Coordinates/CoordPoint.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Controls/ImageClaim.h"
#include "Screens/ActionScreen/Map/BaseASMapControl.h"
#include "Screens/ActionScreen/Map/NavigationAnnouncer.h"

namespace ActionScreen {

class ASMapControl_Stakeout : public BaseASMapControl {
 public:
  explicit ASMapControl_Stakeout(NavigationAnnouncer::Clock clock = {});
  void Update() override;
  void Draw() override;

  // The last drawn target: map-area position after rotation and pinning, and whether pinned.
  MapPixel TargetPosition() const { return drawnTarget_; }
  bool TargetPinned() const { return pinned_; }
  bool TargetDrawn() const { return drawn_; }
  // The placement of Draw without drawing (Draw places, then draws).
  bool PlaceTarget();

 protected:
  void OnReset() override {}
  void OnActivate() override;
  void OnScaleChanged(double) override {}

 private:
  SURVEY::SurveyedTrace target_;
  SURVEY::SurveyedTrace current_;
  CoordPoint targetCoordinate_;
  CoordPoint currentCoordinate_;
  // The target's image, loaded while the overlay exists.
  ImageClaim targetImage_{IMG_CONTROLS_ACTIONSCREEN_ACCURACY};
  NavigationAnnouncer announcer_;
  MapPixel drawnTarget_;
  bool pinned_ = false;
  bool drawn_ = false;
};

}  // namespace ActionScreen
