// The screens' queries over the catalogue the build generates from the EPSG dataset: the
// well-known systems, the vertical system and its geoid are where the screens look for them.
#include <algorithm>

#include <gtest/gtest.h>

#include "CoordinateSystemDB/CSDataBase.h"
#include "CoordinateSystemDB/CatalogueQueries.h"

namespace {

using namespace CoordinateSystemCommunication;

class GeneratedCatalogueQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    CSDataBase::Release();
    const std::string path = CSDB_GENERATED_CATALOGUE;
    CSDataBase::SetPath(std::wstring(path.begin(), path.end()).c_str());
  }
  void TearDown() override {
    CSDataBase::Release();
    CSDataBase::SetPath(L"");
  }
};

TEST_F(GeneratedCatalogueQueries, WellKnownSystemsVerticalSystemAndGeoid) {
  const CSNode wgs84{CSNode::kSystem, {L"CSG_WGS_84", L""}};
  EXPECT_EQ(GetSystemType(wgs84), kGeodetic);
  EXPECT_EQ(GetNodeName(wgs84, L"en-US"), L"WGS 84");
  EXPECT_EQ(GetSystemType(CSNode{CSNode::kSystem, {L"CSE_ITRF2005", L""}}), kEcef);
  EXPECT_EQ(GetSystemType(CSNode{CSNode::kSystem, {L"CSG_NAD83_NSRS2007", L""}}), kGeodetic);

  std::vector<CSNode> vertical;
  ASSERT_TRUE(ListVerticalSystems(vertical));
  ASSERT_EQ(vertical.size(), 1u);
  EXPECT_EQ(GetNodeName(vertical[0], L"en-US"), L"EGM96 height");

  std::vector<CSGeoidTransformation> geoids;
  ASSERT_TRUE(LoadGeoidTransformations(geoids, L"en-US"));
  ASSERT_EQ(geoids.size(), 1u);
  EXPECT_EQ(geoids[0].name, L"WGS 84 to EGM96 height (1)");
  EXPECT_EQ(geoids[0].sourceKey, L"CSG_WGS_84$");
  EXPECT_EQ(geoids[0].targetVerticalKey, L"CSV_EPSG_5773$");
  EXPECT_EQ(geoids[0].geoidModelFile, L"WW15MGH.DAC");

  // The projected systems' group holds a system in US survey feet and its metre grid.
  std::vector<CSNode> groups, systems;
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_PROJECTED"}});
  const auto has = [&](const wchar_t* id) {
    return std::any_of(systems.begin(), systems.end(), [&](const CSNode& n) { return n.ids[0] == id; });
  };
  EXPECT_TRUE(has(L"CSP_EPSG_2263"));
  EXPECT_TRUE(has(L"CSP_EPSG_2263_METRE"));
  EXPECT_FALSE(has(L"CSP_EPSG_32631")) << "the WGS 84 UTM zones have their own group";

  // "GRP_WORLD" parents the world-wide groups; the WGS 84 UTM zones are one of them.
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_WORLD"}});
  std::vector<std::wstring> worldGroups;
  for (const CSNode& group : groups) worldGroups.push_back(group.ids[0]);
  std::sort(worldGroups.begin(), worldGroups.end());
  EXPECT_EQ(worldGroups, (std::vector<std::wstring>{L"GRP_GEOCENTRIC", L"GRP_GEODETIC", L"GRP_WGS84_UTM"}));
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_WGS84_UTM"}});
  EXPECT_EQ(systems.size(), 120u);
  EXPECT_TRUE(has(L"CSP_EPSG_32631"));
}

}  // namespace
