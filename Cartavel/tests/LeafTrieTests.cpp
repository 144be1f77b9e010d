#include "CoreFixture.h"
#include "GeomertyQuadTreeItem.h"
#include "LeafLayoutBuilder.h"
#include "LeafTrie.h"
#include "LeafTrieLayout.h"
#include "SimplePointShape.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Cartavel;

// Named: the tests build as one unit, beside the layout builder's helpers.
namespace LeafTrieTests {

using LeafLayout = GeomertyQuadTreeItem::LeafLayout;
using LeafSet = GeomertyQuadTreeItem::LeafSet;

// Positions that are not numbers count as equal to each other.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameRect(const TMarshalRect<double>& a, const TMarshalRect<double>& b) {
  return Same(a.left, b.left) && Same(a.top, b.top) && Same(a.right, b.right) && Same(a.bottom, b.bottom);
}

// Field by field, as a walk reads them; a mismatch names the step.
::testing::AssertionResult SameLayout(const LeafLayout& kept, const LeafLayout& built) {
  if (kept.top != built.top) return ::testing::AssertionFailure() << "top " << kept.top << " : " << built.top;
  if (kept.drawnOf != built.drawnOf) return ::testing::AssertionFailure() << "drawnOf";
  if (kept.drawn.size() != built.drawn.size()) {
    return ::testing::AssertionFailure() << "cells " << kept.drawn.size() << " : " << built.drawn.size();
  }
  for (std::size_t i = 0; i < kept.drawn.size(); ++i) {
    const auto &a = kept.drawn[i], &b = built.drawn[i];
    if (!(a.node == b.node && SameRect(a.cell, b.cell) && a.representative == b.representative &&
          Same(a.position.x, b.position.x) && Same(a.position.y, b.position.y))) {
      return ::testing::AssertionFailure() << "cell " << i;
    }
  }
  if (kept.splits.size() != built.splits.size()) {
    return ::testing::AssertionFailure() << "splits " << kept.splits.size() << " : " << built.splits.size();
  }
  for (std::size_t i = 0; i < kept.splits.size(); ++i) {
    const auto &a = kept.splits[i], &b = built.splits[i];
    bool same = SameRect(a.cell, b.cell) && Same(a.position.x, b.position.x) && Same(a.position.y, b.position.y) &&
                a.first == b.first && a.smallestSplit == b.smallestSplit && a.drawnBegin == b.drawnBegin &&
                a.drawnEnd == b.drawnEnd && a.quadrantCount == b.quadrantCount;
    for (std::uint8_t k = 0; same && k < a.quadrantCount; ++k) same = a.quadrants[k] == b.quadrants[k];
    if (!same) return ::testing::AssertionFailure() << "split " << i;
  }
  return ::testing::AssertionSuccess();
}

// A leaf as the tree keeps it: points appended, a removed one replaced by the last, the extent
// grown by each point and recomputed after a removal.
class Leaf {
 public:
  Leaf(const TMarshalRect<double>& cell, int depth) : cell_(cell), depth_(depth) {}

  void Add(const boost::shared_ptr<SimplePointShape>& point, PointD p) {
    items_.push_back({p, point});
    Extend(p);
    trie_.Insert(View());
  }
  void Remove(std::size_t at) {
    trie_.Unlink(View(), static_cast<std::uint32_t>(at));
    items_[at] = items_.back();
    items_.pop_back();
    trie_.Moved(static_cast<std::uint32_t>(items_.size()), static_cast<std::uint32_t>(at));
    extent_ = TMarshalRect<double>::Empty();
    for (const auto& item : items_) Extend(item.position);
    trie_.Settle(View());
  }
  std::size_t Size() const { return items_.size(); }

  ::testing::AssertionResult MatchesTheBatchBuild() const {
    if (items_.empty()) {
      if (trie_.Top() != LeafTrie::kEmpty) return ::testing::AssertionFailure() << "cells of no point";
      return ::testing::AssertionSuccess();
    }
    if (!trie_.Fits(View())) return ::testing::AssertionFailure() << "the kept cells do not fit the leaf";
    LeafLayout kept, built;
    kept.top = LeafTrieLayout(nullptr, items_, trie_, kept).Lay(cell_);
    built.top = LeafLayoutBuilder(nullptr, items_, built).Build(cell_, depth_, extent_);
    return SameLayout(kept, built);
  }

 private:
  LeafTrie::Leaf View() const {
    return {items_.data(), static_cast<std::uint32_t>(items_.size()), cell_, depth_, GeomertyQuadTreeItem::kMaxDepth,
            extent_};
  }
  // As the tree's nodes grow their extent.
  void Extend(PointD p) {
    if (!extent_.IsValid()) {
      extent_ = {p.x, p.y, p.x, p.y};
      return;
    }
    extent_ = {std::min(extent_.left, p.x), std::min(extent_.top, p.y), std::max(extent_.right, p.x),
               std::max(extent_.bottom, p.y)};
  }

  TMarshalRect<double> cell_;
  int depth_;
  LeafSet items_;
  TMarshalRect<double> extent_ = TMarshalRect<double>::Empty();
  LeafTrie trie_;
};

struct Case {
  std::string name;
  TMarshalRect<double> cell;
  std::vector<PointD> positions;
  int depth;
};

std::vector<PointD> Spread(const TMarshalRect<double>& cell, std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(cell.left, cell.right), y(cell.top, cell.bottom);
  std::vector<PointD> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back({x(random), y(random)});
  return out;
}

