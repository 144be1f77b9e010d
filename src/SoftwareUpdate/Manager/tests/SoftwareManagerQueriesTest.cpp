/*
 * Puts the software manager's questions (space needed and missing, applications listed, updates
 * counted), its removals and the key order of application maps to the test. The fixture's texts,
 * cardPresent, freeBytes and settingsOn stand in for the device. The tests store versions first,
 * build the map of installed versions after that, then compare the answer or what is left on disk.
 */
#include "SoftwareManagerFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace UpgradableApplications;
using ::testing::ElementsAre;
using WQKP4::SoftwareManager::SizeRecord;
namespace fs = std::filesystem;

const std::wstring kGeo = Ids::kGeoData;
const std::wstring kProgram = Ids::kProgramRodellYQ;

class SoftwareManagerQueriesTest : public UpdateTest::SoftwareManagerFixture {
 protected:
  // GeoData still to download: 5000 bytes unpacked at the destination, 1000 in the repository.
  WQKP4::SoftwareManager::ApplicationMap GeoDataToDownload() {
    StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", "z"}}, 1000, 5000, {"GeoData.zip"});
    return InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}});
  }
};

// Without a usable card both needs fall on the internal disk, 5000 + 1000 = 6000, and the
// shortfall is reported in DestinationSize: 6000 - 5999 = 1. With the SD setting and a card they
// are judged apart, so 1000 - 999 gives RepoSize 1.
TEST_F(SoftwareManagerQueriesTest, NotEnoughSizeOnTheVolumesTheUpdateGoesTo) {
  const auto map = GeoDataToDownload();
  ASSERT_EQ(Software().GetRequiredSize(map), (SizeRecord{5000, 1000}));
  struct Case {
    const char* what;
    bool sd;
    bool card;
    std::int64_t internal;  // -1: the reading fails
    std::int64_t cardFree;
    SizeRecord missing;
  };
  const Case cases[] = {
      {"both fit exactly", false, false, 6000, 0, {0, 0}},
      {"one byte short", false, false, 5999, 0, {1, 0}},
      {"SD without a card counts the internal disk only", true, false, 5500, 1 << 20, {500, 0}},
      {"card too small for the repository", true, true, 1 << 20, 999, {0, 1}},
      {"card and internal disk both fit", true, true, 5000, 1000, {0, 0}},
      {"internal reading failed", false, false, -1, 0, {0, 0}},
      {"card reading failed", true, true, 1 << 20, -1, {0, 0}},
      {"internal reading failed beside a card", true, true, -1, 999, {0, 1}},
  };
  for (const Case& c : cases) {
    texts[WQKP4::SoftwareManager::kLocalStorageSettingId] = c.sd ? L"SD" : L"NAND";
    cardPresent = c.card;
    // A volume left out of freeBytes is one whose reading fails, so the previous case's entries
    // must go first. A failed reading reports nothing missing, yet the other volume is still
    // judged.
    freeBytes.clear();
    if (c.internal >= 0) freeBytes[dataFolder] = static_cast<std::uint64_t>(c.internal);
    if (c.cardFree >= 0) freeBytes[L"card"] = static_cast<std::uint64_t>(c.cardFree);
    const SizeRecord missing = Software().GetNotEnoughSize(map);
    EXPECT_EQ(missing.DestinationSize, c.missing.DestinationSize) << c.what;
    EXPECT_EQ(missing.RepoSize, c.missing.RepoSize) << c.what;
  }
}

TEST_F(SoftwareManagerQueriesTest, GetApplicationsReadsVersionsOrUpdateSwitches) {
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", "z"}});
  StorePart(kProgram, "Program", Util::CVersion(2, 0, 0, 0), {{"Installer.exe", "i"}});
  // The manager does not know this id, so the application appears in neither list.
  StorePart(L"00000000-0000-0000-0000-0000000000aa", "Stranger", Util::CVersion(1, 0, 0, 0), {{"a", "a"}});
  settingsOn.erase(kYQApplicationSettingId);
  auto names = [](const WQKP4SoftwareManager::ApplicationList& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->GetName() + " " + Util::WideToUtf8(a->GetCurrentVersion().ToString()));
    return out;
  };
  // Without version reading the list follows the update switches: Program is absent and GeoData
  // carries the unset version, -1 in all four places.
  EXPECT_THAT(names(Software().GetApplications(false)), ElementsAre("GeoData -1.-1.-1.-1"));
  EXPECT_TRUE(events.empty());
  // The program's version cannot be read with its switch off; GeoData has no version file (0.0.0.0).
  EXPECT_THAT(names(Software().GetApplications(true)), ElementsAre("GeoData 0.0.0.0"));
  EXPECT_THAT(events, ElementsAre("read GeoData", "read-done", "read Program", "read-done"));
}

