/*
 * Drives the manual update through its events and checks which questions it asks, how often it
 * downloads, what it backs up and how it ends. The fixture class records each stop code and can
 * answer it at once from a table, while most of the other tests put their own handlers in its
 * place. The first tests run the strategy directly on the test's thread; the last three go through
 * WQKP4UpdateManager, so questions are raised on its thread and have to be answered from
 * elsewhere. Handlers capture locals by reference, so they must be disconnected, or no longer be
 * called, before those locals die.
 */
#include "SoftwareManagerFixture.h"

#include "SoftwareUpdate/Manager/ManualUpdateStrategy.h"
#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {

using namespace Modules::UpdateSoftware;
using namespace UpgradableApplications;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace UEv = WQKP4::UpdateManager::Events;
namespace fs = std::filesystem;

const std::wstring kGeo = Ids::kGeoData;

// Keeps the protocol of a run in codes and the prepared replies in answers. The flags below are
// read through callbacks at the time of the check, so a test can change them between runs.
class ManualUpdateTest : public UpdateTest::SoftwareManagerFixture {
 protected:
  void SetUp() override {
    SoftwareManagerFixture::SetUp();
    hub.Subscribe<UEv::StopManualUpdateEvent>(this, [this](const UEv::StopManualUpdateEvent& e) {
      codes.push_back(e.code);
      // A code without an entry is recorded but gets no reply. Codes that end the update, such as
      // 1, 6 and 7 in the case table, need none; a question without an entry would be left
      // waiting.
      const auto found = answers.find(e.code);
      if (found == answers.end()) return;
      UEv::ContinueManualUpdateEvent answer;
      answer.answer = found->second;
      hub.Publish(answer);
    });
    hub.Subscribe<UEv::StartBackUpYqDataEvent>(this, [this](const UEv::StartBackUpYqDataEvent&) { codes.push_back(-1); });
    hub.Subscribe<UEv::FinishManualUpdateEvent>(this, [this](const UEv::FinishManualUpdateEvent&) { codes.push_back(-9); });
    // One download pass by default, so that a test which reaches the download doesn't repeat it.
    texts[ManualStrategy::kRetryDownloadSettingId] = L"2";
    texts[WQKP4::SoftwareManager::kLocalStorageSettingId] = L"NAND";
  }

  // Builds an environment whose outside effects are counters. The download only counts its calls
  // and fetches nothing, so parts marked as missing stay missing and the retry logic can be
  // observed.
  StrategyEnvironment Strategies() {
    StrategyEnvironment env;
    env.software = &Software();
    env.powerSufficient = [this]() { return powerOk; };
    env.surveyActive = [this]() { return survey; };
    env.quit = [this]() { ++quits; };
    env.setParameter = [](int, int) {};
    env.downloadApplications = [this](const WQKP4::SoftwareManager::ApplicationList&, std::function<bool()>,
                                      const Util::FileSystem::Directory&) { ++downloads; };
    return env;
  }

  // Runs one manual update over GeoData 1.0.0.0 installed; returns what the finished delegate got.
  std::vector<std::string> Run() {
    std::vector<std::string> handed;
    ManualStrategy::UpdateStrategy strategy(Strategies(), [&handed](const WQKP4::SoftwareManager::ApplicationList& list) {
      for (const auto& a : list) handed.push_back(a->GetName());
    });
    strategy.SetApplications(InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}}));
    strategy.Execute();
    return handed;
  }

  std::vector<int> codes;
  std::map<int, bool> answers;
  bool powerOk = true;
  bool survey = false;
  int quits = 0;
  int downloads = 0;
};

