// The GSM modem's device object over the real settings model with the catalogue: the profile of
// each SIM holder, its texts, and the call started in the asked role.
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"

#include "ModelTestKit.h"
#include "Paths/TempRoots.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

#include <gtest/gtest.h>

namespace {

// A model that only records what the device object asks of it.
class RecordingModel : public BaseGSMModel {
 public:
  bool IsPortReady() override { return false; }
  Util::IExtDataStream* GetDataStream() override { return nullptr; }
  void Close() override {}
  bool SetBearerService(bool toFixedLine) override {
    bearer = toFixedLine;
    return true;
  }
  bool IsResponding() override { return false; }
  int GetPinState() override { return 3; }
  int GetRegistrationState(bool) override { return 0; }
  int GetSignalLevel() override { return -71; }
  std::wstring GetPacketService() override { return L"--"; }
  std::wstring GetOperatorName() override { return L"Net One"; }
  std::wstring GetManufacturer() override { return L"--"; }
  std::wstring GetRevision() override {
    ++revisionQueries;
    return revision;
  }
  std::wstring GetImei() override { return L"--"; }
  std::wstring GetModelName() override { return L"--"; }
  bool EnterPin() override { return false; }
  bool IsModemReady() override { return false; }
  bool Start() override {
    ++starts;
    return true;
  }
  bool Stop() override {
    ++stops;
    return true;
  }
  void SetPacketQos() override {}
  bool bearer = false;
  std::wstring revision = L"--";
  int revisionQueries = 0;
  int starts = 0;
  int stops = 0;
};

void Put(const std::string& id, const std::wstring& text) { Settings::SetValueTextById(id, text, Settings::kStoreWithoutMapping); }

class WQGsmModemTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &queue_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, nullptr);
    auto owned = std::make_unique<RecordingModel>();
    model = owned.get();
    modem = std::make_unique<WQGsmModem>(std::move(owned));
  }
  void TearDown() override {
    modem.reset();
    Settings::CloseSettingsModel();
    TempRootsTest::TearDown();
  }
  SettingsTest::ManualQueue queue_;
  RecordingModel* model = nullptr;
  std::unique_ptr<WQGsmModem> modem;
};

TEST_F(WQGsmModemTest, ProfileTextsOfEachHolder) {
  const std::string two = "Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/";
  Put(two + "Number", L"+4915112345");
  Put(two + "PSTN", L"off");
  Put(two + "SendTimeOut", L"3");
  Put(two + "RecieveTimeOut", L"9");
  std::wstring texts[4];
  modem->GetProfileTexts(texts, 4, 2);
  EXPECT_EQ(L"+4915112345", texts[0]);
  EXPECT_EQ(L"MOBILE TO MOBILE", texts[1]);
  EXPECT_EQ(L"3 sec.", texts[2]);
  EXPECT_EQ(L"9 sec.", texts[3]);
  modem->GetProfileTexts(texts, 4, 1);
  EXPECT_EQ(L"", texts[0]) << "no built-in number";
  EXPECT_EQ(L"MOBILE TO FIX", texts[1]) << "the first holder's catalogue default";
  std::wstring few[3] = {L"a", L"b", L"c"};
  modem->GetProfileTexts(few, 3, 1);
  EXPECT_EQ(L"a", few[0]) << "fewer than four: nothing written";
}

TEST_F(WQGsmModemTest, CallRolesAndFormats) {
  EXPECT_FALSE(modem->IsDataCallMode());
  modem->SetDataFormats(1, 7);
  EXPECT_TRUE(modem->IsDataCallMode());
  Put("Stng/Communication/GSM_GPRS/SimCard1/Profile/GSM/Number", L"0301234");
  Put("Stng/Communication/GSM_GPRS/SimCard1/Profile/GSM/NMEAGGA", L"off");
  EXPECT_TRUE(modem->StartCall(BaseGSMModel::Originate, 1));
  EXPECT_EQ(1, model->starts);
  EXPECT_EQ(0, model->stops) << "nothing under way to end before the first call";
  EXPECT_EQ(BaseGSMModel::Originate, modem->GetCallRole());
  EXPECT_EQ(L"0301234", model->GetDialNumber());
  EXPECT_EQ(2, model->GetSendTimeout());
  EXPECT_EQ(5, model->GetReceiveTimeout());
  EXPECT_EQ(-1, model->GetGgaValue()) << "GGA off";
  EXPECT_TRUE(model->bearer) << "the catalogue's fixed-line default";
  EXPECT_TRUE(modem->StartCall(0, 1)) << "any other role stops";
  EXPECT_EQ(1, model->starts);
  EXPECT_EQ(1, model->stops);
  modem->UpdateStatus();
  EXPECT_EQ(-71, modem->GetLastSignalLevel());
  EXPECT_EQ(L"Net One", modem->GetLastOperator());
}

