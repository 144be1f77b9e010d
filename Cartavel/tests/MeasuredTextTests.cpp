/*
 * Checks that a label reads its font from a callback and its size from the host on first use, and
 * keeps both until told otherwise. The two are invalidated separately, and the counters show which
 * was fetched again. The test back end measures 8 px a character and 16 px a line.
 */
#include "CoreFixture.h"
#include "MeasuredText.h"

using namespace Cartavel;

namespace {

class MeasuredTextTest : public CartavelTest::CoreFixture {
 protected:
  // Any part of the core can own a label: the viewer stands in for a point shape.
  const CartavelObjectBase& Owner() { return Viewer(); }
};

TEST_F(MeasuredTextTest, TheTextIsMeasuredOnceInItsFontUntilTheExtentIsInvalidated) {
  int fontReads = 0;
  MeasuredText label(L"P17", [&] {
    ++fontReads;
    return 52;
  }, Owner());
  EXPECT_EQ(render.measures, 0) << "nothing is measured before the first read";
  EXPECT_EQ(label.GetExtent(), (MeasuredText::Extent{24.0f, 16.0f}));
  EXPECT_EQ(label.GetExtent(), (MeasuredText::Extent{24.0f, 16.0f}));
  EXPECT_EQ(render.measures, 1);
  EXPECT_EQ(fontReads, 1);
  EXPECT_EQ(label.GetFont(), 52);
  EXPECT_EQ(fontReads, 1) << "the font is asked for once";

  // A stale font is asked for again; the stored extent stays.
  label.InvalidateFont();
  EXPECT_EQ(label.GetFont(), 52);
  EXPECT_EQ(fontReads, 2);
  // A stale font leaves the extent as it was; a size in the new font needs InvalidateExtent too.
  label.GetExtent();
  EXPECT_EQ(render.measures, 1);

  label.InvalidateExtent();
  label.GetExtent();
  EXPECT_EQ(render.measures, 2);
}

TEST_F(MeasuredTextTest, TheEmptyTextIsMeasuredByTheHostAndSeveralLinesAsTheyAreDrawn) {
  render.recordMeasures = true;
  MeasuredText empty(L"", [] { return 7; }, Owner());
  EXPECT_EQ(empty.GetExtent(), (MeasuredText::Extent{0.0f, 16.0f}));
  EXPECT_EQ(render.measures, 1);
  MeasuredText lines(L"AB\nCDEF", [] { return 7; }, Owner());
  // The widest line gives the width, 4 x 8, and the two lines the height, 2 x 16.
  EXPECT_EQ(lines.GetExtent(), (MeasuredText::Extent{32.0f, 32.0f}));
  EXPECT_EQ(render.measures, 3);
}

TEST_F(MeasuredTextTest, AReadThatFailsIsTriedAgain) {
  bool fails = true;
  MeasuredText label(L"P1", [&] {
    if (fails) throw std::runtime_error("no font yet");
    return 1;
  }, Owner());
  // The exception passes through and nothing is stored, so the next read asks again.
  EXPECT_THROW(label.GetExtent(), std::runtime_error);
  fails = false;
  EXPECT_EQ(label.GetExtent(), (MeasuredText::Extent{16.0f, 16.0f}));
}

}  // namespace
