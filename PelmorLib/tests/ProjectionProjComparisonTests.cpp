// Each projection against the PROJ definition of the same projection, over a grid of its area.
// Where both compute the same method the tolerance is 0.1 mm; where the class's formula is a
// different approximation the measured difference is stated with the case.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "PelmorLib/PelmorCassiniSoldner.h"
#include "PelmorLib/PelmorHotineObliqueMercator.h"
#include "PelmorLib/PelmorHyperbolicCassiniSoldner.h"
#include "PelmorLib/PelmorKrovakObliqueConicConformal.h"
#include "PelmorLib/PelmorLambertAzimuthalEqualArea.h"
#include "PelmorLib/PelmorLambertAzimuthalEqualAreaSpherical.h"
#include "PelmorLib/PelmorLambertConicConformal1sp.h"
#include "PelmorLib/PelmorLambertConicConformal2sp.h"
#include "PelmorLib/PelmorLambertConicConformal2spBelgium.h"
#include "PelmorLib/PelmorLambertConicConformalWestOrientated.h"
#include "PelmorLib/PelmorLambertConicNearConformal.h"
#include "PelmorLib/PelmorMercator1sp.h"
#include "PelmorLib/PelmorObliqueMercator.h"
#include "PelmorLib/PelmorObliqueMercator2Points.h"
#include "PelmorLib/PelmorObliqueStereographic.h"
#include "PelmorLib/PelmorObliqueStereographic70.h"
#include "PelmorLib/PelmorPolarStereographicVariantA.h"
#include "PelmorLib/PelmorStereographicLebanon.h"
#include "PelmorLib/PelmorStereographicNetherlands.h"
#include "PelmorLib/PelmorTransverseMercator.h"
#include "PelmorLib/PelmorTransverseMercatorMultiZonal.h"
#include "PelmorLib/PelmorTransverseMercatorSouthOrientated.h"
#include "ProjectionHarness.h"

using namespace PelmorTest;
using namespace SpacialReferencing;

