/*
 * Runs the update strategies on the test's own thread: the space check, the download step, the
 * check for updates and the reset. Strategies() builds the environment they work in, with the
 * fixture's software manager and lambdas that note in parameters, downloads and cancelled what a
 * strategy asked for. Order is checked through the shared events list, to which version reads, hub
 * events and callbacks append. Stored parts and installed versions have to be set up before a
 * strategy uses them.
 */
#include "SoftwareManagerFixture.h"

#include "SoftwareUpdate/Manager/CheckForUpdateStrategy_v2.h"
#include "SoftwareUpdate/Manager/Strategy.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using namespace Modules::UpdateSoftware;
using namespace UpgradableApplications;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

const std::wstring kGeo = Ids::kGeoData;
const std::wstring kProgram = Ids::kProgramRodellYQ;

// Makes the base class usable by itself: Execute and OnCancel do nothing, so a test can call the
// base's steps one at a time, and GetApplications becomes public.
class TestStrategy : public Strategy {
 public:
  using Strategy::Strategy;
  using Strategy::GetApplications;
  void Execute() override {}
  void OnCancel() override {}
};

class StrategyTest : public UpdateTest::SoftwareManagerFixture {
 protected:
  // The lambdas hold this, so a strategy made from the environment must not outlive the fixture.
  StrategyEnvironment Strategies() {
    StrategyEnvironment env;
    env.software = &Software();
    env.powerSufficient = []() { return true; };
    env.setParameter = [this](int id, int value) { parameters[id] = value; };
    env.downloadApplications = [this](const WQKP4::SoftwareManager::ApplicationList& list, std::function<bool()> cancel,
                                      const Util::FileSystem::Directory&) {
      // Nothing is downloaded: the call notes how many applications were passed and what the
      // cancel function says at that moment.
      downloads.push_back(list.size());
      cancelled = cancel();
    };
    return env;
  }

  std::map<int, int> parameters;
  std::vector<std::size_t> downloads;
  bool cancelled = false;
};

// A reserve is taken off the free space first, 5120 on NAND and 10240 on the card, and what
// remains must be greater than the need, not equal to it. So 5120 + 6001 holds destination and
// repository, while 5120 + 6000 holds the destination's 5000 but not both.
TEST_F(StrategyTest, CheckSpaceWithItsReservesAndTheBackupRule) {
  // Needs 5000 bytes at the destination and 1000 in the repository; the data files hold 3000.
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", "z"}}, 1000, 5000, {"GeoData.zip"});
  Write(root / "data" / "a.bin", std::string(3000, 'a'));
  // This file and HelpDesk.msg are left out of the backup size. Counted, they would make it 203000
  // bytes, and the two cases that put the backup on a card with a measured size would fail.
  Write(root / "data" / "UpdateService" / "skip.bin", std::string(100000, 'u'));
  Write(root / "data" / "x" / "HelpDesk.msg", std::string(100000, 'h'));
  TestStrategy strategy(Strategies());
  strategy.SetApplications(InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}}));
  struct Case {
    const char* what;
    const wchar_t* storage;
    bool card;
    std::int64_t nand;  // -1: reading fails
    std::int64_t cardFree;  // -1: reading fails
    bool repoOnSd, allOnNand, backupOnSd, destinationFits;
  };
  // On the card the backup comes before the repository. With 4001 bytes above the reserve both
  // fit, 3000 + 1000; with 3001 just the backup does, so the repository goes to NAND, which then
  // needs 5000 + 1000.
  const Case cases[] = {
      {"NAND setting", L"NAND", true, 5120 + 6001, 1 << 20, false, true, false, true},
      {"SD without a card", L"SD", false, 5120 + 6001, 1 << 20, false, true, false, true},
      {"NAND exactly the destination", L"NAND", false, 5120 + 5000, 0, false, false, false, false},
      {"NAND exactly both", L"NAND", false, 5120 + 6000, 0, false, false, false, true},
      {"card for repository and backup", L"SD", true, 5120 + 5001, 10240 + 4001, true, false, true, true},
      {"backup moves the repository to NAND", L"SD", true, 5120 + 6001, 10240 + 3001, false, true, true, true},
      {"card within its reserve", L"SD", true, 5120 + 6001, 10240, false, true, false, true},
      // A reading that fails counts as all ones minus the reserve: it blocks nothing.
      {"NAND reading fails", L"NAND", false, -1, 0, false, true, false, true},
      {"card reading fails", L"SD", true, 5120 + 5001, -1, true, false, true, true},
  };
  for (const Case& c : cases) {
    texts[WQKP4::SoftwareManager::kLocalStorageSettingId] = c.storage;
    cardPresent = c.card;
    freeBytes.clear();
    if (c.nand >= 0) freeBytes[dataFolder] = static_cast<std::uint64_t>(c.nand);
    if (c.cardFree >= 0) freeBytes[L"card"] = static_cast<std::uint64_t>(c.cardFree);
    SpaceCheckResult result;
    // A new capture per case keeps one case's log lines out of the next one's check.
    TestSupport::LogCapture log;
    strategy.CheckSpace(result);
    // A reading that fails is logged only through the figures.
    EXPECT_EQ(log.Text().find(L"Error"), std::wstring::npos) << c.what << Util::WideToUtf8(log.Text());
    EXPECT_EQ(result.repoOnSdCard, c.repoOnSd) << c.what;
    EXPECT_EQ(result.allOnNand, c.allOnNand) << c.what;
    EXPECT_EQ(result.backupOnSdCard, c.backupOnSd) << c.what;
    EXPECT_EQ(result.destinationFitsNand, c.destinationFits) << c.what;
    EXPECT_EQ(result.storageCardPresent, c.card) << c.what;
    EXPECT_TRUE(result.powerOk);
  }
  EXPECT_EQ(strategy.GetDataFilesSize(), 3000u);
  EXPECT_TRUE(IsExcludedFromBackup(L"/d/UpdateService/x"));
  // The folder name is compared with its case.
  EXPECT_FALSE(IsExcludedFromBackup(L"/d/updateservice/x"));
}

