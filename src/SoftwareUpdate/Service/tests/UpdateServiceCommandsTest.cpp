/*
 * Runs the commands that ask the service for updates, download an application and read package
 * files from a folder. Each network test starts its own simulator, often with a fault, copies the
 * fixture's endpoint with the new address into the command, runs it, and then reads its results
 * and errors. The simulator's log shows what was really sent, and the hooks count requests and
 * failures. Served files are compared with those received, while the folder tests write their own
 * package files to the card.
 */
#include "ServiceFixture.h"

#include "SoftwareUpdate/Service/UpdateServiceCommands.h"
#include "SoftwareUpdate/UpdateServiceMessages/UpdateServiceProxy.h"
#include "Utils/FileSystem/Device.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>

#include <fstream>

namespace ServiceTest {
namespace {

using namespace SoftwareRepositoryClient;

ApplicationPtr Installed(const std::string& uuid, const std::string& name = "App") {
  ApplicationPtr application(new App::Application());
  application->SetName(name);
  application->SetUUID(boost::uuids::string_generator()(uuid));
  return application;
}

// A card's "package.xml" of one GeoData application with one part file.
std::string GeoDataPackageXml() {
  return "<?xml version=\"1.0\"?>\n"
         "<p:Application xmlns:p=\"http://update.kelvo.example/schemas/soap/UpdateService\" UUID=\"" +
         std::string(kUuid) +
         "\"><p:ApplicationName Name=\"GeoData\"/>"
         "<p:ApplicationPart Size=\"5\" UnpackedSize=\"9\"><p:Version><p:Major>3</p:Major><p:Minor>1</p:Minor>"
         "<p:Maintanence>0</p:Maintanence><p:Build>7</p:Build></p:Version><p:InstallerType>full</p:InstallerType>"
         "<p:ApplicationPartFile PublicFilePath=\"data/GeoData.zip\" MD5=\"abc\" Size=\"5\"/></p:ApplicationPart>"
         "</p:Application>\n";
}

class UpdateServiceCommandsTest : public ServiceFixture {
 protected:
  // Offers are written below the root and the log goes to a file per test. Extra arguments are
  // added at the end, which is how a test asks for a fault.
  std::unique_ptr<SimProcess> Sim(std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--root", Offers().string(), "--log", (root / "sim.log").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    auto sim = std::make_unique<SimProcess>(arguments);
    EXPECT_GT(sim->Port(), 0);
    return sim;
  }
  // Keeps the fixture's time-outs and replaces only the address. The result has to be assigned to
  // a command before it runs, since the port is known only once the simulator is up.
  ServiceEndpoint Endpoint(const SimProcess& sim) const {
    ServiceEndpoint endpoint = environment.endpoint;
    endpoint.address = sim.Url();
    return endpoint;
  }
  // The application to download: the offered version with files not yet available.
  ApplicationPtr Wanted(const std::string& version) const {
    ApplicationPtr application = Installed(kUuid, "Board firmware");
    boost::shared_ptr<App::ApplicationPart> part(
        new App::ApplicationPart(Util::CVersion(Util::Utf8ToWide(version)), 70000));
    application->AddPart(part);
    return application;
  }
  fs::path DownloadFolder() const { return Repository() / "Download"; }
  Util::FileSystem::Directory DownloadDirectory() const {
    Util::FileSystem::Directory folder = App::GetInternalRepositoryDirectory();
    folder.Append(L"Download");
    return folder;
  }
};

TEST_F(UpdateServiceCommandsTest, UpdateInfoOffersOnlyNewVersionsAndSendsTheCredential) {
  MakeOffer("1.2.3.4");
  MakeOffer("1.2.3.10");
  auto sim = Sim();
  // The service has no offer for the second id. It must still be sent, as the log line shows, but
  // it yields no result and no error.
  Applications installed = {Installed(kUuid), Installed("00000000-0000-4000-8000-000000000001")};
  int requests = 0;
  WebServiceCallHooks hooks{[&] { ++requests; }, nullptr};
  GetUpdateInfoFromInternetCmd command(installed, "SN-0042", 1, hooks);
  command.endpoint = Endpoint(*sim);
  command.RequestUpdateInfo();
  EXPECT_TRUE(command.errors.empty());
  // Both applications travel in a single request.
  EXPECT_EQ(requests, 1);
  ASSERT_EQ(command.results.size(), 1u);
  const ApplicationPtr& offered = command.results[0];
  EXPECT_EQ(offered->GetName(), "Board firmware");
  EXPECT_EQ(App::UuidToText(offered->GetUUID()), Util::Utf8ToWide(kUuid));
  ASSERT_EQ(offered->GetParts().size(), 1u);
  EXPECT_EQ(offered->GetNewestPart()->GetVersion(), Util::CVersion(1, 2, 3, 10));
  // Three files (with package.sig), none located: no attachments travel with update information.
  ASSERT_EQ(offered->GetNewestPart()->GetFiles().size(), 3u);
  for (const auto& file : offered->GetNewestPart()->GetFiles()) EXPECT_TRUE(file->GetFilePath().empty());
  EXPECT_NE(Read(root / "sim.log").find("GetUpdateInfo machineid=SN-0042 mode=2 " + std::string(kUuid) +
                                        " 00000000-0000-4000-8000-000000000001"),
            std::string::npos);
}

// The service's connections set no connect or send time-out; a receive waits at most 10 s.
TEST_F(UpdateServiceCommandsTest, ConnectionsHaveNoConnectOrSendTimeOut) {
  const ServiceEndpoint endpoint = ServiceEndpoint::FromSettings();
  // One proxy takes its time-outs from the settings and the other uses its defaults, and both must
  // agree. In gSOAP a value of 0 for connect or send means no limit, and a positive receive value
  // counts seconds.
  for (ExtgSOAP::UpdateServiceProxy* proxy :
       {new ExtgSOAP::UpdateServiceProxy(endpoint.timeouts), new ExtgSOAP::UpdateServiceProxy()}) {
    EXPECT_EQ(proxy->soap->connect_timeout, 0);
    EXPECT_EQ(proxy->soap->send_timeout, 0);
    EXPECT_EQ(proxy->soap->recv_timeout, 10);
    delete proxy;
  }
  // The same ten seconds as the proxy's receive time-out, here in milliseconds.
  EXPECT_EQ(endpoint.receiveWaitMs, 10000);
}

// A denial arrives as an ordinary answer, so it gives an error text but does not call the failure
// hook. A SOAP fault does both, and its text joins the fault string and the detail. The request
// hook is left null here, which the command has to accept.
TEST_F(UpdateServiceCommandsTest, UpdateInfoFailuresBecomeTexts) {
  MakeOffer("1.0.0.0");
  const struct {
    const char* fault;
    std::string error;
  } cases[] = {
      {"access_is_denied", "Authorization [failed]"},
      {"soap-fault", "Fault[Service unavailable]\nDetail[<reason>simulated</reason>]\n"},
  };
  for (const auto& item : cases) {
    auto sim = Sim({"--fault", item.fault});
    Applications installed = {Installed(kUuid)};
    int failures = 0;
    GetUpdateInfoFromInternetCmd command(installed, "SN", 0, WebServiceCallHooks{nullptr, [&] { ++failures; }});
    command.endpoint = Endpoint(*sim);
    command.RequestUpdateInfo();
    ASSERT_EQ(command.errors.size(), 1u) << item.fault;
    EXPECT_EQ(command.errors[0], item.error) << item.fault;
    EXPECT_TRUE(command.results.empty());
    EXPECT_EQ(failures, std::string(item.fault) == "soap-fault" ? 1 : 0);
  }
}

TEST_F(UpdateServiceCommandsTest, DownloadStreamsEveryAttachmentIntoTheFolder) {
  MakeOffer("2.0.0.1");
  auto sim = Sim();
  // Counts only begins and ends that carry code 0, so an attachment that ended with another code
  // would leave the totals short of three. It is declared before the command, which keeps a
  // pointer to it.
  struct Receiver : ExtgSOAP::UpdateServiceHelper::IProgressStatus {
    int begins = 0, ends = 0;
    std::uint64_t bytes = 0;
    void OnBegin(int code) override { begins += code == 0; }
    void OnProgress(unsigned int count) override { bytes += count; }
    void OnEnd(int code) override { ends += code == 0; }
  } progress;
  DownloadFromInternetCmd command(DownloadDirectory(), "SN-0042", Wanted("2.0.0.1"), &progress, WebServiceCallHooks{});
  command.endpoint = Endpoint(*sim);
  command.DownloadApplicationFromInternet();
  ASSERT_TRUE(command.errors.empty()) << command.errors[0];
  ASSERT_EQ(command.results.size(), 1u);
  EXPECT_EQ(progress.begins, 3);
  EXPECT_EQ(progress.ends, 3);
  const auto part = command.results[0]->GetNewestPart();
  ASSERT_EQ(part->GetFiles().size(), 3u);
  std::uint64_t total = 0;
  for (const auto& file : part->GetFiles()) {
    // The command reports a device path, which has to be turned into a host path before the shell
    // can open it. The served file is found through the sub-path, so docs/notes.txt must keep its
    // folder.
    const std::string received = Util::ToHostPathUtf8(file->GetFile().GetFullPath());
    const std::string served = (OfferFolder("2.0.0.1") / file->GetPackageSubPath()).string();
    EXPECT_EQ(Shell("cmp '" + received + "' '" + served + "'"), 0) << file->GetPackageSubPath();
    std::string sum;
    Shell("md5sum '" + received + "' | cut -d' ' -f1", &sum);
    // The shell output keeps its line end, so one is added to the expected digest.
    EXPECT_EQ(sum, file->GetMD5() + "\n");
    total += static_cast<std::uint64_t>(fs::file_size(received));
  }
  // Progress reports are increments and not running totals: added up over the three files they
  // must equal the sizes on disk.
  EXPECT_EQ(progress.bytes, total);
  EXPECT_NE(Read(root / "sim.log").find("DownloadUpdate machineid=SN-0042 mode=0 " + std::string(kUuid) + "@2.0.0.1"),
            std::string::npos);
}

// The simulator is told to answer with a fault each time, and the command has to give a text and
// no result. Only the first error is compared, so further ones may follow. A denial keeps its own
// text, while the other two cases end in the general one.
TEST_F(UpdateServiceCommandsTest, RefusedAnswersBecomeTextsAndWriteNothingOutsideTheFolder) {
  MakeOffer("2.0.0.1");
  const struct {
    const char* fault;
    const char* error;
  } cases[] = {
      {"../x", "SOAP procedure [failed]"},
      {"a/b", "SOAP procedure [failed]"},
      {"access_is_denied", "Authorization [failed]"},
  };
  for (const auto& item : cases) {
    auto sim = Sim({"--fault", item.fault});
    // Each case starts with an empty folder, so files from an earlier one cannot affect it.
    fs::remove_all(DownloadFolder());
    fs::create_directories(DownloadFolder());
    DownloadFromInternetCmd command(DownloadDirectory(), "SN", Wanted("2.0.0.1"), nullptr, WebServiceCallHooks{});
    command.endpoint = Endpoint(*sim);
    command.DownloadApplicationFromInternet();
    ASSERT_FALSE(command.errors.empty()) << item.fault;
    EXPECT_EQ(command.errors[0], item.error) << item.fault;
    EXPECT_TRUE(command.results.empty()) << item.fault;
    EXPECT_FALSE(fs::exists(root / "x")) << item.fault;
  }
}

// The answer's applications are taken as the service names them, whatever was asked for.
TEST_F(UpdateServiceCommandsTest, AnAnswerForAnotherUuidOrVersionIsTakenAsItIs) {
  MakeOffer("2.0.0.1");
  const struct {
    const char* fault;
    const char* uuid;
    Util::CVersion version;
  } cases[] = {
      {"wrong-uuid", "00000000-0000-4000-8000-0000000000ff", Util::CVersion(2, 0, 0, 1)},
      {"wrong-version", kUuid, Util::CVersion(2, 0, 0, 2)},
  };
  for (const auto& item : cases) {
    auto sim = Sim({"--fault", item.fault});
    DownloadFromInternetCmd command(DownloadDirectory(), "SN", Wanted("2.0.0.1"), nullptr, WebServiceCallHooks{});
    command.endpoint = Endpoint(*sim);
    command.DownloadApplicationFromInternet();
    EXPECT_TRUE(command.errors.empty()) << item.fault;
    ASSERT_EQ(command.results.size(), 1u) << item.fault;
    EXPECT_EQ(App::UuidToText(command.results[0]->GetUUID()), Util::Utf8ToWide(item.uuid)) << item.fault;
    ASSERT_EQ(command.results[0]->GetParts().size(), 1u) << item.fault;
    // Parts are kept in a map with the version as key, so the first key is the version of the only
    // part.
    EXPECT_EQ(command.results[0]->GetParts().begin()->first, item.version) << item.fault;
  }
}

// A download that fails leaves what it wrote to the download folder, which its caller replaces.
TEST_F(UpdateServiceCommandsTest, CancelledOrStalledDownloadEndsInBoundedTime) {
  MakeOffer("2.0.0.1", kUuid, 300000);
  {
    auto sim = Sim();
    // Removes the folder itself too, so whatever is found in it after the cancelled run was made
    // by that run.
    fs::remove_all(DownloadFolder());
    DownloadFromInternetCmd command(DownloadDirectory(), "SN", Wanted("2.0.0.1"), nullptr, WebServiceCallHooks{});
    command.endpoint = Endpoint(*sim);
    // Asks for cancellation from the first time it is called. The command reports this with the
    // same text as any other failed transfer.
    command.cancelTest = [] { return true; };
    command.DownloadApplicationFromInternet();
    ASSERT_EQ(command.errors, std::vector<std::string>{"SOAP procedure [failed]"});
    EXPECT_TRUE(command.results.empty());
    EXPECT_FALSE(fs::is_empty(DownloadFolder()));
  }
  {
    auto sim = Sim({"--fault", "stall", "--stall-ms", "5000"});
    DownloadFromInternetCmd command(DownloadDirectory(), "SN", Wanted("2.0.0.1"), nullptr, WebServiceCallHooks{});
    command.endpoint = Endpoint(*sim);
    // Three waits compete here: 300 ms in the command, 5 s in the connection's receive time-out
    // and 5 s of stalling in the simulator. Ending in under 4 s proves that the shortest one took
    // effect.
    command.endpoint.receiveWaitMs = 300;
    const auto start = std::chrono::steady_clock::now();
    command.DownloadApplicationFromInternet();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    ASSERT_EQ(command.errors, std::vector<std::string>{"SOAP procedure [failed]"});
  }
}

// An application whose part lies on an external file system and one whose file is already
// available both end without an error. A null application gives exactly one error. In none of the
// cases may a request go out.
TEST_F(UpdateServiceCommandsTest, NothingIsSentForPartsThatNeedNoDownload) {
  auto sim = Sim();
  ApplicationPtr external = Wanted("1.0.0.0");
  external->GetNewestPart()->SetExternalFileSystem("/card/package.xml");
  ApplicationPtr available = Wanted("1.0.0.0");
  boost::shared_ptr<App::ApplicationPartFile> file(new App::ApplicationPartFile("a", "00", 1));
  file->SetAvailability(App::FileAvailability::Available);
  available->GetNewestPart()->AddFile(file);
  for (const ApplicationPtr& application : {external, available, ApplicationPtr()}) {
    DownloadFromInternetCmd command(DownloadDirectory(), "SN", application, nullptr, WebServiceCallHooks{});
    command.endpoint = Endpoint(*sim);
    command.DownloadApplicationFromInternet();
    EXPECT_EQ(command.errors.size(), application ? 0u : 1u);
  }
  // The log appears only with the first request, so its absence shows that the simulator was never
  // asked, although it was running.
  EXPECT_FALSE(fs::exists(root / "sim.log"));
}

// Four package files are met and each counts as a request. The two good ones give results, also
// under the upper-case name in a deeper folder. The malformed one counts as a failure. The one
// whose path climbs out of its folder is left out without counting as a failure or adding an error
// text.
TEST_F(UpdateServiceCommandsTest, PackageFilesBelowAFolderAreReadOneApplicationEach) {
  const std::string good = GeoDataPackageXml();
  std::string escaping = good;
  // 16 is the length of "data/GeoData.zip".
  escaping.replace(escaping.find("data/GeoData.zip"), 16, "../../etc/passwd");
  const fs::path card = Card() / "extfs";
  Write(card / "a" / "package.xml", good);
  Write(card / "b" / "deeper" / "PACKAGE.XML", good);
  Write(card / "c" / "package.xml", "<p:Application><unclosed>");
  Write(card / "d" / "package.xml", escaping);
  int requests = 0, failures = 0;
  GetUpdateInfoFromExternalFileSystemCmd command(
      [] {
        Util::FileSystem::Directory folder = App::GetCardRootDirectory();
        folder.Append(L"extfs");
        return folder;
      }(),
      WebServiceCallHooks{[&] { ++requests; }, [&] { ++failures; }});
  command.ReadApplicationInfoFromFileSystem();
  EXPECT_EQ(requests, 4);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(command.errors.empty());
  ASSERT_EQ(command.results.size(), 2u);
  for (const ApplicationPtr& application : command.results) {
    EXPECT_EQ(application->GetName(), "GeoData");
    const auto part = application->GetNewestPart();
    EXPECT_EQ(part->GetVersion(), Util::CVersion(3, 1, 0, 7));
    EXPECT_EQ(part->GetUnpackedSize(), 9);
    const std::string where = Util::ToHostPathUtf8(Util::Utf8ToWide(part->GetExternalFileSystem()));
    ASSERT_EQ(part->GetFiles().size(), 1u);
    const std::string local = Util::ToHostPathUtf8(part->GetFiles()[0]->GetFile().GetFullPath());
    // Going up twice from a/data/GeoData.zip gives a, the folder of its package file. This proves
    // that each result points to files beside its own package file and not to those of the other
    // one.
    EXPECT_EQ(fs::path(local).parent_path().parent_path(), fs::path(where).parent_path()) << local;
  }
}

TEST_F(UpdateServiceCommandsTest, AnInvalidUuidEndsTheOperationWithTheParsersException) {
  const std::string good = GeoDataPackageXml();
  const fs::path card = Card() / "extfs";
  // This package stays valid throughout. The read still throws as a whole, unlike with malformed
  // XML, where the remaining packages are still returned.
  Write(card / "a" / "package.xml", good);
  // Includes a valid id with two digits too many and one whose last character is no hex digit, so
  // neither a prefix match nor a length check would be enough.
  for (const std::string& bad : {std::string("not-a-uuid"), std::string(""), std::string(kUuid) + "00",
                                 std::string("6f1c2b3a-0000-4000-8000-00000000abcz")}) {
    std::string broken = good;
    broken.replace(broken.find(kUuid), std::string(kUuid).size(), bad);
    Write(card / "b" / "package.xml", broken);
    GetUpdateInfoFromExternalFileSystemCmd command(
        [] {
          Util::FileSystem::Directory folder = App::GetCardRootDirectory();
          folder.Append(L"extfs");
          return folder;
        }(),
        WebServiceCallHooks{});
    // The caller's Util::SafeCall reports the whole read as failed.
    EXPECT_THROW(command.ReadApplicationInfoFromFileSystem(), std::runtime_error) << bad;

    // The conversion of a service answer is called directly here and must throw for the same
    // texts, so a caller of either route has to expect the exception.
    cppUpdateServiceNS::xUpdateServiceNS2__Application answered;
    cppUpdateServiceNS::xUpdateServiceNS2__ApplicationName name;
    name.Name = "GeoData";
    answered.ApplicationName = &name;
    answered.UUID = bad;
    EXPECT_THROW(ToApplication(&answered, nullptr), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace ServiceTest