std::vector<Case> Cases() {
  const TMarshalRect<double> square{0, 0, 1000, 1000};
  const TMarshalRect<double> awkward{-0.3, 12.7, 0.4 + 1.0 / 3.0, 13.7 + 1.0 / 3.0};
  std::vector<Case> cases;
  cases.push_back({"spread", square, Spread(square, 200, 1), 3});
  cases.push_back({"awkward sides", awkward, Spread(awkward, 120, 2), 3});
  auto duplicates = Spread(square, 40, 3);
  for (std::size_t i = 0; i < 40; ++i) duplicates.push_back(duplicates[i % 7]);
  cases.push_back({"duplicates", square, duplicates, 3});
  cases.push_back({"one spot", square, std::vector<PointD>(30, PointD{250, 750}), 3});
  auto spot = std::vector<PointD>(20, PointD{1, 2});
  spot.push_back({999, 998});
  spot.push_back({1, 2 + 1e-9});
  cases.push_back({"one spot and two points", square, spot, 3});
  // On the split lines of the first levels and where they cross.
  std::vector<PointD> lines;
  for (int level = 1; level <= 4; ++level) {
    const double step = 1000.0 / (1 << level);
    for (int i = 1; i < (1 << level); i += 2) {
      lines.push_back({i * step, 500});
      lines.push_back({500, i * step});
      lines.push_back({i * step, i * step});
    }
  }
  cases.push_back({"on the split lines", square, lines, 3});
  // Close pairs, an ulp apart and across a split line, that part many levels down or never.
  std::vector<PointD> close = Spread(square, 30, 5);
  for (double d : {1.0, 1e-3, 1e-7, 1e-12, 1e-15}) close.push_back({close[0].x + d, close[0].y});
  close.push_back({250, 100});
  close.push_back({std::nextafter(250.0, 1e3), 100});
  close.push_back({std::nextafter(250.0, 0.0), 100});
  cases.push_back({"close pairs and ulps", square, close, 3});
  // A northing: the tolerance follows the magnitude, so a removal can turn one position into two.
  const TMarshalRect<double> far{400000, 5000000, 400001, 5000001};
  auto ulps = Spread(far, 20, 9);
  for (int i = 1; i <= 6; ++i) ulps.push_back({ulps[0].x, std::nextafter(ulps[0].y, 6e6) + i * 1e-9});
  cases.push_back({"ulps at large magnitude", far, ulps, 3});
  // Near zero, where the tolerance's floor decides.
  const TMarshalRect<double> tiny{-1e-12, -1e-12, 1e-12, 1e-12};
  cases.push_back({"near zero", tiny, Spread(tiny, 40, 10), 3});
  // Positions that are not numbers or not finite, and ones past the far sides.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto odd = Spread(awkward, 30, 13);
  odd.push_back({nan, 13.0});
  odd.push_back({0.1, nan});
  odd.push_back({nan, nan});
  odd.push_back({inf, 13.2});
  odd.push_back({awkward.right, awkward.bottom});
  odd.push_back({std::nextafter(awkward.right, 1.0), 13.0});
  odd.push_back({awkward.right + 1e-9, 13.5});
  cases.push_back({"not finite and past the far sides", awkward, odd, 3});
  // Two levels above the depth cap: cells stop splitting there.
  const TMarshalRect<double> unit{0, 0, 1, 1};
  auto capped = Spread(unit, 40, 21);
  for (std::size_t i = 0; i < 6; ++i) capped.push_back({capped[i].x + 1e-6, capped[i].y});
  cases.push_back({"at the depth cap", unit, capped, GeomertyQuadTreeItem::kMaxDepth - 2});
  return cases;
}

class LeafTrieTest : public CartavelTest::CoreFixture {
 protected:
  std::vector<boost::shared_ptr<SimplePointShape>> Shapes(std::size_t n) {
    std::vector<boost::shared_ptr<SimplePointShape>> shapes;
    for (std::size_t i = 0; i < n; ++i) shapes.push_back(boost::make_shared<SimplePointShape>(*core));
    return shapes;
  }
};

// Every order of arrival and departure leaves the cells a fresh build makes: in the given order,
// reversed and shuffled, each removal by a random place or the first point's, with points added
// back between removals; checked after every step.
TEST_F(LeafTrieTest, KeptCellsAreTheBatchBuildsAfterEveryStep) {
  for (const Case& c : Cases()) {
    const auto shapes = Shapes(c.positions.size());
    for (int order = 0; order < 3; ++order) {
      SCOPED_TRACE(c.name + ", order " + std::to_string(order));
      std::vector<std::size_t> arrival(c.positions.size());
      for (std::size_t i = 0; i < arrival.size(); ++i) arrival[i] = i;
      std::mt19937 random(static_cast<unsigned>(order + 1));
      if (order == 1) std::reverse(arrival.begin(), arrival.end());
      if (order == 2) std::shuffle(arrival.begin(), arrival.end(), random);
      Leaf leaf(c.cell, c.depth);
      for (std::size_t step = 0; step < arrival.size(); ++step) {
        const std::size_t i = arrival[step];
        leaf.Add(shapes[i], c.positions[i]);
        ASSERT_TRUE(leaf.MatchesTheBatchBuild()) << "after adding point " << i << " at step " << step;
      }
      std::size_t back = 0;
      for (std::size_t step = 0; leaf.Size() > 0; ++step) {
        const std::size_t at = order == 0 ? 0 : random() % leaf.Size();
        leaf.Remove(at);
        ASSERT_TRUE(leaf.MatchesTheBatchBuild()) << "after removing place " << at << " at step " << step;
        // Now and then a point comes back (a fresh shape: the leaf holds a point once).
        if (step % 5 == 4 && back < c.positions.size()) {
          const std::size_t i = arrival[back++];
          leaf.Add(boost::make_shared<SimplePointShape>(*core), c.positions[i]);
          ASSERT_TRUE(leaf.MatchesTheBatchBuild()) << "after adding point " << i << " back at step " << step;
        }
      }
    }
  }
}

}  // namespace LeafTrieTests
