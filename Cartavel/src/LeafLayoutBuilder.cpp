#include "LeafLayoutBuilder.h"

#include "QuadTreeSplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Cartavel {

using namespace QuadTreeSplit;
using PointPtr = GeomertyQuadTreeItem::PointPtr;
using LeafEntry = GeomertyQuadTreeItem::LeafEntry;
using DrawnCell = GeomertyQuadTreeItem::DrawnCell;

// What a cell's pass over its points finds.
struct LeafLayoutBuilder::Pass {
  std::uint32_t counts[4];
  TMarshalRect<double> extent;
};

LeafLayoutBuilder::LeafLayoutBuilder(GeomertyQuadTreeItem* node, const LeafSet& items, LeafLayout& layout)
    : node_(node), items_(items), layout_(layout), n_(static_cast<std::uint32_t>(items.size())),
      order_(2 * items.size(), boost::container::default_init),
      keys_(items.size(), boost::container::default_init) {
  layout_.drawnOf.resize(items.size());
  layout_.drawn.resize(items.size(), boost::container::default_init);
}

bool LeafLayoutBuilder::Before(std::uint32_t a, std::uint32_t b) const {
  const LeafEntry& ea = items_[a];
  const LeafEntry& eb = items_[b];
  if (ea.key != eb.key) return ea.key < eb.key;
  // The same point twice at one place keeps the leaf's order.
  if (ea.point == eb.point) return a < b;
  return PointBefore(ea.key, *ea.point, eb.key, *eb.point);
}

LeafLayoutBuilder::Made LeafLayoutBuilder::Finish(std::uint32_t at, const TMarshalRect<double>& cell,
                                                  std::uint32_t first, double smallestSplit, std::uint32_t drawnBegin,
                                                  const std::int32_t* quadrants, std::uint8_t made) {
  // The split's place was taken before its quadrants were made; its fields follow them.
  LeafLayout::Split& split = layout_.splits[at];
  split.cell = cell;
  split.position = items_[first].position;
  split.first = items_[first].point.get();
  split.smallestSplit = smallestSplit;
  split.drawnBegin = drawnBegin;
  split.drawnEnd = drawnCount_;
  // All four, as bytes: a fixed copy, where one of `made` entries is a call (those past `made` are
  // never read).
  std::memcpy(split.quadrants, quadrants, sizeof split.quadrants);
  split.quadrantCount = made;
  return {static_cast<std::int32_t>(at), first};
}

// Every point that has a cell to itself comes here once: inlined into the loops that make cells.
inline __attribute__((always_inline)) LeafLayoutBuilder::Made LeafLayoutBuilder::One(const TMarshalRect<double>& cell,
                                                                                      std::uint32_t point) {
  const auto at = drawnCount_++;
  layout_.drawn[at] = {node_, cell, items_[point].point.get(), items_[point].position};
  layout_.drawnOf[point] = at;
  return {~static_cast<std::int32_t>(at), point};
}

LeafLayoutBuilder::Made LeafLayoutBuilder::Whole(const TMarshalRect<double>& cell, const std::uint32_t* points,
                                                 std::size_t n) {
  std::uint32_t best = points[0];
  for (std::size_t i = 1; i < n; ++i) {
    if (Before(points[i], best)) best = points[i];
  }
  const Made made = One(cell, best);
  for (std::size_t i = 0; i < n; ++i) layout_.drawnOf[points[i]] = ~static_cast<std::uint32_t>(made.code);
  return made;
}

// ---- Level by level ----
//
// A level sorts its points into their quadrants from one half of `order_` into the other, where
// the level below finds them and sorts them back, so no level copies or allocates; a cell's pass
// over its points also finds their extent, which decides whether the cell splits at all. Each cell
// hands its first point up, and a split takes the smallest of its quadrants' instead of searching
// its points again. Inside a cell the points keep their order in the leaf (every sort is stable).

std::int32_t LeafLayoutBuilder::BuildByLevels(const TMarshalRect<double>& cell, int depth,
                                              const TMarshalRect<double>& extent) {
  for (std::uint32_t i = 0; i < n_; ++i) order_[i] = i;
  const std::int32_t top = Split(cell, depth, &extent, 0, n_, 0).code;
  layout_.drawn.resize(drawnCount_);
  return top;
}