TEST_F(StrategyTest, DownloadsOnlyWhatIsMissingAndPassesTheCancelState) {
  TestStrategy strategy(Strategies());
  // With no applications set nothing is missing, so the updates count as ready. The download call
  // is still passed on, with an empty list.
  EXPECT_TRUE(strategy.AreUpdatesReady());
  strategy.DownloadUpdates(Util::FileSystem::Directory());
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", "z"}}, 1000, 5000, {"GeoData.zip"});
  StorePart(kProgram, "Program", Util::CVersion(2, 0, 0, 0), {{"YQ", "p"}});
  strategy.SetApplications(InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}, {kProgram, Util::CVersion(1, 0, 0, 0)}}));
  EXPECT_FALSE(strategy.AreUpdatesReady());
  // The cancel comes before the download, so the callback sees true; the earlier call had left
  // cancelled false.
  strategy.Cancel();
  strategy.DownloadUpdates(Util::FileSystem::Directory());
  // The first entry is the empty list, the second is GeoData alone, since Program's file is
  // already stored.
  EXPECT_THAT(downloads, ElementsAre(0u, 1u));
  EXPECT_TRUE(cancelled);
  // After a cancel the applications are read again (only GeoData has a readable version).
  strategy.ResetAfterCancel();
  EXPECT_FALSE(strategy.IsCancelled());
  EXPECT_EQ(strategy.GetApplications().size(), 1u);
  strategy.ResetAfterCancel();
  EXPECT_EQ(strategy.GetApplications().size(), 1u);
}

