#pragma once
// How a trace keeps its drawing bounded: a batch larger than the limit is decimated on intake,
// and the kept list loses a quarter of its points each time it reaches the limit.

#include <cstddef>
#include <vector>

namespace ActionScreen {

constexpr int kTracePointLimit = 2000;

// Keeps index 0 and every index divisible by count / limit + 1, when count exceeds the limit.
template <class T>
void DecimateBatch(std::vector<T>& batch, int limit) {
  const std::size_t count = batch.size();
  if (limit <= 0 || count <= static_cast<std::size_t>(limit)) return;
  const std::size_t step = count / static_cast<std::size_t>(limit) + 1;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; i += step) batch[kept++] = batch[i];
  batch.resize(kept);
}

// Drops indices 4, 8, 12, ... (index 0 stays) in one pass.
template <class T>
void ThinKept(std::vector<T>& points) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (i == 0 || i % 4 != 0) points[kept++] = points[i];
  points.resize(kept);
}

}  // namespace ActionScreen
