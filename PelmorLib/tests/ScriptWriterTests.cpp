/*
 * Checks the script text made from catalogue rows, in places down to tabs and line ends, along
 * with the helpers that escape, replace and format text. The fixture supplies a catalogue, the
 * factory extension looks rows up in it, and the writer turns those rows into elements. One test
 * closes the circle: it completes a written geoid block, gives it to the script reader and walks
 * the resulting chain down to the longitude rotation. That rotation is then tested by itself at
 * the wrap and with input that is not finite.
 */
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "ChainInspection.h"
#include "CatalogueFixture.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorGeoidAdapter.h"
#include "PelmorLib/PelmorJointAdapter.h"
#include "crsdb/PelmorFactoryExtension.h"
#include "factory/PelmorLongitudeRotation.h"
#include "factory/ScriptText.h"
#include "factory/ScriptWriter.h"

namespace {

using PelmorTest::CatalogueFixture;
using SpacialReferencing::PelmorBase;
using SpacialReferencing::PelmorFactory;
using SpacialReferencing::PelmorFactoryExtension;
using SpacialReferencing::Scripts::ScriptWriter;

TEST(ScriptText, EscapesEveryMarkupCharacter) {
  using namespace SpacialReferencing::Scripts;
  // The ampersand that starts each replacement is not escaped again, and the two bytes of the
  // accented letter pass through unchanged.
  EXPECT_EQ(escapeXmlAttribute("a&b<c>\"d'\xc3\xa9"), "a&amp;b&lt;c&gt;&quot;d&apos;\xc3\xa9");
  // Each search starts afresh, so a replacement that completes a new occurrence is replaced too.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"aXbXX", "X", "Y", "aYbYY"},
      {"aab", "ab", "b", "b"},
      {"CSE_CSE_X", "CSE_", "CSG_", "CSG_CSG_X"},
      {"none", "X", "Y", "none"},
  };
  // In the second row the match at index 1 of "aab" becomes "b", which leaves "ab"; that matches
  // again and ends as "b". A single pass would stop at "ab".
  for (const auto& [before, what, with, after] : cases) {
    std::string text = before;
    replaceAll(text, what, with);
    EXPECT_EQ(text, after) << before;
  }
}