TEST_F(WQGsmModemTest, SelfTestQueriesNameTheModelsStates) {
  const std::pair<int, const wchar_t*> sims[] = {{0, L"READY"}, {1, L"PIN CODE REQUIRED"}, {2, L"PUK CODE REQUIRED"},
                                                 {3, L"NOT INSTALLED"}, {4, L"--"}, {-1, L"--"}};
  for (const auto& sim : sims) EXPECT_EQ(WQGsmModem::SimStatusText(sim.first), sim.second) << sim.first;
  const std::pair<int, const wchar_t*> networks[] = {{0, L"NOT REGISTERED"}, {1, L"REGISTERED"}, {2, L"REGISTRATION"},
                                                     {3, L"REGISTRATION DENIED"}, {4, L"UNKNOWN"},
                                                     {5, L"REGISTERED, ROAMING"}, {6, L"--"}};
  for (const auto& network : networks) EXPECT_EQ(WQGsmModem::NetworkStatusText(network.first), network.second);
  EXPECT_EQ(modem->GetSimStatus(), L"NOT INSTALLED");
  EXPECT_EQ(modem->GetNetworkStatus(false), L"NOT REGISTERED");
  EXPECT_EQ(modem->GetRssi(), -71);
  EXPECT_EQ(modem->GetLastSignalLevel(), -71);
  EXPECT_EQ(modem->GetOperator(), L"Net One");
  EXPECT_EQ(modem->GetVendor(), L"--");
  EXPECT_EQ(modem->Stop(), 0);
  EXPECT_EQ(model->stops, 1);
}

// The versions page's texts: nothing until the modem reports its revision, then the kept copy
// even while the modem gives nothing more; the hardware text is never reported.
TEST_F(WQGsmModemTest, VersionTextsAreEmptyUntilTheModemReportsItsRevision) {
  model->revision = L"EG25GGBR07A08M2G";
  ASSERT_TRUE(modem->StartCall(BaseGSMModel::Answer, 1));
  EXPECT_EQ(modem->GetFWVersionText(), L"");
  EXPECT_EQ(model->revisionQueries, 0) << "no query goes into a data call";
  ASSERT_TRUE(modem->StopCall());
  model->revision = L"--";
  EXPECT_EQ(modem->GetFWVersionText(), L"") << "the model's \"--\" is no revision";
  EXPECT_EQ(modem->GetRevision(), L"--");
  model->revision = L"EG25GGBR07A08M2G";
  EXPECT_EQ(modem->GetFWVersionText(), L"EG25GGBR07A08M2G");
  model->revision = L"--";
  const int asked = model->revisionQueries;
  EXPECT_EQ(modem->GetFWVersionText(), L"EG25GGBR07A08M2G");
  EXPECT_EQ(model->revisionQueries, asked) << "a kept text is not asked for again";
  EXPECT_EQ(modem->GetHWVersionText(), L"");
}

TEST_F(WQGsmModemTest, StopOutsideModeOneSparesASetCorrectionsFormat) {
  const char* const formats[] = {"Stng/Gnss/ReceiveData/UHFModemFormat", "Stng/Gnss/TransmitData/UHFModemFormat",
                                 "Stng/Gnss/ReceiveData/GSMFormat", "Stng/Gnss/TransmitData/GSMFormat",
                                 "Stng/Gnss/ReceiveData/WIFIFormat"};
  for (const char* id : formats) Put(id, L"None");
  ASSERT_TRUE(WQGsmModem::CorrectionFormatsAllNone());
  auto owned = std::make_unique<RecordingModel>();
  RecordingModel* boardModel = owned.get();
  WQGsmModem boardModem(std::move(owned), 2);
  EXPECT_EQ(boardModem.Stop(), 0) << "nothing set: the worker stops";
  EXPECT_EQ(boardModel->stops, 1);
  for (const char* id : formats) {
    Put(id, L"RTK - CMR/CMR+");
    EXPECT_EQ(boardModem.Stop(), 1) << id;
    EXPECT_EQ(modem->Stop(), 0) << "mode 1 always stops: " << id;
    Put(id, L"None");
  }
  EXPECT_EQ(boardModel->stops, 1) << "a set format left the worker alone";
  EXPECT_EQ(model->stops, 5);
}

TEST_F(WQGsmModemTest, ConnectionRestartsInTheFormatsRoleOnlyWhenStopped) {
  Put("Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/Number", L"0405");
  Put("Stng/Communication/GSM_GPRS/SimCard1/Profile/GSM/Number", L"0301");
  EXPECT_FALSE(modem->NeedsStart()) << "no data call format";
  EXPECT_TRUE(modem->StartConnection(1)) << "without a format it only stops";
  EXPECT_EQ(model->starts, 0);

  const struct {
    int transmit, receive, role;
  } roles[] = {{1, 7, BaseGSMModel::Originate}, {3, 1, BaseGSMModel::Answer}, {3, 7, BaseGSMModel::Originate}};
  for (const auto& r : roles) {
    modem->SetDataFormats(r.transmit, r.receive);
    EXPECT_EQ(modem->RoleFromFormats(), r.role);
    EXPECT_TRUE(modem->NeedsStart()) << "formats set, nothing started";
    EXPECT_TRUE(modem->StartConnection(2));
    EXPECT_EQ(modem->GetCallRole(), r.role);
    EXPECT_EQ(model->GetDialNumber(), L"0405") << "the slot's profile";
    EXPECT_FALSE(modem->NeedsStart()) << "a running call is not restarted";
    EXPECT_EQ(modem->Stop(), 0);
    EXPECT_TRUE(modem->NeedsStart()) << "stopped by the self-test: start again";
  }
  EXPECT_EQ(model->starts, 3);
  modem->SetDataFormats(1, 1);
  EXPECT_FALSE(modem->NeedsStart());
}

}  // namespace