namespace {

struct Case {
  const char* name;
  std::function<std::unique_ptr<PelmorBase>()> make;
  const char* proj;
  Area area;
  double forwardTolerance;  // metres
  double inverseTolerance;  // metres
  Axes axes = Axes::NorthEast;
  double xOffset = 0.0;
};

constexpr double kTenthMm = 1e-4;

// PROJ 9 fixes the co-latitude of the Krovak cone axis at 1.04216856380474 rad (59 42 42.69689)
// whatever the azimuth given; 90 degrees minus the EPSG azimuth 30 17 17.3031 is 4.8e-11 rad more.
const double kProjKrovakAzimuth = kPi / 2 - 1.04216856380474;

template <typename T, typename... Args>
std::function<std::unique_ptr<PelmorBase>()> make(Args... args) {
  return [=] { return std::unique_ptr<PelmorBase>(new T(args...)); };
}

const Ellipsoid C66 = kClarke1866, BES = kBessel, WGS = kWgs84, GRS = kGrs80, INT = kInternational,
                IGN = kClarke1880Ign, EVE = kEverest1967;

// Runs one case against PROJ and holds both directions to its tolerances; a case must reach at
// least minimumPoints points of its area.
void expectAgreesWithProj(const Case& c, int minimumPoints) {
  const auto ours = c.make();
  const Differences d = compareWithProj(*ours, c.proj, c.area, c.axes, 6378137.0, c.xOffset);
  std::printf("%-55s %s\n", c.name, describe(d).c_str());
  EXPECT_GT(d.points, minimumPoints) << c.name;
  EXPECT_EQ(d.failures, 0) << c.name;
  EXPECT_LE(d.forward, c.forwardTolerance) << c.name << ": " << describe(d);
  EXPECT_LE(d.inverse, c.inverseTolerance) << c.name << ": " << describe(d);
}

// UTM zone 32 on WGS 84, compared at several distances from its central meridian.
const auto kUtm32 = make<PelmorTransverseMercator>(0.0, 9 * kDeg, 0.9996, 500000.0, 0.0, WGS.a, WGS.f, 0.0);

// The methods shared with PROJ: 0.1 mm both ways over each projection's area.
const Case kSameMethod[] = {
    {"Lambert 1SP, Jamaica",
     make<PelmorLambertConicConformal1sp>(18 * kDeg, -77 * kDeg, 1.0, 250000.0, 150000.0, C66.a, C66.f, 0.0),
     "+proj=lcc +lat_1=18 +lat_0=18 +lon_0=-77 +k_0=1 +x_0=250000 +y_0=150000 +a=6378206.4 +rf=294.9786982",
     {10, 26, -85, -69},
     kTenthMm,
     kTenthMm},
    {"Lambert 1SP, southern cone",
     make<PelmorLambertConicConformal1sp>(-35 * kDeg, 150 * kDeg, 0.9999, 500000.0, 1e6, GRS.a, GRS.f, 0.0),
     "+proj=lcc +lat_1=-35 +lat_0=-35 +lon_0=150 +k_0=0.9999 +x_0=500000 +y_0=1000000 +ellps=GRS80",
     {-50, -20, 135, 165},
     kTenthMm,
     kTenthMm},
    {"Lambert west orientated",
     make<PelmorLambertConicConformalWestOrientated>(46.8 * kDeg, 2.3 * kDeg, 0.99987742, 600000.0, 2200000.0,
                                                     IGN.a, IGN.f, 0.0),
     "+proj=lcc +lat_1=46.8 +lat_0=46.8 +lon_0=2.3 +k_0=0.99987742 +x_0=0 +y_0=2200000 +a=6378249.2 "
     "+rf=293.4660213",
     {42, 51, -5, 9},
     kTenthMm,
     kTenthMm,
     Axes::NorthWest,
     -600000.0},
    {"Lambert 2SP, Lambert-93",
     make<PelmorLambertConicConformal2sp>(46.5 * kDeg, 3 * kDeg, 49 * kDeg, 44 * kDeg, 700000.0, 6600000.0,
                                          GRS.a, GRS.f, 0.0),
     "+proj=lcc +lat_0=46.5 +lon_0=3 +lat_1=49 +lat_2=44 +x_0=700000 +y_0=6600000 +ellps=GRS80",
     {41, 52, -6, 11},
     kTenthMm,
     kTenthMm},
    {"Lambert 2SP, southern cone",
     make<PelmorLambertConicConformal2sp>(-32 * kDeg, -60 * kDeg, -25 * kDeg, -40 * kDeg, 1e6, 2e6, WGS.a,
                                          WGS.f, 0.0),
     "+proj=lcc +lat_0=-32 +lon_0=-60 +lat_1=-25 +lat_2=-40 +x_0=1000000 +y_0=2000000 +ellps=WGS84",
     {-50, -15, -80, -40},
     kTenthMm,
     kTenthMm},
    {"Lambert 2SP Belgian formulation, Belgian Lambert 72",
     make<PelmorLambertConicConformal2spBelgium>(90 * kDeg, dms(4, 21, 24.983), dms(49, 50), dms(51, 10),
                                                 150000.013, 5400088.438, INT.a, INT.f, 0.0),
     "+proj=lcc +lat_0=90 +lon_0=4.356939722222222 +lat_1=49.83333333333334 +lat_2=51.16666666666666 "
     "+x_0=150000.013 +y_0=5400088.438 +ellps=intl",
     {49, 52, 2, 7},
     kTenthMm,
     kTenthMm},
    {"Mercator variant A, Batavia NEIEZ",
     make<PelmorMercator1sp>(0.0, 110 * kDeg, 0.997, 3900000.0, 900000.0, BES.a, BES.f, 0.0),
     "+proj=merc +lon_0=110 +k_0=0.997 +x_0=3900000 +y_0=900000 +ellps=bessel",
     {-80, 80, 95, 141},
     kTenthMm,
     kTenthMm},
    {"Web Mercator (EPSG:3857), the sphere of the WGS 84 semi-major axis",
     make<PelmorMercator1sp>(0.0, 0.0, 1.0, 0.0, 0.0, WGS.a, 0.0, 0.0),
     "+proj=webmerc +datum=WGS84",
     {-85, 85, -180, 180},
     kTenthMm,
     kTenthMm},
    {"Mercator with a standard parallel",
     make<PelmorMercator1sp>(42 * kDeg, 51 * kDeg, 1.0, 0.0, 0.0, GRS.a, GRS.f, 0.0),
     "+proj=merc +lat_ts=42 +lon_0=51 +x_0=0 +y_0=0 +ellps=GRS80",
     {-60, 60, 20, 80},
     kTenthMm,
     kTenthMm},
    {"Krovak, S-JTSK",
     make<PelmorKrovakObliqueConicConformal>(dms(49, 30), dms(24, 50), kProjKrovakAzimuth, dms(78, 30),
                                             0.9999, 0.0, 0.0, BES.a, BES.f, 0.0),
     "+proj=krovak +czech +lat_0=49.5 +lon_0=24.83333333333333 +alpha=30.28813975277778 +k=0.9999 +x_0=0 "
     "+y_0=0 +ellps=bessel",
     {47, 52, 11, 24},
     kTenthMm,
     kTenthMm,
     Axes::SouthWest},
    {"Hotine variant A, Borneo RSO",
     make<PelmorHotineObliqueMercator>(4 * kDeg, 115 * kDeg, dms(53, 18, 56.9537), dms(53, 7, 48.3685),
                                       0.99984, 0.0, 0.0, EVE.a, EVE.f, 0.0),
     "+proj=omerc +no_uoff +lat_0=4 +lonc=115 +alpha=53.31582047222222 +gamma=53.13010236111111 +k=0.99984 "
     "+x_0=0 +y_0=0 +a=6377298.556 +rf=300.8017",
     {0, 8, 108, 120},
     kTenthMm,
     kTenthMm},
    {"Hotine variant B, Borneo RSO",
     make<PelmorObliqueMercator>(4 * kDeg, 115 * kDeg, dms(53, 18, 56.9537), dms(53, 7, 48.3685), 0.99984,
                                 590476.87, 442857.65, EVE.a, EVE.f, 0.0),
     "+proj=omerc +lat_0=4 +lonc=115 +alpha=53.31582047222222 +gamma=53.13010236111111 +k=0.99984 "
     "+x_0=590476.87 +y_0=442857.65 +a=6377298.556 +rf=300.8017",
     {0, 8, 108, 120},
     kTenthMm,
     kTenthMm},
    {"USGS stereographic, oblique",
     make<PelmorObliqueStereographic>(46 * kDeg, 25 * kDeg, 0.99975, 500000.0, 500000.0, GRS.a, GRS.f, 0.0),
     "+proj=stere +lat_0=46 +lon_0=25 +k_0=0.99975 +x_0=500000 +y_0=500000 +ellps=GRS80",
     {40, 52, 17, 33},
     kTenthMm,
     kTenthMm},
    {"USGS stereographic, south polar",
     make<PelmorObliqueStereographic>(-90 * kDeg, 0.0, 0.994, 2e6, 2e6, WGS.a, WGS.f, 0.0),
     "+proj=stere +lat_0=-90 +lon_0=0 +k_0=0.994 +x_0=2000000 +y_0=2000000 +ellps=WGS84",
     {-89, -60, -179, 179},
     kTenthMm,
     kTenthMm},
    {"Polar stereographic A, UPS north",
     make<PelmorPolarStereographicVariantA>(90 * kDeg, 0.0, 0.994, 2e6, 2e6, WGS.a, WGS.f, 0.0),
     "+proj=stere +lat_0=90 +lon_0=0 +k_0=0.994 +x_0=2000000 +y_0=2000000 +ellps=WGS84",
     {60, 89.5, -179, 179},
     kTenthMm,
     kTenthMm},
    {"Polar stereographic A, UPS south",
     make<PelmorPolarStereographicVariantA>(-90 * kDeg, 0.0, 0.994, 2e6, 2e6, WGS.a, WGS.f, 0.0),
     "+proj=stere +lat_0=-90 +lon_0=0 +k_0=0.994 +x_0=2000000 +y_0=2000000 +ellps=WGS84",
     {-89.5, -60, -179, 179},
     kTenthMm,
     kTenthMm},
    {"Double stereographic, RD",
     make<PelmorObliqueStereographic70>(dms(52, 9, 22.178), dms(5, 23, 15.5), 0.9999079, 155000.0, 463000.0,
                                        BES.a, BES.f, 0.0),
     "+proj=sterea +lat_0=52.15616055555555 +lon_0=5.38763888888889 +k=0.9999079 +x_0=155000 +y_0=463000 "
     "+ellps=bessel",
     {48, 56, 0, 11},
     kTenthMm,
     kTenthMm},
    {"Double stereographic, Stereo 70",
     make<PelmorObliqueStereographic70>(46 * kDeg, 25 * kDeg, 0.99975, 500000.0, 500000.0, 6378245.0,
                                        1 / 298.3, 0.0),
     "+proj=sterea +lat_0=46 +lon_0=25 +k=0.99975 +x_0=500000 +y_0=500000 +ellps=krass",
     {43, 49, 20, 30},
     kTenthMm,
     kTenthMm},
    {"Dutch double stereographic, RD",
     make<PelmorStereographicNetherlands>(dms(52, 9, 22.178), dms(5, 23, 15.5), 0.9999079, 155000.0, 463000.0,
                                          BES.a, BES.f, 0.0),
     "+proj=sterea +lat_0=52.15616055555555 +lon_0=5.38763888888889 +k=0.9999079 +x_0=155000 +y_0=463000 "
     "+ellps=bessel",
     {48, 56, 0, 11},
     kTenthMm,
     kTenthMm},
    {"Lambert azimuthal equal-area, sphere",
     make<PelmorLambertAzimuthalEqualAreaSpherical>(45 * kDeg, -100 * kDeg, 0.0, 0.0, 6370997.0, 0.0, 0.0),
     "+proj=laea +lat_0=45 +lon_0=-100 +x_0=0 +y_0=0 +R=6370997",
     {0, 85, -170, -30},
     kTenthMm,
     kTenthMm},
};

TEST(ProjectionAgainstProj, SameMethodsAgreeWithinATenthOfAMillimetre) {
  for (const Case& c : kSameMethod) expectAgreesWithProj(c, 20);
}

// The Lebanese stereographic grid, compared with two of PROJ's stereographic projections.
const auto kLebanon =
    make<PelmorStereographicLebanon>(34.2 * kDeg, 39.15 * kDeg, 0.9995341, 0.0, 0.0, IGN.a, IGN.f, 0.0);

// Where the formulas differ from PROJ's, the largest differences measured over each area are
// stated with the case, and the test holds them to that order.
const Case kDifferentFormulas[] = {
    // PROJ 9.1 inverts the authalic latitude with a series to e^6; the class iterates to 1e-11
    // rad (its own round trip is tested below). Measured: forward < 0.001 mm, inverse 1.3 mm (Europe),
    // 0.5 mm (polar), 1.6 mm (equatorial).
    {"Lambert azimuthal equal-area, Europe",
     make<PelmorLambertAzimuthalEqualArea>(52 * kDeg, 10 * kDeg, 4321000.0, 3210000.0, GRS.a, GRS.f, 0.0),
     "+proj=laea +lat_0=52 +lon_0=10 +x_0=4321000 +y_0=3210000 +ellps=GRS80",
     {30, 72, -30, 45},
     kTenthMm,
     2e-3},
    {"Lambert azimuthal equal-area, north polar",
     make<PelmorLambertAzimuthalEqualArea>(90 * kDeg, 0.0, 0.0, 0.0, WGS.a, WGS.f, 0.0),
     "+proj=laea +lat_0=90 +lon_0=0 +x_0=0 +y_0=0 +ellps=WGS84",
     {45, 89, -179, 179},
     kTenthMm,
     2e-3},
    {"Lambert azimuthal equal-area, equatorial",
     make<PelmorLambertAzimuthalEqualArea>(0.0, -60 * kDeg, 0.0, 0.0, WGS.a, WGS.f, 0.0),
     "+proj=laea +lat_0=0 +lon_0=-60 +x_0=0 +y_0=0 +ellps=WGS84",
     {-60, 60, -120, 0},
     kTenthMm,
     2e-3},
    // The EPSG azimuth against PROJ's fixed cone axis: 4.8e-11 rad, 0.31 mm over the Czech area.
    {"Krovak with the EPSG azimuth",
     make<PelmorKrovakObliqueConicConformal>(dms(49, 30), dms(24, 50), dms(30, 17, 17.3031), dms(78, 30),
                                             0.9999, 0.0, 0.0, BES.a, BES.f, 0.0),
     "+proj=krovak +czech +lat_0=49.5 +lon_0=24.83333333333333 +alpha=30.28813975277778 +k=0.9999 +x_0=0 "
     "+y_0=0 +ellps=bessel",
     {47, 52, 11, 24},
     0.4e-3,
     0.4e-3,
     Axes::SouthWest},
    // The USGS series of EPSG Guidance Note 7-2 against PROJ's tmerc (Krueger's series to n^6,
    // exact to nanometres): the error of the series. Measured on WGS 84, forward / inverse: 0.94 /
    // 0.38 mm within 3 degrees of the central meridian, 0.94 / 2.7 mm at 3 to 4, 0.40 / 1.74 m out
    // to 10; PROJ's +approx (the same series on an exact meridian arc) 0.93 / 0.38 mm; Lo29 0.07 /
    // 0.09 mm.
    {"TM USGS series, UTM 32 within 3 deg",
     kUtm32,
     "+proj=utm +zone=32 +ellps=WGS84",
     {0, 80, 6, 12},
     1.0e-3,
     0.4e-3},
    {"TM USGS series, UTM 32 at 3 to 4 deg",
     kUtm32,
     "+proj=utm +zone=32 +ellps=WGS84",
     {0, 80, 12, 13},
     1.0e-3,
     2.8e-3},
    {"TM USGS series, UTM 32 southern hemisphere within 3 deg",
     kUtm32,
     "+proj=utm +zone=32 +ellps=WGS84",
     {-80, 0, 6, 12},
     1.0e-3,
     0.4e-3},
    {"TM USGS series, UTM 32 out to 10 deg",
     kUtm32,
     "+proj=utm +zone=32 +ellps=WGS84",
     {0, 80, -1, 19},
     0.41,
     1.75},
    {"TM USGS series vs PROJ approx, UTM 32 within 3 deg",
     kUtm32,
     "+proj=utm +approx +zone=32 +ellps=WGS84",
     {0, 80, 6, 12},
     1.0e-3,
     0.4e-3},
    {"TM south orientated, Lo29",
     make<PelmorTransverseMercatorSouthOrientated>(0.0, 29 * kDeg, 1.0, 0.0, 0.0, WGS.a, WGS.f, 0.0),
     "+proj=tmerc +axis=wsu +lat_0=0 +lon_0=29 +k=1 +x_0=0 +y_0=0 +ellps=WGS84",
     {-35, -22, 27, 31},
     kTenthMm,
     kTenthMm,
     Axes::SouthWest},
    // The EPSG series (inverse in D to D^5) against PROJ: forward 0.0002 / 0.012 mm, inverse 0.03 mm
    // (Trinidad) and 0.80 mm (1.5 degrees from the central meridian). The hyperbolic inverse is
    // EPSG's two-step approximation: 16.4 mm over Vanua Levu.
    {"Cassini-Soldner, Trinidad (links)",
     make<PelmorCassiniSoldner>(dms(10, 26, 30), dms(-61, 20), 430000.0, 325000.0, 31706587.88,
                                1 / 294.2606764, 0.0),
     "+proj=cass +lat_0=10.44166666666667 +lon_0=-61.33333333333334 +x_0=430000 +y_0=325000 +a=31706587.88 "
     "+rf=294.2606764",
     {9, 12, -63, -60},
     kTenthMm,
     0.05e-3},
    {"Cassini-Soldner, Cyprus-sized area in metres",
     make<PelmorCassiniSoldner>(35 * kDeg, 33 * kDeg, 0.0, 0.0, INT.a, INT.f, 0.0),
     "+proj=cass +lat_0=35 +lon_0=33 +x_0=0 +y_0=0 +ellps=intl",
     {34, 36, 31.5, 34.5},
     kTenthMm,
     0.85e-3},
    {"Hyperbolic Cassini-Soldner, Vanua Levu",
     make<PelmorHyperbolicCassiniSoldner>(-16.25 * kDeg, dms(179, 20), 251727.9155424, 334519.953768,
                                          6378306.3696, 1 - 6356571.996 / 6378306.3696, 0.0),
     "+proj=cass +hyperbolic +lat_0=-16.25 +lon_0=179.3333333333333 +x_0=251727.9155424 +y_0=334519.953768 "
     "+a=6378306.3696 +b=6356571.996",
     {-17.2, -15.8, 178.4, 180.3},
     kTenthMm,
     0.017},
    // PROJ has no near-conformal Lambert; against the conformal cone with the same constants the
    // difference reaches 2.32 m over the Levant zone (the truncated arc is the method's own).
    {"Lambert near-conformal vs conformal, Levant",
     make<PelmorLambertConicNearConformal>(dms(34, 39), dms(37, 21), 0.9996256, 300000.0, 300000.0, IGN.a,
                                           IGN.f, 0.0),
     "+proj=lcc +lat_1=34.65 +lat_0=34.65 +lon_0=37.35 +k_0=0.9996256 +x_0=300000 +y_0=300000 +a=6378249.2 "
     "+rf=293.4660213",
     {32, 38, 34, 42},
     2.4,
     2.4},
    // The Lebanese series approximates the double stereographic projection: 70 mm over Lebanon; it
    // is not the USGS stereographic (46 m).
    {"Lebanon series vs double stereographic",
     kLebanon,
     "+proj=sterea +lat_0=34.2 +lon_0=39.15 +k=0.9995341 +x_0=0 +y_0=0 +a=6378249.2 +rf=293.4660213",
     {32.5, 36, 35, 38},
     0.075,
     0.075},
    {"Lebanon series vs USGS stereographic",
     kLebanon,
     "+proj=stere +lat_0=34.2 +lon_0=39.15 +k=0.9995341 +x_0=0 +y_0=0 +a=6378249.2 +rf=293.4660213",
     {32.5, 36, 35, 38},
     46.0,
     46.0},
};

TEST(ProjectionAgainstProj, DifferentFormulasStayWithinTheirMeasuredDifference) {
  for (const Case& c : kDifferentFormulas) expectAgreesWithProj(c, 5);
}

TEST(ProjectionAgainstProj, TransverseMercatorIsTheUsgsSeriesNotKruegers) {
  // Ten degrees from the central meridian the USGS series is decimetres from Krueger's, which
  // PROJ's tmerc computes to nanometres; an exact transverse Mercator would agree with it there.
  const Differences d = compareWithProj(*kUtm32(), "+proj=utm +zone=32 +ellps=WGS84", {0, 80, 18, 19},
                                        Axes::NorthEast, 6378137.0, 0.0);
  EXPECT_GT(d.forward, 0.3);
  EXPECT_GT(d.inverse, 1.0);
}

}  // namespace

