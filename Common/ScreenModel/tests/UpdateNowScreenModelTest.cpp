// The update-now model over a hub, a module-event emitter and fakes of the space check, the
// repository, the power reading and the clock of its own.
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"

#include "Core/Events/CoreEventHub.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/uuid/string_generator.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace UM = WQKP4::UpdateManager::Events;
namespace SM = WQKP4::SoftwareManager::Events;
namespace RC = WQKP4::SoftwareRepositoryClient::Events;
using Model = CKP4UpdateNowScreenModel;
using Application = WQDom::DomainModelNS::ApplicationNS::Application;

const wchar_t* const kUuidA = L"11111111-2222-3333-4444-555555555555";
// In the lower-case form boost prints, because the tests compare these texts with the ones the
// model makes from uuid objects.
const wchar_t* const kUuidB = L"aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";

boost::shared_ptr<Application> Record(const wchar_t* uuid, const std::string& name) {
  auto record = boost::make_shared<Application>();
  record->SetUUID(boost::uuids::string_generator()(std::wstring(uuid)));
  record->SetName(name);
  return record;
}

class UpdateNowOtherModuleEvent : public CModuleTypeEvent<kHelpDeskModuleType> {};
// Of the update manager's module type but not one of its coded events.
class UncodedUpdateManagerEvent : public CModuleTypeEvent<kUpdateManagerModuleType> {};
// A coded event of the update manager with code 9, which the model has no handling for; it reaches
// the log as EventCode[9].
class UnknownUpdateManagerEvent : public Modules::UpdateSoftware::WQKP4UpdateManager::Templ_ModuleEvent<9> {};

class UpdateNowModelTest : public ::testing::Test {
 protected:
  // The lambdas capture the fixture, so the model asks lacking, stored, externalPower and now
  // afresh at each call and a test can change an answer without building a new model.
  // updateManager is left unset, which makes this model refuse requests.
  UpdateNowModelSources Sources() {
    UpdateNowModelSources sources;
    sources.hub = &hub;
    sources.moduleEvents = &emitter;
    sources.spaceLacking = [this](const WQKP4::SoftwareManager::ApplicationMap& asked) {
      askedForSpace = asked.size();
      return lacking;
    };
    sources.storedApplication = [this](const std::wstring& uuid) {
      auto found = stored.find(uuid);
      // A missing uuid gives an empty pointer, the answer for an application the repository does
      // not know.
      return found == stored.end() ? boost::shared_ptr<Application>() : found->second;
    };
    sources.externalPower = [this] { return externalPower; };
    sources.clockMs = [this] { return now; };
    return sources;
  }
  void SetUp() override { model = std::make_unique<Model>(Sources()); }

  // Tests read the model right after this call, so they count on the hub running the handlers
  // before Publish returns.
  template <class Event>
  void Publish(const Event& event = Event()) {
    hub.Publish(event);
  }
  static UM::StopManualUpdateEvent Stop(int code) {
    UM::StopManualUpdateEvent event;
    event.code = code;
    return event;
  }
  static RC::ProgressDownloadUpdateEvent Progress(double percent, std::uint64_t bytes) {
    RC::ProgressDownloadUpdateEvent event;
    event.percent = percent;
    event.downloaded = bytes;
    return event;
  }

  CoreEventHub hub;
  ModuleEventEmitter emitter;
  WQKP4::SoftwareManager::SizeRecord lacking;
  std::size_t askedForSpace = 0;
  std::map<std::wstring, boost::shared_ptr<Application>> stored;
  bool externalPower = true;
  std::uint64_t now = 1000;
  // Declared last so that it is destroyed first, while the hub, the emitter and the values its
  // sources read still exist.
  std::unique_ptr<Model> model;
};

