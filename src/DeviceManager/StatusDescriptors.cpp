/*
 * Answers whether a numbered hardware value or event counter lies in a good range. Each lookup
 * function builds its constant table on the first call and hands out shared descriptors from it.
 * Callers then test their value with IsGood.
 */
#include "DeviceManager/StatusDescriptors.h"

#include <map>

namespace {

// The largest 32-bit value as upper end leaves a count range without a practical limit.
constexpr std::int32_t kMaxCount = 2147483647;

// An unknown number gets one shared descriptor without ranges, so callers need no null check and
// IsGood answers false for any value.
template <class Descriptor>
std::shared_ptr<const Descriptor> Find(const std::map<int, std::shared_ptr<const Descriptor>>& table, int number) {
  static const auto none = std::make_shared<const Descriptor>();
  const auto found = table.find(number);
  return found == table.end() ? none : found->second;
}

}  // namespace

// NaN fails every comparison, so a value that was never measured is not good.
bool StatusDescriptor::IsGood(double value) const {
  for (const auto& range : ranges)
    if (value >= range.first && value <= range.second) return true;
  return false;
}

bool CounterDescriptor::IsGood(std::int32_t value) const {
  for (const auto& range : ranges)
    if (value >= range.first && value <= range.second) return true;
  return false;
}

namespace StatusDescriptors {

std::shared_ptr<const StatusDescriptor> Hardware(int number) {
  using Ranges = std::vector<std::pair<double, double>>;
  // A function-local static is initialised once even when several threads make the first call, and
  // the table is constant afterwards, so readers need no lock.
  static const std::map<int, std::shared_ptr<const StatusDescriptor>> table = [] {
    const Ranges upToOne = {{0, 1}}, one = {{1, 1}};
    // Several ranges are alternatives: for 14, both 3.0 and 0.5 are good but 2.0 is not. The two
    // of 27 meet at 2.6 and act as 2.4 to 2.8, while 32 accepts exactly 0.
    const std::map<int, Ranges> ranges = {
        {3, {{0.4, 2.3}}},  {4, {{0.5, 2.3}}},  {5, {{0.5, 2.3}}},  {6, {{0.5, 2.3}}},
        {7, {{0.5, 2.3}}},  {8, upToOne},       {9, upToOne},       {10, upToOne},
        {30, {{2.7, 2.9}}}, {31, {{2.7, 2.9}}}, {14, {{2.8, 3.3}, {0, 1}}},
        {15, {{35, 60}, {0, 2}}}, {11, {{4.75, 5.25}, {0, 0.5}}}, {12, {{10, 100}, {0, 2}}},
        {16, one},          {13, one},          {22, {{0, 2}}},     {23, upToOne},
        {24, {{0, 1.5}}},   {25, upToOne},      {19, {{4.05, 4.35}}}, {20, {{0, 1.5}}},
        {18, {{3.45, 3.75}}}, {17, {{3.15, 3.45}}}, {21, upToOne},  {26, {{1, 1.5}}},
        {27, {{2.4, 2.6}, {2.6, 2.8}}}, {28, {{2.8, 3.5}}}, {29, {{4.8, 5.5}}}, {32, {{0, 0}}},
    };
    std::map<int, std::shared_ptr<const StatusDescriptor>> made;
    for (const auto& [id, good] : ranges) made[id] = std::make_shared<const StatusDescriptor>(StatusDescriptor{good, 2});
    return made;
  }();
  return Find(table, number);
}

std::shared_ptr<const CounterDescriptor> Counter(int number) {
  using Ranges = std::vector<std::pair<std::int32_t, std::int32_t>>;
  static const std::map<int, std::shared_ptr<const CounterDescriptor>> table = [] {
    // Most counters here are good only at 0, and those with `some` need at least 1. Counter 30
    // accepts 0 or 95 to 100, so 50 is not good.
    const Ranges zero = {{0, 0}}, any = {{0, kMaxCount}}, some = {{1, kMaxCount}};
    const std::map<int, Ranges> ranges = {
        {1, zero},  {2, zero},  {3, zero},  {28, any},  {29, any},  {30, {{0, 0}, {95, 100}}},
        {11, zero}, {12, zero}, {4, some},  {5, zero},  {6, some},  {7, zero},
        {10, zero}, {8, zero},  {9, zero},  {14, zero}, {15, zero}, {17, zero},
        {19, any},  {20, any},  {18, zero}, {13, zero}, {16, zero}, {46, zero},
    };
    std::map<int, std::shared_ptr<const CounterDescriptor>> made;
    for (const auto& [id, good] : ranges) made[id] = std::make_shared<const CounterDescriptor>(CounterDescriptor{good, 2});
    return made;
  }();
  return Find(table, number);
}

}  // namespace StatusDescriptors
