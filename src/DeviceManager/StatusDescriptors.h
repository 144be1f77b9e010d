#pragma once
// The good ranges of the numbered hardware values and of the event counters, one descriptor per
// number, made once with the tables below and shared by every reader (the status grids).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Closed ranges of good hardware values and the decimals a value is shown with.
struct StatusDescriptor {
  std::vector<std::pair<double, double>> ranges;
  int decimals = 2;
  // Within at least one range, ends included.
  bool IsGood(double value) const;
};

// Closed ranges of good counts (the decimals have no effect on integers).
struct CounterDescriptor {
  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
  int decimals = 2;
  bool IsGood(std::int32_t value) const;
};

namespace StatusDescriptors {

// The descriptor of a number; one without ranges for a number that has none.
std::shared_ptr<const StatusDescriptor> Hardware(int number);
std::shared_ptr<const CounterDescriptor> Counter(int number);

}  // namespace StatusDescriptors
