// The screens' queries over the catalogue the build generates from the EPSG dataset: the
// well-known systems, the vertical system and its geoid are where the screens look for them.
#include <algorithm>

#include <gtest/gtest.h>

#include "CoordinateSystemDB/CSDataBase.h"
#include "CoordinateSystemDB/CatalogueQueries.h"

namespace {

using namespace CoordinateSystemCommunication;

// Points the shared connection at the generated catalogue itself rather than a copy, so the tests
// here must only read.
class GeneratedCatalogueQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    // A path set while a connection is held would wait for the next release.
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
  // Stops the test here on a wrong count, since the first element is read next.
  ASSERT_EQ(vertical.size(), 1u);
  EXPECT_EQ(GetNodeName(vertical[0], L"en-US"), L"EGM96 height");

  std::vector<CSGeoidTransformation> geoids;
  ASSERT_TRUE(LoadGeoidTransformations(geoids, L"en-US"));
  ASSERT_EQ(geoids.size(), 1u);
  EXPECT_EQ(geoids[0].name, L"WGS 84 to EGM96 height (1)");
  EXPECT_EQ(geoids[0].sourceKey, L"CSG_WGS_84$");
  EXPECT_EQ(geoids[0].targetVerticalKey, L"CSV_EPSG_5773$");
  EXPECT_EQ(geoids[0].geoidModelFile, L"WW15MGH.DAC");

  // A country's group holds its systems, a system in US survey feet beside its metre grid.
  std::vector<CSNode> groups, systems;
  // This helper and the next look at the two lists by reference and so answer for the latest
  // ListGroupChildren call.
  const auto has = [&](const wchar_t* id) {
    return std::any_of(systems.begin(), systems.end(), [&](const CSNode& n) { return n.ids[0] == id; });
  };
  const auto groupIds = [&] {
    std::vector<std::wstring> ids;
    for (const CSNode& group : groups) ids.push_back(group.ids[0]);
    // Sorted so that the comparisons do not depend on the listing order, and because binary_search
    // below needs a sorted range.
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_USA"}});
  EXPECT_TRUE(has(L"CSP_EPSG_2263"));
  EXPECT_TRUE(has(L"CSP_EPSG_2263_METRE"));
  // The same two lists are filled again. The checks for absence rely on the call replacing the old
  // content: 'CSP_EPSG_2263' was in the list just before.
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_PROJECTED"}});
  EXPECT_FALSE(has(L"CSP_EPSG_2263")) << "a country's systems are in the country's group only";
  EXPECT_FALSE(has(L"CSP_EPSG_32631")) << "the WGS 84 UTM zones have their own group";

  // "GRP_WORLD" parents the world-wide groups; the WGS 84 UTM zones are one of them.
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_WORLD"}});
  EXPECT_EQ(groupIds(), (std::vector<std::wstring>{L"GRP_GEOCENTRIC", L"GRP_GEODETIC", L"GRP_WGS84_UTM",
                                                   L"GRP_WORLD_PROJECTED"}));
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_WGS84_UTM"}});
  // 60 zones in each hemisphere make 120; 'CSP_EPSG_32631' is zone 31 north, its code being 32600
  // plus the zone.
  EXPECT_EQ(systems.size(), 120u);
  EXPECT_TRUE(has(L"CSP_EPSG_32631"));
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_WORLD_PROJECTED"}});
  EXPECT_TRUE(has(L"CSP_EPSG_32231")) << "WGS 72 / UTM zone 31N";

  // "GRP_CONTINENTS" parents the continents, each its countries.
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_CONTINENTS"}});
  EXPECT_EQ(groupIds(), (std::vector<std::wstring>{L"GRP_AFRICA", L"GRP_ANTARCTICA", L"GRP_ASIA", L"GRP_EUROPE",
                                                   L"GRP_NORTH_AMERICA", L"GRP_OCEANIA", L"GRP_SOUTH_AMERICA"}));
  // The continents' parent holds groups only, and the systems of the previous call must be gone
  // too.
  EXPECT_TRUE(systems.empty());
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_EUROPE"}});
  // A group can hold child groups and systems at once: the countries are checked in this sorted
  // copy, the systems through the first helper.
  const std::vector<std::wstring> european = groupIds();
  EXPECT_TRUE(std::binary_search(european.begin(), european.end(), L"GRP_GERMANY"));
  EXPECT_FALSE(std::binary_search(european.begin(), european.end(), L"GRP_USA"));
  EXPECT_TRUE(has(L"CSP_EPSG_25832")) << "ETRS89 / UTM zone 32N is for Europe as a whole";
  // A group is named through the same call as a system, with a single ID and no zone.
  EXPECT_EQ(GetNodeName(CSNode{CSNode::kGroup, {L"GRP_GERMANY"}}, L"en-US"), L"Germany");
  ListGroupChildren(groups, systems, CSNode{CSNode::kGroup, {L"GRP_GERMANY"}});
  EXPECT_TRUE(has(L"CSP_EPSG_31467")) << "DHDN / 3-degree Gauss-Kruger zone 3";
}

}  // namespace
