#pragma once
// The time stamps of the repositories: UTC as a Modified Julian Date with the day's fraction.

#include <functional>

namespace MapDomainModel {

double GetCurrentTime();

// Where an operation stamps a row, callers (and tests) may hand in their own clock.
typedef std::function<double()> Clock;

}  // namespace MapDomainModel
