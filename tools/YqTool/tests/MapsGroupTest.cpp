// yq-tool maps, run as its own process over a temporary data folder.

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utils/Registry/Store.h"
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

  MapsDbTest::FileLook site(temp.Path() / "data" / "Maps" / "Site" / "data.db");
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

namespace {

class MapsGroupEndToEndTest : public MapsGroupTest {
 protected:
  ToolRun Maps(const std::string& args) { return Tool("maps --data '" + Data() + "' " + args); }
};

TEST_F(MapsGroupEndToEndTest, SurveyedPointsLinkedOntoAPolyline) {
  ASSERT_EQ(0, Maps("init").exitCode);
  const ToolRun current = Maps("--current");
  ASSERT_EQ(0, current.exitCode);
  const std::string map = current.out.substr(0, current.out.size() - 1);
  EXPECT_EQ(0u, map.rfind("Map ", 0)) << map;

  EXPECT_EQ(0, Maps("add-point '" + map + "' P1 47.5 19.25 120.5").exitCode);
  EXPECT_EQ(0, Maps("add-point '" + map + "' P2 47.6 19.35 121").exitCode);
  EXPECT_EQ(0, Maps("add-point '" + map + "' P3 47.7 19.45 122").exitCode);
  EXPECT_EQ(0, Maps("link '" + map + "' --new-polyline Fence P1 P2 P3").exitCode);
  EXPECT_NE(0, Maps("link '" + map + "' --new-polyline Other P1 P9").exitCode);

  const ToolRun points = Maps("points '" + map + "'");
  EXPECT_EQ(0, points.exitCode);
  EXPECT_EQ("P1\t47.5\t19.25\t120.5\nP2\t47.600000000000001\t19.350000000000001\t121\nP3\t47.700000000000003\t"
            "19.449999999999999\t122\n",
            points.out);

  MapsDbTest::FileLook data(temp.Path() / "data" / "Maps" / map / "data.db");
  EXPECT_EQ(3, data.Int("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"));
  EXPECT_EQ(3, data.Int("SELECT COUNT(*) FROM Coords c JOIN GeometryObjects o ON c.GeomObjID=o.ID WHERE o.OType=1"));
  EXPECT_EQ("P1,P2,P3", data.Text("SELECT group_concat(o.Name) FROM (SELECT o.Name FROM ObjectSets s JOIN "
                                  "GeometryObjects o ON s.ObjID=o.ID ORDER BY s.ObjNum) AS o"));
  EXPECT_EQ("0,1,2", data.Text("SELECT group_concat(ObjNum) FROM (SELECT ObjNum FROM ObjectSets ORDER BY ObjNum)"));
  EXPECT_EQ(5, data.Int("SELECT SetOType FROM ObjectSets LIMIT 1"));
  // Each point is in the map's own coordinate system.
  EXPECT_EQ(3, data.Int("SELECT COUNT(*) FROM Coords c JOIN Maps m ON c.CoordSysID=m.CoordSysID"));
  // Appending leaves the polyline's measures to be computed again.
  EXPECT_EQ(-1, data.Int("SELECT Length FROM GeometryObjects WHERE OType=5"));
  MapsDbTest::FileLook general(temp.Path() / "data" / "Maps" / "GenMapsData.db3");
  EXPECT_EQ(3, general.Int("SELECT COUNT(*) FROM Objects WHERE OType=1"));
}

TEST_F(MapsGroupEndToEndTest, RenameAndDeleteAnswerWithTheirExitCode) {
  ASSERT_EQ(0, Maps("fill Old 1").exitCode);
  EXPECT_EQ(0, Maps("rename-map Old New NB").exitCode);
  EXPECT_NE(0, Maps("rename-map Old Other").exitCode);
  EXPECT_NE(0, Maps("rename-map New '$hidden'").exitCode);
  EXPECT_EQ("New\n", Maps("").out);
  EXPECT_EQ(0, Maps("delete-map New").exitCode);
  EXPECT_NE(0, Maps("delete-map New").exitCode);
  EXPECT_EQ("", Maps("").out);
}

// A WGS 84 layer and a local layer with a point each, as the localization's fixtures are made.
TEST_F(MapsGroupEndToEndTest, LayersTakeTheirSystemAndPointsInIt) {
  ASSERT_EQ(0, Maps("init").exitCode);
  const ToolRun wgs = Maps("layer-cs Site 0 CSG_WGS_84 geodetic");
  ASSERT_EQ(0, wgs.exitCode);
  const ToolRun local = Maps("layer-cs Site 1 CSL_LOCAL_SITE local");
  ASSERT_EQ(0, local.exitCode);
  EXPECT_EQ(0, Maps("layer-point Site 0 W1 47.49 19.04 120").exitCode);
  EXPECT_EQ(0, Maps("layer-point Site 1 P5 1234.5 -2345.25 125").exitCode);

  const ToolRun layers = Maps("layers Site");
  ASSERT_EQ(0, layers.exitCode);
  std::istringstream lines(layers.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_NE(rows[0].find("\tCSG_WGS_84\tgeodetic"), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("\tCSL_LOCAL_SITE\tlocal"), std::string::npos) << rows[1];

  MapsDbTest::FileLook data(temp.Path() / "data" / "Maps" / "Site" / "data.db");
  // Each point is on its layer, in that layer's system, with its coordinates as given.
  EXPECT_EQ("P5", data.Text("SELECT o.Name FROM GeometryObjects o JOIN Layers l ON o.Layer=l.ID JOIN Coords c ON "
                            "c.GeomObjID=o.ID AND c.CoordSysID=l.CoordSysID JOIN CoordSystems s ON s.ID=l.CoordSysID "
                            "WHERE s.Sys='CSL_LOCAL_SITE' AND c.R2=-2345.25"));
  EXPECT_EQ(1, data.Int("SELECT COUNT(*) FROM GeometryObjects o JOIN Coords c ON c.GeomObjID=o.ID JOIN CoordSystems s "
                        "ON s.ID=c.CoordSysID WHERE o.Name='W1' AND s.Sys='CSG_WGS_84'"));
}

TEST_F(MapsGroupEndToEndTest, LayerCommandsRefuseWhatTheyCannotPlace) {
  ASSERT_EQ(0, Maps("init").exitCode);
  EXPECT_EQ(2, Maps("layer-cs Site 0 CSG_WGS_84 polar").exitCode);
  EXPECT_EQ(1, Maps("layer-cs Site 10 CSG_WGS_84 geodetic").exitCode);
  EXPECT_EQ(1, Maps("layer-cs Site x CSG_WGS_84 geodetic").exitCode);
  EXPECT_EQ(2, Maps("layer-point Site 1 P1 1 2 three").exitCode);
  EXPECT_EQ(2, Maps("layer-point Site 1 \"$(printf 'P\\t1')\" 1 2 3").exitCode) << "a control character";
  EXPECT_EQ(2, Maps("layers").exitCode);
}

}  // namespace

namespace {

// The same map surveyed with one setting and read with the other, both ways.
TEST_F(MapsGroupTest, BothStoresSeeTheSamePointsMembersAndIndex) {
  const std::string data = "maps --data '" + Data() + "' ";
  for (const char* point : {"A 47.1 19.1 100", "B 47.2 19.2 101", "C 47.3 19.3 102"}) {
    ASSERT_EQ(0, Tool(data + "add-point Site " + point).exitCode);
  }
  ASSERT_EQ(0, Tool(data + "link Site --new-polyline Fence C A B").exitCode);
  // The SQL stores keep a map in "data.db", the mapping library's store in "data.db3": a map's file
  // carried over under the other side's name is read the same by both.
  const std::filesystem::path site = std::filesystem::path(Data()) / "Maps" / "Site";
  EXPECT_FALSE(std::filesystem::exists(site / "data.db3"));
  std::filesystem::copy_file(site / "data.db", site / "data.db3");
  const ToolRun sqlPoints = Tool(data + "points Site");
  const ToolRun ormPoints = Tool(data + "--store orm points Site");
  EXPECT_EQ(0, ormPoints.exitCode);
  EXPECT_EQ(sqlPoints.out, ormPoints.out);
  EXPECT_EQ("Fence\tC\tA\tB\n", Tool(data + "--store orm members Site").out);

  const ToolRun added = Tool(data + "--store orm add-point Site D 47.4 19.4 103");
  ASSERT_EQ(0, added.exitCode);
  const std::string id = added.out.substr(0, added.out.find('\n'));
  EXPECT_EQ(std::string::npos, Tool(data + "points Site").out.find("\nD\t")) << "the SQL store's own file";
  std::filesystem::copy_file(site / "data.db3", site / "data.db", std::filesystem::copy_options::overwrite_existing);
  EXPECT_NE(std::string::npos, Tool(data + "points Site").out.find("D\t47.399999999999999\t19.399999999999999\t103\n"));
  ASSERT_EQ(0, Tool(data + "add-point Other X 1 2 3").exitCode);
  EXPECT_EQ("Site\n", Tool(data + "map-of " + id).out);
  EXPECT_EQ("Site\n", Tool(data + "--store orm map-of " + id).out);
  EXPECT_EQ(2, Tool(data + "--store nosql points Site").exitCode);
}

}  // namespace
