/*
 * Checks which of eight panel buttons can be used for a given mode, the running toggles and the
 * presence of a boundary and an AB line. The result is optional: no value means the buttons stay
 * as they are, which differs from all being off.
 */
#include <gtest/gtest.h>

#include "Screens/Bases/GuidanceDrawing/PanelAvailability.h"

using Guidance::ButtonAvailability;
using Guidance::PanelAvailability;
using Guidance::PanelToggles;

namespace {
// Reads the text left to right as buttons 0 to 7; it must hold at least eight characters.
ButtonAvailability Bits(const char* ones) {
  ButtonAvailability a{};
  for (int i = 0; i < 8; ++i) a[static_cast<std::size_t>(i)] = ones[i] == '1';
  return a;
}
}  // namespace

TEST(PanelAvailabilityTest, ModesOnAFullField) {
  const std::pair<int, const char*> cases[] = {
      {0, "11111111"}, {1, "10011000"}, {2, "01011000"}, {3, "00111000"}, {4, "00001000"}};
  for (auto [mode, bits] : cases) {
    auto a = PanelAvailability(mode, {}, true, true);
    ASSERT_TRUE(a) << mode;
    EXPECT_EQ(*a, Bits(bits)) << mode;
  }
  EXPECT_FALSE(PanelAvailability(7, {}, true, true));
}

TEST(PanelAvailabilityTest, IdleWhileARunningStateChangesNothing) {
  for (PanelToggles t : {PanelToggles{true, false, false, false}, PanelToggles{false, true, false, false},
                         PanelToggles{false, false, true, false}}) {
    EXPECT_FALSE(PanelAvailability(0, t, true, true));
  }
}

TEST(PanelAvailabilityTest, CoverageLoggingLocksTheFieldButtons) {
  // The fourth toggle still gives a value, unlike the other three, and takes buttons 5 to 7 away.
  auto a = PanelAvailability(0, {false, false, false, true}, true, true);
  ASSERT_TRUE(a);
  EXPECT_EQ(*a, Bits("11111000"));
}

TEST(PanelAvailabilityTest, MissingBoundaryOrABLineTakesButtonsAway) {
  // No boundary removes buttons 1 and 2, no AB line removes button 2. In mode 2, "01011000"
  // therefore loses button 1.
  EXPECT_EQ(*PanelAvailability(0, {}, false, true), Bits("10011111"));
  EXPECT_EQ(*PanelAvailability(0, {}, true, false), Bits("11011111"));
  EXPECT_EQ(*PanelAvailability(2, {}, false, false), Bits("00011000"));
}
