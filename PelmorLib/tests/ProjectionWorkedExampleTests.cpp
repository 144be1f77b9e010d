// The worked examples of IOGP Guidance Note 7-2 (each figure also reproduced by PROJ 9.1 with
// the same definition), forward to 0.01 of the length unit and back to the example point.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PelmorLib/PelmorCassiniSoldner.h"
#include "PelmorLib/PelmorHotineObliqueMercator.h"
#include "PelmorLib/PelmorHyperbolicCassiniSoldner.h"
#include "PelmorLib/PelmorKrovakObliqueConicConformal.h"
#include "PelmorLib/PelmorKrovakObliqueConicConformalV2.h"
#include "PelmorLib/PelmorLambertAzimuthalEqualArea.h"
#include "PelmorLib/PelmorLambertConicConformal1sp.h"
#include "PelmorLib/PelmorLambertConicConformal2sp.h"
#include "PelmorLib/PelmorLambertConicConformal2spBelgium.h"
#include "PelmorLib/PelmorLambertConicNearConformal.h"
#include "PelmorLib/PelmorMercator1sp.h"
#include "PelmorLib/PelmorObliqueMercator.h"
#include "PelmorLib/PelmorObliqueStereographic70.h"
#include "PelmorLib/PelmorPolarStereographicVariantA.h"
#include "PelmorLib/PelmorStereographicNetherlands.h"
#include "PelmorLib/PelmorTransverseMercator.h"
#include "ProjectionHarness.h"

using namespace PelmorTest;
using namespace SpacialReferencing;

