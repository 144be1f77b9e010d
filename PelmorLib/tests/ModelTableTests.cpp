/*
 * Checks that model elements written as script text become objects that compute the same as
 * objects constructed directly in code. The table test writes a one-element script per row, lets
 * the factory build it, and compares it with the row's own constructor call, forward and then
 * inverse. The second test runs a script of several steps and compares it with the same steps
 * called by hand. Both sides repeat the same numbers, so a change to a parameter in one place
 * needs the same change in the other. The attribute names carry the meaning on the script side,
 * the argument positions on the constructor side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorGeodetic.h"
#include "PelmorLib/PelmorGeodeticLocalization.h"
#include "PelmorLib/PelmorGridPlaneAndVerticalLocalization.h"
#include "PelmorLib/PelmorGridPlaneLocalization.h"
#include "PelmorLib/PelmorHelmert.h"
#include "PelmorLib/PelmorPositionVector7ParamTransformation.h"
#include "PelmorLib/PelmorSwissMapGrid.h"
#include "PelmorLib/PelmorUkooaP6SeismicBinGridTransformation.h"
#include "PelmorLib/PelmorUnitOfMeasure.h"
#include "TestSupport.h"
#include "core/NumericFunctions.h"

using PelmorTest::kDeg;
using namespace SpacialReferencing;

namespace {

using Attributes = std::vector<std::pair<const char*, double>>;

// One model element with its attributes in the order given (the reader must not care).
std::string script(const char* element, const Attributes& attributes) {
  // Seventeen significant digits are enough to bring a double back bit for bit. The table test
  // compares results with EXPECT_EQ, so a shorter format such as %g would break it for values like
  // 1 / 298.257223563.
  std::string text = std::string("<TRANSFORM_LIST><TRANSFORM><") + element;
  for (const auto& [name, value] : attributes) text += FormatString(" %s=\"%.17g\"", name, value);
  // An empty attribute list leaves just the element, for example <MDL_HELMERT/>, which is the form
  // used for the check without parameters.
  return text + "/></TRANSFORM></TRANSFORM_LIST>";
}

// Shared by the position vector and the Helmert rows. The target ellipsoid is listed first here,
// while both constructors take it last. The source and target values differ in axis, flattening
// and meridian (0.01 against 0), so mixing up the two ends changes the parameters handed over.
const Attributes kSevenParameters = {{"PAR_SEMI_MAJOR_AXIS_TARGET", 6378137.0},
                                     {"PAR_FLATTENING_TARGET", 1 / 298.257223563},
                                     {"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET", 0.0},
                                     {"PAR_X_AXIS_TRANSLATION", 598.1},
                                     {"PAR_Y_AXIS_TRANSLATION", 73.7},
                                     {"PAR_Z_AXIS_TRANSLATION", 418.2},
                                     {"PAR_X_AXIS_ROTATION", 1e-6},
                                     {"PAR_Y_AXIS_ROTATION", 2e-7},
                                     {"PAR_Z_AXIS_ROTATION", -1.1e-5},
                                     {"PAR_SCALE_DIFFERENCE", 6.7e-6},
                                     {"PAR_SEMI_MAJOR_AXIS_SOURCE", 6377397.155},
                                     {"PAR_FLATTENING_SOURCE", 1 / 299.1528128},
                                     {"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE", 0.01}};

}  // namespace

// Each row of the model table hands the element's parameters to its class in the class's order:
// the model read from a script converts points exactly as the one constructed directly.
TEST(ModelTable, RowsBuildTheirClassesWithParametersInOrder) {
  struct Row {
    const char* element;
    Attributes attributes;
    // Returns a new object that the caller owns; the loop puts it in a unique_ptr straight away.
    std::function<PelmorBase*()> direct;
    // Input for forward, in the units the row's model takes; the rows written with kDeg pass
    // latitude and longitude in radians.
    PelmorTest::Point point;
  } rows[] = {
      {"MDL_GEODETIC",
       {{"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE", 0.1},
        {"PAR_FLATTENING", 0.0034},
        {"PAR_SEMI_MAJOR_AXIS", 6377000.0}},
       [] { return new PelmorGeodetic(6377000.0, 0.0034, 0.1); },
       {4e6, 1e6, 4.8e6}},
      {"MDL_UNIT_OF_MEASURE",
       {{"PAR_Z_OFFSET", 7},
        {"PAR_Y_OFFSET", 6},
        {"PAR_X_OFFSET", 5},
        {"PAR_Z_FACTOR", 4},
        {"PAR_Y_FACTOR", 3},
        {"PAR_X_FACTOR", 2}},
       [] { return new PelmorUnitOfMeasure(2, 3, 4, 5, 6, 7); },
       {1, 1, 1}},
      {"MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION",
       kSevenParameters,
       [] {
         // Argument order: three translations, three rotations, scale difference, then axis,
         // flattening and meridian of the source, and the same three of the target.
         return new PelmorPositionVector7ParamTransformation(598.1, 73.7, 418.2, 1e-6, 2e-7, -1.1e-5, 6.7e-6,
                                                             6377397.155, 1 / 299.1528128, 0.01, 6378137.0,
                                                             1 / 298.257223563, 0.0);
       },
       {0.8, 0.15, 250}},
      {"MDL_HELMERT",
       kSevenParameters,
       [] {
         return new PelmorHelmert(598.1, 73.7, 418.2, 1e-6, 2e-7, -1.1e-5, 6.7e-6, 6377397.155,
                                  1 / 299.1528128, 0.01, 6378137.0, 1 / 298.257223563, 0.0);
       },
       {0.8, 0.15, 250}},
      {"MDL_UKOOA_P6_SEISMIC_BIN_GRID_TRANSFORMATION",
       {{"PAR_BIN_NODE_INCREMENT_ON_J_AXIS", 2},
        {"PAR_BIN_NODE_INCREMENT_ON_I_AXIS", 1},
        {"PAR_MAP_GRID_BEARING_OF_BIN_GRID_J_AXIS", 0.35},
        {"PAR_BIN_WIDTH_ON_J_AXIS", 12.5},
        {"PAR_BIN_WIDTH_ON_I_AXIS", 25},
        {"PAR_SCALE_FACTOR_OF_BIN_GRID", 0.99984},
        {"PAR_BIN_GRID_ORIGIN_NORTHING", 5836723},
        {"PAR_BIN_GRID_ORIGIN_EASTING", 456781},
        {"PAR_BIN_GRID_ORIGIN_J", 3},
        {"PAR_BIN_GRID_ORIGIN_I", 1}},
       [] {
         return new PelmorUkooaP6SeismicBinGridTransformation(1, 3, 456781, 5836723, 0.99984, 25, 12.5, 0.35,
                                                              1, 2);
       },
       {247, 300, 0}},
      {"MDL_GRID_PLANE_LOCALIZATION",
       {{"PAR_SCALE_DIFFERENCE", 2e-5},
        {"PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES", 0.3},
        {"PAR_EASTING_OFFSET", -2000},
        {"PAR_NORTHING_OFFSET", 1000}},
       [] { return new PelmorGridPlaneLocalization(1000, -2000, 0.3, 2e-5); },
       {5e5, 3e5, 12}},
      {"MDL_GEODETIC_LOCALIZATION",
       {{"PAR_SEMI_MAJOR_AXIS_TARGET", -1},
        {"PAR_FLATTENING_TARGET", -1},
        {"PAR_SEMI_MAJOR_AXIS_SOURCE", 6378137.0},
        {"PAR_FLATTENING_SOURCE", 0.0033528106647474807},
        {"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE", 0},
        {"PAR_INCLINATION_IN_EASTING", 2e-4},
        {"PAR_INCLINATION_IN_NORTHING", 1e-4},
        {"PAR_VERTICAL_OFFSET", 1.5},
        {"PAR_ORDINATE_2_OF_EVALUATION_POINT", 650000},
        {"PAR_ORDINATE_1_OF_EVALUATION_POINT", 5300000},
        {"PAR_SCALE_DIFFERENCE", 3e-5},
        {"PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES", 0.01},
        {"PAR_LONGITUDE_OFFSET", 11 * kDeg},
        {"PAR_LATITUDE_OFFSET", 48 * kDeg}},
       [] {
         // The script row has no attribute for the final argument. The 0 given here matches what a
         // left-out number is read as, so the two objects still get equal parameters.
         return new PelmorGeodeticLocalization(48 * kDeg, 11 * kDeg, 0.01, 3e-5, 5300000, 650000, 1.5, 1e-4,
                                               2e-4, 6378137.0, 0.0033528106647474807, 0, -1, -1, 0);
       },
       {48.1 * kDeg, 11.2 * kDeg, 300}},
      {"MPR_SWISS_MAP_GRID",
       {{"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE", 0},
        {"PAR_FLATTENING", 1 / 299.1528128},
        {"PAR_SEMI_MAJOR_AXIS", 6377397.155},
        {"PAR_EASTING_AT_PROJECTION_CENTRE", 600000},
        {"PAR_NORTHING_AT_PROJECTION_CENTRE", 200000},
        {"PAR_LONGITUDE_OF_PROJECTION_CENTRE", 7.4 * kDeg},
        {"PAR_LATITUDE_OF_PROJECTION_CENTRE", 46.9 * kDeg}},
       [] {
         // Northing comes before easting here, so 200000 precedes 600000.
         return new PelmorSwissMapGrid(46.9 * kDeg, 7.4 * kDeg, 200000, 600000, 6377397.155, 1 / 299.1528128,
                                       0);
       },
       {46.5 * kDeg, 8.1 * kDeg, 400}},
      {"MDL_GRID_PLANE_AND_VERTICAL_LOCALIZATION",
       {{"PAR_ORDINATE_2_OF_EVALUATION_POINT", 6000},
        {"PAR_ORDINATE_1_OF_EVALUATION_POINT", 5000},
        {"PAR_INCLINATION_IN_EASTING", -0.002},
        {"PAR_INCLINATION_IN_NORTHING", 0.001},
        {"PAR_VERTICAL_OFFSET", 1.5},
        {"PAR_SCALE_DIFFERENCE", 3e-5},
        {"PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES", 0.01},
        {"PAR_EASTING_OFFSET", 200},
        {"PAR_NORTHING_OFFSET", 100}},
       [] {
         // The evaluation point comes last here, after the inclinations, whereas the geodetic
         // localization takes it before the vertical offset. The test point lies 200 and -100 away
         // from (5000, 6000), so terms measured from that point do not drop out.
         return new PelmorGridPlaneAndVerticalLocalization(100, 200, 0.01, 3e-5, 1.5, 0.001, -0.002, 5000,
                                                           6000);
       },
       {5200, 5900, 10}},
  };
  for (const Row& row : rows) {
    // The temporary script string lives until this full expression ends, so the pointer from
    // c_str() stays valid throughout the call.
    std::unique_ptr<PelmorBase> fromScript(
        PelmorFactory::createUtf8(script(row.element, row.attributes).c_str()));
    std::unique_ptr<PelmorBase> direct(row.direct());
    ASSERT_NE(fromScript, nullptr) << row.element;
    double a1, a2, a3, b1, b2, b3;
    ASSERT_TRUE(direct->forward(row.point.x1, row.point.x2, row.point.x3, b1, b2, b3)) << row.element;
    ASSERT_TRUE(fromScript->forward(row.point.x1, row.point.x2, row.point.x3, a1, a2, a3)) << row.element;
    // Exact equality is intended: the same class with the same doubles does the same arithmetic,
    // and a tolerance could hide a small parameter put in the wrong place, such as a rotation of
    // 2e-7.
    EXPECT_EQ(a1, b1) << row.element;
    EXPECT_EQ(a2, b2) << row.element;
    EXPECT_EQ(a3, b3) << row.element;
    // This call must come before the direct one, which writes its results over b1, b2 and b3, the
    // input of both.
    ASSERT_TRUE(fromScript->inverse(b1, b2, b3, a1, a2, a3)) << row.element;
    ASSERT_TRUE(direct->inverse(b1, b2, b3, b1, b2, b3)) << row.element;
    EXPECT_EQ(a1, b1) << row.element;
    EXPECT_EQ(a2, b2) << row.element;

    // Without parameters the element is still built, from zeros and empty texts.
    std::unique_ptr<PelmorBase> bare(PelmorFactory::createUtf8(script(row.element, {}).c_str()));
    // Creation is all that is checked here; no point is converted with the zero parameters.
    EXPECT_NE(bare, nullptr) << row.element;
  }
}

// A whole script as the coordinate-systems manager holds one: degrees in, a datum shift between
// two geodetic ends, a local grid out.
TEST(ModelTable, AScriptCreatesAWorkingChain) {
  // The text is a format string whose two %.17g take kDeg, so a literal percent sign added to it
  // would have to be doubled. Attributes left out, such as the unit offsets and the prime
  // meridians, count as zero.
  const std::string text = FormatString(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\">\n"
      " <TRANSFORM NAME=\"to local\" SELECTED=\"true\">\n"
      "  <MDL_UNIT_OF_MEASURE PAR_X_FACTOR=\"%.17g\" PAR_Y_FACTOR=\"%.17g\" PAR_Z_FACTOR=\"1\" "
      "forward=\"true\"/>\n"
      "  <JOINT_ADAPTER forward=\"true\">\n"
      "   <MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION PAR_X_AXIS_TRANSLATION=\"-582\" "
      "PAR_Y_AXIS_TRANSLATION=\"-105\"\n"
      "     PAR_Z_AXIS_TRANSLATION=\"-414\" PAR_X_AXIS_ROTATION=\"5.0e-6\" PAR_Y_AXIS_ROTATION=\"1.7e-6\"\n"
      "     PAR_Z_AXIS_ROTATION=\"-1.5e-5\" PAR_SCALE_DIFFERENCE=\"-8.3e-6\"\n"
      "     PAR_SEMI_MAJOR_AXIS_SOURCE=\"6377397.155\" PAR_FLATTENING_SOURCE=\"0.0033427731821747\"\n"
      "     PAR_SEMI_MAJOR_AXIS_TARGET=\"6378137\" PAR_FLATTENING_TARGET=\"0.0033528106647474807\"\n"
      "     forward=\"false\"/>\n"
      "  </JOINT_ADAPTER>\n"
      "  <MDL_GEODETIC_LOCALIZATION PAR_LATITUDE_OFFSET=\"0.84\" PAR_LONGITUDE_OFFSET=\"0.23\"\n"
      "    PAR_ORDINATE_1_OF_EVALUATION_POINT=\"5300000\" PAR_ORDINATE_2_OF_EVALUATION_POINT=\"650000\"\n"
      "    PAR_SEMI_MAJOR_AXIS_SOURCE=\"6377397.155\" PAR_FLATTENING_SOURCE=\"0.0033427731821747\"\n"
      "    PAR_SEMI_MAJOR_AXIS_TARGET=\"-1\" PAR_FLATTENING_TARGET=\"-1\" forward=\"true\"/>\n"
      " </TRANSFORM>\n"
      "</TRANSFORM_LIST>\n",
      kDeg, kDeg);
  PelmorBase* chain = PelmorFactory::createUtf8(text.c_str());
  ASSERT_NE(chain, nullptr);
  // Takes a reference that the Release at the end gives back; this test counts references instead
  // of using a unique_ptr.
  chain->AddRef();

  // Built in the same source-to-target sense as the script's element. The direction is not part of
  // the object: forward="false" in the script corresponds to calling inverse on it below.
  const PelmorPositionVector7ParamTransformation datum(-582, -105, -414, 5.0e-6, 1.7e-6, -1.5e-5, -8.3e-6,
                                                       6377397.155, 0.0033427731821747, 0, 6378137,
                                                       0.0033528106647474807, 0);
  // The zeros stand for what the script leaves out: rotation, scale difference, vertical offset,
  // both inclinations and the meridians.
  const PelmorGeodeticLocalization local(0.84, 0.23, 0, 0, 5300000, 650000, 0, 0, 0, 6377397.155,
                                         0.0033427731821747, 0, -1, -1, 0);
  const double latDeg = 48.2, lonDeg = 13.3, h = 410;
  double b1, b2, b3, n, e, hh;
  // By hand the degrees are turned into radians first, as the unit element does in the chain: 48.2
  // becomes about 0.8412 and 13.3 about 0.2321, close to the localization's offsets 0.84 and 0.23.
  // The inverse leads from the 6378137 ellipsoid to the 6377397.155 one, which the localization
  // expects as its source.
  ASSERT_TRUE(datum.inverse(latDeg * kDeg, lonDeg * kDeg, h, b1, b2, b3));
  ASSERT_TRUE(local.forward(b1, b2, b3, n, e, hh));

  double y1, y2, y3, z1, z2, z3;
  ASSERT_TRUE(chain->forward(latDeg, lonDeg, h, y1, y2, y3));
  // Doubles near 5.3 million are about 9.3e-10 apart, so at that size 1e-9 leaves room for a
  // single rounding step.
  EXPECT_NEAR(y1, n, 1e-9);
  EXPECT_NEAR(y2, e, 1e-9);
  EXPECT_NEAR(y3, hh, 1e-9);
  // Going back has to undo the steps in reverse order, each in its opposite direction, so the
  // datum element marked forward="false" runs forward here.
  ASSERT_TRUE(chain->inverse(y1, y2, y3, z1, z2, z3));
  // Back in degrees, where 1e-9 is roughly 0.1 mm on the ground.
  EXPECT_NEAR(z1, latDeg, 1e-9);
  EXPECT_NEAR(z2, lonDeg, 1e-9);
  EXPECT_NEAR(z3, h, 1e-6);
  chain->Release();
}