// Module types 1, 4 and 7 identify the three states, and changedModule later holds such a number;
// 0 means that no state has reported a change yet. Action 0 with a finished return code is the
// idle state.
TEST_F(UpdateNowModelTest, StartsIdleWithEveryStateFinishedAndNothingOffered) {
  EXPECT_FALSE(model->isRead);
  EXPECT_EQ(model->applicationsState, 0);
  EXPECT_EQ(model->updateServiceClientState.moduleType, 1);
  EXPECT_EQ(model->softwareManagerState.moduleType, 4);
  EXPECT_EQ(model->updateSoftwareManagerState.moduleType, 7);
  for (int action : {model->updateServiceClientState.action, model->softwareManagerState.action,
                     model->updateSoftwareManagerState.action})
    EXPECT_EQ(action, 0);
  EXPECT_TRUE(model->updateServiceClientState.IsFinished());
  EXPECT_TRUE(model->isEnoughSpace);
  EXPECT_TRUE(model->isExternalPower);
  EXPECT_EQ(model->changedModule, 0);
  EXPECT_EQ(model->downloadPercent, 0);
  EXPECT_TRUE(emitter.IsSubscribed(model.get()));
}

TEST_F(UpdateNowModelTest, EveryBoundEventMarksTheModelUnreadAndTheContinueAnswerIsNotBound) {
  std::vector<std::pair<const char*, std::function<void()>>> events = {
      {"StartCheckForUpdate", [this] { Publish<UM::StartCheckForUpdateEvent>(); }},
      {"FinishCheckForUpdate", [this] { Publish<UM::FinishCheckForUpdateEvent>(); }},
      {"StartReset", [this] { Publish<UM::StartResetEvent>(); }},
      {"FinishReset", [this] { Publish<UM::FinishResetEvent>(); }},
      {"StartManualUpdate", [this] { Publish<UM::StartManualUpdateEvent>(); }},
      {"FinishManualUpdate", [this] { Publish<UM::FinishManualUpdateEvent>(); }},
      {"StopManualUpdate", [this] { Publish(Stop(3)); }},
      {"StartCancelMode", [this] { Publish<UM::StartCancelModeEvent>(); }},
      {"StartCancelProcedure", [this] { Publish<UM::StartCancelProcedureEvent>(); }},
      {"FinishCancelMode", [this] { Publish<UM::FinishCancelModeEvent>(); }},
      {"StartBackUp", [this] { Publish<UM::StartBackUpYqDataEvent>(); }},
      {"FinishBackUp", [this] { Publish<UM::FinishBackUpYqDataEvent>(); }},
      {"StartInstallAll", [this] { Publish<SM::StartInstallAllEvent>(); }},
      {"FinishInstallAll", [this] { Publish<SM::FinishInstallAllEvent>(); }},
      {"ErrorInstall", [this] { Publish<SM::ErrorInstallYQApplicationEvent>(); }},
      {"StartApplicationInstall", [this] { Publish<SM::StartApplicationInstallEvent>(); }},
      {"FinishApplicationInstall", [this] { Publish<SM::FinishApplicationInstallEvent>(); }},
      {"StartReading", [this] { Publish<SM::StartReadingCurrentVersionEvent>(); }},
      {"FinishReading", [this] { Publish<SM::FinishReadingCurrentVersionEvent>(); }},
      {"InstallerNeeded", [this] { Publish<SM::InstallerNeededEvent>(); }},
      {"Progress", [this] { Publish(Progress(5, 50)); }},
      {"ErrorDownload", [this] { Publish<RC::ErrorDownloadUpdateEvent>(); }},
      {"StartDownload", [this] { Publish<RC::StartDownloadUpdateEvent>(); }},
      {"FinishDownload", [this] { Publish<RC::FinishDownloadUpdateEvent>(); }},
      {"StartApplicationDownload", [this] { Publish<RC::StartApplicationDownloadUpdateEvent>(); }},
      {"FinishApplicationDownload", [this] { Publish<RC::FinishApplicationDownloadUpdateEvent>(); }},
  };
  // Guards the table itself: a row lost in an edit would otherwise drop its event from the test
  // unnoticed.
  EXPECT_EQ(events.size(), 26u);
  for (auto& event : events) {
    // Set again for each event, since the one before it left the flag false.
    model->isRead = true;
    event.second();
    EXPECT_FALSE(model->isRead) << event.first;
  }
  model->isRead = true;
  Publish<UM::ContinueManualUpdateEvent>();
  EXPECT_TRUE(model->isRead);
}

