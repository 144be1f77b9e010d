#pragma once
// The light bar of the tractor guidance screen: an odd row of LEDs lit three at a time where the
// cross-track deviation puts them, redrawn every 50 ms. The automation knows it as "LightBar".

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/Bases/GuidanceDrawing/LightBarModel.h"

class CKP4GuidanceLightBarControl : public CGUICompositeObject, public AutoTests::AutoTestIdentifiableBase {
 public:
  static constexpr unsigned kPeriodMs = 50;
  static constexpr const char* kAutomationId = "LightBar";

  // viewLeft, viewBottom: the bar's GL viewport origin in window pixels (OpenGL counts from the
  // window's bottom); each draw takes it again from the kit's place of the bar.
  CKP4GuidanceLightBarControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, int viewLeft, int viewBottom,
                              ObjectHandle_t id);
  ~CKP4GuidanceLightBarControl() override;

  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;
  // Besides the base ones: "LedColours", the colour each LED was last drawn in ("#rrggbb", in bar
  // order from the left, space-separated), so a remote check can compare it with the screen.
  AutoTests::PropertyMap GetAutoTestProperties() const override;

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
