// The State Plane zones of 1927 and 1983: lookup rules, the tables against the EPSG definitions
// that PROJ carries, every zone against PROJ at points of its area of use, and the behaviour of
// the two classes.
#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorStdSpc27.h"
#include "PelmorLib/PelmorStdSpc83.h"
#include "ProjectionHarness.h"
#include "StatePlaneZoneSources.h"
#include "projections/stateplane/Spc27ZoneTable.h"
#include "projections/stateplane/Spc83ZoneTable.h"

using namespace PelmorTest;
using namespace SpacialReferencing;

namespace {

constexpr double kFoot = 1200.0 / 3937.0;
constexpr double kGrs80A = 6378137.0, kGrs80F = 1 / 298.257222101;

// The PROJ definition of an EPSG conversion with the ellipsoid appended.
std::string projDefinition(int epsgConversion, const char* ellipsoid) {
  PJ_CONTEXT* context = proj_context_create();
  PJ* conversion = proj_create_from_database(context, "EPSG", std::to_string(epsgConversion).c_str(),
                                             PJ_CATEGORY_COORDINATE_OPERATION, 0, nullptr);
  std::string text;
  if (conversion != nullptr) {
    const char* definition = proj_as_proj_string(context, conversion, PJ_PROJ_5, nullptr);
    if (definition != nullptr) text = definition + std::string(" ") + ellipsoid;
    proj_destroy(conversion);
  }
  proj_context_destroy(context);
  return text;
}

// The value of "+name=" in a PROJ definition (NaN when absent).
double projValue(const std::string& definition, const std::string& name) {
  const auto at = definition.find(" +" + name + "=");
  return at == std::string::npos ? kNaN : std::atof(definition.c_str() + at + name.size() + 3);
}

// The definition with "+name=" set to value in full precision.
std::string withValue(const std::string& definition, const std::string& name, double value) {
  std::istringstream tokens(definition);
  std::string token, rebuilt;
  while (tokens >> token) {
    if (token.rfind("+" + name + "=", 0) == 0) {
      char text[64];
      std::snprintf(text, sizeof text, "%.17g", value);
      token = "+" + name + "=" + text;
    }
    rebuilt += token + " ";
  }
  return rebuilt;
}

// The published 1983 definitions give the scale as 1:N and the Alaska 1 azimuth as the angle
// whose tangent is -3/4; the EPSG text rounds them (nine decimals, 0.0001"). The rounded values
// must agree to that precision, and PROJ then computes with the exact ones.
std::string exactDefinition83(const StatePlane::Spc83Zone& zone, std::string definition) {
  if (zone.type == StatePlane::kSpc83TransverseMercator) {
    const double scale = zone.number == 5105 ? 1.0 : 1.0 - 1.0 / zone.p[1];
    EXPECT_NEAR(projValue(definition, "k"), scale, 1e-9) << zone.code;
    return withValue(definition, "k", scale);
  }
  if (zone.type == StatePlane::kSpc83ObliqueMercator) {
    const double azimuth = 360.0 + std::atan(zone.p[0]) / kDeg;
    EXPECT_NEAR(projValue(definition, "alpha"), azimuth, 1e-7) << zone.code;
    EXPECT_NEAR(projValue(definition, "k"), 1.0 - 1.0 / zone.p[1], 1e-12) << zone.code;
    return withValue(withValue(definition, "alpha", azimuth), "gamma", azimuth);
  }
  return definition;
}

// A grid of points over the zone's area of use (west of the antimeridian throughout).
Area areaOf(const ZoneSource& z) {
  return Area{z.south, z.north, z.west > z.east ? z.west - 360 : z.west, z.east, 4};
}

// The 1927 formulas are series designed for zones about 158 miles wide: the part of the area of
// use within 1.5 degrees of the central meridian (transverse Mercator, 2 degrees for the Alaska
// zones) or 1.2 degrees of the central parallel (Lambert).
Area designArea27(const ZoneSource& source, const StatePlane::Spc27Zone& zone) {
  Area area = areaOf(source);
  const double centre = zone.values[1] / 3600.0;
  switch (zone.type) {
    case StatePlane::kSpc27TransverseMercator:
    case StatePlane::kSpc27AlaskaTransverse: {
      const double half = zone.type == StatePlane::kSpc27TransverseMercator ? 1.5 : 2.0;
      area.west = std::max(area.west, centre - half);
      area.east = std::min(area.east, centre + half);
      break;
    }
    case StatePlane::kSpc27Lambert: {
      const double parallel = std::asin(zone.values[5]) / kDeg;
      area.south = std::max(area.south, parallel - 1.2);
      area.north = std::min(area.north, parallel + 1.2);
      break;
    }
    default:
      break;
  }
  return area;
}

}  // namespace

