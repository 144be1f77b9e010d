// The board's PPP parameter group and the modem ports' GPRS additions.
#include "ParameterTree.h"

#include <gtest/gtest.h>

namespace {

// Set returns an empty string when it takes a value and a reason when it refuses one, so a
// comparison with "" reads as accepted and EXPECT_NE as refused.
TEST(PppParameters, ProfileWritesStateReadOnlyAndModemAdditions) {
  GnssSim::ParameterTree tree;
  EXPECT_EQ("disconnected", tree.Value("net/ppp/state"));
  EXPECT_NE("", tree.Set("net/ppp/state", "connected")) << "the board reports it";
  EXPECT_EQ("", tree.Set("net/ppp/auth/pap", "off"));
  EXPECT_NE("", tree.Set("net/ppp/auth/chap", "maybe"));
  EXPECT_EQ("", tree.Set("net/ppp/gprs/pdp/apn", "web.example"));
  EXPECT_NE("", tree.Set("net/ppp/gprs/pdp/id", "one"));
  EXPECT_EQ("", tree.Set("net/ppp/gprs/dial", "\"*99#\""));
  for (const char* port : {"b", "c"}) {
    const std::string prefix = std::string("modem/") + port + "/";
    EXPECT_EQ("", tree.Set(prefix + "mode", "gprs")) << port;
    EXPECT_EQ("", tree.Set(prefix + "hotstart", "on")) << port;
    EXPECT_NE("", tree.Set(prefix + "inf/cell/oper", "x")) << port;
  }
  // Override puts in the very value that Set refused above: the read-only rule binds Set alone,
  // and Value then tells the new state.
  tree.Override("net/ppp/state", "connected");
  EXPECT_EQ("connected", tree.Value("net/ppp/state"));
}

}  // namespace