// Each point's quadrant by the split lines alone, with the counts and the extent. That is the
// quadrant `ChildFor` picks whenever the extent lies in the quadrants' union and every position
// is finite (each quadrant's sides depend on its column or its row only, and the inner sides
// meet at the split lines); otherwise `ExactPass` decides point by point.
bool LeafLayoutBuilder::FastPass(const std::uint32_t* points, std::size_t n, const TMarshalRect<double>* quadrants,
                                 std::uint8_t* keys, Pass& pass) const {
  if (n > 0xFFFF) return false;
  const double splitX = quadrants[0].right, splitY = quadrants[0].bottom;
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The extent only decides (a tie of 0 and -0 may go either way here, which neither the
  // containment below nor `OnePosition` can tell), so it takes one instruction a side.
  double minX = inf, minY = inf, maxX = -inf, maxY = -inf;
  // Finite while every position is (a sum too large for a double only sends the cell to the
  // exact pass).
  double sum = 0.0;
  std::uint64_t counts = 0;  // four counts of 16 bits
  for (std::size_t i = 0; i < n; ++i) {
    const PointD p = items_[points[i]].position;
    const unsigned k = (p.x <= splitX ? 0u : 1u) | (p.y <= splitY ? 0u : 2u);
    keys[i] = static_cast<std::uint8_t>(k);
    counts += std::uint64_t{1} << (16 * k);
    minX = minX < p.x ? minX : p.x;
    minY = minY < p.y ? minY : p.y;
    maxX = maxX > p.x ? maxX : p.x;
    maxY = maxY > p.y ? maxY : p.y;
    sum += p.x + p.y;
  }
  if (!(sum - sum == 0.0) || quadrants[1].left != splitX || quadrants[2].top != splitY ||
      !(quadrants[0].left <= minX && maxX <= quadrants[1].right && quadrants[0].top <= minY &&
        maxY <= quadrants[2].bottom)) {
    return false;
  }
  for (int k = 0; k < 4; ++k) pass.counts[k] = static_cast<std::uint32_t>((counts >> (16 * k)) & 0xFFFF);
  pass.extent = {minX, minY, maxX, maxY};
  return true;
}

void LeafLayoutBuilder::ExactPass(const TMarshalRect<double>& cell, const std::uint32_t* points, std::size_t n,
                                  const TMarshalRect<double>* quadrants, std::uint8_t* keys, Pass& pass) const {
  const double splitX = quadrants[0].right, splitY = quadrants[0].bottom;
  constexpr double inf = std::numeric_limits<double>::infinity();
  double minX = inf, minY = inf, maxX = -inf, maxY = -inf;
  std::uint32_t counts[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    const PointD p = items_[points[i]].position;
    std::size_t k = (p.x <= splitX ? 0 : 1) + (p.y <= splitY ? 0 : 2);
    if (!CellContains(quadrants[k], p)) {
      k = ChildFor(cell, p, 4, [&](std::size_t c) -> const TMarshalRect<double>& { return quadrants[c]; });
    }
    keys[i] = static_cast<std::uint8_t>(k);
    ++counts[k];
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  std::copy(counts, counts + 4, pass.counts);
  pass.extent = {minX, minY, maxX, maxY};
}

// The cell of the points at [begin, end) of the half of `order_` at `from` (0 or n_). The extent
// is given for the leaf's own cell only; below, the cell's pass finds it.
LeafLayoutBuilder::Made LeafLayoutBuilder::Split(const TMarshalRect<double>& cell, int depth,
                                                 const TMarshalRect<double>* extent, std::uint32_t begin,
                                                 std::uint32_t end, std::uint32_t from) {
  const std::uint32_t* points = order_.data() + from + begin;
  const std::size_t n = end - begin;
  if (n == 1 || depth >= GeomertyQuadTreeItem::kMaxDepth || (extent != nullptr && OnePosition(*extent))) {
    return Whole(cell, points, n);
  }
  TMarshalRect<double> quadrants[4];
  for (int k = 0; k < 4; ++k) quadrants[k] = QuadrantOf(cell, k % 2, k / 2);
  std::uint8_t* keys = keys_.data() + begin;
  Pass pass;
  if (!FastPass(points, n, quadrants, keys, pass)) ExactPass(cell, points, n, quadrants, keys, pass);
  if (extent == nullptr && OnePosition(pass.extent)) return Whole(cell, points, n);
  // The split's place comes before its quadrants'; its fields follow once they are made.
  const auto at = static_cast<std::uint32_t>(layout_.splits.size());
  const auto drawnBegin = drawnCount_;
  layout_.splits.emplace_back(boost::container::default_init);
  const std::uint32_t* counts = pass.counts;
  std::uint32_t offsets[4] = {0, counts[0], counts[0] + counts[1], counts[0] + counts[1] + counts[2]};
  const std::uint32_t starts[4] = {offsets[0], offsets[1], offsets[2], offsets[3]};
  const std::uint32_t to = n_ - from;
  std::uint32_t* sorted = order_.data() + to + begin;
  for (std::size_t i = 0; i < n; ++i) sorted[offsets[keys[i]]++] = points[i];
  double smallestSplit = std::max(cell.right - cell.left, cell.bottom - cell.top);
  std::int32_t codes[4] = {};
  std::uint8_t made = 0;
  std::uint32_t first = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    if (counts[k] == 0) continue;
    const Made quadrant = counts[k] == 1 ? One(quadrants[k], sorted[starts[k]])
                                         : Split(quadrants[k], depth + 1, nullptr, begin + starts[k],
                                                 begin + starts[k] + counts[k], to);
    if (quadrant.code >= 0) smallestSplit = std::min(smallestSplit, layout_.splits[quadrant.code].smallestSplit);
    if (made == 0 || Before(quadrant.first, first)) first = quadrant.first;
    codes[made++] = quadrant.code;
  }
  return Finish(at, cell, first, smallestSplit, drawnBegin, codes, made);
}

// Two points still together below the coded levels, the commonest group left there: the level
// sort's steps for them without its passes, buffers or calls. Each level takes a split of one
// quadrant until the two part (or are one position, or reach the depth cap), as `Split` makes
// them: the same quadrant rule point by point, the splits in the same order, each split's fields
// once the level below is known.
LeafLayoutBuilder::Made LeafLayoutBuilder::Pair(const TMarshalRect<double>& cell, int depth, std::uint32_t a,
                                                std::uint32_t b) {
  const PointD pa = items_[a].position, pb = items_[b].position;
  const std::uint32_t first = Before(b, a) ? b : a;
  const TMarshalRect<double> extent{std::min(pa.x, pb.x), std::min(pa.y, pb.y), std::max(pa.x, pb.x),
                                    std::max(pa.y, pb.y)};
  if (OnePosition(extent)) {
    const std::uint32_t points[2] = {a, b};
    return Whole(cell, points, 2);
  }
  const auto drawnBegin = drawnCount_;
  // The splits of the chain, top down: each one's cell and its place in `splits`.
  struct Link {
    TMarshalRect<double> cell;
    std::uint32_t at;
  };
  boost::container::small_vector<Link, 8> chain;
  TMarshalRect<double> c = cell;
  std::int32_t bottom[2] = {0, 0};
  std::uint8_t made = 0;
  for (int d = depth;; ++d) {
    if (d >= GeomertyQuadTreeItem::kMaxDepth) {
      const std::uint32_t points[2] = {a, b};
      bottom[made++] = Whole(c, points, 2).code;
      break;
    }
    TMarshalRect<double> quadrants[4];
    for (int k = 0; k < 4; ++k) quadrants[k] = QuadrantOf(c, k % 2, k / 2);
    const auto quadrantOf = [&](PointD p) {
      std::size_t k = (p.x <= quadrants[0].right ? 0 : 1) + (p.y <= quadrants[0].bottom ? 0 : 2);
      if (!CellContains(quadrants[k], p)) {
        k = ChildFor(c, p, 4, [&](std::size_t q) -> const TMarshalRect<double>& { return quadrants[q]; });
      }
      return k;
    };
    const std::size_t ka = quadrantOf(pa), kb = quadrantOf(pb);
    chain.push_back({c, static_cast<std::uint32_t>(layout_.splits.size())});
    layout_.splits.emplace_back(boost::container::default_init);
    if (ka == kb) {
      c = quadrants[ka];
      continue;
    }
    // The quadrants in their order; the point of the lower one first.
    const bool aFirst = ka < kb;
    bottom[made++] = One(quadrants[aFirst ? ka : kb], aFirst ? a : b).code;
    bottom[made++] = One(quadrants[aFirst ? kb : ka], aFirst ? b : a).code;
    break;
  }
  const auto drawnEnd = drawnCount_;
  double smallestSplit = std::numeric_limits<double>::infinity();
  for (std::size_t i = chain.size(); i-- > 0;) {
    const Link& link = chain[i];
    smallestSplit = std::min(smallestSplit, std::max(link.cell.right - link.cell.left, link.cell.bottom - link.cell.top));
    LeafLayout::Split& split = layout_.splits[link.at];
    split.cell = link.cell;
    split.position = items_[first].position;
    split.first = items_[first].point.get();
    split.smallestSplit = smallestSplit;
    split.drawnBegin = drawnBegin;
    split.drawnEnd = drawnEnd;
    if (i + 1 == chain.size()) {
      split.quadrants[0] = bottom[0];
      split.quadrants[1] = made > 1 ? bottom[1] : 0;
      split.quadrantCount = made;
    } else {
      split.quadrants[0] = static_cast<std::int32_t>(chain[i + 1].at);
      split.quadrantCount = 1;
    }
  }
  if (chain.empty()) return {bottom[0], first};
  return {static_cast<std::int32_t>(chain[0].at), first};
}

// ---- By codes ----
//
// A point's column after `levels_` halvings of the leaf's cell follows from its x alone, as its
// row from its y: the split lines of all columns, in order, are sorted, so the column is the
// number of split lines the position lies beyond (each level's test, `x <= split` for the left
// half, agrees). That is the quadrant the level sort picks wherever the position lies in its
// quadrant at every level; a leaf with a point that does not (rounding can leave a position past a
// right-hand half's far side), with a position that is not finite, or whose split lines are not in
// order (cells a few ulps wide) is sorted level by level instead.

std::int32_t LeafLayoutBuilder::Build(const TMarshalRect<double>& cell, int depth, const TMarshalRect<double>& extent) {
  if (n_ == 1 || n_ > GeomertyQuadTreeItem::kLeafCapacity || depth >= GeomertyQuadTreeItem::kMaxDepth ||
      OnePosition(extent)) {
    return BuildByLevels(cell, depth, extent);
  }
  // Enough levels to part most points of an even spread (one beyond a cell a point); the few
  // groups still together below them are sorted level by level.
  int levels = 1;
  for (std::uint32_t cells = 1; cells < n_; cells *= 4) ++levels;
  levels_ = std::min({levels, kCodeLevels, GeomertyQuadTreeItem::kMaxDepth - depth});
  // The counts of each half of the codes, for their sort.
  std::uint32_t low[1 << kCodeLevels] = {}, high[1 << kCodeLevels] = {};
  if (!Code(cell, extent, low, high)) return BuildByLevels(cell, depth, extent);
  SortByCode(low, high);
  std::int32_t top = 0;
  if (!Stacked(cell, depth, top)) {
    // A cell of the codes that is one position after all (points a few ulps apart across a split
    // line): rare enough to start again level by level.
    layout_.splits.clear();
    drawnCount_ = 0;
    return BuildByLevels(cell, depth, extent);
  }
  usedCodes_ = true;
  layout_.drawn.resize(drawnCount_);
  return top;
}

// The cells from the sorted codes in one pass, without a call a cell: the points of one code are a
// group, and two neighbouring groups share as many levels as their codes' leading quadrants, so a
// group lies in the split cells down to the larger of what it shares with its neighbours and has
// the cell below to itself. The split cells open on the way down (their place comes before their
// quadrants') and close once the next group leaves them. A split's fields go straight into its
// place as they become known (its quadrants once it closes), and every cell of the coded levels is
// read off the axes' tables.
bool LeafLayoutBuilder::Stacked(const TMarshalRect<double>& cell, int depth, std::int32_t& top) {
  const std::uint32_t n = n_;
  const std::uint32_t* codes = codes_.data() + n;
  if (codes[0] == codes[n - 1]) {
    top = Coded(cell, depth, 0, 0, n).code;
    return true;
  }
  // Locals for what the loop reads: its stores of cells and quadrant codes may alias members.
  const std::uint32_t* sorted = order_.data();
  const LeafEntry* items = items_.data();
  DrawnCell* drawn = layout_.drawn.data();
  std::uint32_t* drawnOf = layout_.drawnOf.data();
  GeomertyQuadTreeItem* const node = node_;
  const auto levels = static_cast<unsigned>(levels_);
  const auto cellOf = [&](std::uint32_t code, int level) -> TMarshalRect<double> {
    const unsigned drop = levels - static_cast<unsigned>(level);
    const std::uint32_t column = ((code >> 16) & 0xFFu) >> drop, row = (code >> 24) >> drop;
    return {x_.low[column], y_.low[row], x_.high[column], y_.high[row]};
  };
  const auto before = [&](std::uint32_t a, std::uint32_t b) { return Before(a, b); };
  // What a split still open gathers from its quadrants before it closes.
  struct Open {
    double smallestSplit;
    std::uint32_t at, begin, first, made;
    std::int32_t quadrants[4];
  };
  Open open[kCodeLevels + 1] = {};
  const unsigned unused = 32u - 2u * levels;
  const auto shared = [&](std::uint32_t a, std::uint32_t b) {
    return static_cast<int>((static_cast<unsigned>(__builtin_clz((a ^ b) & 0xFFFFu)) - unused) / 2);
  };
  std::uint32_t count = drawnCount_;
  const auto add = [&](Open& split, std::int32_t code, std::uint32_t first) {
    if (split.made == 0 || before(first, split.first)) split.first = first;
    split.quadrants[split.made++] = code;
  };
  const auto openAt = [&](int level, std::uint32_t code, std::uint32_t begin) {
    Open& o = open[level];
    const TMarshalRect<double> c = cellOf(code, level);
    o.smallestSplit = std::max(c.right - c.left, c.bottom - c.top);
    o.at = static_cast<std::uint32_t>(layout_.splits.size());
    o.begin = begin;
    o.made = 0;
    layout_.splits.emplace_back(boost::container::default_init);
    LeafLayout::Split& split = layout_.splits.back();
    split.cell = c;
    split.drawnBegin = count;
  };
  // Closes the split at `level`, whose points end before `end`; false where it is one position.
  const auto close = [&](int level, std::uint32_t end) -> bool {
    const Open& o = open[level];
    if (level > 0) {
      // `OnePositionAt`'s first test here, without the call, settles nearly every split.
      const PointD a = items[sorted[o.begin]].position, b = items[sorted[end - 1]].position;
      const double tolerance = tolerance_;
      if (!(std::fabs(a.x - b.x) > tolerance || std::fabs(a.y - b.y) > tolerance) && OnePositionAt(o.begin, end)) {
        return false;
      }
    }
    LeafLayout::Split& split = layout_.splits[o.at];
    split.position = items[o.first].position;
    split.first = items[o.first].point.get();
    split.smallestSplit = o.smallestSplit;
    split.drawnEnd = count;
    // All four, as bytes: one copy (those past `made` are never read).
    std::memcpy(split.quadrants, o.quadrants, sizeof split.quadrants);
    split.quadrantCount = static_cast<std::uint8_t>(o.made);
    if (level > 0) {
      Open& parent = open[level - 1];
      parent.smallestSplit = std::min(parent.smallestSplit, o.smallestSplit);
      add(parent, static_cast<std::int32_t>(o.at), o.first);
    }
    return true;
  };
  openAt(0, codes[0], 0);
  int shares = -1;  // the levels the group shares with the one before
  for (std::uint32_t begin = 0; begin < n;) {
    const std::uint32_t code = codes[begin];
    std::uint32_t end = begin + 1;
    while (end < n && codes[end] == code) ++end;
    const int after = end < n ? shared(code, codes[end]) : -1;
    const int deepest = std::max(shares, after);
    for (int level = std::max(shares, 0) + 1; level <= deepest; ++level) openAt(level, code, begin);
    const TMarshalRect<double> own = cellOf(code, deepest + 1);
    if (end - begin == 1) {
      // As `One` draws it.
      const std::uint32_t point = sorted[begin];
      const std::uint32_t at = count++;
      drawn[at] = {node, own, items[point].point.get(), items[point].position};
      drawnOf[point] = at;
      add(open[deepest], ~static_cast<std::int32_t>(at), point);
    } else {
      drawnCount_ = count;
      const Made child = Coded(own, depth + deepest + 1, deepest + 1, begin, end);
      count = drawnCount_;
      if (child.code >= 0) {
        open[deepest].smallestSplit = std::min(open[deepest].smallestSplit, layout_.splits[child.code].smallestSplit);
      }
      add(open[deepest], child.code, child.first);
    }
    for (int level = deepest; level > after; --level) {
      if (!close(level, end)) return false;
    }
    shares = after;
    begin = end;
  }
  drawnCount_ = count;
  top = static_cast<std::int32_t>(open[0].at);
  return true;
}

// The halves of [low, high] level by level down to the columns, as `QuadrantOf` makes a cell's:
// [l + 0 * h, that + h] and [l + h, that + h], h half the interval.
bool LeafLayoutBuilder::MakeAxis(double low, double high, Axis& axis) const {
  const std::uint32_t columns = 1u << levels_;
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The most a position of each interval may be and still lie in it at every level above.
  double mosts[2 << kCodeLevels];
  axis.low[1] = low;
  axis.high[1] = high;
  mosts[1] = inf;
  for (int level = 0; level < levels_; ++level) {
    const std::uint32_t count = 1u << level;
    const std::uint32_t width = columns >> level;  // columns an interval of this level spans
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t t = count + i;
      const double l = axis.low[t], most = mosts[t];
      const double half = (axis.high[t] - l) / 2.0;
      const double split = l + half;
      const double far = split + half;
      axis.split[i * width + width / 2 - 1] = split;
      axis.low[2 * t] = l + 0.0 * half;
      axis.high[2 * t] = axis.low[2 * t] + half;
      axis.low[2 * t + 1] = split;
      axis.high[2 * t + 1] = far;
      mosts[2 * t] = most;
      mosts[2 * t + 1] = std::min(most, far);
    }
  }
  axis.split[columns - 1] = inf;
  axis.below[0] = -inf;
  for (std::uint32_t c = 1; c < columns; ++c) axis.below[c] = axis.split[c - 1];
  const double ulp = std::max(std::numeric_limits<double>::epsilon() * std::max(std::fabs(low), std::fabs(high)),
                              std::numeric_limits<double>::min());
  // The split lines and the scaled position each miss by a few ulps of the sides: on a column of
  // 2^30 ulps the guess is the column or next to it, and it is the column itself wherever the
  // scaled position is farther than `kMargin` of a column from a whole number.
  axis.plain = (high - low) / columns > 0x1p30 * ulp;
  for (std::uint32_t c = 0; c < columns; ++c) {
    axis.most[c] = std::min(mosts[columns + c], axis.split[c]);
    if (c + 1 < columns && !(axis.split[c] <= axis.split[c + 1])) return false;
  }
  axis.origin = low;
  axis.scale = columns / (high - low);
  return true;
}