// ---- lookup -------------------------------------------------------------------------------

TEST(StatePlaneZones, TablesHoldEveryZoneOnceWithTheirMethods) {
  int types27[5] = {}, types83[4] = {};
  std::set<std::string> keys27, keys83;
  for (std::size_t i = 0; i < StatePlane::kSpc27ZoneCount; ++i) {
    const auto& z = StatePlane::kSpc27Zones[i];
    ++types27[z.type];
    keys27.insert(z.abbreviation);
    keys27.insert(z.code);
  }
  for (std::size_t i = 0; i < StatePlane::kSpc83ZoneCount; ++i) {
    const auto& z = StatePlane::kSpc83Zones[i];
    ++types83[z.type];
    keys83.insert(z.abbreviation);
    keys83.insert(z.code);
    EXPECT_EQ(z.number, std::atoi(z.code)) << z.code;
  }
  EXPECT_EQ(StatePlane::kSpc27ZoneCount, 133u);
  EXPECT_EQ(keys27.size(), 266u);
  EXPECT_EQ(types27[StatePlane::kSpc27AlaskaOblique], 1);
  EXPECT_EQ(types27[StatePlane::kSpc27AlaskaTransverse], 8);
  EXPECT_EQ(types27[StatePlane::kSpc27Lambert], 75);
  EXPECT_EQ(types27[StatePlane::kSpc27TransverseMercator], 49);
  EXPECT_EQ(StatePlane::kSpc83ZoneCount, 124u);
  EXPECT_EQ(keys83.size(), 248u);
  EXPECT_EQ(types83[StatePlane::kSpc83Lambert], 69);
  EXPECT_EQ(types83[StatePlane::kSpc83ObliqueMercator], 1);
  EXPECT_EQ(types83[StatePlane::kSpc83TransverseMercator], 54);
}

// The 1927 Lambert radius series has its fourth-order term in five wide zones only.
TEST(StatePlaneZones, Lambert1927KeepsL4InFiveZonesOnly) {
  const std::map<std::string, double> withL4 = {
      {"AK10", 44}, {"LASH", 25}, {"MILN", 36}, {"MILC", 35}, {"MILS", 33}};
  for (std::size_t i = 0; i < StatePlane::kSpc27ZoneCount; ++i) {
    const auto& z = StatePlane::kSpc27Zones[i];
    if (z.type != StatePlane::kSpc27Lambert) continue;
    const auto found = withL4.find(z.abbreviation);
    EXPECT_EQ(z.values[10], found == withL4.end() ? 0.0 : found->second) << z.abbreviation;
  }
}

