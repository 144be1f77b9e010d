#include <gtest/gtest.h>

#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"

TEST(HydroFieldControl, PlanZoomStopsOnceBeyondItsLimitsAndEndsAutoScale) {
  CKP4HGFieldControl field(nullptr, 400, 300);
  auto& state = HydroGuidanceScreens::HydroSession::Instance().State();
  state.autoScale = true;
  for (int i = 0; i < 100; ++i) field.ZoomIn();
  EXPECT_FALSE(state.autoScale);
  // The last step starts below the limit and may pass it by one step, never more.
  EXPECT_GE(field.Scale(), CKP4HGFieldControl::kMaxScale);
  EXPECT_LT(field.Scale(), CKP4HGFieldControl::kMaxScale * 1.1f);
  for (int i = 0; i < 300; ++i) field.ZoomOut();
  EXPECT_LE(field.Scale(), CKP4HGFieldControl::kMinScale);
  EXPECT_GT(field.Scale(), CKP4HGFieldControl::kMinScale / 1.1f);
  field.ResetZoom();
  EXPECT_FLOAT_EQ(1.0f, field.Scale());
}

TEST(HydroFieldControl, ThreeDimensionalZoomUsesItsOwnFactorAndReportsTheViewMode) {
  CKP4HGFieldControl field(nullptr, 400, 300);
  int shown = -1;
  field.onViewMode = [&shown](int mode) { shown = mode; };
  field.SwitchViewMode();
  EXPECT_EQ(1, shown);
  field.ZoomIn();
  EXPECT_FLOAT_EQ(1.05f, field.Factor3d());
  EXPECT_FLOAT_EQ(1.0f, field.Scale());
  field.SwitchViewMode();
  EXPECT_EQ(0, shown);
  field.ToggleOrientationType();
  EXPECT_TRUE(field.HeadingUp());
}
