// `yq-tool cogo`: the CoGo computations from the command line, values worked out with Python's
// math.atan2 and math.hypot.

#include <gtest/gtest.h>

#include <sstream>

#include "CoGoGroup.h"

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Tool(const YqTool::Arguments& args) {
  std::ostringstream out, err;
  const int code = YqTool::RunCoGoGroup(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(CoGoGroupTest, TasksPrintTheirResults) {
  struct Case {
    YqTool::Arguments args;
    std::string out;
  } cases[] = {
      {{"inverse", "0", "0", "10", "3", "-4", "7.5"}, "azimuth\t306.869898\ndistance\t5.000000\ndH\t-2.500000\n"},
      {{"direct", "100", "200", "10", "90", "10", "-1"}, "P2\t100.000000\t210.000000\t9.000000\n"},
      {{"diagonals", "0", "0", "0", "10", "10", "10", "10", "0"}, "P5\t5.000000\t5.000000\n"},
      {{"stake-line", "0", "0", "0", "100", "number", "1", "1", "10"}, "tr_1_pnt_1\t0.000000\t50.000000\ntr_2_pnt_1\t-10.000000\t50.000000\n"},
      {{"stake-curve", "0", "-100", "0", "0", "90", "10", "0", "1"}, "P1_tr\t-10.000000\t10.000000\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Tool(c.args);
    EXPECT_EQ(0, run.code) << c.args[0] << run.err;
    EXPECT_EQ(c.out, run.out) << c.args[0];
  }
  const Outcome curve = Tool({"curve", "90", "100"});
  ASSERT_EQ(0, curve.code);
  EXPECT_EQ(0u, curve.out.find("T\t100.000000\nL\t157.079633\n"));
}

TEST(CoGoGroupTest, NoSolutionAndBadArguments) {
  const Outcome parallel = Tool({"diagonals", "0", "0", "0", "10", "10", "0", "10", "10"});
  EXPECT_EQ(1, parallel.code);
  EXPECT_EQ("No solution for the data\n", parallel.err);
  EXPECT_TRUE(parallel.out.empty());
  const Outcome tooMany = Tool({"stake-curve", "0", "-100", "0", "0", "90", "10", "0", "20000"});
  EXPECT_EQ(1, tooMany.code);
  EXPECT_NE(std::string::npos, tooMany.err.find("10000"));
  for (const YqTool::Arguments& args : std::vector<YqTool::Arguments>{
           {}, {"nothing"}, {"inverse", "0", "0"}, {"direct", "0", "0", "0", "x", "1", "0"},
           {"stake-line", "0", "0", "0", "100", "sideways", "1", "1", "10"}}) {
    const Outcome run = Tool(args);
    EXPECT_EQ(2, run.code);
    EXPECT_NE(std::string::npos, run.err.find("usage: yq-tool cogo"));
  }
}

}  // namespace
