/*
 * Checks two seven-parameter datum shifts that share a base class: an exact rotation and a
 * linearised small-angle one. An end given a positive semi-major axis takes latitude and longitude
 * in radians plus a height; an end given zero takes earth-centred metres, so the same classes are
 * tested in both forms. The cases go from identities, signs and round trips through absent
 * heights, singular matrices and non-finite results to a comparison with PROJ over grids of
 * points. A shared helper converts parameters from PROJ's units to those the constructors take, so
 * both sides start from the same shift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <newmat/newmat.h>

#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorHelmert.h"
#include "PelmorLib/PelmorPositionVector7ParamTransformation.h"
#include "TestSupport.h"
#include "core/MatrixInversion.h"
#include "core/NumericFunctions.h"

using PelmorTest::kDeg;
using PelmorTest::kNaN;
using PelmorTest::ProjOperation;
using SpacialReferencing::PelmorHelmert;
using SpacialReferencing::PelmorPositionVector7ParamTransformation;
using SpacialReferencing::PelmorSevenParameterShift;

namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84F = 1 / 298.257223563;
constexpr double kBesselA = 6377397.155;
constexpr double kBesselF = 1 / 299.1528128;
constexpr double kArcSecond = kDeg / 3600.0;

// Parameters of a shift as PROJ takes them: metres, arc-seconds, ppm.
struct Shift {
  double tx, ty, tz, rx, ry, rz, ppm;
};

// Seventeen significant digits let PROJ read back the same doubles that makeShift passes on, so
// rounding in the text adds no difference. Without +exact PROJ uses its small-angle matrix.
std::string projHelmert(const Shift& s, bool exact) {
  return SpacialReferencing::FormatString(
      "+proj=helmert +x=%.17g +y=%.17g +z=%.17g +rx=%.17g +ry=%.17g +rz=%.17g +s=%.17g "
      "+convention=coordinate_frame%s",
      s.tx, s.ty, s.tz, s.rx, s.ry, s.rz, s.ppm, exact ? " +exact" : "");
}

template <typename Model>
Model makeShift(const Shift& s, double sourceA, double sourceF, double targetA, double targetF) {
  return Model(s.tx, s.ty, s.tz, s.rx * kArcSecond, s.ry * kArcSecond, s.rz * kArcSecond, s.ppm * 1e-6,
               sourceA, sourceF, 0, targetA, targetF, 0);
}

// Large enough rotations that an exchanged sign, a transposed matrix or the small-angle form all
// move points by metres.
const Shift kLargeShift{598.1, 73.7, 418.2, 202.5, 45.0, -2455.0, 6.7};
// A typical national shift (arc-second rotations).
const Shift kTypicalShift{-582.0, -105.0, -414.0, 1.04, 0.35, -3.08, -8.3};

}  // namespace

TEST(SevenParameterShift, DefaultObjectsAreTheIdentityOnEarthCentredPoints) {
  const PelmorPositionVector7ParamTransformation seed(1, 2, 3, 0.1, 0.2, 0.3, 1e-5, 0, 0, 0, 0, 0, 0);
  // The seeds carry non-zero parameters, so a create() that copied them would move the point. Each
  // pointer returned by create() is owned here, and the second one outlives the temporary it came
  // from.
  std::unique_ptr<PelmorSevenParameterShift> defaults[] = {
      std::unique_ptr<PelmorSevenParameterShift>(seed.create()),
      std::unique_ptr<PelmorSevenParameterShift>(
          PelmorHelmert(1, 2, 3, 0.1, 0.2, 0.3, 0, 0, 0, 0, 0, 0, 0).create())};
  for (const auto& shift : defaults) {
    double y1, y2, y3;
    ASSERT_TRUE(shift->forward(4e6, -3e5, 5e6, y1, y2, y3));
    EXPECT_EQ(y1, 4e6);
    EXPECT_EQ(y2, -3e5);
    EXPECT_EQ(y3, 5e6);
    ASSERT_TRUE(shift->inverse(4e6, -3e5, 5e6, y1, y2, y3));
    EXPECT_EQ(y3, 5e6);
  }
}

TEST(SevenParameterShift, TranslationAndRotationSigns) {
  double y1, y2, y3;
  const PelmorPositionVector7ParamTransformation up(0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(up.forward(0, 0, 0, y1, y2, y3));
  EXPECT_EQ(y3, 100);
  ASSERT_TRUE(up.inverse(0, 0, 100, y1, y2, y3));
  EXPECT_EQ(y3, 0);

  // Coordinate-frame sign: a positive rz turns the point to negative Y.
  const PelmorPositionVector7ParamTransformation exact(0, 0, 0, 0, 0, 0.001, 0, 0, 0, 0, 0, 0, 0);
  // The point on the X axis goes to about Y = -6378.136 m, and X shortens by about 3.19 m, which
  // is a(1 - cos 0.001).
  ASSERT_TRUE(exact.forward(kWgs84A, 0, 0, y1, y2, y3));
  EXPECT_NEAR(y1, kWgs84A * std::cos(0.001), 1e-8);
  EXPECT_NEAR(y2, -kWgs84A * std::sin(0.001), 1e-8);
  EXPECT_NEAR(y3, 0, 1e-8);
  // The linear form leaves X at the full radius and gives Y as exactly a times 0.001. It differs
  // from the exact class by 3.19 m in X but only about 1 mm in Y, so X is what tells the two
  // apart.
  const PelmorHelmert linear(0, 0, 0, 0, 0, 0.001, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(linear.forward(kWgs84A, 0, 0, y1, y2, y3));
  EXPECT_DOUBLE_EQ(y1, kWgs84A);
  EXPECT_DOUBLE_EQ(y2, -6378.137);
  EXPECT_EQ(y3, 0);
}

TEST(SevenParameterShift, RoundTripsWithAllSevenParameters) {
  const Shift s = kLargeShift;
  const auto exact =
      makeShift<PelmorPositionVector7ParamTransformation>(s, kBesselA, kBesselF, kWgs84A, kWgs84F);
  const auto linear = makeShift<PelmorHelmert>(s, 0, 0, 0, 0);
  double y1, y2, y3, z1, z2, z3;
  ASSERT_TRUE(exact.forward(0.8, 0.2, 300, y1, y2, y3));
  ASSERT_TRUE(exact.inverse(y1, y2, y3, z1, z2, z3));
  EXPECT_NEAR(z1, 0.8, 1e-12);
  EXPECT_NEAR(z2, 0.2, 1e-12);
  EXPECT_NEAR(z3, 300, 1e-6);
  ASSERT_TRUE(linear.forward(4e6, 1e6, 4.8e6, y1, y2, y3));
  ASSERT_TRUE(linear.inverse(y1, y2, y3, z1, z2, z3));
  EXPECT_NEAR(z1, 4e6, 1e-6);
  EXPECT_NEAR(z2, 1e6, 1e-6);
  EXPECT_NEAR(z3, 4.8e6, 1e-6);
}

TEST(SevenParameterShift, MissingHeights) {
  const auto both = makeShift<PelmorPositionVector7ParamTransformation>(kTypicalShift, kBesselA, kBesselF,
                                                                        kWgs84A, kWgs84F);
  double y1, y2, y3, h1, h2, h3;
  // Between two geodetic ends a NaN height is computed as height 0, hence the exact equality with
  // the second call, and the height result stays NaN so the caller can still see that it was
  // absent.
  ASSERT_TRUE(both.forward(0.9, 0.15, kNaN, y1, y2, y3));
  ASSERT_TRUE(both.forward(0.9, 0.15, 0, h1, h2, h3));
  EXPECT_EQ(y1, h1);
  EXPECT_EQ(y2, h2);
  EXPECT_TRUE(std::isnan(y3));
  ASSERT_TRUE(both.inverse(h1, h2, kNaN, y1, y2, y3));
  EXPECT_TRUE(std::isnan(y3));

  // An earth-centred end needs all three coordinates.
  const auto toCartesian =
      makeShift<PelmorPositionVector7ParamTransformation>(kTypicalShift, kBesselA, kBesselF, 0, 0);
  // On refusal the outputs hold the inputs, not leftovers from the earlier calls.
  EXPECT_FALSE(toCartesian.forward(0.9, 0.15, kNaN, y1, y2, y3));
  EXPECT_EQ(y1, 0.9);
  EXPECT_EQ(y2, 0.15);
  EXPECT_FALSE(toCartesian.inverse(4e6, 1e6, kNaN, y1, y2, y3));
  EXPECT_EQ(y1, 4e6);
  EXPECT_FALSE(toCartesian.forward(kNaN, 0.15, 10, y1, y2, y3));
  EXPECT_TRUE(std::isnan(y1));
  EXPECT_EQ(y3, 10);
}

TEST(SevenParameterShift, AnEndWithoutASemiMajorAxisIsEarthCentred) {
  // NaN is in the list because it compares false with everything: a check written as axis <= 0
  // would take it for a valid axis.
  for (double noAxis : {0.0, -1.0, kNaN}) {
    const PelmorPositionVector7ParamTransformation shift(0, 0, 0, 0, 0, 0, 0, noAxis, kWgs84F, 0, kWgs84A,
                                                         kWgs84F, 0);
    double lat, lon, h;
    // The flattening stays valid, so the axis alone decides that the input is in metres. A point
    // 10 m beyond the equatorial radius on the X axis must come out at latitude 0 and height 10.
    ASSERT_TRUE(shift.forward(kWgs84A + 10, 0, 0, lat, lon, h));
    EXPECT_NEAR(lat, 0, 1e-15);
    EXPECT_NEAR(h, 10, 1e-8);
  }
}

TEST(SevenParameterShift, ASingularHelmertMatrixThrowsAndItsScriptFails) {
  double in[9] = {};
  // The 7 is a marker: it must survive the throw, showing that the first output element is not
  // written before the singular matrix is detected.
  double out[9] = {7};
  EXPECT_THROW(SpacialReferencing::invert3x3(in, out), NEWMAT::SingularException);
  EXPECT_EQ(out[0], 7);

  // The linearised matrix has a determinant of at least 1; only rounding of absurd rotations
  // makes newmat find it singular.
  EXPECT_THROW(PelmorHelmert(0, 0, 0, 1e20, 1e100, 1e20, 0, 0, 0, 0, 0, 0, 0), NEWMAT::SingularException);
  const std::string script =
      "<TRANSFORM_LIST><TRANSFORM><MDL_HELMERT PAR_X_AXIS_ROTATION=\"1e20\" PAR_Y_AXIS_ROTATION=\"1e100\" "
      "PAR_Z_AXIS_ROTATION=\"1e20\"/></TRANSFORM></TRANSFORM_LIST>";
  // The exception from the constructor does not leave the factory; the caller gets a null pointer.
  EXPECT_EQ(SpacialReferencing::PelmorFactory::createUtf8(script.c_str()), nullptr);
  const std::string plain =
      "<TRANSFORM_LIST><TRANSFORM><MDL_HELMERT PAR_Z_AXIS_ROTATION=\"0.001\"/>"
      "</TRANSFORM></TRANSFORM_LIST>";
  // The same element with a modest rotation builds, so the null above comes from the rotations and
  // not from the form of the script. The raw pointer goes back through the factory's destroy.
  SpacialReferencing::PelmorBase* built = SpacialReferencing::PelmorFactory::createUtf8(plain.c_str());
  EXPECT_NE(built, nullptr);
  SpacialReferencing::PelmorFactory::destroy(built);
}

TEST(SevenParameterShift, RefusesWhatItCannotCompute) {
  // Non-finite parameters make every call fail instead of returning NaN as a success.
  const PelmorHelmert broken(0, 0, 0, kNaN, 0, 0, 0, 0, 0, 0, kWgs84A, kWgs84F, 0);
  // These parameters are all finite; the overflow arises in the calculation, since 4e6 times 1e305
  // exceeds the largest double. The failure therefore has to be found in the result, and the
  // outputs are NaN instead of the inputs.
  const PelmorPositionVector7ParamTransformation overflow(1e308, 1e308, 0, 0, 0, 0, 1e305, 0, 0, 0, 0, 0, 0);
  double y1, y2, y3;
  EXPECT_FALSE(broken.forward(4e6, 1e6, 4.8e6, y1, y2, y3));
  EXPECT_FALSE(broken.inverse(0.5, 0.5, 0, y1, y2, y3));
  EXPECT_FALSE(overflow.forward(4e6, 1e6, 4.8e6, y1, y2, y3));
  EXPECT_TRUE(PelmorTest::allNaN(y1, y2, y3));
}

// PROJ's helmert with the coordinate-frame convention is the reference: +exact for the exact
// rotation class, the small-angle form for PelmorHelmert. Grids of geodetic points, Bessel to
// WGS 84, and earth-centred points. Tolerance, as distances on the ground: 0.1 mm for the exact
// class; for PelmorHelmert 1 mm with arc-second rotations, the size of the second-order products
// that it keeps and PROJ drops.
TEST(SevenParameterShift, AgreesWithProjOnGridsOfPoints) {
  // The exact flag selects both our class and PROJ's option, so the two must stay paired; metres
  // is the tolerance for each coordinate.
  struct Case {
    const char* name;
    Shift shift;
    bool exact;
    double metres;
  } cases[] = {
      {"exact, large", kLargeShift, true, 1e-4},
      {"exact, typical", kTypicalShift, true, 1e-4},
      {"linear, typical", kTypicalShift, false, 1e-3},
  };
  for (const Case& c : cases) {
    const std::string geodetic = "+proj=pipeline +step +proj=cart +ellps=bessel +step " +
                                 projHelmert(c.shift, c.exact) + " +step +inv +proj=cart +ellps=WGS84";
    const ProjOperation reference(geodetic.c_str());
    const ProjOperation cartesian(projHelmert(c.shift, c.exact).c_str());
    std::unique_ptr<PelmorSevenParameterShift> ours, oursCartesian;
    if (c.exact) {
      // The objects are held through the base class, so one loop body serves both models.
      ours.reset(new auto(makeShift<PelmorPositionVector7ParamTransformation>(c.shift, kBesselA, kBesselF,
                                                                              kWgs84A, kWgs84F)));
      oursCartesian.reset(new auto(makeShift<PelmorPositionVector7ParamTransformation>(c.shift, 0, 0, 0, 0)));
    } else {
      ours.reset(new auto(makeShift<PelmorHelmert>(c.shift, kBesselA, kBesselF, kWgs84A, kWgs84F)));
      oursCartesian.reset(new auto(makeShift<PelmorHelmert>(c.shift, 0, 0, 0, 0)));
    }
    for (const auto& p : PelmorTest::geodeticGrid({-50.0, 0.0, 3000.0})) {
      // PROJ takes longitude first, our classes latitude first, so x1 and x2 change places here.
      const PJ_COORD expected = reference.forward(p.x2, p.x1, p.x3);
      double lat, lon, h;
      ASSERT_TRUE(ours->forward(p.x1, p.x2, p.x3, lat, lon, h));
      // Differences as distances on the ground.
      EXPECT_NEAR((lat - expected.lpz.phi) * kWgs84A, 0, c.metres) << c.name;
      // The remainder folds a difference of a full turn to zero, so -180 and 180 degrees count as
      // the same meridian. The cosine shrinks the difference to the length of the parallel at that
      // latitude.
      EXPECT_NEAR(std::remainder(lon - expected.lpz.lam, 2 * PelmorTest::kPi) * std::cos(p.x1) * kWgs84A, 0,
                  c.metres)
          << c.name;
      EXPECT_NEAR(h, expected.lpz.z, c.metres) << c.name;

      // These points lie only roughly at the earth's surface, which is enough because both sides
      // receive the same metres.
      const double x = 6.4e6 * std::cos(p.x1) * std::cos(p.x2), y = 6.4e6 * std::cos(p.x1) * std::sin(p.x2),
                   z = 6.35e6 * std::sin(p.x1) + p.x3;
      const PJ_COORD shifted = cartesian.forward(x, y, z);
      double X, Y, Z;
      ASSERT_TRUE(oursCartesian->forward(x, y, z, X, Y, Z));
      EXPECT_NEAR(X, shifted.xyz.x, c.metres) << c.name;
      EXPECT_NEAR(Y, shifted.xyz.y, c.metres) << c.name;
      EXPECT_NEAR(Z, shifted.xyz.z, c.metres) << c.name;
      if (!c.exact) continue;  // PROJ inverts the small-angle form by transposition
      // The inverse starts from the original point, not the shifted one, so a forward error cannot
      // cancel out in it.
      const PJ_COORD back = cartesian.inverse(x, y, z);
      ASSERT_TRUE(oursCartesian->inverse(x, y, z, X, Y, Z));
      EXPECT_NEAR(X, back.xyz.x, c.metres) << c.name;
      EXPECT_NEAR(Y, back.xyz.y, c.metres) << c.name;
      EXPECT_NEAR(Z, back.xyz.z, c.metres) << c.name;
    }
  }
}
