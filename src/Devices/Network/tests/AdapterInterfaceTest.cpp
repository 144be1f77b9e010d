#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "Devices/Network/AdapterInterface.h"

namespace {

class AdapterInterfaceTest : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv("YQ_NET_ADAPTER_MAP"); }
};

TEST_F(AdapterInterfaceTest, TheDevicesAdaptersHaveOneDefaultThatTheMapReplaces) {
  ::unsetenv("YQ_NET_ADAPTER_MAP");
  EXPECT_EQ(Devices::InterfaceForAdapter(L"SDIO86861"), "wlan0");
  EXPECT_EQ(Devices::InterfaceForAdapter(L"HAYES COMPATIBLE ON SER8:"), "ppp0");
  EXPECT_EQ(Devices::InterfaceForAdapter(L"eth7"), "eth7");
  const std::string wired = Devices::InterfaceForAdapter(L"SMSC91181");
  EXPECT_TRUE(wired.rfind("eth", 0) == 0 || wired.rfind("en", 0) == 0) << wired;

  ::setenv("YQ_NET_ADAPTER_MAP", "SMSC91181=lo;HAYES COMPATIBLE ON SER8:=ppp9;broken", 1);
  EXPECT_EQ(Devices::InterfaceForAdapter(L"SMSC91181"), "lo");
  EXPECT_EQ(Devices::InterfaceForAdapter(L"HAYES COMPATIBLE ON SER8:"), "ppp9");
  EXPECT_EQ(Devices::InterfaceForAdapter(L"SDIO86861"), "wlan0");
}

TEST_F(AdapterInterfaceTest, AMapTextTakesTheLastEqualsAndSkipsHalfEntries) {
  const std::map<std::string, std::string> expected = {{"A=B", "c"}, {"SDIO86861", "wlan3"}};
  EXPECT_EQ(Devices::ParseAdapterMap("A=B=c;broken;=x;y=;SDIO86861=wlan1;SDIO86861=wlan3"), expected);
}

}  // namespace
