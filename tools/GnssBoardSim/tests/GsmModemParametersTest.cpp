// The GSM modems' parameter groups of modem ports "b" and "c".
#include "ParameterTree.h"

#include <gtest/gtest.h>

namespace {

// Set returns an empty string when it accepts a value and an error text otherwise, so each check
// compares with "".
TEST(GsmModemParameters, ModesProfileAndReadOnlyState) {
  GnssSim::ParameterTree tree;
  for (const char* port : {"b", "c"}) {
    const std::string prefix = std::string("modem/") + port + "/";
    EXPECT_EQ("off", tree.Value(prefix + "mode")) << port;
    // Ends on "off", which puts the mode back to its initial value.
    for (const char* mode : {"master", "slave", "uhf", "off"}) EXPECT_EQ("", tree.Set(prefix + "mode", mode)) << mode;
    EXPECT_NE("", tree.Set(prefix + "mode", "dial")) << "not a mode";
    EXPECT_EQ("", tree.Set(prefix + "dial", "+4930123456"));
    EXPECT_EQ("", tree.Set(prefix + "sim", "2"));
    EXPECT_NE("", tree.Set(prefix + "sim", "3"));
    EXPECT_NE("", tree.Set(prefix + "rcvtimeout", "five"));
    EXPECT_NE("", tree.Set(prefix + "state", "ready")) << "the board reports it";
  }
  std::string group;
  ASSERT_TRUE(tree.Print("modem/b", group));
  EXPECT_NE(std::string::npos, group.find("dial=+4930123456"));
  // Override is the board's own way in: it writes the state that Set has just refused, and only
  // port c is changed.
  tree.Override("modem/c/state", "ready");
  EXPECT_EQ("ready", tree.Value("modem/c/state"));
}

}  // namespace
