/*
 * Pins the marker's exact text and length: 2 + 9 + 2 + 4 + 2 = 19.
 */
#include "Utils/Text/UndefinedText.h"

#include <gtest/gtest.h>

namespace {

TEST(UndefinedText, MarkerHoldsItsNineteenCodeUnits) {
  EXPECT_EQ(UNDEFINED_WSTR, L"__UNDEFINED__WSTR__");
  EXPECT_EQ(UNDEFINED_WSTR.size(), 19u);
}

}  // namespace
