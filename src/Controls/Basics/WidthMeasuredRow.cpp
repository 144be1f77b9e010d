/*
 * Turns item widths into x positions using whole-pixel gaps. Distribute works out the gaps before,
 * between and after the items from the free space, then adds gaps and exact widths from left to
 * right and stores the sums. LayoutLines first breaks the items into rows with SplitToLines and
 * then runs Distribute on each row.
 */
#include "Controls/Basics/WidthMeasuredRow.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Toward zero; a width that does not fit 32 bits (or is not a number) is held at the nearest
// representable whole number so a corrupt width cannot make the conversion undefined.
std::int64_t Truncate(float value) {
  // Has to come before the clamp: fmin and fmax return their other operand when one is NaN, so a
  // NaN would turn into the largest width.
  if (std::isnan(value)) return 0;
  // Held in double because float cannot represent 2147483647 exactly and would round it up out of
  // range.
  constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  const double clamped = std::fmax(-kMax, std::fmin(kMax, static_cast<double>(value)));
  return static_cast<std::int64_t>(clamped);
}

}  // namespace

const CKP4WidthMeasuredItemPtr& WidthMeasuredRow::Add(const CKP4WidthMeasuredItemPtr& item) {
  items_.push_back(item);
  return items_.back();
}

void WidthMeasuredRow::Distribute(float width, float gap, int alignment) {
  const std::size_t n = items_.size();
  if (n == 0) return;

  // gaps[0] lies left of the first item, gaps[n] right of the last, and gaps[i] between items i -
  // 1 and i.
  std::vector<std::int64_t> gaps(n + 1, 0);
  std::int64_t freeSpace = Truncate(width);
  for (const auto& item : items_) freeSpace -= Truncate(item->GetWidth());
  const std::int64_t inner = Truncate(gap);

  auto setInnerGaps = [&] {
    for (std::size_t i = 1; i < n; ++i) {
      gaps[i] = inner;
      freeSpace -= inner;
    }
  };

  switch (alignment) {
    case ra_Left:
      setInnerGaps();
      gaps[n] = freeSpace;
      break;
    case ra_Right:
      setInnerGaps();
      gaps[0] = freeSpace;
      break;
    case ra_Center:
      setInnerGaps();
      gaps[0] = freeSpace / 2;
      // The right side takes what the halving leaves over: 11 free pixels become 5 on the left and
      // 6 on the right.
      gaps[n] = freeSpace - gaps[0];
      break;
    case ra_Justify:
      // Whole pixels shared as evenly as the division allows; later gaps take the remainder.
      for (std::size_t i = 1; i < n; ++i) {
        const auto remaining = static_cast<std::int64_t>(n - i);
        // Dividing again by the gaps still open spreads the remainder: 10 free pixels over three
        // gaps give 3, 3 and 4. A single item has no inner gap and stays at 0.
        const std::int64_t q = freeSpace / remaining;
        gaps[i] = q < 0 ? q + 1 : q;
        freeSpace -= gaps[i];
      }
      break;
    default:
      break;
  }

  float x = static_cast<float>(gaps[0]);
  positions_[0] = x;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Uses the untruncated width: after an item 10.5 wide at 0, a gap of 4 puts the next one at
    // 14.5.
    x = static_cast<float>(gaps[i + 1]) + x + items_[i]->GetWidth();
    positions_[static_cast<int>(i + 1)] = x;
  }
}

float WidthMeasuredRow::GetPosition(int index) const {
  const auto found = positions_.find(index);
  return found == positions_.end() ? 0.0f : found->second;
}

void WidthMeasuredRow::SplitToLines(Lines& lines, float width, float gap) const {
  if (items_.empty()) return;
  lines.emplace_back();
  float remaining = width;
  for (std::size_t i = 0; i + 1 < items_.size(); ++i) {
    lines.back().Add(items_[i]);
    remaining -= items_[i]->GetWidth() + gap;
    // Looks ahead to the next item. With width 100, gap 10 and items of 40, 40 and 30, 50 remains
    // after the first, so the second fits; after it 0 remains, and the third starts a new line.
    if (remaining - items_[i + 1]->GetWidth() < 0.0f) {
      lines.emplace_back();
      remaining = width;
    }
  }
  // The loop stops one short because it needs a following item to test, so the last item joins
  // whichever line is open.
  lines.back().Add(items_.back());
}

void WidthMeasuredRow::LayoutLines(Lines& lines, float width, float gap, int alignment) const {
  SplitToLines(lines, width, gap);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int lineAlignment = alignment;
    if (alignment == ra_Justify && i + 1 == lines.size()) lineAlignment = ra_Left;
    lines[i].Distribute(width, gap, lineAlignment);
  }
}
