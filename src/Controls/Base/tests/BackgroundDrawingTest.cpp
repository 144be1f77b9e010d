/*
 * Checks which images a background is made of, where each tile lands and which look is drawn in
 * which state. The tile tests call ThreePartTiles and NinePartTiles directly with numbered records
 * and fixed image sizes, so an id in the result tells which field it came from. The fixture tests
 * put a real control under the kit's root and install a painter that records calls instead of
 * drawing. They then compare the record with tiles computed by the same two functions, so the
 * geometry is proved in the first group and only the choice of look, colour and drawing path in
 * the second.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Controls/Base/BackgroundPainter.h"
#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// Image sizes by id: unknown ids are 20 x 20.
class FixedSizes : public IImageSizes {
 public:
  std::map<int, int> widths, heights;
  // count is asked first because operator[] would insert an unknown id with size 0, and the next
  // call would find that instead of 20.
  int ImageWidth(int image) override { return widths.count(image) ? widths[image] : 20; }
  int ImageHeight(int image) override { return heights.count(image) ? heights[image] : 20; }
};

// Keeps plain and tinted drawing in separate lists so that a test can tell which path was taken.
// It also serves as the source of image sizes, so expected tiles computed with it use the same
// sizes as the drawing.
class RecordingPainter : public IBackgroundPainter {
 public:
  FixedSizes sizes;
  std::vector<BackgroundTile> blits;
  std::vector<BackgroundTile> tinted;
  std::vector<uint32_t> tints;
  std::vector<BackgroundTile> arrows;

  int ImageWidth(int image) override { return sizes.ImageWidth(image); }
  int ImageHeight(int image) override { return sizes.ImageHeight(image); }
  void Blit(const std::vector<BackgroundTile>& tiles) override {
    // Tiles with image 0 are dropped here but kept by DrawTinted below.
    for (const auto& p : tiles)
      if (p.image != 0) blits.push_back(p);
  }
  void DrawTinted(const std::vector<BackgroundTile>& tiles, const StyleColor& colour) override {
    tinted.insert(tinted.end(), tiles.begin(), tiles.end());
    // One colour is recorded per call but many tiles, so `tints` and `tinted` do not run in
    // parallel.
    tints.push_back(colour.AsUint32());
  }
  void BlitAt(int image, float x, float y) override {
    arrows.push_back({image, static_cast<int>(x), static_cast<int>(y), 0, 0});
  }
};

// Every field a distinct id, 1 to 13 in the record's order.
BackgroundPartsValues NumberedThreeParts() {
  BackgroundPartsValues v;
  using P = BackgroundPartsValues;
  // Pointers to the setters, in the order of the fields. The position fixes the id, so moving an
  // entry changes the meaning of the expected table in the test below.
  void (P::*setters[])(int) = {&P::SetImgCornersCentreBottom,
                               &P::SetImgCornersCentreHorizontal,
                               &P::SetImgCornersCentreTop,
                               &P::SetImgCornersCentre,
                               &P::SetImgCornersLeftBottom,
                               &P::SetImgCornersLeftRectangle,
                               &P::SetImgCornersLeftTop,
                               &P::SetImgCornersLeft,
                               &P::SetImgCornersRightBottom,
                               &P::SetImgCornersRightRectangle,
                               &P::SetImgCornersRightTopRectangle,
                               &P::SetImgCornersRightTop,
                               &P::SetImgCornersRight};
  // Ids start at 1 because 0 is the default and would hide a field that was never set.
  for (int i = 0; i < 13; ++i) (v.*setters[i])(i + 1);
  return v;
}

// Ids 1 to 5 are the centre and edges, 6 to 9 the square corners and 10 to 13 the rounded ones.
NinePartsImagesValues NumberedNineParts() {
  NinePartsImagesValues v;
  using N = NinePartsImagesValues;
  void (N::*setters[])(int) = {&N::SetImgCenter,
                               &N::SetImgTop,
                               &N::SetImgBottom,
                               &N::SetImgLeft,
                               &N::SetImgRight,
                               &N::SetImgTopLeftCorner,
                               &N::SetImgTopRightCorner,
                               &N::SetImgBottomLeftCorner,
                               &N::SetImgBottomRightCorner,
                               &N::SetImgTopLeftRound,
                               &N::SetImgTopRightRound,
                               &N::SetImgBottomLeftRound,
                               &N::SetImgBottomRightRound};
  for (int i = 0; i < 13; ++i) (v.*setters[i])(i + 1);
  return v;
}

std::vector<int> Images(const std::vector<BackgroundTile>& tiles) {
  std::vector<int> ids;
  for (const auto& p : tiles) ids.push_back(p.image);
  return ids;
}

}  // namespace

TEST(BackgroundTilesTest, ThreePartImagesByShape) {
  // (centre, left, right) in drawing order, ids as numbered above.
  const std::vector<std::vector<int>> expected = {
      {4, 8, 13}, {3, 7, 12}, {2, 6, 10}, {1, 5, 9},  {4, 8, 11}, {4, 4, 13}, {3, 7, 11}, {3, 3, 11},
      {3, 3, 12}, {1, 6, 10}, {1, 1, 10}, {1, 1, 10}, {1, 5, 10}, {1, 1, 10}, {1, 1, 9},
  };
  FixedSizes sizes;
  // Only Left (8) and Right (13) get widths of their own. The caps below are 10 and 12 wide for
  // every shape, even where other images are drawn, so the caps are always measured on these two.
  sizes.widths = {{8, 10}, {13, 12}};
  for (int shape = 0; shape < 15; ++shape) {
    // The fractions are cut off, giving 100, 50, 200 and 40. The centre then starts at 100 + 10 =
    // 110 and is 200 - 10 - 12 = 178 wide, and the right cap starts at 300 - 12 = 288.
    const auto tiles = ThreePartTiles(NumberedThreeParts(), shape, 100.7f, 50.2f, 200.9f, 40.5f, sizes);
    EXPECT_EQ(Images(tiles), expected[static_cast<std::size_t>(shape)]) << "shape " << shape;
    // Fatal on purpose of the indexing that follows: with fewer than three tiles it would read
    // past the end.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0], (BackgroundTile{tiles[0].image, 110, 50, 178, 40}));
    EXPECT_EQ(tiles[1], (BackgroundTile{tiles[1].image, 100, 50, 10, 40}));
    EXPECT_EQ(tiles[2], (BackgroundTile{tiles[2].image, 288, 50, 12, 40}));
  }
  // Shapes outside 0 to 14 give no tiles at all.
  EXPECT_TRUE(ThreePartTiles(NumberedThreeParts(), 15, 0, 0, 100, 40, sizes).empty());
  EXPECT_TRUE(ThreePartTiles(NumberedThreeParts(), -1, 0, 0, 100, 40, sizes).empty());
  // Narrower than the caps: the strip is left out, the caps stay.
  EXPECT_EQ(Images(ThreePartTiles(NumberedThreeParts(), 0, 0, 0, 20, 40, sizes)), (std::vector<int>{8, 13}));
}

TEST(BackgroundTilesTest, NinePartImagesByShape) {
  // centre, top, bottom, left, right, top-left, top-right, bottom-left, bottom-right
  const std::vector<std::vector<int>> expected = {
      {1, 2, 3, 4, 5, 10, 11, 12, 13},  // single
      {1, 2, 1, 4, 5, 10, 11, 4, 5},    // top
      {1, 2, 1, 4, 5, 6, 7, 4, 5},      // centre
      {1, 2, 3, 4, 5, 6, 7, 12, 13},    // bottom
      {1, 2, 3, 4, 1, 10, 2, 12, 3},    // left
      {1, 2, 3, 4, 5, 6, 11, 8, 13},    // right
      {1, 2, 1, 4, 1, 10, 2, 4, 1},     // top left
      {1, 2, 1, 4, 1, 6, 2, 4, 1},      // top centre
      {1, 2, 1, 4, 5, 6, 11, 4, 5},     // top right
      {1, 2, 1, 4, 1, 6, 2, 4, 1},      // centre left
      {1, 2, 1, 4, 1, 6, 2, 4, 1},      // centre centre
      {1, 2, 1, 4, 5, 6, 7, 4, 5},      // centre right
      {1, 2, 3, 4, 1, 6, 2, 12, 3},     // bottom left
      {1, 2, 3, 4, 1, 6, 2, 8, 3},      // bottom centre
      {1, 2, 3, 4, 5, 6, 7, 8, 13},     // bottom right
  };
  FixedSizes sizes;
  sizes.widths = {{4, 6}, {5, 7}};
  sizes.heights = {{2, 8}, {3, 9}};
  // Nine tiles come back for each shape. Where a side joins a neighbour, another image fills the
  // place: in the row for "left" the right edge is the centre image 1, and the right corners are
  // the top and bottom edges, 2 and 3.
  for (int shape = 0; shape < 15; ++shape) {
    const auto tiles = NinePartTiles(NumberedNineParts(), shape, 10, 20, 100, 50, sizes);
    EXPECT_EQ(Images(tiles), expected[static_cast<std::size_t>(shape)]) << "shape " << shape;
  }
  const auto tiles = NinePartTiles(NumberedNineParts(), 0, 10, 20, 100, 50, sizes);
  // The edges are 6, 7, 8 and 9 thick (left, right, top, bottom), so the centre starts at 10 + 6
  // and 20 + 8 and measures 100 - 13 by 50 - 17. The corner takes its 7 x 9 from the edges too,
  // not from its own 20 x 20 image.
  EXPECT_EQ(tiles[0], (BackgroundTile{1, 16, 28, 87, 33}));  // centre
  EXPECT_EQ(tiles[2], (BackgroundTile{3, 16, 61, 87, 9}));   // bottom edge
  EXPECT_EQ(tiles[8], (BackgroundTile{13, 103, 61, 7, 9}));  // bottom-right corner
  // An unknown shape falls back to the single one here, whereas the three-part function returns
  // nothing.
  EXPECT_EQ(Images(NinePartTiles(NumberedNineParts(), 99, 0, 0, 100, 50, sizes)), expected[0]);
  // No inner area: nothing at all, not even the corners.
  EXPECT_TRUE(NinePartTiles(NumberedNineParts(), 0, 0, 0, 13, 50, sizes).empty());
  // 17 is exactly the top edge of 8 plus the bottom edge of 9, so an inner height of 0 already
  // counts as no area; 13 = 6 + 7 does the same for the width above.
  EXPECT_TRUE(NinePartTiles(NumberedNineParts(), 0, 0, 0, 100, 17, sizes).empty());
}

namespace {

// The size of 200 x 60 is repeated in the expected tiles of the tests below and must change
// together with them.
class LookControl : public CKP4BGContainer {
 public:
  explicit LookControl(CGUICompositeObject* parent)
      : CKP4BGContainer(parent, 200, 60, DefaultTemplates(), nullptr, 0) {}
  void OnStateChanged(const int&) override {}
};

}  // namespace

class BackgroundDrawingTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Installed before the control is built, so nothing the control draws can miss the recorder.
    SetBackgroundPainter(&painter_);
    control_ = new LookControl(root_.get());
    control_->SetXPos(100);
    control_->SetYPos(200);
    inner_ = new CGUIObject(control_, 0, 0, 50, 50);
  }
  void TearDown() override {
    // The painter is a member of the fixture and dies with it, so the installed pointer is cleared
    // first, before the kit is taken down.
    SetBackgroundPainter(nullptr);
    KitTest::TearDown();
  }

  RecordingPainter painter_;
  LookControl* control_ = nullptr;
  CGUIObject* inner_ = nullptr;
};

// The states are added one after another and none is removed in between, so each step shows that
// the new state outranks those already set.
TEST_F(BackgroundDrawingTest, TheLookOfTheMomentGreyBeforePressedBeforeFocused) {
  EXPECT_EQ(ChooseBackgroundLook(*control_), BackgroundLook::Empty);
  // Focus and press go to the inner object, not to the control: the container's look follows what
  // happens to its child.
  inner_->RequestFocus();
  EXPECT_EQ(ChooseBackgroundLook(*control_), BackgroundLook::Selected);
  CGUIFocus::SetPressedObject(inner_);
  EXPECT_EQ(ChooseBackgroundLook(*control_), BackgroundLook::Pressed);
  // The qualified name calls CGUIObject's own version and bypasses any override further down.
  control_->CGUIObject::SetGrayedOut(true);
  EXPECT_EQ(ChooseBackgroundLook(*control_), BackgroundLook::Disabled);
  // The pressed object is held statically and would otherwise carry over into later tests.
  CGUIFocus::SetPressedObject(nullptr);
}

TEST_F(BackgroundDrawingTest, AGreyedControlDrawsItsDisabledImagesWhilePressed) {
  control_->SetGrayedOut(true);
  CGUIFocus::SetPressedObject(control_);
  control_->DrawBackground();
  CGUIFocus::SetPressedObject(nullptr);

  const float x = control_->GetAbsXPos(), y = control_->GetAbsYPos();
  // The theme's defaults decide the background type and rendering mode, so the test follows
  // whichever path the control reports.
  if (control_->GetBackgroundType() == StylesGen::bg_ThreeParts) {
    auto expected =
        ThreePartTiles(control_->GetBackgrounds().Disabled(), control_->GetShape(), x, y, 200, 60, painter_);
    if (control_->GetRenderingMode() == StylesGen::rm_Guiliani) {
      EXPECT_EQ(painter_.blits, expected);
    } else {
      // ThreePartTiles lists centre, left, right, but the tinted path draws the centre last.
      // Rotating by one turns images 4, 8, 13 into 8, 13, 4.
      std::rotate(expected.begin(), expected.begin() + 1, expected.end());
      EXPECT_EQ(painter_.tinted, expected);
      EXPECT_EQ(painter_.tints, std::vector<uint32_t>{control_->GetDisabledColor().AsUint32()});
    }
  } else {
    EXPECT_EQ(painter_.tinted, NinePartTiles(control_->GetNinePartsBackgrounds().Disabled(),
                                             control_->GetShape(), x, y, 200, 60, painter_));
  }
  // Without this, an empty expectation matching an empty record would let the test pass with
  // nothing drawn.
  EXPECT_FALSE(painter_.blits.empty() && painter_.tinted.empty());

  control_->SetDrawBackground(false);
  painter_.blits.clear();
  painter_.tinted.clear();
  // Goes through DoDraw, since the switch is to be seen in the control's normal drawing.
  control_->DoDraw();
  EXPECT_TRUE(painter_.blits.empty() && painter_.tinted.empty());
}

// A colour of the control's own for the greyed look tints that look alone; the look at rest is
// drawn as before.
TEST_F(BackgroundDrawingTest, AnOwnGreyedColourTintsOnlyTheGreyedLook) {
  const StyleColor red = StyleColor::FromStyle({236, 28, 36, 255});
  control_->SetDisabledBackgroundColor(red);
  // In this mode the look at rest is blitted untinted; in the others it is tinted anyway, so an
  // empty `tinted` is expected only here.
  const bool plain = control_->GetRenderingMode() == StylesGen::rm_Guiliani;
  control_->DrawBackground();
  EXPECT_EQ(painter_.tinted.empty(), plain) << "the look at rest keeps its drawing";
  painter_.blits.clear();
  painter_.tinted.clear();
  painter_.tints.clear();
  control_->SetGrayedOut(true);
  control_->DrawBackground();
  // Even in the plain mode the greyed look now has to take the tinted path, with no blit beside
  // it.
  EXPECT_TRUE(painter_.blits.empty());
  EXPECT_FALSE(painter_.tinted.empty());
  EXPECT_EQ(painter_.tints.back(), red.AsUint32());
}