TEST_F(ManualUpdateTest, StopsAndQuestionsFollowTheChecks) {
  // GeoData 2.0.0.0 still to download: 5000 bytes at the destination, 1000 in the repository.
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", "z"}}, 1000, 5000, {"GeoData.zip"});
  // One row per path through the checks: the conditions, the replies by code, and the expected
  // codes and number of download passes.
  struct Case {
    const char* what;
    bool survey, power, card;
    std::uint64_t nand, cardFree;
    std::map<int, bool> answers;
    std::vector<int> codes;  // -1 the backup starts, -9 the finish event
    int downloads;
  };
  // 1048576 bytes, far more than the 5000 and 1000 bytes of the stored part together, so rows with
  // this value get past the space check.
  const std::uint64_t room = 1 << 20;
  // The row that goes on without a backup reads as follows: question 2 is accepted, 202 reports
  // the missing card and is answered yes, the card is still absent, so 4 asks whether to go on
  // without a backup; yes leads to one download pass and then the finish event. The two rows with
  // 5120 + 5001 bytes never reach question 2 and end with 7.
  const Case cases[] = {
      {"survey active", true, true, false, room, 0, {}, {1, -9}, 0},
      {"no power", false, false, false, room, 0, {}, {6, -9}, 0},
      {"no arrangement, no card, 201 no", false, true, false, 5120 + 5001, 0, {{201, false}}, {201, 7, -9}, 0},
      {"no arrangement, card inserted", false, true, true, 5120 + 5001, 100, {}, {7, -9}, 0},
      {"start declined", false, true, false, room, 0, {{2, false}}, {2, -9}, 0},
      {"no card for the backup, declined twice", false, true, false, room, 0, {{2, true}, {202, false}, {302, false}},
       {2, 202, 302, -9}, 0},
      {"no card after 202, go on without backup", false, true, false, room, 0, {{2, true}, {202, true}, {4, true}},
       {2, 202, 4, -9}, 1},
      {"card without room for the backup", false, true, true, room, 100, {{2, true}, {5, true}}, {2, 5, -9}, 1},
  };
  for (const Case& c : cases) {
    survey = c.survey;
    powerOk = c.power;
    cardPresent = c.card;
    freeBytes[dataFolder] = c.nand;
    freeBytes[L"card"] = c.cardFree;
    answers = c.answers;
    // The rows share one fixture, so the record of the previous row has to be emptied along with
    // the counter.
    codes.clear();
    downloads = 0;
    // The finished delegate receives the application in every row, including those stopped before
    // a download.
    EXPECT_THAT(Run(), ElementsAre("GeoData")) << c.what;
    EXPECT_THAT(codes, ElementsAreArray(c.codes)) << c.what;
    EXPECT_EQ(downloads, c.downloads) << c.what << ": RetryDownload 2 is one pass";
  }
}

// A question waits for its answer however long that takes, and a cancel leaves it waiting; only
// the program's close (Abandon) makes it, and every later one, "no".
TEST_F(ManualUpdateTest, ACancelLeavesTheOpenQuestionWaitingForItsAnswer) {
  ManualStrategy::UpdateStrategy strategy(Strategies(), nullptr);
  std::promise<void> asked;
  // The address of the promise serves as subscriber key, so these two handlers can be removed
  // without touching those from SetUp. The latter also see code 2, but answers is empty here and
  // they stay silent.
  hub.Subscribe<UEv::StopManualUpdateEvent>(&asked, [&asked](const UEv::StopManualUpdateEvent& e) {
    if (e.code == 2) asked.set_value();
  });
  int cancelEvents = 0;
  hub.Subscribe<UEv::StartCancelProcedureEvent>(&asked, [&cancelEvents](const UEv::StartCancelProcedureEvent&) {
    ++cancelEvents;
  });
  std::thread user([&] {
    // Waits until the question has been raised, so the cancel falls while AskUser is waiting and
    // not before it.
    asked.get_future().wait();
    strategy.Cancel();
    UEv::ContinueManualUpdateEvent answer;
    answer.answer = true;
    hub.Publish(answer);
  });
  EXPECT_TRUE(strategy.AskUser(2)) << "the answer given after the cancel is the question's";
  user.join();
  // Both handlers refer to locals of this test and are removed before these go out of scope.
  hub.DisconnectAll(&asked);
  EXPECT_EQ(cancelEvents, 1);
  EXPECT_TRUE(strategy.IsCancelled());

  // From here on nobody publishes an answer, so AskUser can return only because of Abandon, and it
  // returns false.
  strategy.Abandon();
  EXPECT_FALSE(strategy.AskUser(4));
}

