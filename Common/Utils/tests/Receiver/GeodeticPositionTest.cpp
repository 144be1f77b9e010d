#include "Utils/Receiver/GeodeticPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Util::GeodeticPosition;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GeodeticPosition, ValidityFollowsNameAndCoordinates) {
  GeodeticPosition position;
  EXPECT_FALSE(position.IsValid());
  EXPECT_EQ(position.GetName(), "UNDEF");
  position.SetName("x");
  position.SetLatitude(1);
  position.SetLongitude(2);
  position.SetHeight(3);
  EXPECT_TRUE(position.IsValid());
  position.SetHeight(kNaN);
  EXPECT_FALSE(position.IsValid());
  position.SetHeight(3);
  position.SetUndefined();
  EXPECT_FALSE(position.IsValid());
  EXPECT_TRUE(std::isnan(position.GetLatitude()));
}

TEST(GeodeticPosition, AnglesAsReceiverText) {
  const struct {
    double degrees;
    bool latitude;
    const char* text;
  } cases[] = {
      {55.5, true, "N55d30m00.00000s"},
      {-37.5, false, "W037d30m00.00000s"},
      {0.0, true, "N00d00m00.00000s"},
      {-0.25, true, "S00d15m00.00000s"},
      {179.999999, false, "E179d59m59.99640s"},
      // Only the stream rounds the seconds: just below a whole minute they read 60, with no carry.
      {10 - 1e-10, true, "N09d59m60.00000s"},
      {-(10.9999999999), true, "S10d59m60.00000s"},
      {10.51666666666666, true, "N10d30m60.00000s"},
      {10.5166666, true, "N10d30m59.99976s"},
      {-(180 - 1e-10), false, "W179d59m60.00000s"},
      {89.99999999999, true, "N89d59m60.00000s"},
      {400.5, false, "E400d30m00.00000s"},
      {kNaN, true, "UNDEF"},
      {std::numeric_limits<double>::infinity(), false, "UNDEF"},
      {1e300, true, "UNDEF"},
  };
  for (const auto& c : cases) {
    const std::string text =
        c.latitude ? Util::FormatLatitudeDms(c.degrees) : Util::FormatLongitudeDms(c.degrees);
    EXPECT_EQ(text, c.text) << c.degrees;
  }
}

TEST(GeodeticPosition, AnglesReadBack) {
  EXPECT_DOUBLE_EQ(Util::ParseLongitudeDms("  W037d30m00s\t"), -37.5);
  EXPECT_DOUBLE_EQ(Util::ParseLatitudeDms("N55d30m00.00000s"), 55.5);
  EXPECT_DOUBLE_EQ(Util::ParseLatitudeDms("S00d15m00s"), -0.25);
  EXPECT_TRUE(std::isnan(Util::ParseLongitudeDms("E037d30m")));
  EXPECT_TRUE(std::isnan(Util::ParseLatitudeDms("   ")));
  EXPECT_TRUE(std::isnan(Util::ParseLatitudeDms("N55dxxm00s")));
}

TEST(GeodeticPosition, TextBothWays) {
  const GeodeticPosition position("PT", 55.5, -37.5, 100.25);
  EXPECT_EQ(position.ToText(), "{PT,N55d30m00.00000s,W037d30m00.00000s,100.25}");
  EXPECT_EQ(GeodeticPosition().ToText(), "{UNDEF}");
  EXPECT_EQ(GeodeticPosition("PT", 1, kNaN, 0).ToText(), "{UNDEF}");
  EXPECT_EQ(GeodeticPosition("UNDEF", 55.5, 37.5, 1).ToText(), "{UNDEF,N55d30m00.00000s,E037d30m00.00000s,1}");
  std::string text;
  Util::FormatPositionValue(position, text);
  EXPECT_EQ(text, position.ToText());

  GeodeticPosition parsed;
  EXPECT_TRUE(parsed.Parse("{PT,N55d30m00s,E037d30m00s,100}", true));
  EXPECT_EQ(parsed.GetName(), "PT");
  EXPECT_DOUBLE_EQ(parsed.GetLatitude(), 55.5);
  EXPECT_DOUBLE_EQ(parsed.GetLongitude(), 37.5);
  EXPECT_EQ(parsed.GetHeight(), 100);

  GeodeticPosition trailing("{N55d30m00s,E037d30m00s,100,PT,extra}", false);
  EXPECT_EQ(trailing.GetName(), "PT");
  EXPECT_DOUBLE_EQ(trailing.GetLongitude(), 37.5);

  GeodeticPosition nameless;
  EXPECT_FALSE(Util::ParsePositionValue(nameless, "{N55d30m00s,E037d30m00s,100}", false));
  EXPECT_EQ(nameless.GetName(), "UNDEF");
  EXPECT_EQ(nameless.GetHeight(), 100);

  GeodeticPosition shortText;
  EXPECT_FALSE(shortText.Parse("{UNDEF}", true));
  EXPECT_FALSE(shortText.IsValid());
  EXPECT_FALSE(shortText.Parse("", true));

  GeodeticPosition roundTrip(position.ToText(), true);
  EXPECT_EQ(roundTrip.ToText(), position.ToText());
}

}  // namespace
