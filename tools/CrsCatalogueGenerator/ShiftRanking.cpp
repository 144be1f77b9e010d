/*
 * Sorts indices by a tuple compared from left to right; sizes are negated so that larger areas
 * come first. Without an area of interest the first two places tie, leaving accuracy and then size
 * to decide.
 */
#include "ShiftRanking.h"

#include <algorithm>
#include <numeric>
#include <tuple>

std::vector<std::size_t> rankShifts(const std::vector<ShiftCandidate>& candidates,
                                    const std::optional<AreaOfUse>& interest) {
  std::vector<std::size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto key = [&](std::size_t i) {
    const ShiftCandidate& c = candidates[i];
    const bool covers = interest && c.area && c.area->covers(*interest);
    // The 0.0 cannot pass for perfect accuracy, since the tuple's preceding place already
    // separates known from unknown.
    const double accuracy = c.accuracy.value_or(0.0);
    const double size = c.area ? c.area->size() : 0.0;
    std::optional<AreaOfUse> shared;
    if (interest && c.area) shared = c.area->intersection(*interest);
    const double sharedSize = shared ? shared->size() : 0.0;
    // Smaller is better in every place of the tuple.
    return std::make_tuple(covers ? 0 : 1, -sharedSize, c.accuracy ? 0 : 1, accuracy, -size);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}
