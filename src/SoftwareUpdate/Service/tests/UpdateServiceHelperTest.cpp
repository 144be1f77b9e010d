/*
 * Drives the helper that brings the repository in line with what the enabled sources offer. A test
 * stores an application, switches on the internet or the external folder through the environment's
 * callbacks, lets the helper apply the update information and then reads the model back. The
 * external test goes on to the download and compares the copied files with the offer. Further
 * tests cover where the external folder lies and how a throwing read is reported.
 */
#include "ServiceFixture.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Service/UpdateServiceHelper.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>

#include <fstream>
#include <sstream>

namespace ServiceTest {
namespace {

using namespace SoftwareRepositoryClient;
using ExtgSOAP::UpdateServiceHelper::Helper;

class UpdateServiceHelperTest : public ServiceFixture {
 protected:
  // An installed application with a stored part of the given version.
  ApplicationPtr StoredWith(const std::string& version) {
    ApplicationPtr application(new App::Application());
    application->SetName("Board firmware");
    application->SetUUID(boost::uuids::string_generator()(std::string(kUuid)));
    application->AddPart(boost::shared_ptr<App::ApplicationPart>(
        new App::ApplicationPart(Util::CVersion(Util::Utf8ToWide(version)), 10)));
    EXPECT_TRUE(model->SaveApplication(*application));
    return application;
  }
  // Gives an empty list both for an application that is gone and for one without parts, so an
  // empty result does not tell the two apart.
  std::vector<Util::CVersion> StoredVersions() {
    std::vector<Util::CVersion> versions;
    if (const ApplicationPtr stored = model->GetApplication(Util::Utf8ToWide(kUuid)))
      for (const auto& entry : stored->GetParts()) versions.push_back(entry.first);
    return versions;
  }
  // An update folder on a storage device: the signed offer's files with a "package.xml" that
  // lists them with their digests.
  static void WritePackage(const fs::path& from, const fs::path& folder, const std::string& version) {
    fs::create_directories(folder);
    fs::copy(from, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string files;
    for (const char* name : {"firmware.bin", "docs/notes.txt", "package.sig"}) {
      std::string sum;
      Shell(
          std::string("md5sum '") + (folder / name).string() + "' | cut -d' ' -f1 | tr -d '\\n'", &sum);
      files += "<p:ApplicationPartFile PublicFilePath=\"" + std::string(name) + "\" MD5=\"" + sum + "\" Size=\"" +
               std::to_string(fs::file_size(folder / name)) + "\"/>";
    }
    const Util::CVersion parsed(Util::Utf8ToWide(version));
    Write(
        folder / "package.xml",
        "<?xml version=\"1.0\"?>\n<p:Application xmlns:p=\"http://update.kelvo.example/schemas/soap/UpdateService\" "
        "UUID=\"" + std::string(kUuid) + "\"><p:ApplicationName Name=\"Board firmware\"/>"
        "<p:ApplicationPart Size=\"70000\" UnpackedSize=\"70000\"><p:Version><p:Major>" +
            std::to_string(parsed.GetMajor()) + "</p:Major><p:Minor>" + std::to_string(parsed.GetMinor()) +
            "</p:Minor><p:Maintanence>" + std::to_string(parsed.GetBuild()) + "</p:Maintanence><p:Build>" +
            std::to_string(parsed.GetRevision()) + "</p:Build></p:Version>" + files +
            "</p:ApplicationPart></p:Application>\n");
  }
  // Turns on the internet source alone, so the external folder cannot add to the result. The
  // simulator must already be running, since its port is part of the address.
  void InternetOn(const SimProcess& sim) {
    environment.endpoint.address = sim.Url();
    environment.settingOn = [](const char* id) {
      return std::string(id) == ExtgSOAP::UpdateServiceHelper::kInternetSettingId;
    };
  }
};

TEST_F(UpdateServiceHelperTest, TheRepositoryFollowsTheServicesOffer) {
  SimProcess sim({"--root", Offers().string(), "--log", (root / "sim.log").string()});
  ApplicationPtr installed = StoredWith("1.0.0.5");
  InternetOn(sim);
  // Nothing offered: every stored version goes.
  EXPECT_TRUE(Helper(environment).ApplyUpdateInfo({installed}).empty());
  // An answer without offers is a success and not an error, and that is what lets it clear the
  // stored versions. Compare the next test, where a denial leaves them alone.
  EXPECT_TRUE(StoredVersions().empty());
  // An offer: older stored versions go, the offered one is stored.
  StoredWith("1.0.0.5");
  // The offer is written while the simulator is already running, so the simulator has to read its
  // folder anew for each request.
  MakeOffer("2.0.0.0");
  EXPECT_TRUE(Helper(environment).ApplyUpdateInfo({installed}).empty());
  EXPECT_EQ(StoredVersions(), std::vector<Util::CVersion>{Util::CVersion(2, 0, 0, 0)});
}

TEST_F(UpdateServiceHelperTest, AnErrorOrSwitchedOffSourceChangesNothing) {
  SimProcess sim({"--root", Offers().string(), "--fault", "access_is_denied", "--log", (root / "sim.log").string()});
  ApplicationPtr installed = StoredWith("1.0.0.5");
  int failed = 0, requests = 0;
  // Parameter 20 adds to the failures, and every other id adds to the requests.
  environment.addToParameter = [&](int id, int amount) { (id == 20 ? failed : requests) += amount; };
  Helper off(environment);
  EXPECT_TRUE(off.ApplyUpdateInfo({installed}).empty());
  // With no source switched on, the helper makes no request, and without an answer it must not
  // remove the stored version.
  EXPECT_EQ(requests, 0);
  InternetOn(sim);
  EXPECT_EQ(Helper(environment).ApplyUpdateInfo({installed}), std::vector<std::string>{"Authorization [failed]"});
  EXPECT_EQ(requests, 1);
  // The denial came as a proper answer, so one request is counted but no failure. The error text
  // alone keeps the repository unchanged.
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(StoredVersions(), std::vector<Util::CVersion>{Util::CVersion(1, 0, 0, 5)});
}

// The check records what an update folder on the card or the internal volume offers; the
// download then copies the files from there into the repository.
TEST_F(UpdateServiceHelperTest, AnExternalUpdateFolderIsFoundAndCopied) {
  CoreEventHub hub;
  environment.hub = &hub;
  environment.settingOn = [](const char* id) {
    return std::string(id) == ExtgSOAP::UpdateServiceHelper::kExternalFileSystemSettingId;
  };
  environment.settingText = [](const char*) { return std::wstring(L"Updates"); };
  for (const bool card : {false, true}) {
    const std::string version = card ? "2.0.0.4" : "2.0.0.3";
    environment.cardPresent = [card] { return card; };
    MakeOffer(version);
    WritePackage(OfferFolder(version), (card ? Card() : Nand()) / "Updates" / "board", version);
    ApplicationPtr installed = StoredWith("1.0.0.5");
    Helper helper(environment);
    EXPECT_TRUE(helper.ApplyUpdateInfo({installed}).empty());
    ApplicationPtr stored = model->GetApplication(Util::Utf8ToWide(kUuid));
    ASSERT_TRUE(stored);
    ASSERT_EQ(StoredVersions(), std::vector<Util::CVersion>{Util::CVersion(Util::Utf8ToWide(version))});
    stored->SetCurrentVersion(Util::CVersion(1, 0, 0, 5));
    helper.DownloadApplications({stored}, nullptr, App::GetInternalRepositoryDirectory());
    const fs::path copied = Repository() / kUuid / version;
    // diff -r also reports files that exist on one side only. The offer has no package.xml, so the
    // copy must hold the two files and the signature and nothing else.
    EXPECT_EQ(Shell("diff -r '" + copied.string() + "' '" + OfferFolder(version).string() + "'"), 0) << card;
    const ApplicationPtr after = model->GetApplication(Util::Utf8ToWide(kUuid));
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->GetNewestPart()->IsAvailable()) << card;
    // Clears the offers so that the next round signs and copies a fresh folder.
    fs::remove_all(Offers());
  }
}

TEST_F(UpdateServiceHelperTest, ExternalRepositoryLiesOnTheCardWhenPresent) {
  std::wstring setting = L"Updates/KP4";
  // Captured by reference, so each new value below takes effect at the next call without setting
  // the callback again.
  environment.settingText = [&setting](const char*) { return setting; };
  const auto folder = [this] {
    // The added empty component ends the path with a separator. Both sides get the same form, so a
    // trailing slash cannot make equal folders differ.
    return (fs::path(Util::ToHostPathUtf8(Helper(environment).GetExternalRepositoryDirectory().GetPath())) / "")
        .lexically_normal();
  };
  const auto normal = [](const fs::path& path) { return (path / "").lexically_normal(); };
  EXPECT_EQ(folder(), normal(Nand() / "Updates" / "KP4"));
  // The folder stays on its device.
  setting = L"../Shared";
  // The ".." cannot climb above the root of the device, so the result is Shared directly below
  // that root.
  EXPECT_EQ(folder(), normal(Nand() / "Shared"));
  setting = L"";
  EXPECT_EQ(folder(), normal(Nand()));
  environment.cardPresent = [] { return true; };
  setting = L"Updates/KP4";
  EXPECT_EQ(folder(), normal(Card() / "Updates" / "KP4"));
}

// A read of an update folder that throws (a package whose id is no UUID) is reported in the dump
// as the device reports it, first as a fault under the thrown-exception code and then by its
// text, and the check names that source as failed.
TEST_F(UpdateServiceHelperTest, AThrowingFolderReadIsReportedAsAFaultThenByItsText) {
  environment.settingOn = [](const char* id) {
    return std::string(id) == ExtgSOAP::UpdateServiceHelper::kExternalFileSystemSettingId;
  };
  environment.settingText = [](const char*) { return std::wstring(L"Updates"); };
  MakeOffer("2.0.0.3");
  const fs::path package = Nand() / "Updates" / "board";
  WritePackage(OfferFolder("2.0.0.3"), package, "2.0.0.3");
  std::string xml;
  {
    // The inner block closes the input before the same file is written again below.
    std::ifstream in(package / "package.xml");
    std::stringstream text;
    text << in.rdbuf();
    xml = text.str();
  }
  // The id occurs once in the package file, as the UUID attribute, so the XML stays well formed
  // and only the id is bad.
  xml.replace(xml.find(kUuid), std::string(kUuid).size(), "not-a-uuid");
  Write(package / "package.xml", xml);
  const fs::path dump = root / "dump.txt";
  ThreadStatistics::SetDumpFileName(dump.string());
  // The list of installed applications is empty, and the folder is still read. The exception must
  // not leave this call but end up in the result.
  const ExtgSOAP::UpdateServiceHelper::UpdateInfoResult result = Helper(environment).CollectUpdateInfo({});
  ThreadStatistics::SetDumpFileName("");
  // The result carries a fixed text that names the source. The exception's own text goes to the
  // dump only.
  EXPECT_EQ(result.fileSystemErrors, std::vector<std::string>{"Get Update Info From FileSystem [exception]"});
  std::ifstream in(dump);
  std::stringstream text;
  text << in.rdbuf();
  const std::size_t fault = text.str().find(" SEH: ExceptionCode = E06D7363 (Unknown description)");
  const std::size_t reason = text.str().find(" Exception: ");
  ASSERT_NE(fault, std::string::npos) << text.str();
  ASSERT_NE(reason, std::string::npos) << text.str();
  // Positions in the text stand for the order of writing, so the fault must have been written
  // before the reason.
  EXPECT_LT(fault, reason);
}

}  // namespace
}  // namespace ServiceTest