// Checked against the split line before the column, too, unless the axis is plain: there the
// split lines beside the guess leave the column between its own split lines, and a position well
// inside its guessed column lies there and in its quadrant at every level, with no look-up.
template <bool kChecked>
inline std::uint32_t LeafLayoutBuilder::Column(const Axis& axis, double v, std::uint32_t last, bool& outside) {
  // Every position lies at or right of the origin and is finite (`Code` checked), so the guess
  // needs no test below; it is off by one at most next to a split line, where the split lines
  // decide without a branch. A guess off by more leaves the column between the wrong split lines,
  // which sends the leaf to the level sort.
  const double t = (v - axis.origin) * axis.scale;
  const auto guess = static_cast<std::uint32_t>(std::min(t, static_cast<double>(last)));
  if (!kChecked) {
    constexpr double kMargin = 0x1p-20;
    const double inside = t - static_cast<double>(guess);
    if (__builtin_expect(kMargin <= inside && inside <= 1.0 - kMargin, 1)) return guess;
  }
  const std::uint32_t c = (guess - static_cast<std::uint32_t>(v <= axis.below[guess]) +
                           static_cast<std::uint32_t>(v > axis.split[guess])) &
                          last;
  if (kChecked) outside |= !(axis.below[c] < v);
  outside |= v > axis.most[c];
  return c;
}

