/*
 * Checks the vector types in float and double: angles, rotations, plane operations, products and
 * conversions. Rotation gets the most attention and is tested in three ways: by simple quarter
 * turns, by properties that hold for a rotation about an arbitrary axis, and against a table of
 * reference results. Most comparisons allow a small tolerance, while those made with plain
 * equality also fix the rounding or the exact components.
 */
#include "Coordinates/YVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Yt::YVector2f;
using Yt::YVector3d;
using Yt::YVector3f;

// Compares component by component, so the tolerance is absolute and applies to x, y and z
// separately.
void ExpectNear(const YVector3d& a, const YVector3d& b, double tol = 1e-12) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(YVector, AngleIsClampedAtParallelAndOpposite) {
  EXPECT_EQ(Yt::Angle(YVector3d(1, 0, 0), YVector3d(1, 0, 0)), 0.0);
  EXPECT_DOUBLE_EQ(Yt::Angle(YVector3d(1, 0, 0), YVector3d(-1, 0, 0)), M_PI);
  // 0.1 * 3 is not exactly representable: the raw quotient lands a hair above 1.
  const YVector3d a(0.1, 0.1, 0.1), b(0.3, 0.3, 0.3);
  // The arccosine of a value above 1 is NaN, so without the clamp two parallel vectors would have
  // no angle at all.
  EXPECT_FALSE(std::isnan(Yt::Angle(a, b)));
  EXPECT_FALSE(std::isnan(Yt::Angle(YVector2f(0.1f, 0.7f), YVector2f(0.3f, 2.1f))));
}

TEST(YVector, RotationAboutAxisOfAnyLength) {
  const YVector3d v(1, 0, 0), axis(0, 0, 2);
  // The axis has length 2 on purpose: the result must be the same as for the unit z axis, a
  // quarter turn from x to y.
  ExpectNear(Yt::RotatedAround(v, M_PI / 2, axis), YVector3d(0, 1, 0));
  // The unit form does not take the length: only for a unit axis is it a rotation.
  ExpectNear(Yt::RotatedAroundUnit(v, M_PI / 2, axis), YVector3d(0, 0.5, 0));

  // Any axis: length is kept, the axis component is kept, and the angle between the
  // projections on the plane normal to the axis is the rotation angle.
  const YVector3d w(0.3, -1.2, 2.5), ax(-0.7, 0.4, 1.9);
  // The angle has to lie between 0 and pi, because the angle between the two projections is
  // compared with it directly below and carries no sign.
  const double angle = 1.1;
  const YVector3d r = Yt::RotatedAround(w, angle, ax);
  EXPECT_NEAR(r.Length(), w.Length(), 1e-12);
  const YVector3d n = ax.Normalized();
  EXPECT_NEAR(Yt::Dot(r, n), Yt::Dot(w, n), 1e-12);
  // Taking away the part along n leaves the projection on the plane normal to the axis. The whole
  // vectors would not do: the angle between w and r is smaller than the rotation angle unless w is
  // perpendicular to the axis.
  const YVector3d pw = w - n * Yt::Dot(w, n), pr = r - n * Yt::Dot(r, n);
  EXPECT_NEAR(Yt::Angle(pw, pr), angle, 1e-12);
  // Right-hand rule: (pw x pr) points along the axis.
  EXPECT_GT(Yt::Dot(Yt::Cross(pw, pr), n), 0);
  // With the axis normalised first, the unit form and the general form must agree.
  ExpectNear(Yt::RotatedAroundUnit(w, angle, n), Yt::RotatedAround(w, angle, n));

  const YVector3f f = Yt::RotatedAround(YVector3f(1, 0, 0), M_PI / 2, YVector3f(0, 0, 2));
  EXPECT_NEAR(f.x, 0, 1e-6);
  EXPECT_NEAR(f.y, 1, 1e-6);
}

// The float form works in float once the sine and cosine are taken; rounding each step in double
// and converting at the end lands on a different float for this case.
TEST(YVector, FloatRotationRoundsInFloat) {
  const YVector3f r = Yt::RotatedAround(YVector3f(0.3f, 1.7f, -2.1f), 0.7, YVector3f(0.2f, 0.9f, 0.4f));
  // Plain equality is intended: a change in the order of the operations, or a step carried out in
  // double, can alter the last bit and fail here.
  EXPECT_EQ(r.z, -1.49144828f);
  EXPECT_EQ(r.x, -1.38304567f);
}

TEST(YVector, PlaneOperations) {
  // True turns (x, y) to (-y, x), a quarter turn from x towards y, and false turns the other way.
  // The z of 3 passes through unchanged, unlike in the 2D operations below, which set it to zero.
  EXPECT_EQ(Yt::Perpendicular(YVector3f(1, 2, 3), true), YVector3f(-2, 1, 3));
  EXPECT_EQ(Yt::Perpendicular(YVector3f(1, 2, 3), false), YVector3f(2, -1, 3));
  // The length is taken from x and y alone: sqrt(9 + 16) = 5 gives 0.6 and 0.8. Counting the 7
  // would make both smaller.
  const YVector3f n = YVector3f(3, 4, 7).Normalized2D();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
  EXPECT_EQ(n.z, 0.0f);
  EXPECT_EQ(Yt::Minus2D(YVector3d(5, 6, 7), YVector3d(1, 1, 1)), YVector3d(4, 5, 0));
  EXPECT_EQ(Yt::Scaled2D(YVector3f(1, 2, 3), 2.0f), YVector3f(2, 4, 0));
  const YVector2f r = Yt::Rotated(YVector2f(1, 0), static_cast<float>(M_PI / 2));
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  EXPECT_EQ(Yt::Perpendicular(YVector2f(1, 2), true), YVector2f(-2, 1));
  // The conversion drops z and narrows to float; 1.5 and 2.5 are exact in both types, so equality
  // holds.
  EXPECT_EQ(YVector2f(YVector3d(1.5, 2.5, 9)), YVector2f(1.5f, 2.5f));
}