TEST_F(SoftwareManagerQueriesTest, CountsAndRemovesOnlyInstalledVersions) {
  EXPECT_EQ(Software().CountUpdatable({}), 0);
  EXPECT_FALSE(Software().HasUpdates({}));
  for (int minor : {1, 2, 3}) StorePart(kGeo, "GeoData", Util::CVersion(1, minor, 0, 0), {{"GeoData.zip", "z"}});
  StorePart(kProgram, "Program", Util::CVersion(2, 0, 0, 0), {{"Installer.exe", "i"}});
  auto map = InstalledMap({{kGeo, Util::CVersion(1, 2, 0, 0)}, {kProgram, Util::CVersion()}});
  // GeoData counts because its newest stored version 1.3 differs from the installed 1.2. Program's
  // installed version is unset, so its stored 2.0 is no update.
  EXPECT_EQ(Software().CountUpdatable(map), 1);
  // The removal ends with the repository's check: what the database does not vouch for goes.
  Write(Repository() / "stray.bin", "stray");
  Software().RemoveInstalledVersions(map);
  EXPECT_FALSE(fs::exists(Repository() / "stray.bin"));
  EXPECT_TRUE(fs::exists(PartFolder(kGeo, Util::CVersion(1, 3, 0, 0)) / "GeoData.zip"));
  EXPECT_TRUE(fs::exists(Repository() / "Application.db3"));
  std::vector<std::string> left;
  const auto geo = Stored(kGeo);
  for (const auto& entry : geo->GetParts()) left.push_back(Util::WideToUtf8(entry.first.ToString()));
  // Removal matches the installed version exactly: 1.2 goes, while the older 1.1 stays as well as
  // the newer 1.3.
  EXPECT_THAT(left, ElementsAre("1.1.0.0", "1.3.0.0"));
  EXPECT_FALSE(fs::exists(PartFolder(kGeo, Util::CVersion(1, 2, 0, 0))));
  EXPECT_EQ(Stored(kProgram)->GetParts().size(), 1u) << "an unset installed version keeps every stored one";

  Software().RemoveAllVersions();
  // The application records outlast their versions: Stored still returns an object, now without
  // parts.
  EXPECT_TRUE(Stored(kGeo)->GetParts().empty());
  EXPECT_TRUE(Stored(kProgram)->GetParts().empty());
  EXPECT_FALSE(fs::exists(PartFolder(kGeo, Util::CVersion(1, 1, 0, 0))));
}

// The callers' maps are walked in the device's wide-string order: UTF-16 code units, unsigned.
TEST(ApplicationMapOrder, KeysSortAsUtf16CodeUnits) {
  WQKP4::SoftwareManager::Utf16Less less;
  struct Case {
    std::wstring first;
    std::wstring second;
  };
  // U+1F600 is the pair D83D DE00, and D83D is below FFFD, so it sorts first although its code
  // point is higher. Comparing 32-bit wchar_t values would turn that case and the U+10000 one
  // around.
  for (const Case& c : {Case{L"Zeta", L"alpha"}, Case{L"ab", L"abc"}, Case{L"", L"a"},
                        Case{L"\U0001F600", L"\uFFFD"}, Case{L"\U0001F600", L"\U0001F601"},
                        Case{L"a\U00010000", L"a\uE000"}, Case{L"\u00E9", L"\uD7FF"}}) {
    EXPECT_TRUE(less(c.first, c.second)) << Util::WideToUtf8(c.first);
    EXPECT_FALSE(less(c.second, c.first)) << Util::WideToUtf8(c.first);
  }
  // A key must not be less than itself, or a map could not find it again.
  EXPECT_FALSE(less(L"same", L"same"));
}

}  // namespace