TEST_F(UpdateNowModelTest, ProgressIsTruncatedCappedAt99AndLoggedWithTheByteCount) {
  const struct {
    double percent;
    int shown;
  } cases[] = {{100.0, 99}, {98.7, 98}, {99.0, 99}, {-5.5, -5}, {250.0, 99}, {0.4, 0}};
  for (const auto& c : cases) {
    TestSupport::LogCapture log;
    Publish(Progress(c.percent, 1234));
    EXPECT_EQ(model->downloadPercent, c.shown) << c.percent;
    EXPECT_NE(log.Text().find(L"Download Progres: [" + std::to_wstring(c.shown) + L"][1234]"), std::wstring::npos)
        << c.percent;
  }
  // The last case left the percent at 0, so the 99 seen here comes from the finish event and not
  // from a report.
  Publish<RC::FinishDownloadUpdateEvent>();
  EXPECT_EQ(model->downloadPercent, 99) << "never 100";
  EXPECT_TRUE(model->updateServiceClientState.IsFinished());
  Publish<RC::StartDownloadUpdateEvent>();
  EXPECT_EQ(model->downloadPercent, 0);
}

TEST_F(UpdateNowModelTest, TheRateFollowsTheInjectedClock) {
  Publish<RC::StartDownloadUpdateEvent>();
  // 21 reports from 1000 to 1200 ms, each 1000 bytes further: 100 bytes per ms, or 100000 bytes
  // per second. The clock has to move before each report, because the model takes the sample's
  // time from clockMs when the event arrives.
  for (int i = 0; i <= 20; ++i) {
    now = 1000 + static_cast<std::uint64_t>(i) * 10;
    Publish(Progress(i, static_cast<std::uint64_t>(i) * 1000));  // 1000 bytes per 10 ms
  }
  EXPECT_DOUBLE_EQ(model->rateCalculator.GetRate(), 100000.0);
  Publish<RC::StartDownloadUpdateEvent>();
  EXPECT_EQ(model->rateCalculator.HeldSamples(), 0u) << "a new download measures afresh";
}

TEST_F(UpdateNowModelTest, AProgressReportDuringARetrievalSwitchesToTheDownloadAndEmptiesTheErrors) {
  model->OnSoftwareRepositoryClient_StartRetrievingUpdateInfoEvent();
  model->OnSoftwareRepositoryClient_EvErrorRetrievingUpdateInfoEvent({"no route"});
  RC::StartApplicationDownloadUpdateEvent start;
  start.uuid = kUuidA;
  Publish(start);  // action 2 now; the uuid kept through the next reports
  // Forces the state back to a retrieval with an error while a download's uuid is set. The next
  // progress report must then switch the action from 1 to 2, which drops the error but keeps the
  // uuid; the application's finish clears that.
  model->updateServiceClientState.SetAction(1, true);
  model->updateServiceClientState.AddError(L"old");
  Publish(Progress(10, 10));
  EXPECT_EQ(model->updateServiceClientState.action, 2);
  EXPECT_TRUE(model->updateServiceClientState.errors.empty());
  EXPECT_EQ(model->updateServiceClientState.applicationUuid, kUuidA);
  EXPECT_EQ(model->changedModule, 1);
  Publish<RC::FinishApplicationDownloadUpdateEvent>();
  EXPECT_TRUE(model->updateServiceClientState.applicationUuid.empty());
}