TEST(YVector, CrossAndTransform) {
  ExpectNear(Yt::Cross(YVector3d(1, 0, 0), YVector3d(0, 1, 0)), YVector3d(0, 0, 1));
  const Yt::Matrix3 m{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Fixes the matrix layout. Reading the nine values as rows gives 1 - 3, 4 - 6 and 7 - 9, that is
  // -2 three times; with rows and columns exchanged each component would be -6.
  ExpectNear(Yt::Transform(YVector3d(1, 0, -1), m), YVector3d(-2, -2, -2));
  const YVector3f f(YVector3d(1.25, -2.5, 1e-3));
  // Converting the double 1e-3 rounds to the same float as the literal 1e-3f, so exact equality is
  // expected.
  EXPECT_EQ(f, YVector3f(1.25f, -2.5f, 1e-3f));
  EXPECT_FLOAT_EQ(YVector3f(2, 3, 6).Length(), 7.0f);
}

// Random vectors, angles and axes of any length; the reference is numpy's Rodrigues matrix about
// the normalised axis (tests/fixtures/rotation_reference.py).
TEST(YVector, RotatedAroundMatchesTheReference) {
  // Each row holds the vector in columns 0 to 2, the angle in radians in 3, the axis in 4 to 6 and
  // the expected result in 7 to 9. The angles have both signs and some exceed half a turn, so a
  // mistake in the sense of rotation shows up.
  const double cases[][10] = {
      {-4.5567700878900066, -0.28231004502102586, -0.37094511206037684, -2.1496919914164732, -0.13159155803853428, 2.2815619432410514, 1.7585370576006607, 2.6116328054335654, 2.198944639695791, -3.0537631592359471},
      {1.6363331104984571, -3.2223617574544985, 0.25394950012344886, 3.8127808571898321, -2.1439291946431713, 0.087535578898887856, -2.528702681072339, 1.7831082813362067, 3.1343303827670894, 0.34955629264126059},
      {4.5914371110586689, -2.9284255922602211, -1.9120477539010947, 2.3420166565418246, -2.7293617752260624, -1.5124794948393931, -1.2641066666823062, -1.049549407842876, 0.9809058873621368, 5.5900954811205672},
      {-2.5697829202224542, -0.99783725144274094, 1.3539843363818269, 2.8358379488772307, 2.2310774287504049, 1.0020182966803555, 2.0787420180327256, 1.1145517644743843, -0.57724006053098753, -2.8030885282891802},
      {-4.5263765715624027, 2.8231686331473487, 4.4986231710992435, -1.8427547501377681, -0.67283251025877977, 2.1457540668049297, -1.1874995997225153, -4.2067058999964253, -2.3576181380772354, -5.0439308698941936},
      {-0.27389454534409552, 0.030311570875865002, 0.0019962397282213828, 2.3523085503143584, 0.7628382793436228, -2.575365261133209, -1.7093212521556802, 0.16607393295267697, 0.20845370119147405, -0.070053561825714886},
      {-3.3888799016727154, -0.38016652988939992, 1.2227510549250908, -0.98188060163405755, -1.7142501976194942, 0.15061615925708649, -1.3645216648016802, -2.4009043942081507, -2.6989848090696338, -0.27439535530542591},
      {2.6876526546448885, 3.6129362119673658, 0.89483373337634564, -1.5991259465027978, 2.9010419361606923, 2.5624839469391612, 0.77205684774887828, 3.4478724071553413, 3.0312890506791277, -0.031222257489286455},
      {3.169231135284825, -1.252734599362868, -1.1899917781277836, -0.8967270617833929, -1.5063189293194512, 2.5422331304372712, 2.3050974908071282, 2.4381623778548485, -2.6591765369091229, -0.11659657832246662},
      {-3.2649927383899211, 2.7962737292730431, 0.33959264975255365, 1.4758362804140894, 2.9270602494707987, 1.1799991036998634, 2.246772724862435, -2.7909759812828216, -2.2663417080030919, 2.3809233194278772},
      {-4.2627739618004048, 3.6832297456641214, -2.6944656207492947, -0.022471411114122652, -0.40406696576430612, -0.98065178134862929, -2.5581356139080533, -4.3596534927220665, 3.6024931790671832, -2.6482130783453024},
      {2.1057275761710699, 4.0798342437339041, 2.0996692978924898, 1.1297546132276404, -2.2452930658293835, -1.9511784966662493, -2.2269721881880371, 3.7312614225249408, 3.1539730879022665, 1.2719627350944001},
  };
  for (const auto& c : cases) {
    const YVector3d r = Yt::RotatedAround(YVector3d(c[0], c[1], c[2]), c[3], YVector3d(c[4], c[5], c[6]));
    // The components are at most a few units in size, so 1e-12 leaves room for rounding in double
    // but not for a result computed in float.
    ExpectNear(r, YVector3d(c[7], c[8], c[9]), 1e-12);
  }
}

}  // namespace