// Answers that arrive while the question is open all count, so the last one decides.
TEST_F(ManualUpdateTest, TheLastAnswerBeforeTheQuestionEndsDecides) {
  ManualStrategy::UpdateStrategy strategy(Strategies(), nullptr);
  // Each list is published in full from within the question's own handler, so all its answers
  // arrive while the question is open. For {false, false, true} the result must be true, for
  // {true, false} it must be false.
  const std::vector<bool> given[] = {{true, false}, {false, true}, {false, false, true}};
  for (const auto& sequence : given) {
    // Removes SetUp's handlers in the first round and the previous round's handler in the later
    // ones; two handlers at once would mix their answers.
    hub.DisconnectAll(this);
    hub.Subscribe<UEv::StopManualUpdateEvent>(this, [this, &sequence](const UEv::StopManualUpdateEvent&) {
      for (const bool value : sequence) {
        UEv::ContinueManualUpdateEvent answer;
        answer.answer = value;
        hub.Publish(answer);
      }
    });
    EXPECT_EQ(strategy.AskUser(2), sequence.back()) << sequence.size() << " answers";
  }
  hub.DisconnectAll(this);
}

TEST_F(ManualUpdateTest, RetryDownloadCountsAttemptsAndInfinityRunsUntilCancelled) {
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", "z"}}, 1000, 5000, {"GeoData.zip"});
  // The replies that lead past the missing card to a download without a backup, as in the case
  // table.
  answers = {{2, true}, {202, true}, {4, true}};
  // The first look at the repository counts as an attempt: N allows N - 1 passes, "1" none.
  for (const auto& [setting, passes] : std::vector<std::pair<std::wstring, int>>{{L"5", 4}, {L"2", 1}, {L"1", 0}}) {
    texts[ManualStrategy::kRetryDownloadSettingId] = setting;
    downloads = 0;
    Run();
    EXPECT_EQ(downloads, passes) << Util::WideToUtf8(setting);
  }

  texts[ManualStrategy::kRetryDownloadSettingId] = L"Infinity";
  downloads = 0;
  // The download callback has to cancel the strategy that is built from it, so it goes through a
  // pointer that is filled in after construction.
  ManualStrategy::UpdateStrategy* running = nullptr;
  StrategyEnvironment env = Strategies();
  env.downloadApplications = [&running, this](const WQKP4::SoftwareManager::ApplicationList&, std::function<bool()> cancel,
                                              const Util::FileSystem::Directory&) {
    // The seventh pass cancels from inside the download. The cancel function handed to the
    // callback must show this at once: false in passes 1 to 6, true in pass 7.
    if (++downloads == 7) running->Cancel();
    EXPECT_EQ(cancel(), downloads >= 7);
  };
  ManualStrategy::UpdateStrategy strategy(env, nullptr);
  running = &strategy;
  strategy.SetApplications(InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}}));
  // The three runs above have filled codes; only this run's finish event is to be judged.
  codes.clear();
  strategy.Execute();
  EXPECT_EQ(downloads, 7) << "passes until cancelled";
  EXPECT_EQ(codes.back(), -9) << "the finish event follows a cancel";
  EXPECT_EQ(ManualStrategy::DownloadAttempts(L"250"), 250);
  // The value 0 stands for no limit, as the run above shows: with this setting only the cancel
  // ended it.
  EXPECT_EQ(ManualStrategy::DownloadAttempts(L"Infinity"), 0);
}