namespace {

// Exact definition of the US survey foot, about 0.3048006 m. The Texas cases hand the class a
// false easting of 2e6 of these feet, i.e. 609601.219 m, so the class itself works in metres.
constexpr double kUsFoot = 1200.0 / 3937.0;
constexpr double kLink = 0.201168;  // Clarke's link of the Vanua Levu grid, in metres

// Rows of kExamples fill this aggregate by position, so reordering members silently changes what
// the numbers mean. A row that needs its own roundTrip must also spell out unit and tolerance, as
// the "1.0, 0.01" rows do.
struct Example {
  const char* name;
  std::function<std::unique_ptr<PelmorBase>()> make;
  double latitude, longitude;  // radians
  double out1, out2;           // published grid coordinates in the class's axis order
  // Computed coordinates are divided by this before the comparison, and published ones are
  // multiplied by it before they go into inverse. For Texas, 254759.80 ft is 77650.94 m. It stays
  // 1.0 for the grids in links, because their axis and false origin are already given in links.
  double unit = 1.0;           // length units of the class per unit of the published figures
  double tolerance = 0.01;     // in the published unit
  // 1e-11 rad is about 0.06 mm on the ground. It applies to latitude and longitude alike.
  double roundTrip = 1e-11;    // rad, inverse of the class's own forward
};

// Defers construction: each call of the returned function builds a new T, owned by the caller. T
// is named explicitly and Args are deduced. The object is deleted through PelmorBase, which
// therefore needs a virtual destructor.
template <typename T, typename... Args>
std::function<std::unique_ptr<PelmorBase>()> make(Args... args) {
  // The capture must be by value: args are parameters of make and are gone by the time the test
  // calls the function.
  return [=] { return std::unique_ptr<PelmorBase>(new T(args...)); };
}

const Ellipsoid C66 = kClarke1866, BES = kBessel, WGS = kWgs84, GRS = kGrs80, IGN = kClarke1880Ign,
                EVE = kEverest1967, AIR = kAiry;
const double kTrinidadA = 31706587.88;  // Clarke 1858 in links
const double kTrinidadF = 1 / 294.2606764;
const double kVanuaA = 6378306.3696 / kLink;
// f = 1 - b/a, about 1/293.466. Both axes are in metres here; the ratio has no unit, so kLink
// plays no part.
const double kVanuaF = 1 - 6356571.996 / 6378306.3696;
// dms is not constexpr, so this is set during start-up, in order of definition. It has to stay
// above kExamples, which copies its value.
const double kKrovakAzimuth = dms(30, 17, 17.3031);

const Example kExamples[] = {
    {"Lambert 1SP, JAD69 / Jamaica National Grid",
     make<PelmorLambertConicConformal1sp>(18 * kDeg, -77 * kDeg, 1.0, 250000.0, 150000.0, C66.a, C66.f, 0.0),
     dms(17, 55, 55.80), dms(-76, 56, 37.26), 142493.51, 255966.58},
    {"Lambert 2SP, NAD27 / Texas South Central (US feet)",
     make<PelmorLambertConicConformal2sp>(dms(27, 50), -99 * kDeg, dms(28, 23), dms(30, 17), 2e6 * kUsFoot,
                                          0.0, C66.a, C66.f, 0.0),
     28.5 * kDeg, -96 * kDeg, 254759.80, 2963503.91, kUsFoot},
    {"Lambert 2SP Belgian formulation, same cone",
     make<PelmorLambertConicConformal2spBelgium>(dms(27, 50), -99 * kDeg, dms(28, 23), dms(30, 17),
                                                 2e6 * kUsFoot, 0.0, C66.a, C66.f, 0.0),
     28.5 * kDeg, -96 * kDeg, 254759.80, 2963503.91, kUsFoot},
    {"Lambert near-conformal, Deir ez Zor / Levant Zone",
     make<PelmorLambertConicNearConformal>(dms(34, 39), dms(37, 21), 0.9996256, 300000.0, 300000.0, IGN.a,
                                           IGN.f, 0.0),
     dms(37, 31, 17.625), dms(34, 8, 11.291), 623165.96, 15707.96},
    {"Mercator variant A, Batavia / NEIEZ",
     make<PelmorMercator1sp>(0.0, 110 * kDeg, 0.997, 3900000.0, 900000.0, BES.a, BES.f, 0.0), -3 * kDeg,
     120 * kDeg, 569150.82, 5009726.58},
    {"Cassini-Soldner, Trinidad 1903 / Trinidad Grid (links)",
     make<PelmorCassiniSoldner>(dms(10, 26, 30), dms(-61, 20), 430000.0, 325000.0, kTrinidadA, kTrinidadF,
                                0.0),
     10 * kDeg, -62 * kDeg, 82536.22, 66644.94},
    {"Hyperbolic Cassini-Soldner, Vanua Levu Grid (links)",
     make<PelmorHyperbolicCassiniSoldner>(-16.25 * kDeg, dms(179, 20), 1251331.8, 1662888.5, kVanuaA, kVanuaF,
                                          0.0),
     dms(-16, 50, 29.2435), dms(179, 59, 39.6115), 1336966.01, 1601528.90, 1.0, 0.01,
     // The published inverse of the hyperbolic correction is approximate: 13 mm here.
     2.5e-9},
    {"Krovak, S-JTSK (southing, westing)",
     make<PelmorKrovakObliqueConicConformal>(dms(49, 30), dms(24, 50), kKrovakAzimuth, dms(78, 30), 0.9999,
                                             0.0, 0.0, BES.a, BES.f, 0.0),
     dms(50, 12, 32.442), dms(16, 50, 59.179), 1050538.63, 568991.00},
    {"Krovak Modified, S-JTSK/05 (southing, westing)",
     make<PelmorKrovakObliqueConicConformalV2>(dms(49, 30), dms(24, 50), kKrovakAzimuth, dms(78, 30), 0.9999,
                                               5e6, 5e6, BES.a, BES.f, 0.0),
     dms(50, 12, 32.442), dms(16, 50, 59.179), 6050538.71, 5568990.91},
    {"Transverse Mercator, OSGB 1936 / British National Grid",
     make<PelmorTransverseMercator>(49 * kDeg, -2 * kDeg, 0.9996012717, 400000.0, -100000.0, AIR.a, AIR.f,
                                    0.0),
     dms(50, 30), dms(0, 30), 69740.49, 577274.99, 1.0, 0.01,
     // The truncated forward and inverse series differ by 0.3 mm at 2.5 degrees from the meridian.
     1e-10},
    {"Hotine variant A, Timbalai 1948 / RSO Borneo",
     make<PelmorHotineObliqueMercator>(4 * kDeg, 115 * kDeg, dms(53, 18, 56.9537), dms(53, 7, 48.3685),
                                       0.99984, 0.0, 0.0, EVE.a, EVE.f, 0.0),
     dms(5, 23, 14.1129), dms(115, 48, 19.8196), 596562.78, 679245.73},
    {"Hotine variant B, Timbalai 1948 / RSO Borneo",
     make<PelmorObliqueMercator>(4 * kDeg, 115 * kDeg, dms(53, 18, 56.9537), dms(53, 7, 48.3685), 0.99984,
                                 590476.87, 442857.65, EVE.a, EVE.f, 0.0),
     dms(5, 23, 14.1129), dms(115, 48, 19.8196), 596562.78, 679245.73},
    {"Polar stereographic A, WGS 84 / UPS North",
     make<PelmorPolarStereographicVariantA>(90 * kDeg, 0.0, 0.994, 2e6, 2e6, WGS.a, WGS.f, 0.0), 73 * kDeg,
     44 * kDeg, 632668.43, 3320416.75},
    {"Double stereographic, Amersfoort / RD New",
     make<PelmorObliqueStereographic70>(dms(52, 9, 22.178), dms(5, 23, 15.5), 0.9999079, 155000.0, 463000.0,
                                        BES.a, BES.f, 0.0),
     53 * kDeg, 6 * kDeg, 557057.739, 196105.283, 1.0, 0.001},
    {"Dutch double stereographic, Amersfoort / RD New",
     make<PelmorStereographicNetherlands>(dms(52, 9, 22.178), dms(5, 23, 15.5), 0.9999079, 155000.0, 463000.0,
                                          BES.a, BES.f, 0.0),
     53 * kDeg, 6 * kDeg, 557057.739, 196105.283, 1.0, 0.001},
    {"Lambert azimuthal equal-area, ETRS89 / LAEA Europe",
     make<PelmorLambertAzimuthalEqualArea>(52 * kDeg, 10 * kDeg, 4321000.0, 3210000.0, GRS.a, GRS.f, 0.0),
     50 * kDeg, 5 * kDeg, 2999718.85, 3962799.45},
};

// Three checks per example: forward against the published figures, inverse of the class's own
// unrounded output, and inverse of the published figures. An error that cancels between forward
// and inverse passes the second check but not the other two.
TEST(ProjectionWorkedExamples, ForwardGivesThePublishedCoordinatesAndInverseThePoint) {
  for (const Example& x : kExamples) {
    const auto p = x.make();
    double o1, o2, h;
    // A failed ASSERT leaves the whole test, so later examples do not run; it also keeps the
    // uninitialised outputs from being read. The EXPECT lines let the loop go on.
    ASSERT_TRUE(p->forward(x.latitude, x.longitude, 12.5, o1, o2, h)) << x.name;
    EXPECT_NEAR(o1 / x.unit, x.out1, x.tolerance) << x.name;
    EXPECT_NEAR(o2 / x.unit, x.out2, x.tolerance) << x.name;
    // Exact comparison: the height must pass through untouched, and being non-zero it also shows
    // up a result that was merely set to 0.
    EXPECT_EQ(h, 12.5) << x.name;
    double lat, lon;
    // o1 and o2 are still in the class's own unit, so they go back without scaling or rounding.
    ASSERT_TRUE(p->inverse(o1, o2, 12.5, lat, lon, h)) << x.name;
    EXPECT_NEAR(lat, x.latitude, x.roundTrip) << x.name;
    // A plain difference with no wrap at 180 degrees. The Vanua Levu point lies only about 20
    // seconds west of the antimeridian, so an inverse that returned the equivalent negative
    // longitude would fail.
    EXPECT_NEAR(lon, x.longitude, x.roundTrip) << x.name;
    // The published figures are rounded to 0.01 of their unit (at most 3 mm): 2.5e-9 rad here.
    ASSERT_TRUE(p->inverse(x.out1 * x.unit, x.out2 * x.unit, 12.5, lat, lon, h)) << x.name;
    // A fixed bound, independent of roundTrip: about 16 mm along the meridian.
    EXPECT_NEAR(lat, x.latitude, 2.5e-9) << x.name;
    // The same angle is a shorter distance in longitude, under 5 mm at the 73 degree latitude of
    // the UPS example.
    EXPECT_NEAR(lon, x.longitude, 2.5e-9) << x.name;
  }
}

}  // namespace