// Numbers come out as "%.15lg" writes them: 15 significant digits, trailing zeros dropped, fixed
// notation for ordinary magnitudes, "." whatever the process locale.
TEST(ScriptText, FormatsNumbersWithFifteenSignificantDigits) {
  using SpacialReferencing::Scripts::formatNumber;
  // Fixed notation holds for decimal exponents from -4 to 14: 123456789012345 stays as it is and
  // 1e15 does not, 0.0001 stays and 0.00001234 does not. Fifteen digits hide the rounding error of
  // 0.1 + 0.2 but do not bring every double back exactly.
  const std::pair<double, const char*> cases[] = {
      {6378137.0, "6378137"},
      {500000.0, "500000"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1e+15"},
      {0.0001, "0.0001"},
      {0.00001234, "1.234e-05"},
      {6377397.155, "6377397.155"},
      {1.0 / 298.257223563, "0.00335281066474748"},
      {0.1 + 0.2, "0.3"},
      {4.8e-7, "4.8e-07"},
      {-2.5, "-2.5"},
      {0.0, "0"},
      {1e22, "1e+22"},
      {5e-324, "4.94065645841247e-324"},
      {1.7976931348623157e308, "1.79769313486232e+308"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatNumber(value), text);
  EXPECT_EQ(formatNumber(std::nan("")), "nan");
  EXPECT_EQ(formatNumber(-HUGE_VAL), "-inf");
  // Where the locale is not installed the call changes nothing, and the check below runs in the
  // locale already set.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale where installed
  EXPECT_EQ(formatNumber(-2.5), "-2.5");
  // The locale belongs to the whole process, so it is put back for the tests that follow. The
  // check before it is an EXPECT, which lets this line run even when it fails.
  std::setlocale(LC_NUMERIC, "C");
}

// The order of the members matters: the extension opens the fixture's catalogue and the writer
// works on the extension, so each must be constructed after, and destroyed before, the one it
// uses.
class ScriptWriterTest : public ::testing::Test {
 protected:
  CatalogueFixture fixture;
  PelmorFactoryExtension holder{fixture.path().c_str()};
  ScriptWriter writer{holder};
};

TEST_F(ScriptWriterTest, WritesParametersInNameOrderWithEllipsoidDefaults) {
  // The flattening is written as itself and not as its inverse: 0.00335281066474748 is 1 /
  // 298.257223563. The direction passed in becomes the forward attribute, which comes last,
  // outside the name order.
  const auto row = holder.findTransformation("TRF_BESSEL_1");
  EXPECT_EQ(
      writer.writeTransformationElement(row, false),
      "\t\t<MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION PAR_FLATTENING_SOURCE=\"0.00334277318217475\""
      " PAR_FLATTENING_TARGET=\"0.00335281066474748\" PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE=\"0\""
      " PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET=\"0\" PAR_SEMI_MAJOR_AXIS_SOURCE=\"6377397.155\""
      " PAR_SEMI_MAJOR_AXIS_TARGET=\"6378137\" PAR_X_AXIS_TRANSLATION=\"582\" PAR_Y_AXIS_TRANSLATION=\"105\""
      " PAR_Z_AXIS_ROTATION=\"1.5e-05\" PAR_Z_AXIS_TRANSLATION=\"414\" forward=\"false\"/>\n");
  // A text value wins over the number and is escaped; a missing value leaves the attribute empty.
  const std::string third =
      writer.writeTransformationElement(holder.findTransformation("TRF_BESSEL_3"), true);
  EXPECT_NE(third.find(" PAR_X_AXIS_TRANSLATION=\"a&quot;b&lt;c&gt;\""), std::string::npos);
  // The reader's number parser takes empty text as 0.
  EXPECT_NE(third.find(" PAR_Y_AXIS_TRANSLATION=\"\""), std::string::npos);
}

TEST_F(ScriptWriterTest, StoredScriptsAreNestedExactlyAsStored) {
  EXPECT_EQ(writer.writeTransformationElement(holder.findTransformation("TRF_SCRIPT_EMPTY"), true),
            "\t\t<JOINT_ADAPTER forward=\"true\">\n\t\t</JOINT_ADAPTER>\n");
  // The stored text is not parsed: even a broken script goes in unchanged, and as it ends without
  // a line break the closing tag follows on the same line. The direction is set on the wrapper, so
  // the reader turns the nested steps round as a whole.
  EXPECT_EQ(writer.writeTransformationElement(holder.findTransformation("TRF_SCRIPT_BAD"), false),
            "\t\t<JOINT_ADAPTER forward=\"false\">\n\t\t\t<MDL_NONE></TRANSFORM>\t\t</JOINT_ADAPTER>\n");
}

// A missing row fails no writer: the geodetic step keeps its three attributes, a projection
// without its row keeps its frame.
TEST_F(ScriptWriterTest, MissingRowsOnlyLeaveTheirValuesOut) {
  const auto wgs = holder.findCoordinateSystem("CSG_WGS_84", "");
  EXPECT_EQ(writer.writeGeodeticElement(wgs, true),
            "\t\t<MDL_GEODETIC PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.00335281066474748\""
            " PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" forward=\"true\"/>\n");
  // A system without an ellipsoid and a system that does not exist give the same text, so the
  // zeros do not tell which of the two was missing.
  const std::string zeros =
      "\t\t<MDL_GEODETIC PAR_SEMI_MAJOR_AXIS=\"0\" PAR_FLATTENING=\"0\""
      " PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" forward=\"true\"/>\n";
  EXPECT_EQ(writer.writeGeodeticElement(holder.findCoordinateSystem("CSG_NO_ELLIPSOID", ""), true), zeros);
  EXPECT_EQ(writer.writeGeodeticElement(holder.findCoordinateSystem("CSG_ABSENT", ""), true), zeros);
  // The axis comes from the coordinate system passed in, the scale factor from the projection's
  // own row.
  const std::string projection = writer.writeProjectionElement("PRJ_UTM31", wgs, false);
  EXPECT_NE(projection.find(" PAR_SEMI_MAJOR_AXIS=\"6378137\""), std::string::npos);
  EXPECT_NE(projection.find(" PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\""), std::string::npos);
  // The element name comes from the row as well, so without one the tag has no name.
  EXPECT_EQ(writer.writeProjectionElement("PRJ_ABSENT", wgs, false), "\t\t< forward=\"false\"/>\n");
}

// The geoid of the fixture is defined on the Paris meridian. A point on Greenwich reaches it
// through a longitude rotation, which the reader builds, so the geoid is looked up at the right
// longitude.
TEST_F(ScriptWriterTest, TheLongitudeRotationOfAGeoidBlockIsReadBack) {
  // Both are filled by the call: the system the geoid is defined on, and the steps that lead to
  // it.
  SpacialReferencing::CrsAdapters::CoordinateSystemRecord geoidSystem;
  std::string fallback;
  const std::string block =
      writer.writeGeoidAdapter(true, holder.findCoordinateSystem("CSG_WGS_84", ""),
                               holder.findCoordinateSystem("CSV_EGM", ""), "GEO_EGM", geoidSystem, fallback);
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(geoidSystem.CoordinateSystemID, "CSG_PARIS");
  // Paris lies about 2.337 degrees, or 0.0408 radians, east of Greenwich, so a Greenwich longitude
  // loses that much on the way to the geoid.
  EXPECT_NE(fallback.find("<MDL_LONGITUDE_ROTATION PAR_LONGITUDE_OFFSET=\"-0.04079234433198\""),
            std::string::npos);

  std::string script = block;
  // The block carries only a placeholder where the steps to the geoid's system belong. They must
  // be put in before the reader sees it.
  SpacialReferencing::Scripts::replaceAll(script, "GEOID_JOINT_ADAPTER", fallback);
  script = "<TRANSFORM_LIST><TRANSFORM>" + script + "</TRANSFORM></TRANSFORM_LIST>";
  std::unique_ptr<PelmorBase> built(PelmorFactory::createUtf8(script.c_str()));
  ASSERT_NE(built, nullptr);
  const auto& top = static_cast<const SpacialReferencing::PelmorJointAdapter&>(*built);
  using SpacialReferencing::ChainInspection;
  // The way down is top chain, geoid adapter, the chain to the geoid's system, rotation. A cast to
  // the wrong type gives null, so each assertion guards the dereference after it.
  const auto* geoid =
      dynamic_cast<const SpacialReferencing::PelmorGeoidAdapter*>(ChainInspection::held(ChainInspection::links(top).front()));
  ASSERT_NE(geoid, nullptr);
  const auto* toGeoidSystem =
      dynamic_cast<const SpacialReferencing::PelmorJointAdapter*>(ChainInspection::held(ChainInspection::links(*geoid).front()));
  ASSERT_NE(toGeoidSystem, nullptr);
  ASSERT_EQ(ChainInspection::links(*toGeoidSystem).size(), 1u);
  const auto* rotation =
      dynamic_cast<const SpacialReferencing::PelmorLongitudeRotation*>(
          ChainInspection::held(ChainInspection::links(*toGeoidSystem).front()));
  ASSERT_NE(rotation, nullptr);
  double y1, y2, y3;
  ASSERT_TRUE(rotation->forward(0.8, 0.05, 10.0, y1, y2, y3));
  EXPECT_DOUBLE_EQ(y2, 0.05 - 0.04079234433198);
  EXPECT_EQ(y1, 0.8);
  EXPECT_EQ(y3, 10.0);
  // The outputs are the same variables as the inputs, so this also covers a conversion in place.
  ASSERT_TRUE(rotation->inverse(y1, y2, y3, y1, y2, y3));
  EXPECT_NEAR(y2, 0.05, 1e-15);
}

TEST(LongitudeRotation, WrapsIntoHalfTurnsAndRefusesNonFiniteInput) {
  const SpacialReferencing::PelmorLongitudeRotation rotation(0.5);
  double y1, y2, y3;
  ASSERT_TRUE(rotation.forward(0.1, 3.0, 1.0, y1, y2, y3));
  // 3.0 + 0.5 = 3.5 lies beyond pi, so a full turn is taken off, giving about -2.783.
  EXPECT_NEAR(y2, 3.5 - 2 * M_PI, 1e-15);
  EXPECT_FALSE(rotation.forward(0.1, INFINITY, 1.0, y1, y2, y3));
  EXPECT_FALSE(rotation.forward(NAN, 0.2, 1.0, y1, y2, y3));
  // A latitude that is not a number is refused although the rotation would not change it, and the
  // longitude comes back as it was given, without the 0.5.
  EXPECT_EQ(y2, 0.2);
}

}  // namespace
