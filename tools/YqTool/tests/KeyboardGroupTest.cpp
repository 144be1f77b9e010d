#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ToolProcess.h"

namespace fs = std::filesystem;

namespace {

class KeyboardGroupTest : public YqToolTest::ToolProcessTest {
 protected:
  int Type(const std::string& setting, const std::string& text, std::string* out = nullptr) const {
    return Run("YQ_DEVICE_ROOT='" + root.string() + "' YQ_DATA_DIR='" + (root / "data").string() + "' '" YQ_TOOL_PROGRAM
               "' keyboard type '" + setting + "' '" + text + "'",
               out);
  }
  std::string Ini() const {
    std::ifstream file(root / "data" / "KP4Settings.ini");
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
};

}  // namespace

TEST_F(KeyboardGroupTest, TypedValuesAreCheckedThenStored) {
  std::string out;
  ASSERT_EQ(Type("Stng/Setup/SetupName", "Abc x", &out), 0);
  EXPECT_EQ(out, "Abc x\n");
  EXPECT_NE(Ini().find("Abc x"), std::string::npos) << Ini();

  const std::string ip = "Stng/Communication/NetworkServices/tcp_server/settings/IPAddress";
  ASSERT_EQ(Type(ip, "300.1.1.1", &out), 0);
  EXPECT_EQ(out, "255.1.1.1\n") << "an octet above 255 is stored as 255";
  ASSERT_EQ(Type(ip, "192.168.001.010", &out), 0);
  EXPECT_EQ(out, "192.168.1.10\n");
  EXPECT_EQ(Type(ip, "1.2.3", &out), 1);
  EXPECT_EQ(Ini().find("300."), std::string::npos);
  EXPECT_NE(Ini().find("192.168.1.10"), std::string::npos);

  ASSERT_EQ(Type("Stng/Connection/Ethernet/Password", "s3cret", &out), 0);
  EXPECT_EQ(out, "******\n");
  EXPECT_EQ(Type("Stng/Camera/TopCamClbDist", "12x", &out), 1);
  EXPECT_EQ(Type("Stng/Units/Distance", "LENGTH_METRIC", &out), 1) << "cases are chosen, not typed";
  EXPECT_EQ(Type("Stng/Setup/SetupName", "", &out), 0) << "an empty text is a text";
}