TEST(StatePlaneZones, KeysMatchExactlyByAbbreviationOrCode) {
  struct Key {
    const char* text;
    bool in27, in83;
  };
  const Key keys[] = {
      {"AL_E", true, true},    {"0101", true, true},  {"al_e", false, false}, {"101", false, false},
      {"AL_E ", false, false}, {"", false, false},    {"WY E", true, false},  {"4901", true, true},
      {"WY_E", false, true},   {"KY1Z", false, true}, {"1600", false, true},  {"SX__", true, false},
      {"0700", true, true},    {"4601", true, true},  {"MILN", true, false},  {"MI_N", false, true},
  };
  for (const Key& k : keys) {
    EXPECT_EQ(StatePlane::findSpc27Zone(k.text) != nullptr, k.in27) << '"' << k.text << '"';
    EXPECT_EQ(StatePlane::findSpc83Zone(k.text) != nullptr, k.in83) << '"' << k.text << '"';
  }
  EXPECT_EQ(StatePlane::findSpc27Zone("0101"), StatePlane::findSpc27Zone("AL_E"));
  EXPECT_EQ(StatePlane::findSpc27Zone("4901"), StatePlane::findSpc27Zone("WY E"));
  EXPECT_NE(StatePlane::findSpc83Zone("KY1Z"), StatePlane::findSpc83Zone("KY_N"));
  // A text with an embedded NUL is not its first four bytes.
  EXPECT_EQ(StatePlane::findSpc83Zone(std::string_view("AL_E\0", 5)), nullptr);
}

TEST(StatePlaneZones, LookupConvertsThePackedAnglesOfEachType) {
  int number = 0, type = 0;
  double p[6] = {7, 7, 7, 7, 7, 7};
  StatePlane::findSpc83Zone("AL_E", number, type, p);
  EXPECT_EQ(number, 101);
  EXPECT_EQ(type, 3);
  EXPECT_DOUBLE_EQ(p[0], -(85 + 50.0 / 60) * kDeg);
  EXPECT_EQ(p[1], 25000);
  EXPECT_DOUBLE_EQ(p[2], 30.5 * kDeg);
  EXPECT_EQ(p[5], 7);  // not written for a transverse Mercator zone

  StatePlane::findSpc83Zone("AK_1", number, type, p);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(p[0], -0.75);
  EXPECT_DOUBLE_EQ(p[2], -(133 + 40.0 / 60) * kDeg);
  EXPECT_DOUBLE_EQ(p[3], 57 * kDeg);

  StatePlane::findSpc83Zone("HI_5", number, type, p);
  EXPECT_EQ(p[1], 0);

  type = 0;
  StatePlane::findSpc83Zone("al_e", number, type, p);
  EXPECT_EQ(type, 0);
  int type27 = 0;
  double values[11] = {};
  StatePlane::findSpc27Zone("AK_1", type27, values);
  EXPECT_EQ(type27, 1);
  type27 = 0;
  StatePlane::findSpc27Zone("", type27, values);
  EXPECT_EQ(type27, 0);
}

// ---- the 1983 zones ------------------------------------------------------------------------

// Each zone's stored definition is the EPSG one (angles, false coordinates, scale to 1e-9), and
// its projection agrees with PROJ's on GRS 80 over the zone's area of use.
TEST(StatePlane83, EveryZoneMatchesProjWithinATenthOfAMillimetre) {
  int checked = 0;
  for (const ZoneSource& source : kZoneSources) {
    if (source.datum != 83) continue;
    const auto* zone = StatePlane::findSpc83Zone(source.code);
    ASSERT_NE(zone, nullptr) << source.code;
    const std::string plain = projDefinition(source.epsgConversion, "+ellps=GRS80");
    ASSERT_FALSE(plain.empty()) << source.code;
    const std::string definition = exactDefinition83(*zone, plain);
    const PelmorStdSpc83 ours(source.code, kGrs80A, kGrs80F, 0.0);
    const Differences d = compareWithProj(ours, definition.c_str(), areaOf(source));
    EXPECT_EQ(d.failures, 0) << source.code;
    EXPECT_GT(d.points, 20) << source.code;
    EXPECT_LT(d.forward, 1e-4) << source.code << " " << definition << ": " << describe(d);
    EXPECT_LT(d.inverse, 1e-4) << source.code << " " << definition << ": " << describe(d);
    ++checked;
  }
  EXPECT_EQ(checked, 124);
}