// Calls BackUpDataFiles directly on real folders below root, without questions or the space check.
TEST_F(ManualUpdateTest, BackupRemovesThePreviousOneThenCopiesEveryFile) {
  cardFolder = Util::Utf8ToWide((root / "card").string());
  Write(root / "data" / "Maps" / "a.db3", "map");
  // The UpdateService folder lies inside the data folder but must be left out of the backup, which
  // the check for its absence below confirms.
  Write(root / "data" / "UpdateService" / "skip.bin", "repository");
  Write(root / "card" / "data_backup" / "old.txt", "old");
  ManualStrategy::UpdateStrategy backup(Strategies(), nullptr);
  {
    // The capture lives only in this block, so the second backup below is logged into a capture of
    // its own.
    TestSupport::LogCapture log;
    ASSERT_TRUE(backup.BackUpDataFiles());
    const std::wstring text = log.Text();
    // The paths as the device writes them: the backup folder joined to the card's with "\\", the
    // destination the backup folder and the file's path below the data folder, no blank between.
    const std::wstring backupFolder = cardFolder + L"\\data_backup";
    const auto removed = text.find(L"Remove prev backup:remove path" + backupFolder);
    const auto copied = text.find(L"CopyFile:" + dataFolder + L"/Maps/a.db3" + backupFolder + L"/Maps/a.db3");
    ASSERT_NE(removed, std::wstring::npos) << Util::WideToUtf8(text);
    ASSERT_NE(copied, std::wstring::npos) << Util::WideToUtf8(text);
    // The order is read from the positions in the log, because the folders alone can't show
    // afterwards which step came first.
    EXPECT_LT(removed, copied) << "the previous backup goes first";
  }
  EXPECT_EQ(Read(root / "card" / "data_backup" / "Maps" / "a.db3"), "map");
  EXPECT_FALSE(fs::exists(root / "card" / "data_backup" / "old.txt"));
  EXPECT_FALSE(fs::exists(root / "card" / "data_backup" / "UpdateService"));
  // No folder of this name may be left beside the finished backup.
  EXPECT_FALSE(fs::exists(root / "card" / "data_backup.new"));

  // A file that cannot be copied fails the backup (question 301); the others are still copied.
  fs::create_symlink(root / "nowhere", root / "data" / "broken.lnk");
  // A good file written next to the dangling link; it must reach the card although the backup as a
  // whole reports failure.
  Write(root / "data" / "z.txt", "z");
  TestSupport::LogCapture log;
  EXPECT_FALSE(backup.BackUpDataFiles());
  // A file that cannot be copied shows only in the return value; the log must not contain the word
  // Error.
  EXPECT_EQ(log.Text().find(L"Error"), std::wstring::npos) << Util::WideToUtf8(log.Text());
  EXPECT_EQ(Read(root / "card" / "data_backup" / "Maps" / "a.db3"), "map");
  EXPECT_EQ(Read(root / "card" / "data_backup" / "z.txt"), "z");
}

TEST_F(ManualUpdateTest, ThroughTheUpdateManagerAnsweredFromAnotherThreadInstallsAndAsksToQuit) {
  const std::string zip = MakeZip("geo", {{"GeoData/version.txt", "2.0.0.0\n"}});
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", zip}});
  // The program's part carries the installer file, so the run finds an installer for its program
  // target and can start it.
  StorePart(Ids::kProgramRodellYQ, "Program", Util::CVersion(2, 0, 0, 0), {{"Installer.exe", Read(INSTALLER_STAND_IN)}});
  // Drops everything registered under this test's key, including SetUp's automatic answers, so
  // that only the thread below replies.
  hub.DisconnectAll(this);
  Subscribe();
  // The questions wait for a "GUI" thread, as the update screen answers them.
  std::mutex lock;
  std::condition_variable changed;
  std::vector<int> asked;
  bool finished = false;
  hub.Subscribe<UEv::StopManualUpdateEvent>(this, [&](const UEv::StopManualUpdateEvent& e) {
    std::lock_guard<std::mutex> guard(lock);
    // Runs on the update thread and only notes the question; the reply has to come from the other
    // thread. The same lock guards asked and finished on both sides.
    asked.push_back(e.code);
    changed.notify_all();
  });
  hub.Subscribe<UEv::FinishManualUpdateEvent>(this, [&](const UEv::FinishManualUpdateEvent&) {
    std::lock_guard<std::mutex> guard(lock);
    finished = true;
    changed.notify_all();
  });
  texts[WQKP4::SoftwareManager::kLocalStorageSettingId] = L"SD";
  cardPresent = true;
  cardFolder = Util::Utf8ToWide((root / "card").string());
  freeBytes[cardFolder] = 1 << 30;
  Write(root / "data" / "a.txt", "data");
  WQKP4UpdateManager manager(Strategies());
  ASSERT_EQ(manager.StartManualUpdate(InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)},
                                                    {Ids::kProgramRodellYQ, Util::CVersion(1, 0, 0, 0)}}),
                                      nullptr),
            0);
  // Nobody answers question 2 before the thread below starts, so the first request is still
  // running and the second gets 1, refused.
  EXPECT_EQ(manager.CheckForUpdate({}, nullptr), 1) << "one request at a time";
  std::thread gui([&]() {
    std::unique_lock<std::mutex> guard(lock);
    std::size_t answered = 0;
    for (;;) {
      for (; answered < asked.size(); ++answered) {
        // The lock is released around Publish, so the handlers on the update thread can take it
        // while the answer is being delivered. It is taken again before asked is read for the next
        // round.
        guard.unlock();
        UEv::ContinueManualUpdateEvent answer;
        answer.answer = true;
        hub.Publish(answer);
        guard.lock();
      }
      // Ends when the finish event has arrived or when 10 s pass without a new question, so a
      // stuck update fails the test and doesn't hang it.
      if (finished || !changed.wait_for(guard, std::chrono::seconds(10), [&] { return finished || answered < asked.size(); }))
        break;
    }
  });
  gui.join();
  // The questions are all answered by now, so Close only waits for the update to wind down and
  // returns true without cancelling.
  EXPECT_TRUE(manager.Close(std::chrono::seconds(10)));
  EXPECT_TRUE(finished);
  EXPECT_THAT(asked, ElementsAre(2)) << "the backup fits on the card: no other question";
  EXPECT_EQ(Read(root / "card" / "data_backup" / "a.txt"), "data");
  EXPECT_TRUE(fs::exists(Nand() / "GeoData" / "version.txt"));
  EXPECT_EQ(quits, 1) << "the installer started: the program is asked to quit";
  EXPECT_THAT(events, ::testing::Contains("finish-all installer"));
}