namespace {

// Bit i of v at bit 2i, for every column of the coded levels.
struct SpreadTable {
  std::uint16_t of[1 << LeafLayoutBuilder::kCodeLevels];
  constexpr SpreadTable() : of() {
    for (std::uint32_t v = 0; v < (1u << LeafLayoutBuilder::kCodeLevels); ++v) {
      std::uint32_t s = 0;
      for (int bit = 0; bit < LeafLayoutBuilder::kCodeLevels; ++bit) s |= ((v >> bit) & 1u) << (2 * bit);
      of[v] = static_cast<std::uint16_t>(s);
    }
  }
};
constexpr SpreadTable kSpread;

}  // namespace

bool LeafLayoutBuilder::Code(const TMarshalRect<double>& cell, const TMarshalRect<double>& extent, std::uint32_t* low,
                             std::uint32_t* high) {
  // The leaf's extent holds every position: finite, none left of or above the cell (the far sides
  // are the columns'), and its largest side bounds the split tolerance of every group.
  const double sum = extent.left + extent.top + extent.right + extent.bottom;
  if (!(sum - sum == 0.0) || !(cell.left <= extent.left && cell.top <= extent.top)) return false;
  const double magnitude = std::max({std::fabs(extent.left), std::fabs(extent.top), std::fabs(extent.right),
                                     std::fabs(extent.bottom)});
  tolerance_ = std::max(1e-14, 8.0 * std::numeric_limits<double>::epsilon() * magnitude);
  if (!MakeAxis(cell.left, cell.right, x_) || !MakeAxis(cell.top, cell.bottom, y_)) return false;
  codes_.resize(2 * n_, boost::container::default_init);
  return x_.plain && y_.plain ? CodeAll<false>(low, high) : CodeAll<true>(low, high);
}

