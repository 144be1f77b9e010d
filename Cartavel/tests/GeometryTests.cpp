/*
 * Checks segment clipping, distances to segments and rectangles, the Mercator conversion and
 * great-circle distance. Hand-worked values cover the edge cases, and three independent libraries
 * act as judges elsewhere: Boost.Geometry for clipping, PROJ for Mercator and GeographicLib for
 * the sphere. Random inputs come from generators with fixed seeds, so the index printed with a
 * failure leads to the same input again on the same standard library.
 */
#include "Geometry.h"

#include <GeographicLib/Geodesic.hpp>
#include <boost/geometry.hpp>
#include <gtest/gtest.h>
#include <proj.h>

#include <random>

using namespace Cartavel;

// The box names its last pixel, not its far edge: 0 to 9 covers ten pixels, the range [0, 10).
// That is why the vertical segment from y = -5 to 15 comes out as 0 to 9.
TEST(ClipSegment, FollowsTheInclusivePixelBox) {
  const TMarshalRect<float> box{0, 0, 9, 9};
  struct Case {
    TMarshalRect<float> segment;
    bool visible;
    TMarshalRect<float> expected;
  };
  const Case cases[] = {
      {{2, 3, 7, 8}, true, {2, 3, 7, 8}},      // inside: unchanged
      {{-10, 5, 10, 5}, true, {0, 5, 9, 5}},   // right end computed at x = 10, put on x = 9
      {{-10, -10, -5, 20}, false, {}},         // both left of the box
      {{4, 4, 4, 4}, true, {4, 4, 4, 4}},      // a point inside
      {{12, 4, 12, 4}, false, {}},             // a point outside
      {{5, -5, 5, 15}, true, {5, 0, 5, 9}},
  };
  for (const Case& c : cases) {
    const auto r = ClipSegment(c.segment, box);
    // A rejected segment comes back as an invalid rectangle, so the expected coordinates are
    // compared for visible cases alone.
    ASSERT_EQ(r.IsValid(), c.visible) << c.segment.left << "," << c.segment.top;
    if (!c.visible) continue;
    EXPECT_FLOAT_EQ(r.left, c.expected.left);
    EXPECT_FLOAT_EQ(r.top, c.expected.top);
    EXPECT_FLOAT_EQ(r.right, c.expected.right);
    EXPECT_FLOAT_EQ(r.bottom, c.expected.bottom);
  }
}

// Against Boost.Geometry's segment and box intersection: the clipped part lies on the segment and
// inside the box (pulled in by the one-pixel inset), and a segment that misses the box (shrunk by
// the same inset) is rejected.
TEST(ClipSegment, AgreesWithBoostGeometryOnRandomSegments) {
  namespace bg = boost::geometry;
  using Point = bg::model::d2::point_xy<double>;
  using Segment = bg::model::segment<Point>;
  using Box = bg::model::box<Point>;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-200.0, 400.0);
  const TMarshalRect<double> clip{10, 20, 209, 119};
  // The two boxes leave a band of tolerance. A segment reported visible must touch the full pixel
  // area, here x from 10 to 210, and a rejected one must miss the box shrunk to 11 to 208. One
  // that only grazes the band between them may go either way.
  const Box outer(Point(clip.left, clip.top), Point(clip.right + 1, clip.bottom + 1));
  const Box inner(Point(clip.left + 1, clip.top + 1), Point(clip.right - 1, clip.bottom - 1));
  int visible = 0;
  for (int i = 0; i < 5000; ++i) {
    const TMarshalRect<double> s{coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
    const Segment segment(Point(s.left, s.top), Point(s.right, s.bottom));
    const auto r = ClipSegment(s, clip);
    if (r.IsValid()) {
      ++visible;
      EXPECT_TRUE(bg::intersects(segment, outer)) << i;
      for (const Point& p : {Point(r.left, r.top), Point(r.right, r.bottom)}) {
        EXPECT_GE(bg::get<0>(p), clip.left - 1e-9);
        EXPECT_LT(bg::get<0>(p), clip.right + 1);  // pixels cover [left, right + 1)
        EXPECT_GE(bg::get<1>(p), clip.top - 1e-9);
        EXPECT_LT(bg::get<1>(p), clip.bottom + 1);
        // On the segment, up to the one-unit inset of a moved end point.
        EXPECT_LE(bg::distance(p, segment), 1.5) << i;
      }
    } else {
      EXPECT_FALSE(bg::intersects(segment, inner)) << i;
    }
  }
  // Makes sure the checks on visible segments ran often enough to mean something.
  EXPECT_GT(visible, 500);
}

