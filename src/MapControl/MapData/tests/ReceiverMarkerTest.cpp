/*
 * Checks how a receiver position ends up as a marker on the map. ReceiverPositionForMap reduces
 * two flags and an optional record to the record to show, and UpdateReceiverPositionMarker hands
 * that to a fake layer whose fields the tests then read. The solution type decides the colour, and
 * a layer that fails has to surface as an exception.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "FakeRendererLayers.h"
#include "MapControl/MapData/ReceiverMarker.h"

namespace {

using MapControl::ReceiverPositionRecord;

bool SameColour(const Cartavel::RgbaColour& a, const Cartavel::RgbaColour& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.opacity == b.opacity;
}

TEST(ReceiverMarker, ColourBySolutionType) {
  const Cartavel::RgbaColour orange{245, 145, 32, 128}, green{55, 179, 74, 128}, yellow{251, 237, 33, 128};
  const struct {
    int type;
    // Types 1 and 3 share orange and only 4 is green; the other values tried, negative one
    // included, fall back to yellow.
    Cartavel::RgbaColour colour;
  } cases[] = {{0, yellow}, {1, orange}, {2, yellow}, {3, orange}, {4, green}, {5, yellow}, {-1, yellow}};
  for (const auto& c : cases) {
    EXPECT_TRUE(SameColour(c.colour, MapControl::ReceiverMarkerColour(c.type))) << c.type;
  }
}

TEST(ReceiverMarker, HiddenInCoGoWhenSwitchedOffOrWithoutSolution) {
  const ReceiverPositionRecord fixed{47.5, 19.0, 120.0, 4};
  MapControlTest::FakeGpsLayer layer;

  MapControl::UpdateReceiverPositionMarker(layer, MapControl::ReceiverPositionForMap(false, true, fixed));
  EXPECT_TRUE(layer.shown);
  EXPECT_DOUBLE_EQ(47.5, layer.latitude);
  // 179 is the green component of the type 4 colour, which tells it from yellow (237) and orange
  // (145).
  EXPECT_EQ(179, layer.colour.green);

  // The same layer is used again, so the marker has to be actively hidden, not merely left
  // unshown.
  MapControl::UpdateReceiverPositionMarker(layer, MapControl::ReceiverPositionForMap(true, true, fixed));
  EXPECT_FALSE(layer.shown);
  EXPECT_EQ(237, layer.colour.green) << "an unknown position is yellow";

  MapControl::UpdateReceiverPositionMarker(layer, MapControl::ReceiverPositionForMap(false, false, fixed));
  EXPECT_FALSE(layer.shown);

  const auto disconnected = MapControl::ReceiverPositionForMap(false, true, std::nullopt);
  // NaN compares unequal even to itself, so an equality check could not test for it.
  EXPECT_TRUE(std::isnan(disconnected.latitude) && std::isnan(disconnected.longitude) &&
              std::isnan(disconnected.height));
  EXPECT_EQ(0, disconnected.solutionType);
}

TEST(ReceiverMarker, RendererFailureRaisesAndLeavesTheColour) {
  MapControlTest::FakeGpsLayer layer;
  layer.fail = true;
  try {
    MapControl::UpdateReceiverPositionMarker(layer, ReceiverPositionRecord{1, 2, 3, 4});
    FAIL() << "no error";
  } catch (const std::domain_error& error) {
    EXPECT_STREQ("no position layer", error.what());
  }
  // The position has to be passed on before the colour: in the opposite order this count would no
  // longer be zero.
  EXPECT_EQ(0, layer.colourCalls);
}

}  // namespace
