// yq-tool devices wifi: the pre-shared key, and scan / connect / status on the scripted service
// and on a control-socket stand-in.
#include "ToolGroup.h"

#include "../../../Host/Wifi/tests/ControlSocketDouble.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Tool {
  int operator()(const YqTool::Arguments& args) {
    out.str("");
    err.str("");
    return YqTool::RunTool(args, out, err);
  }
  std::ostringstream out, err;
};

}  // namespace

TEST(WifiToolTest, PskScanConnectAndStatus) {
  Tool tool;
  ASSERT_EQ(tool({"devices", "wifi", "psk", "IEEE", "password"}), 0) << tool.err.str();
  EXPECT_EQ(tool.out.str(), "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e\n");
  // A WPA passphrase has 8 to 63 characters, so these 5 are refused with 1 as a failed operation,
  // not with 2 as a wrong argument.
  EXPECT_EQ(tool({"devices", "wifi", "psk", "IEEE", "short"}), 1);

  ASSERT_EQ(tool({"devices", "wifi", "--double", "scan"}), 0) << tool.err.str();
  EXPECT_EQ(tool.out.str(),
            "YQ-Office\t02:00:00:00:00:01\t-52\tExcellent\tauth 7\tprivacy 6\n"
            "YQ-Cafe\t02:00:00:00:00:02\t-78\tLow\tauth 0\tprivacy 1\n");
  ASSERT_EQ(tool({"devices", "wifi", "--double", "connect", "YQ-Office", "office-pass-phrase"}), 0) << tool.err.str();
  EXPECT_EQ(tool.out.str(), "associated YQ-Office 02:00:00:00:00:01 rssi -52 bars 5 Excellent\n");
  // States the rule on its own: the passphrase must not appear in the output, whatever the line's
  // format becomes.
  EXPECT_EQ(tool.out.str().find("office-pass-phrase"), std::string::npos);
  EXPECT_EQ(tool({"devices", "wifi", "--double", "connect", "YQ-Office", "short"}), 1);
  EXPECT_EQ(tool.err.str(), "wifi: The network key is invalid.\n");
  EXPECT_EQ(tool({"devices", "wifi", "--double", "connect", "Elsewhere", "x"}), 1);
  // The successful connect above does not carry over, as each call starts with an unassociated
  // scripted service.
  EXPECT_EQ(tool({"devices", "wifi", "--double", "status"}), 1);
  EXPECT_EQ(tool.out.str(), "not associated\n");
  EXPECT_EQ(tool({"devices", "wifi", "scan", "extra"}), 2);
  EXPECT_EQ(tool({"devices", "wifi", "--bogus", "scan"}), 2);
}

TEST(WifiToolTest, StatusAndScanOverTheControlSocket) {
  WifiTest::ControlSocketDouble wpa("wlp2s0");
  wpa.ReplyAssociatedWithOffice(-61);
  Tool tool;
  // No interface is named here, so the tool has to find it from the socket folder. The scan below
  // names it explicitly.
  ASSERT_EQ(tool({"devices", "wifi", "--control", wpa.Folder(), "status"}), 0) << tool.err.str();
  EXPECT_EQ(tool.out.str(), "associated Office 00:11:22:33:44:55 rssi -61 bars 4 Very good\n");
  ASSERT_EQ(tool({"devices", "wifi", "--control", wpa.Folder(), "--interface", "wlp2s0", "scan"}), 0);
  EXPECT_EQ(tool.out.str(), "Office\t00:11:22:33:44:55\t-61\tVery good\tauth 7\tprivacy 6\n");
  // A folder that does not exist is reported like a disabled service, with 1 and not the 2 of a
  // wrong argument.
  EXPECT_EQ(tool({"devices", "wifi", "--control", "/nonexistent-wpa", "scan"}), 1);
  EXPECT_EQ(tool.err.str(), "wifi: WZC service is disabled\n");
}
