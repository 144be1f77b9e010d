#include "ServiceFixture.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Service/SoftwareRepositoryClientEvents.h"
#include "SoftwareUpdate/Service/UpdateServiceHelper.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"
#include <iostream>

#include <boost/uuid/string_generator.hpp>

namespace ServiceTest {
namespace {

using namespace SoftwareRepositoryClient;
namespace Ev = WQKP4::SoftwareRepositoryClient::Events;

// Records the hub's download events in order.
struct EventLog {
  explicit EventLog(CoreEventHub& hub) {
    hub.Subscribe<Ev::StartDownloadUpdateEvent>(this, [this](const Ev::StartDownloadUpdateEvent&) { Add("start"); });
    hub.Subscribe<Ev::StartApplicationDownloadUpdateEvent>(
        this, [this](const Ev::StartApplicationDownloadUpdateEvent& e) { Add("app " + Util::WideToUtf8(e.uuid)); });
    hub.Subscribe<Ev::ProgressDownloadUpdateEvent>(this, [this](const Ev::ProgressDownloadUpdateEvent& e) {
      lastPercent = e.percent;
      lastBytes = e.downloaded;
      ++progress;
    });
    hub.Subscribe<Ev::ErrorDownloadUpdateEvent>(this,
                                                [this](const Ev::ErrorDownloadUpdateEvent& e) { Add("error " + e.text); });
    hub.Subscribe<Ev::FinishApplicationDownloadUpdateEvent>(
        this, [this](const Ev::FinishApplicationDownloadUpdateEvent&) { Add("app done"); });
    hub.Subscribe<Ev::FinishDownloadUpdateEvent>(this, [this](const Ev::FinishDownloadUpdateEvent&) { Add("finish"); });
  }
  void Add(const std::string& text) { events.push_back(text); }
  std::vector<std::string> events;
  int progress = 0;
  double lastPercent = -1;
  std::uint64_t lastBytes = 0;
};

class DownloadStrategyTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    environment.hub = &hub;
  }
  // The installed application 1.0.0.0 with the offered version recorded as its update.
  ApplicationPtr Selected(const std::string& version, std::int64_t size = 70000) {
    ApplicationPtr application(new App::Application());
    application->SetName("Board firmware");
    application->SetUUID(boost::uuids::string_generator()(std::string(kUuid)));
    application->SetCurrentVersion(Util::CVersion(1, 0, 0, 0));
    application->AddPart(boost::shared_ptr<App::ApplicationPart>(
        new App::ApplicationPart(Util::CVersion(Util::Utf8ToWide(version)), size)));
    return application;
  }
  fs::path Stored(const std::string& version) const { return Repository() / kUuid / version; }
  void Download(const SimProcess& sim, const ApplicationPtr& application, const std::string& scheme = "http") {
    environment.endpoint.address = sim.Url(scheme);
    ExtgSOAP::UpdateServiceHelper::Helper helper(environment);
    helper.DownloadApplications({application}, nullptr, App::GetInternalRepositoryDirectory());
  }
  bool StoredAvailable(const std::string& version) {
    const ApplicationPtr stored = model->GetApplication(Util::Utf8ToWide(kUuid));
    if (!stored) return false;
    auto found = stored->GetParts().find(Util::CVersion(Util::Utf8ToWide(version)));
    return found != stored->GetParts().end() && found->second->IsAvailable();
  }

  CoreEventHub hub;
};

TEST_F(DownloadStrategyTest, SignedPartIsStoredAvailableWithEventsInOrder) {
  MakeOffer("2.0.0.1");
  SimProcess sim({"--root", Offers().string()});
  EventLog log(hub);
  Download(sim, Selected("2.0.0.1"));
  EXPECT_EQ(log.events, (std::vector<std::string>{"start", "app " + std::string(kUuid), "app done", "finish"}));
  EXPECT_GT(log.progress, 2);
  EXPECT_DOUBLE_EQ(log.lastPercent, 100.0);  // more bytes than the recorded size: clamped
  EXPECT_EQ(Shell("diff -r '" + Stored("2.0.0.1").string() + "' '" + OfferFolder("2.0.0.1").string() + "'"), 0);
  EXPECT_TRUE(StoredAvailable("2.0.0.1"));
  EXPECT_FALSE(fs::exists(Repository() / "Download"));
}

