// The texts the map writes over its frame and where they go.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FixedViewer.h"
#include "MapControl/Control/MapOverlay.h"

namespace {

// A builder with fixed answers, so the overlay's choice of builder shows in its texts.
class FixedBuilder : public MapControl::BaseCoordStringBuilder {
 public:
  FixedBuilder(Cartavel::IMapViewer& viewer, std::wstring name)
      : BaseCoordStringBuilder(viewer), name_(std::move(name)) {}
  // The name appears here and in GetCoordSystemName, which tells two builders apart; the visible
  // size and scale are the same for both.
  std::wstring GetCenterText() override { return L"centre of " + name_; }
  void GetVisibleSize(MapControl::VisibleSize& out) override { out = {10.0f, 20.0f}; }
  std::wstring GetCoordSystemName() override { return name_; }
  double GetOneToOneScale() override { return 1.0; }

 private:
  std::wstring name_;
};

TEST(MapOverlayTest, TextsComeFromTheBuilderOfTheShownKindAndAnUnknownKindBlanksThem) {
  // Declared before the builders that take it by reference, so it is destroyed after them.
  MapControlTest::FixedViewer viewer;
  MapControl::CoordTextBuilders builders;
  // The index is the kind passed to MakeOverlayTexts. Kind 0 gets no builder, which the loop below
  // relies on.
  builders[1] = std::make_shared<FixedBuilder>(viewer, L"WGS");
  builders[2] = std::make_shared<FixedBuilder>(viewer, L"Local");

  const MapControl::OverlayTexts local = MapControl::MakeOverlayTexts(builders, 2, L"Map");
  EXPECT_EQ(L"centre of Local", local.coord);
  EXPECT_EQ(L"Map  [Local]", local.name);
  // Compared with MakeScaleText's own result, so this test does not fix the format of the scale
  // text.
  EXPECT_EQ(MapControl::MakeScaleText(*builders[2]), local.scale);
  EXPECT_EQ(L"centre of WGS", MapControl::MakeOverlayTexts(builders, 1, L"Map").coord);

  // None of these kinds was given a builder; the lookup must return null and all three texts stay
  // empty, the name included, although a map name is passed.
  for (int kind : {0, 3, -1}) {
    const MapControl::OverlayTexts blank = MapControl::MakeOverlayTexts(builders, kind, L"Map");
    EXPECT_TRUE(blank.coord.empty() && blank.scale.empty() && blank.name.empty()) << kind;
    EXPECT_EQ(nullptr, MapControl::FindCoordTextBuilder(builders, kind));
  }
}

TEST(MapOverlayTest, ItemsSitAtTheirMarginsOnWholePixels) {
  // The control's size comes first, then the sizes of the coordinate, scale and name texts and of
  // the mode image. Each item has its own size, so mixing up two of them moves a result.
  const MapControl::OverlayLayout layout =
      MapControl::PlaceOverlay({800.0f, 480.0f}, {120.3f, 15.6f}, {90.5f, 15.4f}, {200.0f, 17.0f}, {32.0f, 32.0f});
  EXPECT_FLOAT_EQ(80.0f, layout.coord.x);
  EXPECT_FLOAT_EQ(463.0f, layout.coord.y);  // 480 - 15.6 - 1 = 463.4
  EXPECT_FLOAT_EQ(630.0f, layout.scale.x);  // 800 - 80 - 90.5 = 629.5, rounded up
  EXPECT_FLOAT_EQ(464.0f, layout.scale.y);  // 463.6
  EXPECT_FLOAT_EQ(80.0f, layout.name.x);
  EXPECT_FLOAT_EQ(1.0f, layout.name.y);
  // Measured from the right edge by the image's width: 800 - 80 - 32 = 688.
  EXPECT_FLOAT_EQ(688.0f, layout.modeImage.x);
  EXPECT_FLOAT_EQ(1.0f, layout.modeImage.y);
}

TEST(MapOverlayTest, ScaleBaseLinesCrossTheControlsCentre) {
  // The arguments are left, top, width and height. The horizontal line lies at y = 40 + 400 / 2 =
  // 240, the vertical one at x = 0 + 800 / 2 = 400.
  const MapControl::ScaleBaseLines lines = MapControl::MakeScaleBaseLines(0.0f, 40.0f, 800.0f, 400.0f);
  EXPECT_FLOAT_EQ(0.0f, lines.horizontal.left);
  EXPECT_FLOAT_EQ(240.0f, lines.horizontal.top);
  EXPECT_FLOAT_EQ(800.0f, lines.horizontal.right);
  EXPECT_FLOAT_EQ(240.0f, lines.horizontal.bottom);
  EXPECT_FLOAT_EQ(400.0f, lines.vertical.left);
  EXPECT_FLOAT_EQ(0.0f, lines.vertical.top);
  EXPECT_FLOAT_EQ(400.0f, lines.vertical.right);
  EXPECT_FLOAT_EQ(400.0f, lines.vertical.bottom);
}

}  // namespace