// ---- the 1927 zones ------------------------------------------------------------------------

// Measured against PROJ's exact projections on Clarke 1866 over the design area of each zone:
// zones derived from their EPSG definition, Lambert below 1.9 mm (the radius series without its
// fourth-order term L4, as the historical tables kept it, outside five wide zones; the
// series with it came within 0.13 mm), Alaska 2 to 9 below 0.08 mm,
// transverse Mercator below 0.13 m at 1.5 degrees from the central meridian (the series of the
// 1927 formulas); the rows quoted from the historical tables (Arkansas North, California 7,
// Puerto Rico, St. Croix, Alaska 10) 5.2 mm, and Alaska 1 with its fixed constants 2 mm.
TEST(StatePlane27, EveryZoneMatchesProjWithinTheHistoricalFormulas) {
  const std::set<std::string> quoted = {"0301", "0407", "5010", "5201", "5202", "5300"};
  int checked = 0;
  for (const ZoneSource& source : kZoneSources) {
    if (source.datum != 27) continue;
    const std::string definition = projDefinition(source.epsgConversion, "+ellps=clrk66");
    ASSERT_FALSE(definition.empty()) << source.code;
    const PelmorStdSpc27 ours(source.code, 6378206.4, 1 / 294.9786982, 0.0);
    const auto* zone = StatePlane::findSpc27Zone(source.code);
    ASSERT_NE(zone, nullptr);
    const Differences d =
        compareWithProj(ours, definition.c_str(), designArea27(source, *zone), Axes::NorthEast, 6378206.4);
    double tolerance = 0;
    switch (zone->type) {
      case StatePlane::kSpc27AlaskaOblique:
        tolerance = 2.0e-3;
        break;
      case StatePlane::kSpc27AlaskaTransverse:
        tolerance = 1e-4;
        break;
      case StatePlane::kSpc27Lambert:
        tolerance = quoted.count(source.code) ? 5.2e-3 : 1.9e-3;
        break;
      default:
        tolerance = 0.13;
    }
    EXPECT_EQ(d.failures, 0) << source.code;
    EXPECT_GT(d.points, 20) << source.code;
    EXPECT_LT(d.forward, tolerance) << source.code << " " << definition << ": " << describe(d);
    EXPECT_LT(d.inverse, tolerance) << source.code << " " << definition << ": " << describe(d);
    ++checked;
  }
  EXPECT_EQ(checked, 133);
}

// ---- behaviour of the two classes ----------------------------------------------------------

TEST(StatePlane27, TellingPointsOfTheZoneTable) {
  double n, e, h;
  const PelmorStdSpc27 alabama("AL_E", 0, 0, 0);
  ASSERT_TRUE(alabama.forward(30.5 * kDeg, -(85 + 50.0 / 60) * kDeg, 0, n, e, h));
  EXPECT_NEAR(n, 0.0, 1e-4);
  EXPECT_DOUBLE_EQ(e, 500000 * 0.30480060960122);

  const PelmorStdSpc27 losAngeles("CA_7", 0, 0, 0);
  ASSERT_TRUE(losAngeles.forward(dms(34, 8), -dms(118, 20), 0, n, e, h));
  // The meridian's difference is taken in seconds (lambda'' - Lc), so the degrees of the input
  // leave a few nanometres.
  EXPECT_NEAR(e, 4186692.58 * 0.30480060960122, 1e-8);

  // Points on the central meridian get the false easting exactly, whatever the method.
  for (const char* zone : {"AL_E", "NJ__", "AR_N", "SA__", "AK_2"}) {
    const auto* row = StatePlane::findSpc27Zone(zone);
    const PelmorStdSpc27 p(zone, 0, 0, 0);
    const double lat = row->type == StatePlane::kSpc27Lambert ? std::asin(row->values[5]) : 40 * kDeg;
    ASSERT_TRUE(p.forward(lat + 0.3 * kDeg, row->values[1] / 3600 * kDeg, 0, n, e, h)) << zone;
    EXPECT_NEAR(e, row->values[0] * 0.30480060960122, 1e-6) << zone;
  }

  // St. Croix is Puerto Rico's cone with 100000 feet more false northing.
  double n2, e2;
  ASSERT_TRUE(PelmorStdSpc27("PRVI", 0, 0, 0).forward(17.7 * kDeg, -64.8 * kDeg, 0, n, e, h));
  ASSERT_TRUE(PelmorStdSpc27("SX__", 0, 0, 0).forward(17.7 * kDeg, -64.8 * kDeg, 0, n2, e2, h));
  EXPECT_NEAR(n2 - n, 100000 * kFoot, 1e-6);
  EXPECT_EQ(e2, e);
}