// PROJ measures u of the two-point form from the projection centre, the class (as Snyder's
// formulas) from the natural origin: the constant shift between the two is taken at the centre,
// and everything else (azimuth, natural origin, u, v and their rotation) must agree to 0.1 mm.
TEST(ProjectionAgainstProj, TwoPointObliqueMercatorAgreesOnceTheOriginIsAligned) {
  const char* definition =
      "+proj=omerc +lat_0=45 +lat_1=40 +lon_1=-100 +lat_2=50 +lon_2=-80 +k=0.9996 +x_0=0 +y_0=0 +ellps=WGS84";
  const PelmorObliqueMercator2Points natural(45 * kDeg, 40 * kDeg, -100 * kDeg, 50 * kDeg, -80 * kDeg, 0.9996,
                                             0.0, 0.0, WGS.a, WGS.f, 0.0);
  const ProjOperation proj(definition);
  const double centreLon = -90 * kDeg, centreLat = 45 * kDeg;
  double n, e, h;
  ASSERT_TRUE(natural.forward(centreLat, centreLon, 0, n, e, h));
  const PJ_COORD p = proj.forward(centreLon, centreLat, 0);
  const PelmorObliqueMercator2Points aligned(45 * kDeg, 40 * kDeg, -100 * kDeg, 50 * kDeg, -80 * kDeg, 0.9996,
                                             p.xy.x - e, p.xy.y - n, WGS.a, WGS.f, 0.0);
  const Differences d = compareWithProj(aligned, definition, {36, 54, -104, -76});
  std::printf("%-55s %s\n", "Oblique Mercator through two points", describe(d).c_str());
  EXPECT_EQ(d.failures, 0);
  EXPECT_LE(d.forward, kTenthMm) << describe(d);
  EXPECT_LE(d.inverse, kTenthMm) << describe(d);
}