TEST(Distances, ToSegmentAndRectangle) {
  EXPECT_DOUBLE_EQ(DistanceToSegment<double>({0, 1}, {-1, 0}, {1, 0}), 1.0);
  // The point lies on the segment's line but past its end at x = 1, so the distance is 3 - 1 = 2,
  // not 0. The next case has a segment of no length, which counts as a point: 3, 4, 5.
  EXPECT_DOUBLE_EQ(DistanceToSegment<double>({3, 0}, {-1, 0}, {1, 0}), 2.0);
  EXPECT_DOUBLE_EQ(DistanceToSegment<double>({3, 4}, {0, 0}, {0, 0}), 5.0);
  const TMarshalRect<float> r{0, 0, 10, 5};
  EXPECT_EQ(DistanceToRect(r, PointF{10, 2}), 0.0f);
  // The nearest point is the corner (10, 5), 3 across and 4 down.
  EXPECT_FLOAT_EQ(DistanceToRect(r, PointF{13, 9}), 5.0f);
}

TEST(Mercator, MatchesProjOverAGrid) {
  PJ_CONTEXT* context = proj_context_create();
  PJ* raw = proj_create_crs_to_crs(context, "EPSG:4326", "EPSG:3857", nullptr);
  ASSERT_NE(raw, nullptr);
  // Normalizing returns a new object, so the first one is destroyed right after it.
  PJ* transform = proj_normalize_for_visualization(context, raw);  // longitude, latitude order
  proj_destroy(raw);
  const double halfWorld = 20037508.342789244;
  for (double latitude = -80.0; latitude <= 80.0; latitude += 10.0)
    for (double longitude = -180.0; longitude <= 180.0; longitude += 30.0) {
      const PJ_COORD out = proj_trans(transform, PJ_FWD, proj_coord(longitude, latitude, 0, 0));
      // Turns metres from the world's centre, with y pointing north, into fractions of the world
      // from its top left corner: x = 0 gives 0.5 and y = halfWorld gives 0.
      const double x = (out.xy.x + halfWorld) / (2 * halfWorld);
      const double y = (halfWorld - out.xy.y) / (2 * halfWorld);
      const PointD p = Wgs84ToMercator({latitude, longitude, 0});
      EXPECT_NEAR(p.x, x, 1e-12) << latitude << " " << longitude;
      EXPECT_NEAR(p.y, y, 1e-12) << latitude << " " << longitude;
      const GeoPosition back = MercatorToWgs84(p);
      EXPECT_NEAR(back.latitude, latitude, 1e-9);
      // The ends of the grid must come back as they went in: -180 may not return as 180.
      EXPECT_NEAR(back.longitude, longitude, 1e-9);
      EXPECT_EQ(back.height, 0.0);
    }
  proj_destroy(transform);
  proj_context_destroy(context);
  EXPECT_DOUBLE_EQ(Wgs84ToMercator({0, 0, 0}).x, 0.5);
  EXPECT_DOUBLE_EQ(Wgs84ToMercator({0, 0, 0}).y, 0.5);
  EXPECT_DOUBLE_EQ(Wgs84ToMercator({0, 180, 0}).x, 1.0);
}

TEST(GreatCircle, MatchesGeodesicsOnTheSameSphere) {
  // A flattening of zero makes the ellipsoid a sphere, with the radius the tested function uses.
  const GeographicLib::Geodesic sphere(kEarthDiameterMetres / 2, 0.0);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> latitude(-85, 85), longitude(-180, 180);
  for (int i = 0; i < 200; ++i) {
    const GeoPosition a{latitude(random), longitude(random), 0}, b{latitude(random), longitude(random), 0};
    double s12 = 0;
    sphere.Inverse(a.latitude, a.longitude, b.latitude, b.longitude, s12);
    // The tolerance is one metre up to 5000 km and grows with the distance beyond that: 20000 km
    // allows 4 m.
    EXPECT_NEAR(GreatCircleDistance(a, b), s12, std::max(1.0, s12 * 2e-7)) << i;
  }
  EXPECT_NEAR(GreatCircleDistance({0, 0, 0}, {0, 1, 0}), 111195.0f, 1.0f);
}