template <bool kChecked>
bool LeafLayoutBuilder::CodeAll(std::uint32_t* low, std::uint32_t* high) {
  // Locals throughout: a store of a code may alias any unsigned member, so the loop reads none.
  const std::uint32_t columns = 1u << levels_, last = columns - 1, n = n_;
  const unsigned levels = static_cast<unsigned>(levels_);
  const LeafEntry* items = items_.data();
  std::uint32_t* codes = codes_.data();
  bool outside = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const PointD p = items[i].position;
    const std::uint32_t column = Column<kChecked>(x_, p.x, last, outside);
    const std::uint32_t row = Column<kChecked>(y_, p.y, last, outside);
    const std::uint32_t quadrants = kSpread.of[column] | (kSpread.of[row] << 1);
    codes[i] = quadrants | ((columns + column) << 16) | ((columns + row) << 24);
    ++low[quadrants & last];
    ++high[quadrants >> levels];
  }
  return !outside;
}

// Two stable passes of counting sort, the low half of the code first (`Code` counted both halves):
// the points of one code keep their order in the leaf. The points go to `order_`'s first half,
// their codes to `codes_`'s second.
void LeafLayoutBuilder::SortByCode(std::uint32_t* low, std::uint32_t* high) {
  const std::uint32_t digits = 1u << levels_, n = n_;
  const unsigned shift = static_cast<unsigned>(levels_);
  const std::uint32_t* byPlace = codes_.data();
  std::uint32_t* sortedCodes = codes_.data() + n;
  std::uint32_t* sorted = order_.data();
  std::uint32_t* scratch = sorted + n;
  std::uint32_t lowAt = 0, highAt = 0;
  for (std::uint32_t d = 0; d < digits; ++d) {
    const std::uint32_t l = low[d], h = high[d];
    low[d] = lowAt;
    high[d] = highAt;
    lowAt += l;
    highAt += h;
  }
  for (std::uint32_t i = 0; i < n; ++i) scratch[low[byPlace[i] & (digits - 1)]++] = i;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t point = scratch[i];
    const std::uint32_t code = byPlace[point];
    const std::uint32_t at = high[(code >> shift) & (digits - 1)]++;
    sorted[at] = point;
    sortedCodes[at] = code;
  }
}