TEST_F(UpdateNowModelTest, RetrievalCallbacksKeepTheirErrorsUntilTheNextStart) {
  TestSupport::LogCapture log;
  model->OnSoftwareRepositoryClient_StartRetrievingUpdateInfoEvent();
  model->isRead = true;
  model->OnSoftwareRepositoryClient_EvErrorRetrievingUpdateInfoEvent({});
  EXPECT_TRUE(model->updateServiceClientState.errors.empty());
  EXPECT_EQ(log.Text().find(L"EvErrorRetrievingUpdateInfoEvent"), std::wstring::npos) << "no record for no error";
  // The two bytes C3 A4 are UTF-8 for U+00E4: the callback takes narrow text and the state keeps
  // wide text, in the order given.
  model->OnSoftwareRepositoryClient_EvErrorRetrievingUpdateInfoEvent({"first", "zweite \xC3\xA4"});
  model->OnSoftwareRepositoryClient_FinishRetrievingUpdateInfoEvent();
  // A reference, so the check after the next start sees the emptied list and not a copy.
  const auto& client = model->updateServiceClientState;
  EXPECT_EQ(client.action, 1);
  EXPECT_TRUE(client.IsFinished());
  EXPECT_EQ(client.errors, (std::vector<std::wstring>{L"first", L"zweite \u00e4"}));
  EXPECT_LT(log.Text().find(L"first"), log.Text().find(L"zweite"));
  EXPECT_TRUE(model->isRead) << "only the application list marks the model unread";
  model->OnSoftwareRepositoryClient_StartRetrievingUpdateInfoEvent();
  EXPECT_TRUE(client.errors.empty());
}

TEST_F(UpdateNowModelTest, StopCodesSetTheFlagOrTheReasonWithoutAReset) {
  // Code 1 sets the stop flag; 2, 7 and 302 are kept as the reason; 3 and 203 leave both fields
  // alone. All of them move the action to 3 with return code 0.
  const struct {
    int code;
    bool stopRequested;
    int reason;
  } cases[] = {{1, true, 0}, {302, false, 302}, {2, false, 2}, {7, false, 7}, {3, false, 0}, {203, false, 0}};
  for (const auto& c : cases) {
    auto& manager = model->updateSoftwareManagerState;
    // Goes back to action 1 so each stop has to change the action to 3. The flag and the reason
    // are cleared by hand because a stop does not reset what the previous case left.
    Publish<UM::StartCheckForUpdateEvent>();  // action 1
    Publish<UM::FinishCheckForUpdateEvent>();
    manager.isStopRequested = false;
    manager.stopReason = 0;
    manager.AddError(DriveLack{L"\\Storage Card", 5});
    manager.backUpState = 2;
    Publish(Stop(c.code));
    EXPECT_EQ(manager.action, 3) << c.code;
    EXPECT_EQ(manager.returnCode, 0) << c.code;
    EXPECT_EQ(manager.isStopRequested, c.stopRequested) << c.code;
    EXPECT_EQ(manager.stopReason, c.reason) << c.code;
    EXPECT_EQ(manager.errors.size(), 1u) << "kept: " << c.code;
    EXPECT_EQ(manager.backUpState, 2) << "kept: " << c.code;
  }
}

TEST_F(UpdateNowModelTest, AManualUpdateStartResetsTheStateOnlyWhenTheActionChanges) {
  // A filled state under action 1: the start changes the action to 3 and must clear every field
  // set here.
  auto& manager = model->updateSoftwareManagerState;
  Publish<UM::StartCheckForUpdateEvent>();
  manager.AddError(DriveLack{L"NAND", 1});
  manager.isInstallerNeeded = true;
  manager.backUpState = 1;
  manager.manualUpdateState = 2;
  manager.isStopRequested = true;
  manager.stopReason = 4;
  Publish<UM::StartManualUpdateEvent>();
  EXPECT_EQ(manager.action, 3);
  EXPECT_TRUE(manager.errors.empty());
  EXPECT_FALSE(manager.isInstallerNeeded || manager.isStopRequested);
  EXPECT_EQ(manager.backUpState + manager.manualUpdateState + manager.stopReason, 0);

  // The action is already 3 now, so a second start keeps the error and the back-up state; only
  // manualUpdateState goes from 3 to 0.
  manager.AddError(DriveLack{L"NAND", 1});
  manager.backUpState = 1;
  manager.manualUpdateState = 3;
  Publish<UM::StartManualUpdateEvent>();
  EXPECT_EQ(manager.errors.size(), 1u);
  EXPECT_EQ(manager.backUpState, 1);
  EXPECT_EQ(manager.manualUpdateState, 0);

  // The rows run 2, 1, 3, so each event has to set its own value rather than step the last one up.
  const struct {
    std::function<void()> publish;
    int state;
  } cancel[] = {{[this] { Publish<UM::FinishCancelModeEvent>(); }, 2},
                {[this] { Publish<UM::StartCancelModeEvent>(); }, 1},
                {[this] { Publish<UM::StartCancelProcedureEvent>(); }, 3}};
  for (const auto& c : cancel) {
    c.publish();
    EXPECT_EQ(manager.manualUpdateState, c.state);
  }
  Publish<UM::StartBackUpYqDataEvent>();
  EXPECT_EQ(manager.backUpState, 1);
  Publish<UM::FinishBackUpYqDataEvent>();
  EXPECT_EQ(manager.backUpState, 2);
  Publish<UM::FinishManualUpdateEvent>();
  EXPECT_TRUE(manager.IsFinished());
  EXPECT_TRUE(manager.errors.empty());
  EXPECT_EQ(model->changedModule, 0) << "the update manager's state reports no change";
  Publish<UM::StartResetEvent>();
  EXPECT_EQ(manager.action, 4);
}

