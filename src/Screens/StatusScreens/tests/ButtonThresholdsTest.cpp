// The value-to-icon tables of the buttons and the LED level table, at every edge.

#include <gtest/gtest.h>

#include <cmath>

#include "Screens/StatusScreens/ButtonThresholds.h"

using namespace StatusBarThresholds;

namespace {

// Pins the threshold functions to literal tables: a row pairs an input with the index or level
// expected for it, and rows such as 25 and 26 sit on the two sides of a step, so a boundary moved
// by one unit fails. The tests share no state and need neither a screen nor the settings.
struct Case {
  int value;
  int expected;
};

TEST(ButtonThresholdsTest, DisplayAndAudioIcons) {
  // The first element alone names Case: it fixes the list's element type, and the bare pairs after
  // it convert to that type.
  for (const Case c : {Case{0, 4}, {25, 4}, {26, 5}, {50, 5}, {51, 6}, {75, 6}, {76, 7}, {100, 7}})
    EXPECT_EQ(VolumeIndex(c.value), c.expected) << "volume " << c.value;
  for (const Case c : {Case{0, 0}, {40, 0}, {41, 1}, {75, 1}, {76, 2}, {100, 2}})
    EXPECT_EQ(BrightnessIndex(c.value), c.expected) << "brightness " << c.value;
  // The expected levels fit 15 + 0.85 * value with the fraction cut off: 50 gives 57.5 and so 57,
  // 75 gives 78.75 and so 78. Value 0 still leaves 15.
  for (const Case c : {Case{0, 15}, {50, 57}, {75, 78}, {100, 100}}) EXPECT_EQ(BacklightOf(c.value), c.expected);
}

TEST(ButtonThresholdsTest, BatteryStateAndTemperature) {
  EXPECT_EQ(BatteryIndex(PowerState(true, true)), 1);
  EXPECT_EQ(BatteryIndex(PowerState(true, false)), 0);
  EXPECT_EQ(BatteryIndex(PowerState(false, true)), 2);
  // The text is rounded to the nearest degree and not cut off: -0.6 must read -1, where cutting
  // would give 0.
  EXPECT_EQ(TemperatureText(36.5), L"37\u00B0C");
  EXPECT_EQ(TemperatureText(-0.6), L"-1\u00B0C");
  EXPECT_EQ(TemperatureText(std::nan("")), L"");
}

TEST(ButtonThresholdsTest, GsmSignalIcons) {
  for (const Case c : {Case{-52, 5}, {-62, 5}, {-63, 4}, {-72, 4}, {-73, 3}, {-83, 2}, {-93, 1}, {-103, 0},
                       {-111, 0}, {-112, 7}, {999, 6}})
    EXPECT_EQ(GsmIndex(c.value), c.expected) << c.value << " dBm";
}

TEST(ButtonThresholdsTest, UhfIcons) {
  for (const Case c : {Case{-147, 3}, {-146, 0}, {-90, 0}, {-89, 1}, {-51, 1}, {-50, 2}, {-30, 2}, {-29, 9}, {-20, 9},
                       {-19, 10}, {-10, 10}, {-9, 11}, {5, 11}})
    EXPECT_EQ(UhfReceiveIndexOf(c.value), c.expected) << c.value << " dBm";
  EXPECT_EQ(UhfReceiveIndex(L""), 3) << "no signal text";
  EXPECT_EQ(UhfReceiveIndex(L"-95dBm"), 0);
  EXPECT_EQ(UhfReceiveIndex(L"0dBm"), 3) << "0 counts as no signal";
  EXPECT_EQ(UhfReceiveIndex(L"garbage"), 3);
  for (const Case c : {Case{19, 5}, {20, 6}, {27, 6}, {28, 7}}) EXPECT_EQ(UhfTransmitIndex(c.value), c.expected);
}

TEST(ButtonThresholdsTest, WifiIcons) {
  for (const Case c : {Case{-100, 3}, {-85, 3}, {-84, 0}, {-70, 0}, {-69, 1}, {-60, 1}, {-59, 2}, {-1, 2}, {0, 3}})
    EXPECT_EQ(WifiIndex(c.value, true), c.expected) << c.value << " dBm";
  EXPECT_EQ(WifiIndex(-50, false), 3) << "no network entry";
}

TEST(ButtonThresholdsTest, LedLevels) {
  const int table[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 192, 255};
  for (int level = 0; level <= 10; ++level) EXPECT_EQ(LedBrightness(level), table[level]);
  EXPECT_EQ(LedBrightness(12), 12) << "out of the table: passed on";
  EXPECT_EQ(LedBrightness(-1), -1);
}

}  // namespace
