#include <gtest/gtest.h>

#include <cmath>

#include "Screens/SurfaceScreens/SurfaceRenderer.h"
#include "SurfaceTestDoubles.h"

// The clip plane is a vertical plane through the cursor, worked out in single precision: with the
// cursor far from the model's origin the plane's offset shows the difference in its last bits.
TEST(SurfaceClipPlane, VerticalPlaneThroughTheCursorInSinglePrecision) {
  SurfaceTest::FakeEnvironment environment;
  SurfaceEngine engine(environment);
  float plane[4] = {};
  EXPECT_FALSE(SurfaceClipPlane(engine, plane)) << "no position";
  const double cursor[4] = {4027894.37, 1234.567, 4919474.0, 123.4};  // no model frame: kept as given
  engine.SetCursorPosition(cursor);
  EXPECT_FALSE(SurfaceClipPlane(engine, plane)) << "clip mode off";

  const float h = static_cast<float>(123.4 * 0.017453292522222223);
  const float x = static_cast<float>(cursor[0]), y = static_cast<float>(cursor[1]);
  const double hd = 123.4 * 0.017453292522222223;
  struct Case { int mode; float a, b; double ad, bd; };
  const Case cases[] = {{SurfaceEngine::ClipLong, -std::sin(h), std::cos(h), -std::sin(hd), std::cos(hd)},
                        {SurfaceEngine::ClipCross, std::cos(h), std::sin(h), std::cos(hd), std::sin(hd)}};
  for (const Case& k : cases) {
    engine.SetClipMode(k.mode);
    ASSERT_TRUE(SurfaceClipPlane(engine, plane)) << k.mode;
    EXPECT_EQ(plane[0], k.a) << k.mode;
    EXPECT_EQ(plane[1], k.b) << k.mode;
    EXPECT_EQ(plane[2], 0.0f) << k.mode;
    EXPECT_EQ(plane[3], -(k.a * x + k.b * y)) << k.mode;
    // The same plane in doubles ends elsewhere: the fixture tells the two apart.
    EXPECT_NE(plane[3], static_cast<float>(-(k.ad * cursor[0] + k.bd * cursor[1]))) << k.mode;
  }
}