// Whether the points at [begin, end) of the sorted order are one position. Two points farther
// apart than the leaf's largest tolerance settle it for most groups without the extent.
bool LeafLayoutBuilder::OnePositionAt(std::uint32_t begin, std::uint32_t end) const {
  const PointD a = items_[order_[begin]].position;
  const PointD b = items_[order_[end - 1]].position;
  if (std::fabs(a.x - b.x) > tolerance_ || std::fabs(a.y - b.y) > tolerance_) return false;
  TMarshalRect<double> extent{a.x, a.y, a.x, a.y};
  for (std::uint32_t i = begin + 1; i < end; ++i) {
    const PointD p = items_[order_[i]].position;
    extent.left = extent.left < p.x ? extent.left : p.x;
    extent.top = extent.top < p.y ? extent.top : p.y;
    extent.right = extent.right > p.x ? extent.right : p.x;
    extent.bottom = extent.bottom > p.y ? extent.bottom : p.y;
  }
  return OnePosition(extent);
}

// The cell at `level` below the leaf's of the sorted points at [begin, end), which share their
// code's first `level` quadrants.
LeafLayoutBuilder::Made LeafLayoutBuilder::Coded(const TMarshalRect<double>& cell, int depth, int level,
                                                 std::uint32_t begin, std::uint32_t end) {
  if (end - begin == 1) return One(cell, order_[begin]);
  // Below the coded levels the level sort goes on from the sorted order (the first half of
  // `order_`, the second its scratch).
  if (level == levels_) {
    return end - begin == 2 ? Pair(cell, depth, order_[begin], order_[begin + 1])
                            : Split(cell, depth, nullptr, begin, end, 0);
  }
  if (level > 0 && OnePositionAt(begin, end)) return Whole(cell, order_.data() + begin, end - begin);
  const auto at = static_cast<std::uint32_t>(layout_.splits.size());
  const auto drawnBegin = drawnCount_;
  layout_.splits.emplace_back(boost::container::default_init);
  const std::uint32_t* codes = codes_.data() + n_;
  const unsigned shift = static_cast<unsigned>(2 * (levels_ - 1 - level));
  double smallestSplit = std::max(cell.right - cell.left, cell.bottom - cell.top);
  std::int32_t quadrants[4] = {};
  std::uint8_t made = 0;
  std::uint32_t first = 0;
  std::uint32_t from = begin;
  while (from < end) {
    const unsigned k = (codes[from] >> shift) & 3u;
    std::uint32_t to = from + 1;
    while (to < end && ((codes[to] >> shift) & 3u) == k) ++to;
    const TMarshalRect<double> quadrant = QuadrantOf(cell, static_cast<int>(k % 2), static_cast<int>(k / 2));
    const Made child = to - from == 1 ? One(quadrant, order_[from]) : Coded(quadrant, depth + 1, level + 1, from, to);
    if (child.code >= 0) smallestSplit = std::min(smallestSplit, layout_.splits[child.code].smallestSplit);
    if (made == 0 || Before(child.first, first)) first = child.first;
    quadrants[made++] = child.code;
    from = to;
  }
  return Finish(at, cell, first, smallestSplit, drawnBegin, quadrants, made);
}

}  // namespace Cartavel
