// The view matrix a graphic state hands the back end turns origin-relative drawing positions into
// the screen positions the viewer computes for the same map points.

#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"
#include "GraphicState.h"

namespace {

class MatrixRender : public CartavelTest::RecordingRender {
 public:
  bool MultMatrix(const float* m) override {
    std::copy(m, m + 16, last);
    return RecordingRender::MultMatrix(m);
  }
  float last[16] = {};
};

class ViewMatrixTest : public CartavelTest::CoreFixture {};

TEST_F(ViewMatrixTest, DrawingPositionsLandWhereTheViewerPutsTheirMapPoints) {
  UseWgsSystem();
  MatrixRender matrixRender;
  Cartavel::HostRecord withMatrix{};
  withMatrix.render = &matrixRender;
  Config().SetHost(withMatrix);
  // Zoomed in far from the first origin, so the origin follows the centre; then a small pan that
  // leaves the origin where it is.
  Dll::Result result = Dll::Result::Success();
  Viewer().SetVisibleWidth(result, 1e-4);
  Viewer().SetCenterPoint({0.31, 0.27});
  Viewer().SetCenterPoint({0.31 + 2e-6, 0.27 - 1e-6});
  const Cartavel::PointD origin = Viewer().GetOrigin();
  ASSERT_NE(0.5, origin.x) << "the origin moved with the centre";

  Cartavel::GraphicState state;
  state.useViewMatrix = true;
  state.Apply(Viewer());
  const float* m = matrixRender.last;
  for (const Cartavel::PointD p : {Cartavel::PointD{0.31, 0.27}, Cartavel::PointD{0.31 + 1.5e-5, 0.27 + 1e-5}}) {
    const float dx = static_cast<float>(p.x - origin.x), dy = static_cast<float>(p.y - origin.y);
    const Cartavel::PointF expected = Viewer().MapToScreen(p);
    EXPECT_NEAR(expected.x, m[0] * dx + m[4] * dy + m[12], 0.05);
    EXPECT_NEAR(expected.y, m[1] * dx + m[5] * dy + m[13], 0.05);
  }
}

// The same for a few views: the first origin at the default zoom, a wide view whose centre moved
// the origin, and a narrow one after a pan that left the origin behind the centre. The viewer has
// no rotation.
TEST_F(ViewMatrixTest, EveryViewDrawsAtTheViewersScreenPositions) {
  UseWgsSystem();
  MatrixRender matrixRender;
  Cartavel::HostRecord withMatrix{};
  withMatrix.render = &matrixRender;
  Config().SetHost(withMatrix);
  struct View {
    double width;  // visible width in map units, 0 for the zoom as it is
    Cartavel::PointD centre, pan;
  };
  const View views[] = {{0, {0.5, 0.5}, {0, 0}}, {2.0, {0.1, 0.9}, {0.05, -0.02}}, {1e-3, {0.7, 0.2}, {3e-5, 2e-5}}};
  for (const View& view : views) {
    SCOPED_TRACE(view.width);
    Dll::Result result = Dll::Result::Success();
    if (view.width > 0) Viewer().SetVisibleWidth(result, view.width);
    Viewer().SetCenterPoint(view.centre);
    Viewer().SetCenterPoint({view.centre.x + view.pan.x, view.centre.y + view.pan.y});
    const Cartavel::PointD origin = Viewer().GetOrigin();
    Cartavel::GraphicState state;
    state.useViewMatrix = true;
    state.Apply(Viewer());
    const float* m = matrixRender.last;
    const double reach = view.width > 0 ? view.width : 1.0;
    for (const double f : {-0.4, 0.0, 0.3}) {
      const Cartavel::PointD p{view.centre.x + f * reach, view.centre.y - 0.5 * f * reach};
      const float dx = static_cast<float>(p.x - origin.x), dy = static_cast<float>(p.y - origin.y);
      const Cartavel::PointF expected = Viewer().MapToScreen(p);
      EXPECT_NEAR(expected.x, m[0] * dx + m[4] * dy + m[12], 0.05) << f;
      EXPECT_NEAR(expected.y, m[1] * dx + m[5] * dy + m[13], 0.05) << f;
      EXPECT_FLOAT_EQ(0.0f, m[2] * dx + m[6] * dy + m[14]) << f;
    }
  }
}

}  // namespace