TEST_F(UpdateNowModelTest, SoftwareManagerEventsFollowTheInstallationAndItsErrors) {
  TestSupport::LogCapture log;
  Publish<SM::StartInstallAllEvent>();
  Publish<SM::StartInstallAllEvent>();
  auto& software = model->softwareManagerState;
  EXPECT_EQ(software.action, 1);
  EXPECT_EQ(software.returnCode, 0);
  EXPECT_TRUE(software.errors.empty());
  EXPECT_EQ(model->changedModule, 4);

  SM::StartApplicationInstallEvent install;
  // The event carries a uuid object while the state keeps its text, so the comparison with kUuidB
  // also checks the conversion.
  install.uuid = boost::uuids::string_generator()(std::wstring(kUuidB));
  Publish(install);
  EXPECT_EQ(software.installingApplication, kUuidB);
  SM::ErrorInstallYQApplicationEvent error;
  error.message = L"Package verification failed: YQ (md5)";
  Publish(error);
  EXPECT_EQ(software.errors, (std::vector<std::wstring>{error.message}));
  EXPECT_NE(log.Text().find(L"Error:Package verification failed: YQ (md5)"), std::wstring::npos);
  Publish<SM::FinishApplicationInstallEvent>();
  EXPECT_TRUE(software.installingApplication.empty());
  EXPECT_EQ(software.returnCode, 0);
  // A software manager event whose flag lands in the update manager's state.
  Publish<SM::InstallerNeededEvent>();
  EXPECT_TRUE(model->updateSoftwareManagerState.isInstallerNeeded);
  Publish<SM::FinishInstallAllEvent>();
  EXPECT_TRUE(software.IsFinished());
  EXPECT_EQ(software.errors.size(), 1u) << "kept until the next run";

  SM::StartReadingCurrentVersionEvent reading;
  reading.name = "GeoData";
  // Reading is action 2, so the change of action drops the error the installation left behind.
  Publish(reading);
  EXPECT_EQ(software.action, 2);
  EXPECT_TRUE(software.errors.empty()) << "a new action starts clean";
  EXPECT_EQ(software.readingApplication, "GeoData");
  Publish<SM::FinishReadingCurrentVersionEvent>();
  EXPECT_TRUE(software.IsFinished());
  EXPECT_TRUE(software.readingApplication.empty());
}

