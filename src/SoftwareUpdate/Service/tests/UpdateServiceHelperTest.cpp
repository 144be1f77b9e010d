#include "ServiceFixture.h"

#include "SoftwareUpdate/Service/UpdateServiceHelper.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>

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
  std::vector<Util::CVersion> StoredVersions() {
    std::vector<Util::CVersion> versions;
    if (const ApplicationPtr stored = model->GetApplication(Util::Utf8ToWide(kUuid)))
      for (const auto& entry : stored->GetParts()) versions.push_back(entry.first);
    return versions;
  }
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
  EXPECT_TRUE(StoredVersions().empty());
  // An offer: older stored versions go, the offered one is stored.
  StoredWith("1.0.0.5");
  MakeOffer("2.0.0.0");
  EXPECT_TRUE(Helper(environment).ApplyUpdateInfo({installed}).empty());
  EXPECT_EQ(StoredVersions(), std::vector<Util::CVersion>{Util::CVersion(2, 0, 0, 0)});
}

TEST_F(UpdateServiceHelperTest, AnErrorOrSwitchedOffSourceChangesNothing) {
  SimProcess sim({"--root", Offers().string(), "--fault", "access_is_denied", "--log", (root / "sim.log").string()});
  ApplicationPtr installed = StoredWith("1.0.0.5");
  int failed = 0, requests = 0;
  environment.addToParameter = [&](int id, int amount) { (id == 20 ? failed : requests) += amount; };
  Helper off(environment);
  EXPECT_TRUE(off.ApplyUpdateInfo({installed}).empty());
  EXPECT_EQ(requests, 0);
  InternetOn(sim);
  EXPECT_EQ(Helper(environment).ApplyUpdateInfo({installed}), std::vector<std::string>{"Authorization [failed]"});
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(StoredVersions(), std::vector<Util::CVersion>{Util::CVersion(1, 0, 0, 5)});
}

TEST_F(UpdateServiceHelperTest, ExternalRepositoryLiesOnTheCardWhenPresent) {
  std::wstring setting = L"Updates/KP4";
  environment.settingText = [&setting](const char*) { return setting; };
  const auto folder = [this] {
    return fs::path(Util::ToHostPathUtf8(Helper(environment).GetExternalRepositoryDirectory().GetPath())).lexically_normal();
  };
  const auto normal = [](const fs::path& path) { return (path / "").lexically_normal(); };
  EXPECT_EQ(folder(), normal(Nand() / "Updates" / "KP4"));
  // The text is the device's own configuration, joined as it stands.
  setting = L"../Shared";
  EXPECT_EQ(folder(), normal(Nand().parent_path() / "Shared"));
  setting = L"";
  EXPECT_EQ(folder(), normal(Nand()));
  environment.cardPresent = [] { return true; };
  setting = L"Updates/KP4";
  EXPECT_EQ(folder(), normal(Card() / "Updates" / "KP4"));
}

}  // namespace
}  // namespace ServiceTest
