#include "DeviceModel/UHF_Model/UhfModemModel.h"

#include <gtest/gtest.h>

namespace {

// The query is "INFO " and the item line with nothing appended, so every line carries its own end.
TEST(UhfModemTexts, ItemLinesEndTheirLineAndModeNamesDoNot) {
  const char* const items[] = {"ID", "SN", "HW", "SW", "BL"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(UhfModemInfoItems[i], std::string(items[i]) + "\r\n") << i;
    EXPECT_EQ(UhfModemInfoItems[i].size(), 4u) << i;
  }
  EXPECT_EQ("INFO " + UhfModemInfoItems[0], "INFO ID\r\n");
  EXPECT_EQ(UhfModemFlowNone, "NONE");
  EXPECT_EQ(UhfModemFlowSoftware, "SOFTWARE");
  EXPECT_EQ(UhfModemFlowHardware, "HARDWARE");
}

}  // namespace
