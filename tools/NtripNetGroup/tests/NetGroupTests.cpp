/*
 * Calls RunNetGroup in process, with a TestCaster on loopback for the table and no caster for the
 * refusals.
 */
#include "NetGroup.h"
#include "TestCaster.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(NetGroup, ListsTheSourceTableAndPrintsTheStates) {
  NtripTest::TestCaster caster;
  ASSERT_TRUE(caster.Start());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(YqTool::RunNetGroup(
                {"ntrip-table", "127.0.0.1:" + std::to_string(caster.GetPort()), "--version", "2"}, out, err),
            0)
      << err.str();
  // The mount list comes after the state lines because Client prints it once RunUntil has
  // returned.
  EXPECT_EQ(out.str(), "CONNECTING\nCONNECTED\nMOUNT\n");
}

TEST(NetGroup, RefusesBadArguments) {
  std::ostringstream out;
  std::ostringstream err;
  // In order: too few arguments, a version other than 1 or 2, no --input, an unknown command.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"ntrip-client", "nohost"},
                                               {"ntrip-table", "127.0.0.1:1", "--version", "3"},
                                               {"ntrip-server", "127.0.0.1:1", "BASE"},
                                               {"other"}})
    EXPECT_EQ(YqTool::RunNetGroup(args, out, err), 2);
}
