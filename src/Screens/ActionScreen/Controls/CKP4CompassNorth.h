#pragma once
// The map panel's north arrow: an image on a circle of 0.52 x its width around the panel's
// centre, always on the side of north. It keeps itself current on its own 100 ms tick.

#include "GuiKit/Controls/ImageClaim.h"
#include "GuiKit/Object/CGUICompositeObject.h"

namespace ActionScreen {

// The arrow's rotation: minus the heading, 0 while the heading is NaN.
float NorthArrowAngle(double heading);

class CKP4CompassNorth : public CGUICompositeObject {
 public:
  static constexpr unsigned kTickMs = 100;

  CKP4CompassNorth(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                   ImageResource_t image);
  ~CKP4CompassNorth() override;
  void DoAnimate(const eC_Value& tickFactor) override;
  bool DoDraw() override;

  float GetAngle() const { return angle_; }
  // Reads the heading again (the tick does it, then redraws).
  void UpdateAngle();

 private:
  float angle_ = 0;
  ImageResource_t image_;
  ImageClaim claim_;
  unsigned imageWidth_ = 0, imageHeight_ = 0;
};

}  // namespace ActionScreen
