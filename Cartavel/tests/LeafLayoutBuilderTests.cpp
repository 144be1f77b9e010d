#include "CoreFixture.h"
#include "LeafLayoutBuilder.h"
#include "QuadTreeSplit.h"
#include "SimplePointShape.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Cartavel;

namespace {

using LeafLayout = GeomertyQuadTreeItem::LeafLayout;

bool SameRect(const TMarshalRect<double>& a, const TMarshalRect<double>& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Field by field: the walk reads every one of them.
void ExpectSameLayout(const LeafLayout& coded, const LeafLayout& levels, const std::string& name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(coded.top, levels.top);
  EXPECT_EQ(coded.drawnOf, levels.drawnOf);
  ASSERT_EQ(coded.drawn.size(), levels.drawn.size());
  for (std::size_t i = 0; i < coded.drawn.size(); ++i) {
    const auto &a = coded.drawn[i], &b = levels.drawn[i];
    EXPECT_TRUE(a.node == b.node && SameRect(a.cell, b.cell) && a.representative == b.representative &&
                a.position.x == b.position.x && a.position.y == b.position.y)
        << "drawn cell " << i;
  }
  ASSERT_EQ(coded.splits.size(), levels.splits.size());
  for (std::size_t i = 0; i < coded.splits.size(); ++i) {
    const auto &a = coded.splits[i], &b = levels.splits[i];
    bool same = SameRect(a.cell, b.cell) && a.position.x == b.position.x && a.position.y == b.position.y &&
                a.first == b.first && a.smallestSplit == b.smallestSplit && a.drawnBegin == b.drawnBegin &&
                a.drawnEnd == b.drawnEnd && a.quadrantCount == b.quadrantCount;
    for (std::uint8_t k = 0; same && k < a.quadrantCount; ++k) same = a.quadrants[k] == b.quadrants[k];
    EXPECT_TRUE(same) << "split " << i;
  }
}

struct Case {
  std::string name;
  TMarshalRect<double> cell;
  std::vector<PointD> positions;
  // Whether the codes decide the whole leaf: yes, no (the level sort does), or as rounding has it.
  enum { kCodes, kLevels, kEither } path;
};

// Positions exactly on the split lines of the cell's first levels, as the splits compute them,
// and on the corners where they cross.
std::vector<PointD> OnSplitLines(const TMarshalRect<double>& cell, int levels) {
  std::vector<PointD> out;
  std::vector<TMarshalRect<double>> cells{cell};
  for (int level = 0; level < levels; ++level) {
    std::vector<TMarshalRect<double>> next;
    for (const auto& c : cells) {
      const auto q = QuadTreeSplit::QuadrantOf(c, 0, 0);
      out.push_back({q.right, q.bottom});
      out.push_back({q.right, (c.top + q.bottom) / 2});
      out.push_back({(c.left + q.right) / 2, q.bottom});
      for (int k = 0; k < 4; ++k) next.push_back(QuadTreeSplit::QuadrantOf(c, k % 2, k / 2));
    }
    cells.swap(next);
  }
  return out;
}

std::vector<PointD> Spread(const TMarshalRect<double>& cell, std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(cell.left, cell.right), y(cell.top, cell.bottom);
  std::vector<PointD> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back({x(random), y(random)});
  return out;
}

std::vector<Case> Cases() {
  const TMarshalRect<double> square{0, 0, 1000, 1000};
  // Sides that halve inexactly.
  const TMarshalRect<double> awkward{-0.3, 12.7, 0.4 + 1.0 / 3.0, 13.7 + 1.0 / 3.0};
  std::vector<Case> cases;
  for (std::size_t n : {2u, 3u, 17u, 100u, 256u}) {
    cases.push_back({"spread of " + std::to_string(n), square, Spread(square, n, static_cast<unsigned>(n)), Case::kCodes});
  }
  cases.push_back({"awkward sides", awkward, Spread(awkward, 256, 11), Case::kCodes});
  auto duplicates = Spread(square, 80, 3);
  for (std::size_t i = 0; i < 80; i += 2) duplicates.push_back(duplicates[i]);
  cases.push_back({"duplicates", square, duplicates, Case::kCodes});
  cases.push_back({"all on one spot", square, std::vector<PointD>(40, PointD{250, 750}), Case::kLevels});
  auto spot = std::vector<PointD>(60, PointD{1, 2});
  spot.push_back({999, 998});
  cases.push_back({"one spot and one point", square, spot, Case::kCodes});
  auto lines = OnSplitLines(square, 4);
  cases.push_back({"on the split lines", square, lines, Case::kCodes});
  // A few ulps either side of the split lines, where a column is not read off the scaled position.
  std::vector<PointD> besideLines;
  int nudge = 0;
  for (const PointD& p : OnSplitLines(square, 3)) {
    const double towards = nudge % 2 == 0 ? 1e4 : -1e4;
    PointD q = p;
    for (int i = 0; i <= nudge % 3; ++i) q = {std::nextafter(q.x, towards), std::nextafter(q.y, -towards)};
    besideLines.push_back(q);
    ++nudge;
  }
  cases.push_back({"a few ulps beside the split lines", square, besideLines, Case::kEither});
  auto awkwardLines = OnSplitLines(awkward, 4);
  awkwardLines.resize(200);
  cases.push_back({"on the awkward split lines", awkward, awkwardLines, Case::kEither});
  // Parted only far below the coded levels, and closer than the split tolerance.
  auto close = Spread(square, 120, 5);
  close.push_back({close[0].x + 1e-9, close[0].y});
  close.push_back({close[1].x, close[1].y + 1e-14});
  close.push_back({close[2].x + 1e-9, close[2].y - 1e-9});
  cases.push_back({"close pairs", square, close, Case::kCodes});
  // Pairs that share every coded level and part one, a few or many levels below them, on a split
  // line below them, or never (one position), beside a triple that shares them too.
  auto pairs = Spread(square, 100, 17);
  const double parts[] = {8.0, 1.0, 1e-3, 1e-7, 1e-12, 1e-15};
  for (std::size_t i = 0; i < 6; ++i) pairs.push_back({pairs[i].x + parts[i], pairs[i].y});
  for (std::size_t i = 6; i < 9; ++i) pairs.push_back({pairs[i].x, pairs[i].y - parts[i - 6]});
  const double column = 1000.0 / 32;  // the coded levels' column of 100 points
  pairs.push_back({3.5 * column, 20 * column + 1});
  pairs.push_back({3.5 * column + 1e-3, 20 * column + 2});
  pairs.push_back({pairs[9].x + 2, pairs[9].y + 2});
  pairs.push_back({pairs[9].x + 2.5, pairs[9].y + 1});
  cases.push_back({"pairs below the coded levels", square, pairs, Case::kCodes});
  // One position, though a split line below the leaf's parts the two codes.
  cases.push_back({"an ulp across a split line", square,
                   {{250, 100}, {std::nextafter(250.0, 1e3), 100}, {900, 900}}, Case::kLevels});
  // A northing: a few ulps apart, then one position.
  const TMarshalRect<double> far{400000, 5000000, 400001, 5000001};
  auto ulps = Spread(far, 50, 9);
  for (int i = 1; i <= 4; ++i) ulps.push_back({ulps[0].x, std::nextafter(ulps[0].y, 6e6) + i * 1e-9});
  cases.push_back({"ulps at large magnitude", far, ulps, Case::kCodes});
  // On the far sides and just past them, as rounding leaves positions next to a leaf.
  auto edges = Spread(awkward, 60, 13);
  edges.push_back({awkward.right, awkward.bottom});
  edges.push_back({std::nextafter(awkward.right, 1.0), 13.0});
  edges.push_back({awkward.right + 1e-9, 13.5});
  cases.push_back({"on and past the far sides", awkward, edges, Case::kLevels});
  return cases;
}

class LeafLayoutBuilderTest : public CartavelTest::CoreFixture {
 protected:
  GeomertyQuadTreeItem::LeafSet Items(const std::vector<PointD>& positions) {
    GeomertyQuadTreeItem::LeafSet items;
    for (const PointD& p : positions) {
      auto point = boost::make_shared<SimplePointShape>(*core);
      items.push_back({p, point, PointOrderKey(*point)});
    }
    return items;
  }
};

TEST_F(LeafLayoutBuilderTest, CodedCellsAreTheLevelSortsCells) {
  for (const Case& c : Cases()) {
    const auto items = Items(c.positions);
    TMarshalRect<double> extent{c.positions[0].x, c.positions[0].y, c.positions[0].x, c.positions[0].y};
    for (const PointD& p : c.positions) {
      extent = {std::min(extent.left, p.x), std::min(extent.top, p.y), std::max(extent.right, p.x),
                std::max(extent.bottom, p.y)};
    }
    LeafLayout coded, levels;
    LeafLayoutBuilder builder(nullptr, items, coded);
    coded.top = builder.Build(c.cell, 3, extent);
    levels.top = LeafLayoutBuilder(nullptr, items, levels).BuildByLevels(c.cell, 3, extent);
    if (c.path != Case::kEither) {
      EXPECT_EQ(builder.UsedCodes(), c.path == Case::kCodes) << c.name;
    }
    ExpectSameLayout(coded, levels, c.name);
  }
}

TEST_F(LeafLayoutBuilderTest, CodesStopAtTheDepthCap) {
  // Two levels above the cap: the codes split twice, then the level sort draws the rest whole.
  const TMarshalRect<double> cell{0, 0, 1, 1};
  std::vector<PointD> positions = Spread(cell, 64, 21);
  const auto items = Items(positions);
  const TMarshalRect<double> extent{0, 0, 1, 1};
  LeafLayout coded, levels;
  LeafLayoutBuilder builder(nullptr, items, coded);
  const int depth = GeomertyQuadTreeItem::kMaxDepth - 2;
  coded.top = builder.Build(cell, depth, extent);
  levels.top = LeafLayoutBuilder(nullptr, items, levels).BuildByLevels(cell, depth, extent);
  EXPECT_TRUE(builder.UsedCodes());
  ExpectSameLayout(coded, levels, "depth cap");
  EXPECT_LE(coded.drawn.size(), 16u);

  // Pairs that share the coded levels just above the cap: parted at the last level or drawn whole.
  std::vector<PointD> pairs = Spread(cell, 40, 23);
  for (std::size_t i = 0; i < 8; ++i) pairs.push_back({pairs[i].x + (i % 2 == 0 ? 0.01 : 1e-6), pairs[i].y});
  const auto pairItems = Items(pairs);
  const TMarshalRect<double> pairExtent{0, 0, 1, 1};
  for (int above : {3, 4}) {
    LeafLayout pairCoded, pairLevels;
    LeafLayoutBuilder pairBuilder(nullptr, pairItems, pairCoded);
    const int pairDepth = GeomertyQuadTreeItem::kMaxDepth - above;
    pairCoded.top = pairBuilder.Build(cell, pairDepth, pairExtent);
    pairLevels.top = LeafLayoutBuilder(nullptr, pairItems, pairLevels).BuildByLevels(cell, pairDepth, pairExtent);
    EXPECT_TRUE(pairBuilder.UsedCodes());
    ExpectSameLayout(pairCoded, pairLevels, "pairs " + std::to_string(above) + " levels above the cap");
  }
}

}  // namespace
