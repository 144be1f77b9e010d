// Geoid chains through the real tool on the small fixture catalogue of PelmorLib's tests (the
// generated catalogue has no vertical systems yet).
#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include "CatalogueFixture.h"
#include "SystemsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

class GeoidChain : public SystemsTest::TempRoots {
 protected:
  void SetUp() override {
    TempRoots::SetUp();
    std::filesystem::create_symlink(PELMOR_PROGRAM, Host("program/Pelmor"));
    std::filesystem::create_directories(Host("geodata"));
    std::filesystem::copy_file(fixture_.path(), Host("geodata/CoordinateSystemDB.db3"));
  }
  PelmorTest::CatalogueFixture fixture_;
};

TEST_F(GeoidChain, TheGeoidFieldReachesTheToolAndItsFileIsListed) {
  CoordinateSystemsManager manager;
  EXPECT_EQ(manager.FindGeoid(L"CSV_EGM", L""), L"GEO_EGM");
  TransformEntryList list;
  ASSERT_EQ(manager.FetchTransformList(list, {L"CSG_WGS_84", L"", L"CSV_EGM", L"", L"GEO_EGM", L"CSP_UTM31", L"", L"",
                                              L"", L"", L"en-US"}),
            1);
  ASSERT_EQ(list.size(), 1u);
  const TransformEntry& entry = list[0];
  EXPECT_TRUE(entry.selected);
  EXPECT_EQ(entry.files, std::vector<std::wstring>{L"EGM96.BIN"});
  EXPECT_NE(entry.script.find(L"\n<GEOID_ADAPTER forward=\"false\">\n<JOINT_ADAPTER"), std::wstring::npos)
      << entry.script;
  // Without its geoid file in the GeoData folder the chain converts nothing, and says so cleanly.
  CoordinateSystem system;
  CoordinateSystemsManager::CreateTransformation(entry.script, 3, entry.name, CS::NullSystemId, system);
  double n = 0, e = 0, h = 0;
  EXPECT_FALSE(system.Forward(0.8, 0.05, 100, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e) && std::isnan(h));
}

}  // namespace