TEST(StatePlane27, RoundTripsInsideTheZonesOfEveryMethod) {
  struct Sample {
    const char* zone;
    double latitude, longitude;
  };
  const Sample samples[] = {
      {"AK_1", 57.5, -134.5}, {"AK_2", 62, -143},      {"AK10", 52, -177},   {"AK10", 52, 178.5},
      {"LASH", 27, -90},      {"MILN", 46, -86},       {"MILC", 44, -85},    {"MILS", 42.5, -84},
      {"AL_E", 32, -86},      {"SA__", -14.3, -170.7}, {"WY E", 42, -104.5}, {"HI_5", 21.9, -160.2},
  };
  for (const Sample& s : samples) {
    const PelmorStdSpc27 p(s.zone, 0, 0, 0);
    double n, e, h, lat, lon;
    ASSERT_TRUE(p.forward(s.latitude * kDeg, s.longitude * kDeg, 7, n, e, h)) << s.zone;
    EXPECT_EQ(h, 7);
    ASSERT_TRUE(p.inverse(n, e, 7, lat, lon, h)) << s.zone;
    EXPECT_NEAR(lat, s.latitude * kDeg, 1e-9) << s.zone;
    EXPECT_NEAR(std::remainder(lon - s.longitude * kDeg, 2 * kPi), 0.0, 1e-9) << s.zone;
  }
}