TEST_F(UpdateNowModelTest, TheApplicationListReplacesTheOfferedApplicationsAndTheDownloadRefreshesThem) {
  model->isRead = true;
  // Three records make two entries: the list is keyed by uuid, and for kUuidA the later record
  // wins.
  model->OnApplicationsReceived({Record(kUuidA, "first"), Record(kUuidB, "B"), Record(kUuidA, "later")});
  EXPECT_EQ(model->applicationsState, 1);
  EXPECT_FALSE(model->isRead);
  ASSERT_EQ(model->applications.size(), 2u);
  EXPECT_EQ(model->applications.at(kUuidA).GetName(), "later");

  // The finished download looks each offered application up again and checks the space for both. A
  // gets the stored record; the lookup for B answers with an empty pointer, so its old record
  // stays. RepoSize 1 makes the space check fail.
  stored[kUuidA] = Record(kUuidA, "stored");  // B is unknown to the repository
  lacking.RepoSize = 1;
  Publish<RC::FinishDownloadUpdateEvent>();
  ASSERT_EQ(model->applications.size(), 2u);
  EXPECT_EQ(model->applications.at(kUuidA).GetName(), "stored");
  EXPECT_EQ(model->applications.at(kUuidB).GetName(), "B") << "kept, never emptied";
  EXPECT_EQ(askedForSpace, 2u);
  EXPECT_FALSE(model->isEnoughSpace);

  model->applicationsState = 2;
  model->OnApplicationsReceived({});
  EXPECT_TRUE(model->applications.empty());
  EXPECT_EQ(model->applicationsState, 1);
}

TEST_F(UpdateNowModelTest, TheChecksStoreTheirAnswersAndMarkTheModelUnread) {
  // A lack on either side is enough: a destination size of 1 or a repository size of 7 gives
  // false, and only 0 and 0 give true. Power is stored as read.
  const struct {
    std::uint64_t destination, repository;
    bool power, enough;
  } cases[] = {{0, 0, true, true}, {1, 0, false, false}, {0, 7, true, false}};
  for (const auto& c : cases) {
    lacking.DestinationSize = c.destination;
    lacking.RepoSize = c.repository;
    externalPower = c.power;
    model->isRead = true;
    model->CheckSpace();
    EXPECT_FALSE(model->isRead);
    model->isRead = true;
    model->CheckExternalPower();
    EXPECT_FALSE(model->isRead);
    EXPECT_EQ(model->isEnoughSpace, c.enough);
    EXPECT_EQ(model->isExternalPower, c.power);
  }
  EXPECT_EQ(model->StartCheckForUpdate(), 1) << "no update manager: refused";
  EXPECT_EQ(model->StartReset(), 1);
  EXPECT_EQ(model->StartManualUpdate(), 1);
}

TEST_F(UpdateNowModelTest, ModuleEventsKeepDriveRecordsAndLogTheStates) {
  TestSupport::LogCapture log;
  // Two events with different drives show that the records add up; the second event's log block
  // therefore lists both, the first drive before the second.
  for (std::uint64_t bytes : {4096u, 12u}) {
    Modules::UpdateSoftware::WQKP4UpdateManager::EvNotEnoughSpace space;
    space.text = bytes == 4096u ? L"\\Storage Card" : L"\\NAND";
    space.bytes = bytes;
    emitter.Emit(space);
  }
  const auto& errors = model->updateSoftwareManagerState.errors;
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].drive, L"\\Storage Card");
  EXPECT_EQ(errors[1].lackSize, 12);
  EXPECT_EQ(model->updateSoftwareManagerState.action, 0) << "action and return code stay";
  EXPECT_NE(log.Text().find(L"UpdateSoftwareManager\nAction:unknown\nReturnCode:Finish\n"
                            L"Error:Drive definition:\\Storage Card\nlack size:4096\n\n"
                            L"Error:Drive definition:\\NAND\nlack size:12\n\n"),
            std::wstring::npos)
      << std::string(log.Text().begin(), log.Text().end());

  // unread tells two things at once: whether the event marks the model unread and whether the
  // state log is written. An event of another module or with an unknown code still does both; an
  // event without a code leaves only the record shown.
  struct {
    const char* name;
    std::function<void()> emit;
    bool unread;
    const wchar_t* record;
  } others[] = {
      {"unknown code", [this] { emitter.Emit(UnknownUpdateManagerEvent()); }, true, L"EventCode[9]"},
      {"other module", [this] { emitter.Emit(UpdateNowOtherModuleEvent()); }, true, L"ModuleType = [3]"},
      {"uncoded", [this] { emitter.Emit(UncodedUpdateManagerEvent()); }, false, L"it's wrong!"},
  };
  for (auto& other : others) {
    TestSupport::LogCapture otherLog;
    model->isRead = true;
    other.emit();
    EXPECT_EQ(model->isRead, !other.unread) << other.name;
    EXPECT_EQ(errors.size(), 2u) << other.name;
    EXPECT_NE(otherLog.Text().find(other.record), std::wstring::npos) << other.name;
    EXPECT_EQ(otherLog.Text().find(L"UpdateServiceClient\n") != std::wstring::npos, other.unread) << other.name;
  }
}

