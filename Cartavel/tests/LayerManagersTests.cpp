/*
 * Tests two managers on one core: the one that holds the standard vector layers, and the one that
 * keeps a marker at the receiver's position. Layer tests watch the manager's events, while marker
 * tests look the marker up in the quad tree by its fixed identifier and read the redraw counter to
 * see whether an update had an effect. The coordinate system in use matters to them, since a local
 * one hides the receiver's layer.
 */
#include "CoreFixture.h"
#include "GpsLayerManager.h"
#include "Layer.h"
#include "SimplePointShape.h"
#include "StandardVectorLayersManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Cartavel;

namespace {

class LayerManagersTest : public CartavelTest::CoreFixture {
 protected:
  LayerManagersTest() {
    ConnectHost();
    // The record is read, changed and set again as a whole, so the cursors and font given by the
    // base fixture stay in place.
    Cartavel::ResourceRecord resources = Config().GetResources();
    resources.positionMarker = &marker;
    Config().SetResources(resources);
  }
  IStandardVectorLayersManager& Standard() { return *Layers().GetStandardVectorLayersManager(); }
  IGpsLayerManager& Gps() { return *Layers().GetGpsLayerManager(); }
  Layer& GpsLayer() { return Layers().GetGpsLayerManagerPart().GetLayer(); }
  // Says whether the marker is in the tree, as 1 or 0. It is a lookup by identifier, not a count
  // of shapes.
  std::size_t Markers() {
    return Layers().GetQuadTree().FindShapeById(GpsLayerManager::MarkerId()) ? 1u : 0u;
  }
  static ShapeId Id(std::uint8_t b) {
    ShapeId id{};
    id.bytes[0] = b;
    return id;
  }
  CartavelTest::FakeImage marker{16, 16};
};

TEST_F(LayerManagersTest, StandardLayersAreHiddenAndIndexedInOrder) {
  int added = 0, cleared = 0;
  auto& part = Layers().GetStandardVectorLayersManagerPart();
  // The handler checks that the layer is already last in the list when the event is raised. It
  // captures locals by reference, so the test must unsubscribe before it ends: the core outlives
  // them.
  part.layerAdded.Subscribe([&](Layer* l) { ++added; EXPECT_EQ(part.GetLayers().back().get(), l); }, 5);
  part.layersCleared.Subscribe([&] { ++cleared; }, 5);
  EXPECT_EQ(Standard().GetLayerCount(), 0);
  EXPECT_EQ(Standard().GetLayer(0), nullptr);
  ILayer* first = Standard().AddLayer(Id(1));
  Standard().AddLayer(Id(2));
  ILayer* third = Standard().AddLayer(Id(1));  // identifiers are not checked
  EXPECT_EQ(added, 3);
  EXPECT_EQ(first->GetIndex(), 0);
  EXPECT_EQ(third->GetIndex(), 2);
  EXPECT_EQ(first->GetManagerKind(), 1);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_EQ(part.GetLayers()[0]->GetDrawingLevel(), 3);
  // Two layers carry this identifier, and the one added first is found.
  EXPECT_EQ(Standard().FindLayerById(Id(1)), first);
  EXPECT_EQ(Standard().FindLayerById(Id(9)), nullptr);
  // Valid indices are 0 to 2 here; either side of them gives null.
  EXPECT_EQ(Standard().GetLayer(-1), nullptr);
  EXPECT_EQ(Standard().GetLayer(3), nullptr);
  EXPECT_EQ(Standard().GetLayer(1)->GetId(), Id(2));

  Dll::Result r = Dll::Result::Success();
  EXPECT_EQ(Standard().RemoveAllLayers(r).code, 0);
  EXPECT_EQ(cleared, 1);
  // Numbering starts again at 0 once the layers are removed.
  EXPECT_EQ(Standard().AddLayer(Id(3))->GetIndex(), 0);
  Standard().RemoveAllLayers(r);
  Standard().RemoveAllLayers(r);  // empty: still raised
  EXPECT_EQ(cleared, 3);
  part.layerAdded.Unsubscribe(5);
  part.layersCleared.Unsubscribe(5);
}

TEST_F(LayerManagersTest, GpsMarkerFollowsThePosition) {
  EXPECT_EQ(GpsLayer().GetDrawingLevel(), 5);
  EXPECT_EQ(GpsLayer().GetIndex(), -1);
  EXPECT_EQ(GpsLayer().GetOuterCoordSystem().kind, CoordKind::Wgs84);
  UseWgsSystem();
  // Taken after the system is applied, so that redraws from the set-up do not count.
  const int redraws = counters.redraws;
  ASSERT_EQ(Gps().UpdatePosition(47.5, 8.25, 430.0).code, 0);
  EXPECT_EQ(Markers(), 1u);
  EXPECT_EQ(counters.redraws, redraws + 1);
  // Within the relative tolerance (the 16th digit): unchanged, no redraw.
  ASSERT_EQ(Gps().UpdatePosition(47.500000000000001, 8.25, 430.0).code, 0);
  EXPECT_EQ(counters.redraws, redraws + 1);

  const auto shape = Layers().GetQuadTree().FindShapeById(GpsLayerManager::MarkerId());
  ASSERT_TRUE(shape);
  const std::uint8_t expected[16] = {0xD2, 0xF6, 0x90, 0xD8, 0x00, 0xA2, 0x46, 0x21,
                                     0x84, 0x82, 0x62, 0x7A, 0xC6, 0x7F, 0xF0, 0x2D};
  EXPECT_EQ(std::memcmp(shape->GetId().bytes, expected, 16), 0);
  const TMarshalRect<float> rect = Gps().GetMarkerScreenRect();
  EXPECT_TRUE(rect.IsValid());

  // Following: the view centre moves onto the new position.
  Viewer().SetFollowPosition(1);
  ASSERT_EQ(Gps().UpdatePosition(47.6, 8.3, 430.0).code, 0);
  EXPECT_EQ(Markers(), 1u);
  // The centre is a fraction of the world's width: (8.3 + 180) / 360 is about 0.523.
  EXPECT_NEAR(Viewer().GetCenterPoint().x, (8.3 + 180.0) / 360.0, 1e-12);

  // A position that is not a number takes the marker off the map and still counts as success.
  ASSERT_EQ(Gps().UpdatePosition(kNaN, 8.3, 430.0).code, 0);
  EXPECT_EQ(Markers(), 0u);
  EXPECT_FALSE(Gps().GetMarkerScreenRect().IsValid());
}

// The position is taken as the last one before the marker is replaced: after a failed update
// the same position again is a position already had, and only a new one places the marker.
TEST_F(LayerManagersTest, AFailedUpdateStillTakesThePosition) {
  UseWgsSystem();
  // Kept so that it can be set back before the next update; the marker is looked up in the quad
  // tree.
  IPointIndex* index = Layers().GetPointIndex();
  Layers().SetPointIndex(nullptr);  // the marker then has nowhere to go
  EXPECT_EQ(Gps().UpdatePosition(47.5, 8.25, 430.0).code, 1);
  Layers().SetPointIndex(index);
  EXPECT_EQ(Gps().UpdatePosition(47.5, 8.25, 430.0).code, 0);
  EXPECT_EQ(Markers(), 0u);
  ASSERT_EQ(Gps().UpdatePosition(47.6, 8.25, 430.0).code, 0);
  EXPECT_EQ(Markers(), 1u);
}

TEST_F(LayerManagersTest, HiddenGpsLayerKeepsTheMarkerButNeverCentres) {
  UseLocalSystem();  // hides the receiver's layer
  ASSERT_FALSE(GpsLayer().IsVisible());
  Viewer().SetFollowPosition(1);
  const PointD centre = Viewer().GetCenterPoint();
  ASSERT_EQ(Gps().UpdatePosition(10.0, 20.0, 0.0).code, 0);
  EXPECT_EQ(Markers(), 1u);
  // Following is on, yet the centre stays. On a visible layer longitude 20 would have moved x to
  // 200 / 360, about 0.556.
  EXPECT_EQ(Viewer().GetCenterPoint().x, centre.x);
  // The marker is in the tree, but a hidden layer gives it no place on the screen.
  EXPECT_FALSE(Gps().GetMarkerScreenRect().IsValid());
}

TEST_F(LayerManagersTest, SetColorKeepsTheRestOfTheStyle) {
  LayerStyle style = GpsLayer().GetStyle();
  // These values differ from a new layer's 0, 0 and 1, so a style rebuilt from defaults instead of
  // changed in place would fail below.
  style.font = 4;
  style.width = 3;
  style.showNames = 0;
  GpsLayer().SetStyle(style);
  Gps().SetColor({1, 2, 3, 128});
  const LayerStyle after = GpsLayer().GetStyle();
  EXPECT_EQ(after.colour.red, 1);
  EXPECT_EQ(after.colour.opacity, 128);
  EXPECT_EQ(after.font, 4);
  EXPECT_EQ(after.width, 3);
  EXPECT_EQ(after.showNames, 0);
}

}  // namespace