TEST(StatePlane83, TellingPointsAndRoundTrips) {
  double n, e, h, lat, lon;
  const PelmorStdSpc83 alabama("AL_E", kGrs80A, kGrs80F, 0);
  ASSERT_TRUE(alabama.forward(30.5 * kDeg, -(85 + 50.0 / 60) * kDeg, 0, n, e, h));
  EXPECT_NEAR(n, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(e, 200000.0);

  const PelmorStdSpc83 hawaii("HI_5", kGrs80A, kGrs80F, 0);
  for (double latitude : {21.5, 21.8, 22.1}) {
    ASSERT_TRUE(hawaii.forward(latitude * kDeg, -(160 + 10.0 / 60) * kDeg, 0, n, e, h));
    EXPECT_EQ(e, 500000.0);
  }

  const PelmorStdSpc83 aleutians("AK10", kGrs80A, kGrs80F, 0);
  ASSERT_TRUE(aleutians.forward(51 * kDeg, -176 * kDeg, 0, n, e, h));
  EXPECT_NEAR(n, 0.0, 1e-6);
  EXPECT_NEAR(e, 1000000.0, 1e-6);
  // East of the antimeridian the zone reads positive longitudes as well as their negative twins.
  double n2, e2;
  ASSERT_TRUE(aleutians.forward(52 * kDeg, 178 * kDeg, 0, n, e, h));
  ASSERT_TRUE(aleutians.forward(52 * kDeg, -182 * kDeg, 0, n2, e2, h));
  EXPECT_NEAR(n, n2, 1e-6);
  EXPECT_NEAR(e, e2, 1e-6);

  struct Sample {
    const char* zone;
    double latitude, longitude;
  };
  const Sample samples[] = {{"AK_1", 57.5, -134.5},
                            {"NV_E", 39, -115},
                            {"KY1Z", 37.5, -85},
                            {"TXNC", 32.5, -97},
                            {"PRVI", 18.2, -66.5}};
  for (const Sample& s : samples) {
    const PelmorStdSpc83 p(s.zone, kGrs80A, kGrs80F, 0);
    ASSERT_TRUE(p.forward(s.latitude * kDeg, s.longitude * kDeg, 0, n, e, h)) << s.zone;
    ASSERT_TRUE(p.inverse(n, e, 0, lat, lon, h)) << s.zone;
    EXPECT_NEAR(lat, s.latitude * kDeg, 2e-5 / kGrs80A) << s.zone;
    EXPECT_NEAR(lon, s.longitude * kDeg, 2e-5 / kGrs80A) << s.zone;
  }
}

// Only a longitude difference beyond half a turn is taken the short way round (the Aleutian zone
// across the antimeridian). The oblique Alaska zone 1 takes its angle as it stands: a longitude
// and its twin a turn away are different inputs to it.
TEST(StatePlane, OnlyTheAleutianSideOfTheAntimeridianIsTakenTheShortWay) {
  const PelmorStdSpc27 oblique27("AK_1", 0, 0, 0);
  const PelmorStdSpc83 oblique83("AK_1", kGrs80A, kGrs80F, 0);
  double n1, e1, n2, e2, h;
  for (const PelmorBase* zone :
       {static_cast<const PelmorBase*>(&oblique27), static_cast<const PelmorBase*>(&oblique83)}) {
    ASSERT_TRUE(zone->forward(57.5 * kDeg, -134.5 * kDeg, 0, n1, e1, h));
    ASSERT_TRUE(zone->forward(57.5 * kDeg, (360 - 134.5) * kDeg, 0, n2, e2, h));
    EXPECT_GT(std::hypot(n1 - n2, e1 - e2), 1.0);
  }
  // Attu, 172.9 E, in the Aleutian zones of both datums: as its twin at 187.1 W.
  const PelmorStdSpc27 aleutians27("AK10", 0, 0, 0);
  const PelmorStdSpc83 aleutians83("AK10", kGrs80A, kGrs80F, 0);
  for (const PelmorBase* zone :
       {static_cast<const PelmorBase*>(&aleutians27), static_cast<const PelmorBase*>(&aleutians83)}) {
    ASSERT_TRUE(zone->forward(52.9 * kDeg, 172.9 * kDeg, 0, n1, e1, h));
    ASSERT_TRUE(zone->forward(52.9 * kDeg, -187.1 * kDeg, 0, n2, e2, h));
    EXPECT_NEAR(n1, n2, 1e-6);
    EXPECT_NEAR(e1, e2, 1e-6);
  }
}

TEST(StatePlane, FailuresAndWhatPassesThrough) {
  const PelmorStdSpc83 spc83("0101", kGrs80A, kGrs80F, 0);
  const PelmorStdSpc27 spc27("0101", 0, 0, 0);
  for (const PelmorBase* p :
       {static_cast<const PelmorBase*>(&spc83), static_cast<const PelmorBase*>(&spc27)}) {
    double y1, y2, y3;
    EXPECT_FALSE(p->forward(kNaN, -1.5, 3, y1, y2, y3));
    EXPECT_TRUE(std::isnan(y1));
    EXPECT_EQ(y2, -1.5);
    EXPECT_EQ(y3, 3);
    EXPECT_FALSE(p->inverse(100, kNaN, 3, y1, y2, y3));
    EXPECT_EQ(y1, 100);
    // A missing height is carried, not refused.
    EXPECT_TRUE(p->forward(0.55, -1.5, kNaN, y1, y2, y3));
    EXPECT_TRUE(std::isnan(y3));
    // Only NaN inputs are refused: what the formulas make of an infinite one is a success, the
    // height carried as for any point.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(p->forward(inf, -1.5, 3, y1, y2, y3));
    EXPECT_FALSE(std::isfinite(y1) && std::isfinite(y2));
    EXPECT_EQ(y3, 3);
    EXPECT_TRUE(p->inverse(inf, 1000, 3, y1, y2, y3));
    EXPECT_FALSE(std::isfinite(y1) && std::isfinite(y2));
    EXPECT_EQ(y3, 3);
    // A default object has no zone.
    std::unique_ptr<PelmorBase> blank(p->create());
    EXPECT_FALSE(blank->forward(0.55, -1.5, 3, y1, y2, y3));
    EXPECT_TRUE(std::isnan(y1) && std::isnan(y2));
    EXPECT_EQ(y3, 3);
    EXPECT_FALSE(blank->inverse(1000, 1000, 3, y1, y2, y3));
    EXPECT_TRUE(std::isnan(y1) && std::isnan(y2));
  }
  for (const char* zone : {"al_e", "AL_E ", "101", ""}) {
    double y1, y2, y3;
    EXPECT_FALSE(PelmorStdSpc83(zone, kGrs80A, kGrs80F, 0).forward(0.55, -1.5, 3, y1, y2, y3)) << zone;
    EXPECT_FALSE(PelmorStdSpc27(zone, 0, 0, 0).forward(0.55, -1.5, 3, y1, y2, y3)) << zone;
    EXPECT_TRUE(std::isnan(y1) && std::isnan(y2));
  }
  // A null pointer is no zone text: the copy the constructor makes refuses it.
  EXPECT_ANY_THROW(PelmorStdSpc83(nullptr, kGrs80A, kGrs80F, 0));
  EXPECT_ANY_THROW(PelmorStdSpc27(nullptr, 0, 0, 0));
  // The prime meridian is kept, not applied; a clone converts as its original.
  double a1, a2, a3, b1, b2, b3;
  const PelmorStdSpc83 paris("0101", kGrs80A, kGrs80F, 0.04079);
  std::unique_ptr<PelmorBase> copy(paris.clone());
  ASSERT_TRUE(spc83.forward(0.55, -1.5, 0, a1, a2, a3));
  ASSERT_TRUE(copy->forward(0.55, -1.5, 0, b1, b2, b3));
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
}

TEST(StatePlane, ScriptElementsPassTheZoneTextUnchanged) {
  const char* script =
      "<TRANSFORM_LIST><TRANSFORM><mpr_std_spc83 PAR_ZONEID=\"0401\" PAR_SEMI_MAJOR_AXIS=\"6378137\" "
      "PAR_FLATTENING=\"0.00335281068118232\"/></TRANSFORM></TRANSFORM_LIST>";
  std::unique_ptr<PelmorBase> t(PelmorFactory::createUtf8(script));
  ASSERT_NE(t, nullptr);
  double n, e, h, n2, e2;
  ASSERT_TRUE(t->forward(41 * kDeg, -122 * kDeg, 0, n, e, h));
  ASSERT_TRUE(
      PelmorStdSpc83("CA_1", 6378137, 0.00335281068118232, 0).forward(41 * kDeg, -122 * kDeg, 0, n2, e2, h));
  EXPECT_EQ(n, n2);
  EXPECT_EQ(e, e2);
  const char* script27 =
      "<TRANSFORM_LIST><TRANSFORM><MPR_STD_SPC27 PAR_ZONEID=\"WY E\"/></TRANSFORM></TRANSFORM_LIST>";
  std::unique_ptr<PelmorBase> t27(PelmorFactory::createUtf8(script27));
  ASSERT_NE(t27, nullptr);
  EXPECT_TRUE(t27->forward(42 * kDeg, -105 * kDeg, 0, n, e, h));
}
