#include "ServiceFixture.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Service/UpdateServiceCommands.h"
#include "SoftwareUpdate/Service/UpdateServiceHelper.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>

namespace ServiceTest {
namespace {

using namespace SoftwareRepositoryClient;

// A test CA, a second CA, and server certificates for 127.0.0.1 and for another host name,
// made with openssl at test time.
class HttpsTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    for (const char* ca : {"ca", "other-ca"})
      ASSERT_EQ(Shell("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=" + std::string(ca) + " -keyout '" +
                      Path(ca, ".key") + "' -out '" + Path(ca, ".pem") + "'"),
                0);
    MakeServer("server", "127.0.0.1", "IP:127.0.0.1");
    MakeServer("wrong-host", "other.example", "DNS:other.example");
  }
  std::string Path(const std::string& name, const char* extension) const { return (root / (name + extension)).string(); }
  void MakeServer(const std::string& name, const std::string& cn, const std::string& san) {
    Write(root / (name + ".ext"), "subjectAltName=" + san + "\n");
    ASSERT_EQ(Shell("openssl req -newkey rsa:2048 -nodes -subj /CN=" + cn + " -keyout '" + Path(name, ".key") +
                    "' -out '" + Path(name, ".csr") + "'"),
              0);
    ASSERT_EQ(Shell("openssl x509 -req -days 1 -in '" + Path(name, ".csr") + "' -CA '" + Path("ca", ".pem") +
                    "' -CAkey '" + Path("ca", ".key") + "' -CAcreateserial -extfile '" + Path(name, ".ext") +
                    "' -out '" + Path(name, ".pem") + "'"),
              0);
  }
  ApplicationPtr Installed() const {
    ApplicationPtr application(new App::Application());
    application->SetName("Board firmware");
    application->SetUUID(boost::uuids::string_generator()(std::string(kUuid)));
    application->SetCurrentVersion(Util::CVersion(1, 0, 0, 0));
    return application;
  }
};

TEST_F(HttpsTest, ServerIsAcceptedOnlyWithItsCaAndHostName) {
  MakeOffer("2.0.0.1");
  const struct {
    const char* server;
    const char* ca;
    bool accepted;
  } cases[] = {{"server", "ca", true}, {"server", "other-ca", false}, {"wrong-host", "ca", false}};
  for (const auto& item : cases) {
    SimProcess sim({"--root", Offers().string(), "--tls", Path(item.server, ".pem"), Path(item.server, ".key")});
    ASSERT_GT(sim.Port(), 0);
    Applications installed = {Installed()};
    GetUpdateInfoFromInternetCmd command(installed, "SN", 0, WebServiceCallHooks{});
    command.endpoint = environment.endpoint;
    command.endpoint.address = sim.Url("https");
    command.endpoint.caFile = Path(item.ca, ".pem");
    command.RequestUpdateInfo();
    EXPECT_EQ(command.errors.empty(), item.accepted) << item.server << " " << item.ca;
    EXPECT_EQ(command.results.size(), item.accepted ? 1u : 0u) << item.server << " " << item.ca;
  }
}

TEST_F(HttpsTest, CheckThenDownloadStoresTheSignedPart) {
  MakeOffer("2.0.0.1");
  SimProcess sim({"--root", Offers().string(), "--tls", Path("server", ".pem"), Path("server", ".key")});
  CoreEventHub hub;
  environment.hub = &hub;
  environment.endpoint.address = sim.Url("https");
  environment.endpoint.caFile = Path("ca", ".pem");
  environment.settingOn = [](const char* id) { return std::string(id) == ExtgSOAP::UpdateServiceHelper::kInternetSettingId; };
  int requests = 0;
  environment.addToParameter = [&](int id, int amount) {
    if (id == 19) requests += amount;
  };
  ExtgSOAP::UpdateServiceHelper::Helper helper(environment);
  ApplicationPtr installed = Installed();
  ASSERT_TRUE(model->SaveApplication(*installed));
  EXPECT_TRUE(helper.ApplyUpdateInfo({installed}).empty());
  ApplicationPtr offered = model->GetApplication(Util::Utf8ToWide(kUuid));
  ASSERT_TRUE(offered);
  ASSERT_EQ(offered->GetParts().size(), 1u);
  offered->SetCurrentVersion(Util::CVersion(1, 0, 0, 0));
  helper.DownloadApplications({offered}, nullptr, App::GetInternalRepositoryDirectory());
  EXPECT_EQ(requests, 2);
  const ApplicationPtr stored = model->GetApplication(Util::Utf8ToWide(kUuid));
  ASSERT_TRUE(stored && stored->GetNewestPart());
  EXPECT_TRUE(stored->GetNewestPart()->IsAvailable());
  EXPECT_EQ(Shell("diff -r '" + (Repository() / kUuid / "2.0.0.1").string() + "' '" + OfferFolder("2.0.0.1").string() + "'"), 0);
}

}  // namespace
}  // namespace ServiceTest