TEST_F(DownloadStrategyTest, PartThatFailsAnyCheckLeavesNothingStored) {
  const struct {
    const char* name;
    std::vector<std::string> fault;
    bool alterServed;
    // Files moved before the part failed stay in its folder; nothing records them.
    bool filesStay;
  } cases[] = {
      {"byte changed after signing", {}, true, true},
      {"byte changed on the wire", {"--fault", "corrupt"}, false, true},
      {"file missing", {"--fault", "missing-file"}, false, true},
      {"attachment id ../x", {"--fault", "../x"}, false, false},
      {"wrong version", {"--fault", "wrong-version"}, false, false},
      {"stall past the receive wait", {"--fault", "stall", "--stall-ms", "4000"}, false, false},
  };
  for (const auto& item : cases) {
    fs::remove_all(Offers());
    fs::remove_all(Repository() / kUuid);
    MakeOffer("2.0.0.1");
    if (item.alterServed) {
      std::fstream file(OfferFolder("2.0.0.1") / "firmware.bin", std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(100);
      file.put('\x55');
    }
    std::vector<std::string> arguments = {"--root", Offers().string()};
    arguments.insert(arguments.end(), item.fault.begin(), item.fault.end());
    SimProcess sim(arguments);
    EventLog log(hub);
    environment.endpoint.receiveWaitMs = 300;
    const auto start = std::chrono::steady_clock::now();
    TestSupport::LogCapture trace;
    Download(sim, Selected("2.0.0.1"));
    // A file the answer names but that never arrived is a move that failed.
    if (std::string(item.name) == "file missing") {
      EXPECT_NE(trace.Text().find(L"Can not move downloaded part"), std::wstring::npos);
      EXPECT_NE(trace.Text().find(L"]FAILED\nErrorCode:"), std::wstring::npos) << Util::WideToUtf8(trace.Text());
      EXPECT_NE(std::find(log.events.begin(), log.events.end(), "error Can not move file"), log.events.end());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << item.name;
    EXPECT_EQ(fs::exists(Stored("2.0.0.1")), item.filesStay) << item.name;
    EXPECT_FALSE(StoredAvailable("2.0.0.1")) << item.name;
    EXPECT_FALSE(fs::exists(Repository() / "Download")) << item.name;
    ASSERT_GE(log.events.size(), 2u) << item.name;
    EXPECT_EQ(log.events[log.events.size() - 2], "error Can not download from internet") << item.name;
    EXPECT_EQ(log.events.back(), "finish") << item.name;
    hub.DisconnectAll(&log);
  }
}

TEST_F(DownloadStrategyTest, ExternalPartIsCopiedOnlyWhenItVerifies) {
  for (const bool tamper : {false, true}) {
    const std::string version = tamper ? "3.0.0.1" : "3.0.0.0";
    const fs::path package = Nand() / "updates" / "firmware";
    fs::remove_all(package);
    MakeOffer(version);
    fs::create_directories(package);
    fs::copy(OfferFolder(version), package, fs::copy_options::recursive);
    ApplicationPtr application = Selected(version);
    auto part = application->GetNewestPart();
    part->SetExternalFileSystem((package / "package.xml").string());
    Util::FileSystem::Directory folder = App::GetInternalRootDirectory();
    folder.Append(L"updates");
    folder.Append(L"firmware");
    for (const char* name : {"firmware.bin", "docs/notes.txt", "package.sig"}) {
      std::string sum;
      Shell(std::string("md5sum '") + (package / name).string() + "' | cut -d' ' -f1 | tr -d '\\n'", &sum);
      boost::shared_ptr<App::ApplicationPartFile> file(new App::ApplicationPartFile(name, sum, static_cast<std::uint32_t>(fs::file_size(package / name))));
      file->SetFile(Util::FileSystem::File(folder, Util::Utf8ToWide(name)));
      part->AddFile(file);
    }
    if (tamper) Write(package / "docs" / "notes.txt", "changed on the card\n");
    SimProcess sim({"--root", (root / "empty").string()});
    EventLog log(hub);
    Download(sim, application);
    EXPECT_TRUE(fs::exists(Stored(version) / "firmware.bin"));
    EXPECT_EQ(StoredAvailable(version), !tamper);
    hub.DisconnectAll(&log);
  }
}

// A described file that has no location on the external folder fails its copy with the copy's
// own log line.
TEST_F(DownloadStrategyTest, AnExternalFileWithoutALocationIsLoggedAsAFailedCopy) {
  const fs::path package = Nand() / "updates" / "firmware";
  fs::create_directories(package);
  ApplicationPtr application = Selected("3.0.0.2");
  auto part = application->GetNewestPart();
  part->SetExternalFileSystem((package / "package.xml").string());
  part->AddFile(boost::shared_ptr<App::ApplicationPartFile>(new App::ApplicationPartFile("firmware.bin", "00", 10)));
  SimProcess sim({"--root", (root / "empty").string()});
  EventLog log(hub);
  TestSupport::LogCapture trace;
  Download(sim, application);
  const std::wstring text = trace.Text();
  const auto line = text.find(L"CopyFile [");
  ASSERT_NE(line, std::wstring::npos) << Util::WideToUtf8(text);
  EXPECT_NE(text.find(L"/3.0.0.2/firmware.bin]FAILED\nErrorCode:", line), std::wstring::npos)
      << Util::WideToUtf8(trace.Text());
  EXPECT_NE(std::find(log.events.begin(), log.events.end(), "error Can not copy file"), log.events.end());
  EXPECT_FALSE(StoredAvailable("3.0.0.2"));
  hub.DisconnectAll(&log);
}

TEST_F(DownloadStrategyTest, ProgressPercentIsClampedAndZeroWithoutTotal) {
  StrategyImpl::DownloadStrategy strategy(environment);
  EventLog log(hub);
  strategy.OnProgress(10);
  EXPECT_DOUBLE_EQ(log.lastPercent, 0.0);
  strategy.SetTotalSize(40);
  strategy.OnProgress(10);
  EXPECT_DOUBLE_EQ(log.lastPercent, 50.0);
  strategy.OnProgress(1000);
  EXPECT_DOUBLE_EQ(log.lastPercent, 100.0);
  EXPECT_EQ(log.lastBytes, 1020u);
}

TEST_F(DownloadStrategyTest, EmptyListStillRaisesStartAndFinish) {
  EventLog log(hub);
  fs::create_directories(Repository() / "Download");
  ExtgSOAP::UpdateServiceHelper::Helper(environment).DownloadApplications({}, nullptr, App::GetInternalRepositoryDirectory());
  EXPECT_EQ(log.events, (std::vector<std::string>{"start", "finish"}));
  EXPECT_FALSE(fs::exists(Repository() / "Download"));
}

}  // namespace
}  // namespace ServiceTest
