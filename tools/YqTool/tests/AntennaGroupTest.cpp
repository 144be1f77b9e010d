#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "Paths/TempRoots.h"
#include "ToolGroup.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

struct ToolRun {
  int code;
  std::string out, err;
};

ToolRun Tool(const YqTool::Arguments& args) {
  std::ostringstream out, err;
  const int code = YqTool::RunTool(args, out, err);
  return {code, out.str(), err.str()};
}

class AntennaGroupTest : public TestSupport::TempRootsTest {};

#ifdef YQ_TOOL_ANTENNA_DB
TEST_F(AntennaGroupTest, LookupByIdAndByAliasWithNoneGivesTheFileOffsets) {
  // ngs_abs.pcv: AOAD/M_T L1 0.6 -0.5 91.2, L2 -0.1 -0.6 120.1.
  for (const char* name : {"AOAD/M_T", "AOAD/M_T NONE"}) {
    const ToolRun run = Tool({"antenna", "lookup", name, "--db", YQ_TOOL_ANTENNA_DB});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Id\tAOAD/M_T\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("L1\t0.6\t-0.5\t91.2\nL2\t-0.1\t-0.6\t120.1\nL5\t0.0\t0.0\t0.0\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Radius\t0.0\n"), std::string::npos);
  }
  EXPECT_NE(
      Tool({"antenna", "lookup", "AOAD/M_T", "--db", YQ_TOOL_ANTENNA_DB}).out.find("Match\texact id\t1.000"),
      std::string::npos);
  EXPECT_NE(
      Tool({"antenna", "lookup", "AOAD/M_T NONE", "--db", YQ_TOOL_ANTENNA_DB}).out.find("Match\texact alias"),
      std::string::npos);
  EXPECT_EQ(Tool({"antenna", "lookup", "QQQQQQQQ", "--db", YQ_TOOL_ANTENNA_DB}).code, 1);

  const ToolRun list = Tool({"antenna", "list", "--db", YQ_TOOL_ANTENNA_DB});
  ASSERT_EQ(list.code, 0);
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 229);  // the device antenna is not listed
  EXPECT_EQ(list.out.find("OrvAnt"), std::string::npos);
}
#endif

TEST_F(AntennaGroupTest, MissingDatabaseIsAFailureNotAnEmptyFile) {
  const std::string path = Host("program/antennas.db3");
  EXPECT_EQ(Tool({"antenna", "lookup", "X", "--db", path}).code, 1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(AntennaGroupTest, UserAddListDeleteLeaveTheFileThenNone) {
  const ToolRun add = Tool({"antenna", "user", "add", "--id", "USER_ANTENNA_7", "--name", "Pole top",
                            "--radius", "80.5", "--l1", "0.5,-1,102.25"});
  ASSERT_EQ(add.code, 0) << add.err;
  const std::string file = add.out.substr(0, add.out.size() - 1);
  EXPECT_EQ(Read(file.substr(root_.size() + 1)),
            "[Id]\nId=USER_ANTENNA_7\nName=Pole top\n\n[L1]\nde=-1.00\ndn=0.50\ndu=102.25\nexist=1\n\n"
            "[L2]\nde=0.00\ndn=0.00\ndu=0.00\nexist=0\n\n[L5]\nde=0.00\ndn=0.00\ndu=0.00\nexist=0\n\n"
            "[Phys]\nMPH=0.00\nR=80.50\n\n");
  EXPECT_EQ(Tool({"antenna", "user", "list"}).out, "USER_ANTENNA_7\tPole top\t80.5\t0.0\n");
  EXPECT_EQ(Tool({"antenna", "user", "delete", "USER_ANTENNA_7"}).code, 0);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Tool({"antenna", "user", "list"}).out, "");
  EXPECT_EQ(Tool({"antenna", "user", "delete", "USER_ANTENNA_7"}).code, 1);
}

TEST_F(AntennaGroupTest, IdsThatCouldLeaveTheFolderAreRefused) {
  Write("outside.ini", "[Id]\nId=x\n");
  EXPECT_EQ(Tool({"antenna", "user", "add", "--id", "../../../outside", "--name", "x"}).code, 1);
  EXPECT_EQ(Tool({"antenna", "user", "delete", "../../../outside"}).code, 1);
  EXPECT_EQ(Tool({"antenna", "user", "delete", "USER_ANTENNA_1/../../x"}).code, 1);
  EXPECT_TRUE(std::filesystem::exists(Host("outside.ini")));
  EXPECT_EQ(Tool({"antenna", "user", "add", "--id", "USER_ANTENNA_1", "--name", "n", "--l1", "1,2"}).code, 2);
  EXPECT_EQ(Tool({"antenna", "bogus"}).code, 2);
}

}  // namespace