TEST_F(UpdateNowModelTest, TheStateLogNamesActionsAndProgress) {
  TestSupport::LogCapture log;
  // The number codes reach the log as words: client action 2 is Download update, its return code 2
  // is Progress, and a return code left alone shows as Finish. Action 4, the reset, has no word of
  // its own in the update manager's state and shows as unknown.
  model->updateServiceClientState.SetAction(2, true);
  model->updateServiceClientState.SetReturnCode(2);
  model->updateServiceClientState.AddError(L"timeout");
  model->softwareManagerState.SetAction(1, true);
  model->updateSoftwareManagerState.SetAction(4, true);
  model->LogState();
  EXPECT_NE(log.Text().find(L"UpdateServiceClient\nAction:Download update\nReturnCode:Progress\nError:timeout\n"),
            std::wstring::npos);
  EXPECT_NE(log.Text().find(L"SoftwareManager\nAction:Installing SW\nReturnCode:Finish\n"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"UpdateSoftwareManager\nAction:unknown\n"), std::wstring::npos);
}

TEST_F(UpdateNowModelTest, TheDestroyedModelLeavesTheEmitterAndTheHub) {
  // Kept from before the reset, since model is empty afterwards; it is only handed to
  // IsSubscribed.
  IModuleEventListener* listener = model.get();
  model.reset();
  EXPECT_FALSE(emitter.IsSubscribed(listener));
  EXPECT_EQ(hub.SubscriberCount(), 0u);
  Publish(Progress(50, 1));  // ASan: nothing reaches the freed model
  emitter.Emit(UpdateNowOtherModuleEvent());
}

// The update modules' threads publish while a "GUI" thread polls with try-lock, and the model is
// destroyed while they still publish.
TEST_F(UpdateNowModelTest, PublishersOnWorkerThreadsAndATryLockingReaderSeeWholeChanges) {
  std::atomic<bool> stop{false};
  std::atomic<int> published{0};
  // The fresh model is finished at 0 percent, which would break the check for 99 below. Marked
  // read, it is skipped until the first handler has run.
  model->isRead = true;
  auto publisher = [this, &stop, &published](int offset) {
    for (int i = 0; !stop.load(); ++i) {
      Publish<RC::StartDownloadUpdateEvent>();
      // The percent runs from 0 to 119, so reports above 100 put the cap to work as well.
      Publish(Progress((i + offset) % 120, static_cast<std::uint64_t>(i)));
      Publish<SM::StartInstallAllEvent>();
      Publish<RC::FinishDownloadUpdateEvent>();
      published.fetch_add(1);
    }
  };
  std::thread first(publisher, 0);
  std::thread second(publisher, 7);
  // A busy machine may give the reader few turns: the loop is bounded by a generous deadline, not
  // by a count of polls that an optimised build spends in a fraction of a second.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int refreshes = 0;
  while (refreshes < 200 || published.load() < 200) {
    if (!model->TryLock()) continue;
    // Only polls that find news are counted as refreshes and checked. Setting isRead under the
    // lock means that a handler's later change clears it again and is not lost.
    if (!model->isRead) {
      ++refreshes;
      // Between two handlers the states are whole: a download that started shows 0..99 and a
      // finished one 99.
      EXPECT_GE(model->downloadPercent, 0);
      EXPECT_LE(model->downloadPercent, 99);
      if (model->updateServiceClientState.IsFinished()) {
        EXPECT_EQ(model->downloadPercent, 99);
      }
      EXPECT_TRUE(model->softwareManagerState.action == 0 || model->softwareManagerState.action == 1);
      model->isRead = true;
    }
    model->Unlock();
    if (std::chrono::steady_clock::now() > deadline) break;
  }
  // The destructor has to leave the hub while handlers may be running on both threads. stop is set
  // only afterwards, so the publishers overlap the whole destruction; they use the hub and not the
  // model, and are joined before the fixture goes.
  model.reset();  // while both still publish
  stop.store(true);
  first.join();
  second.join();
  EXPECT_GE(refreshes, 200);
}

}  // namespace

