/*
 * Pins the version text and requires repeated calls to return one pointer.
 */
#include <gtest/gtest.h>

#include "PelmorLib/Version.h"

TEST(Version, IsTheFixedTextAtOneAddress) {
  EXPECT_STREQ(GetVersionString(), "1.8.0.3");
  EXPECT_EQ(GetVersionString(), GetVersionString());
}