// A shutdown lets a running update end by itself: the question it waits on is answered after the
// close began, and the update still installs.
TEST_F(ManualUpdateTest, ClosingTheManagerLetsTheRunningUpdateEnd) {
  const std::string zip = MakeZip("geo", {{"GeoData/version.txt", "2.0.0.0\n"}});
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", zip}});
  hub.DisconnectAll(this);
  std::promise<void> asked;
  hub.Subscribe<UEv::StopManualUpdateEvent>(this, [&asked](const UEv::StopManualUpdateEvent& e) {
    // A promise can be set only once, so the handler reacts to the one code that opens the update.
    if (e.code == 2) asked.set_value();
  });
  texts[WQKP4::SoftwareManager::kLocalStorageSettingId] = L"SD";
  cardPresent = true;
  cardFolder = Util::Utf8ToWide((root / "card").string());
  freeBytes[cardFolder] = 1 << 30;
  StrategyEnvironment env = Strategies();
  // Far beyond every wait in this test, so the question can end only through the answer given
  // below.
  env.answerTimeout = std::chrono::hours(1);
  WQKP4UpdateManager manager(env);
  ASSERT_EQ(manager.StartManualUpdate(InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}}), nullptr), 0);
  ASSERT_EQ(asked.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  // Holds the answer back until the manager is closing. This proves that a close leaves the open
  // question alone while its bound has not run out.
  std::thread gui([&manager, this]() {
    while (!manager.IsClosing()) std::this_thread::yield();
    UEv::ContinueManualUpdateEvent answer;
    answer.answer = true;
    hub.Publish(answer);
  });
  // The bound of 10 s leaves time for the answer and the installation, so the result is true and
  // nothing is cancelled.
  EXPECT_TRUE(manager.Close(std::chrono::seconds(10)));
  gui.join();
  EXPECT_TRUE(fs::exists(Nand() / "GeoData" / "version.txt")) << "the update was cancelled by the close";
}

// A question nobody answers when the program closes (its screens are gone): after the bound the
// close answers it "no", so the update thread ends and the shutdown does not hang.
TEST_F(ManualUpdateTest, ClosingWithAnUnansweredQuestionEndsTheUpdateAfterTheBound) {
  // Without SetUp's handlers no one replies to question 2; only the finish event is still
  // recorded.
  hub.DisconnectAll(this);
  std::promise<void> asked;
  hub.Subscribe<UEv::StopManualUpdateEvent>(this, [&asked](const UEv::StopManualUpdateEvent& e) {
    if (e.code == 2) asked.set_value();
  });
  hub.Subscribe<UEv::FinishManualUpdateEvent>(this, [this](const UEv::FinishManualUpdateEvent&) { codes.push_back(-9); });
  {
    WQKP4UpdateManager manager(Strategies());
    ASSERT_EQ(manager.StartManualUpdate(InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}}), nullptr), 0);
    ASSERT_EQ(asked.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The question is open and stays unanswered, so the 50 ms run out. Close then cancels, answers
    // the question through Abandon and returns false.
    EXPECT_FALSE(manager.Close(std::chrono::milliseconds(50)));
  }
  // Read after the block has ended the manager's lifetime, because the finish handler writes to
  // codes from the update thread.
  EXPECT_EQ(codes, std::vector<int>({-9})) << "the update ran to its finish event, nothing installed";
}

}  // namespace