namespace {

// What the gallery waits on before it sets a screen state by hand: a request counts as running
// from the moment the manager takes it until its thread has let it go.
TEST_F(UpdateNowModelTest, ARequestRunsFromItsStartUntilTheManagersThreadIsIdle) {
  EXPECT_FALSE(model->IsRequestRunning()) << "without an update manager";
  // Declared before watching, so the model that points to the manager is destroyed first.
  Modules::UpdateSoftware::WQKP4UpdateManager manager{Modules::UpdateSoftware::StrategyEnvironment{}};
  UpdateNowModelSources sources = Sources();
  sources.updateManager = &manager;
  const Model watching(sources);
  EXPECT_FALSE(watching.IsRequestRunning());

  // running tells the test that the command has begun, and release holds the manager's thread
  // inside it, so the middle check sees a busy thread without any sleep.
  std::promise<void> running, release;
  ASSERT_TRUE(manager.GetCommandHandler().Post(boost::make_shared<Util::CommandWithDelegate>([&] {
    running.set_value();
    release.get_future().wait();
  })));
  running.get_future().wait();
  EXPECT_TRUE(watching.IsRequestRunning()) << "its thread still works";
  release.set_value();
  // After release the thread may go idle at any moment, so from here the claim made by
  // TryBeginRequest is what keeps the request running.
  ASSERT_TRUE(manager.TryBeginRequest());
  EXPECT_TRUE(watching.IsRequestRunning()) << "a request taken, whether or not on its thread yet";
  // Start runs the claimed request as a reset, and Close waits up to 10 s for the thread; only
  // then are both the claim and the work gone.
  manager.Start(Modules::UpdateSoftware::WQKP4UpdateManager::kReset);
  ASSERT_TRUE(manager.Close(std::chrono::seconds(10)));
  EXPECT_FALSE(watching.IsRequestRunning());
}

// The three requests are made on the GUI thread while an event handler may hold the model's lock:
// none of them waits for it, and a refused one answers 1.
TEST_F(UpdateNowModelTest, RequestsTakeNoModelLockAndARefusedOneAnswersOne) {
  Modules::UpdateSoftware::WQKP4UpdateManager manager{Modules::UpdateSoftware::StrategyEnvironment{}};
  UpdateNowModelSources sources = Sources();
  sources.updateManager = &manager;
  Model requesting(sources);
  // Holds the manager's request claim, so the three calls below are all refused.
  ASSERT_TRUE(manager.TryBeginRequest()) << "another request runs";

  std::promise<void> locked, answered;
  // Plays an event handler that keeps the model's lock until the requests have answered. A request
  // that waited for this lock would never return, because answered is set only after all three:
  // the test would hang, not fail.
  std::thread handler([&] {
    Util::TSynch<CSynchModuleEventListener>::ScopedLock lock(requesting);
    locked.set_value();
    answered.get_future().wait();
  });
  locked.get_future().wait();
  EXPECT_EQ(requesting.UpdateNow(), 1);
  EXPECT_EQ(requesting.Reset(), 1);
  requesting.CheckForUpdates();
  answered.set_value();
  handler.join();
  EXPECT_TRUE(requesting.updateServiceClientState.IsFinished()) << "a refused check leaves the state";

  // Uses up the claim taken above before closing, so the manager ends with no request pending.
  manager.Start(Modules::UpdateSoftware::WQKP4UpdateManager::kReset);
  ASSERT_TRUE(manager.Close(std::chrono::seconds(10)));
}

}  // namespace
