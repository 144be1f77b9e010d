#pragma once
// The light bar of the tractor guidance screen: an odd row of LEDs lit three at a time where the
// cross-track deviation puts them, redrawn every 50 ms.

#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/GuidanceScreens/Drawing/LightBarModel.h"

class CKP4GuidanceLightBarControl : public CGUICompositeObject {
 public:
  static constexpr unsigned kPeriodMs = 50;

  CKP4GuidanceLightBarControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE);
  ~CKP4GuidanceLightBarControl() override;

  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // Metres, positive to the right of the line; the field view writes it every frame.
  static void SetLightBarDeviation(float deviation);
  static float LightBarDeviation();
  // The light bar settings were applied: the LEDs are built again at the next draw.
  static void RequestLightBarRebuild();

  const Guidance::LightBarModel& Model() const { return model_; }
  // The LEDs lit for the present deviation and settings (also what the next draw shows).
  void UpdateLit();

 private:
  Guidance::LightBarModel model_;
};
