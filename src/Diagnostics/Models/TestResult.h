#pragma once
// The result code of a test or of one part of a test. Any other value (a stored text that is not
// a number reads as the largest int) shows "?" and counts as neither passed nor failed.

#include <climits>

namespace Diagnostics {

enum TestResult : int { Passed = 1, Failed = -1, NotTested = -2, Incomplete = -3 };

constexpr int kUnreadableResult = INT_MAX;

}  // namespace Diagnostics