TEST_F(StrategyTest, CheckForUpdatesKeepsOnlyOfferedVersionsThatDifferFromTheInstalledOnes) {
  Write(Nand() / "GeoData" / "version.txt", "1.0.0.0\n");
  environment.programVersion = []() { return std::wstring(L"3.0.0.0"); };
  StorePart(kGeo, "GeoData", Util::CVersion(1, 0, 0, 0), {{"GeoData.zip", "z"}});
  StorePart(kProgram, "Program", Util::CVersion(3, 0, 0, 0), {{"YQ", "p"}});
  hub.Subscribe<WQKP4::UpdateManager::Events::StartCheckForUpdateEvent>(
      this, [this](const WQKP4::UpdateManager::Events::StartCheckForUpdateEvent&) { events.push_back("check-start"); });
  hub.Subscribe<WQKP4::UpdateManager::Events::FinishCheckForUpdateEvent>(
      this, [this](const WQKP4::UpdateManager::Events::FinishCheckForUpdateEvent&) { events.push_back("check-finish"); });
  StrategyEnvironment env = Strategies();
  // The service offers GeoData 2.0.0.0 and the installed program version.
  env.applyUpdateInfo = [this](const WQKP4::SoftwareManager::ApplicationList& installed) {
    events.push_back("apply " + std::to_string(installed.size()));
    StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", "y"}}, 10, 10, {"GeoData.zip"});
    // An error does not end the run: the offer stored just before is still counted and handed
    // over.
    return std::vector<std::string>{"Can not connect"};
  };
  std::vector<std::string> results;
  CheckForUpdateCallbacks callbacks;
  callbacks.OnErrors = [this](const std::vector<std::string>& errors) { events.push_back("errors " + errors.at(0)); };
  callbacks.OnRequestStarted = [this]() { events.push_back("request-start"); };
  callbacks.OnRequestFinished = [this]() { events.push_back("request-finish"); };
  {
    CheckForUpdateStrategy_v2 check(env, callbacks, [&results](const WQKP4::SoftwareManager::ApplicationList& list) {
      for (const auto& a : list)
        results.push_back(a->GetName() + " " + std::to_string(a->GetParts().size()) + " " +
                          Util::WideToUtf8(a->GetCurrentVersion().ToString()));
    });
    // The strategy's life ends with this block, before the events are compared, so an event raised
    // on its destruction would be in the list too.
    check.Execute();
  }
  EXPECT_THAT(events, ElementsAre("check-start", "read GeoData", "read-done", "read Program", "read-done", "request-start",
                                  "apply 2", "errors Can not connect", "request-finish", "check-finish"));
  EXPECT_EQ(parameters[kUpdateCountParameter], 1);
  // Stored versions equal to the installed ones are gone: Program keeps no part and GeoData just
  // the offered 2.0.0.0. Both are still handed over, with the installed version as the current
  // one.
  EXPECT_THAT(results, ElementsAre("Program 0 3.0.0.0", "GeoData 1 1.0.0.0"));
  EXPECT_FALSE(fs::exists(PartFolder(kGeo, Util::CVersion(1, 0, 0, 0))));

  // Updating switched off: not counted and not in the result, even with an offer.
  settingsOn.erase(kGeoDataSettingId);
  results.clear();
  // No callbacks are set here although applyUpdateInfo returns its error again, so the strategy
  // has to cope with empty ones.
  CheckForUpdateStrategy_v2(env, {}, [&results](const WQKP4::SoftwareManager::ApplicationList& list) {
    for (const auto& a : list) results.push_back(a->GetName());
  }).Execute();
  // The first run left 1 in this parameter, so 0 shows that it is written even when there is
  // nothing to update.
  EXPECT_EQ(parameters[kUpdateCountParameter], 0);
  EXPECT_THAT(results, ElementsAre("Program"));
}

}  // namespace

#include "SoftwareUpdate/Manager/ResetStrategy.h"

namespace {

TEST_F(StrategyTest, ResetEmptiesTheRepositoryAndHandsOverTheInstalledApplications) {
  hub.Subscribe<WQKP4::UpdateManager::Events::StartResetEvent>(
      this, [this](const WQKP4::UpdateManager::Events::StartResetEvent&) { events.push_back("reset-start"); });
  hub.Subscribe<WQKP4::UpdateManager::Events::FinishResetEvent>(
      this, [this](const WQKP4::UpdateManager::Events::FinishResetEvent&) { events.push_back("reset-finish"); });
  for (int minor : {1, 2}) StorePart(kGeo, "GeoData", Util::CVersion(1, minor, 0, 0), {{"GeoData.zip", "z"}});
  std::vector<std::string> handed;
  {
    Modules::UpdateSoftware::Strategies::ResetStrategy reset(
        Software(), [&handed](const WQKP4::SoftwareManager::ApplicationList& list) {
          for (const auto& a : list) handed.push_back(a->GetName() + " " + std::to_string(a->GetParts().size()));
        });
    reset.Execute();
  }
  // Two versions were stored, yet the list shows 0 parts: the repository is emptied before the
  // delegate is called.
  EXPECT_THAT(handed, ElementsAre("GeoData 0"));
  // Just the two ends are compared, which leaves room for the events of version reads between
  // them.
  EXPECT_EQ(events.front(), "reset-start");
  EXPECT_EQ(events.back(), "reset-finish");
  EXPECT_FALSE(fs::exists(PartFolder(kGeo, Util::CVersion(1, 1, 0, 0))));
  // Without a delegate the repository is still emptied.
  StorePart(kGeo, "GeoData", Util::CVersion(1, 3, 0, 0), {{"GeoData.zip", "z"}});
  Modules::UpdateSoftware::Strategies::ResetStrategy(Software(), nullptr).Execute();
  EXPECT_TRUE(Stored(kGeo)->GetParts().empty());
}

}  // namespace
