// yq-tool maps, run as its own process over a temporary data folder.

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Registry/Store.h"
#include "TestSupport.h"

namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

class MapsGroupTest : public ::testing::Test {
 protected:
  ToolRun Tool(const std::string& args) {
    const std::string command = "YQ_DEVICE_ROOT='" + (temp.Path() / "device").string() + "' YQ_REGISTRY_FILE='" +
                                Registry().string() + "' '" YQ_TOOL_PROGRAM "' " + args + " 2>/dev/null";
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  std::string Data() const { return (temp.Path() / "data").string(); }
  std::filesystem::path Registry() const { return temp.Path() / "registry.txt"; }

  void TearDown() override {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
      if (entry.is_regular_file() && entry.path().extension() == ".db3") {
        MapsDbTest::FileLook look(entry.path());
        EXPECT_TRUE(look.Consistent()) << entry.path();
      }
    }
  }

  MapsDbTest::TempFolder temp;
};

TEST_F(MapsGroupTest, InitOnAnEmptyDataFolderMakesTheMapsRootAndWritesTheVersions) {
  const ToolRun run = Tool("maps --data '" + Data() + "' init");
  EXPECT_EQ(0, run.exitCode);
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() / "data" / "Maps" / "GenMapsData.db3"));
  Registry::Store store(Registry().string());
  for (const wchar_t* name : {L"MapDBVersion", L"GeneralMapsDBVersion"}) {
    Registry::Value value;
    EXPECT_EQ(Registry::Status::Ok,
              store.GetValue(Registry::Root::LocalMachine, L"Software\\KELVO GNSS\\KP4", name, value));
    EXPECT_FALSE(value.text.empty());
  }
}

TEST_F(MapsGroupTest, MapsListsTheMapsThatFillMade) {
  EXPECT_EQ(0, Tool("maps --data '" + Data() + "' fill Site 5").exitCode);
  EXPECT_EQ(0, Tool("maps --data '" + Data() + "' fill 'Area B' 2").exitCode);
  EXPECT_EQ(0, Tool("maps --data '" + Data() + "' fill Site 1").exitCode);
  const ToolRun list = Tool("maps --data '" + Data() + "'");
  EXPECT_EQ(0, list.exitCode);
  EXPECT_EQ("Area B\nSite\n", list.out);

  MapsDbTest::FileLook site(temp.Path() / "data" / "Maps" / "Site" / "data.db3");
  EXPECT_EQ(6, site.Int("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"));
  EXPECT_EQ(6, site.Int("SELECT COUNT(*) FROM Coords"));
  MapsDbTest::FileLook general(temp.Path() / "data" / "Maps" / "GenMapsData.db3");
  EXPECT_EQ(8, general.Int("SELECT COUNT(*) FROM Objects WHERE OType=1"));
}

TEST_F(MapsGroupTest, BadArgumentsFail) {
  EXPECT_NE(0, Tool("maps --data '" + Data() + "' fill Site many").exitCode);
  EXPECT_NE(0, Tool("maps --data").exitCode);
  EXPECT_NE(0, Tool("nosuchgroup").exitCode);
  EXPECT_NE(0, Tool("maps --data '" + Data() + "' fill ../outside 1").exitCode);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data" / "outside"));
}

}  // namespace
