// The Wi-Fi model and device over the scripted service: tables of signal, error and key texts,
// the slot and preferred-list rules, the recovery steps end to end, the preferred-list file read
// back by Python's configparser, and the timer thread racing the screens.

#include "Devices/Network/WQWiFi.h"
#include "Devices/Network/WiFiModel.h"
#include "Support/WaitFor.h"
#include "Utils/Logging/ProgramLog.h"
#include "Utils/Text/TextConversion.h"
#include "Wifi/Psk.h"
#include "Wifi/ScriptedWifiService.h"
#include "Wifi/WifiCodes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using Devices::WiFiModel;
using Devices::WiFiNetwork;
using Devices::WQWiFi;
using namespace Host::Wifi;

namespace {

struct TempFolder {
  TempFolder() {
    char pattern[] = "/tmp/yq-wifi-test-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

VisibleNetwork Seen(const std::string& ssid, const char* bssid, int rssi, int auth, int privacy) {
  VisibleNetwork network;
  network.ssid = ssid;
  ParseBssid(bssid, network.bssid);
  network.rssi = rssi;
  network.authMode = auth;
  network.privacy = privacy;
  return network;
}

WiFiNetwork Preferred(const wchar_t* ssid, const wchar_t* key, int privacy = PrivacyAes, int auth = AuthWpa2Psk) {
  WiFiNetwork network;
  network.ssid = ssid;
  network.key = key;
  network.privacy = privacy;
  network.authMode = auth;
  network.rssi = -60;
  return network;
}

struct Reports {
  std::atomic<int> raised{0};
  std::atomic<int> signal{0};
  std::atomic<bool> connected{false};
  WQWiFi::LinkReports Make() {
    return {[this] { return connected.load(); }, [this] { raised.fetch_add(1); },
            [this](int dbm) { signal.store(dbm); }};
  }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(WiFiModelTest, SignalTextsBarsAndErrorTexts) {
  const struct {
    int rssi;
    const wchar_t* text;
    int bars;
  } cases[] = {{-40, L"Excellent", 5}, {-56, L"Excellent", 5}, {-57, L"Very good", 5}, {-58, L"Very good", 4},
               {-67, L"Good", 4},      {-68, L"Good", 3},      {-71, L"Low", 3},        {-72, L"Low", 2},
               {-81, L"Very low", 2},  {-82, L"Very low", 1},  {-90, L"No signal", 1},  {-91, L"No signal", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(WQWiFi::GetSignalQualityText(c.rssi), c.text) << c.rssi;
    EXPECT_EQ(WiFiModel::SignalBars(c.rssi), c.bars) << c.rssi;
  }
  EXPECT_EQ(WiFiModel::GetErrorText(0), L"The operation completed successfully.");
  EXPECT_EQ(WiFiModel::GetErrorText(5), L"The key index is invalid.");
  EXPECT_EQ(WiFiModel::GetErrorText(6), L"Unspecified error.");
  EXPECT_EQ(WiFiModel::GetErrorText(7), L"");
}

TEST(WiFiModelTest, KeyTextsByPrivacy) {
  const struct {
    const wchar_t* key;
    int privacy;
    int error;
    PreferredNetwork::Key kind;
    std::size_t bytes;
    int index;
  } cases[] = {
      {L"5/abcde", PrivacyWep, WiFiModel::InvalidKeyIndex, PreferredNetwork::Key::None, 0, 0},
      {L"abcde", PrivacyWep, WiFiModel::InvalidKeyIndex, PreferredNetwork::Key::None, 0, 0},
      {L"1/abcd", PrivacyWep, WiFiModel::InvalidKey, PreferredNetwork::Key::None, 0, 0},
      {L"1/0x0102030405", PrivacyWep, WiFiModel::Success, PreferredNetwork::Key::Wep, 5, 0},
      {L"1/0x01020304zz", PrivacyWep, WiFiModel::InvalidKey, PreferredNetwork::Key::None, 0, 0},
      {L"1/0X0102030405", PrivacyWep, WiFiModel::InvalidKey, PreferredNetwork::Key::None, 0, 0},
      {L"4/abcdefghijklm", PrivacyWep, WiFiModel::Success, PreferredNetwork::Key::Wep, 13, 3},
      {L"2/0x0102030405060708090a0b0c0d", PrivacyWep, WiFiModel::Success, PreferredNetwork::Key::Wep, 13, 1},
      {L"auto", PrivacyWep, WiFiModel::Success, PreferredNetwork::Key::Dynamic, 0, 0},
      {L"1234567", PrivacyAes, WiFiModel::InvalidKey, PreferredNetwork::Key::None, 0, 0},
      {L"12345678", PrivacyTkip, WiFiModel::Success, PreferredNetwork::Key::Psk, 32, 0},
      {L"auto", PrivacyAes, WiFiModel::Success, PreferredNetwork::Key::Dynamic, 0, 0},
      {L"anything", PrivacyNone, WiFiModel::Success, PreferredNetwork::Key::None, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Util::WideToUtf8(c.key));
    PreferredNetwork network;
    EXPECT_EQ(WiFiModel::KeyOfText(c.key, c.privacy, "IEEE", network), c.error);
    if (c.error != WiFiModel::Success) continue;
    EXPECT_EQ(network.key, c.kind);
    EXPECT_EQ(network.material.size(), c.bytes);
    EXPECT_EQ(network.wepIndex, c.index);
  }
  PreferredNetwork wep;
  WiFiModel::KeyOfText(L"1/0x0102030405", PrivacyWep, "x", wep);
  EXPECT_EQ(wep.material, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
  // Five characters are five bytes, each its character's low eight bits.
  PreferredNetwork wide;
  ASSERT_EQ(WiFiModel::KeyOfText(L"3/ab\u0141" L"cd", PrivacyWep, "x", wide), WiFiModel::Success);
  EXPECT_EQ(wide.material, (std::vector<std::uint8_t>{'a', 'b', 0x41, 'c', 'd'}));
  PreferredNetwork longest;
  const std::wstring phrase(63, L'p');
  ASSERT_EQ(WiFiModel::KeyOfText(phrase, PrivacyAes, "IEEE", longest), WiFiModel::Success);
  PskBytes psk{};
  ASSERT_TRUE(DerivePsk(std::string(63, 'p'), "IEEE", psk));
  EXPECT_EQ(longest.material, std::vector<std::uint8_t>(psk.begin(), psk.end()));
  PreferredNetwork tooLong;
  EXPECT_EQ(WiFiModel::KeyOfText(std::wstring(64, L'p'), PrivacyAes, "IEEE", tooLong), WiFiModel::InvalidKey);
}

TEST(WiFiModelTest, SlotsSelectionAndStoreRules) {
  auto service = std::make_shared<ScriptedWifiService>();
  service->SetVisible({Seen("Office", "00:11:22:33:44:55", -48, AuthWpa2Psk, PrivacyAes),
                       Seen("Cafe", "66:77:88:99:AA:BB", -75, AuthOpen, PrivacyNone)});
  WiFiModel model(service);
  EXPECT_EQ(model.QueryVisibleCount(L"SDIO86861"), 2) << "the adapter name maps onto the listed interface";
  std::wstring ssid;
  ASSERT_TRUE(model.GetNetwork(L"SDIO86861", 1, &ssid));
  EXPECT_EQ(ssid, L"Cafe");
  EXPECT_EQ(model.GetNetworkSlot(1).bssid, L"66:77:88:99:AA:BB");
  EXPECT_FALSE(model.GetNetwork(L"SDIO86861", 2));
  EXPECT_EQ(model.GetLastError(), WiFiModel::OutOfRange);

  // Same SSID: that slot changes, the first empty slot stays empty.
  WiFiNetwork moved = model.GetNetworkSlot(1);
  moved.bssid = L"0A:0B:0C:0D:0E:0F";
  model.StoreNetwork(moved);
  EXPECT_EQ(model.GetNetworkSlot(1).bssid, L"0A:0B:0C:0D:0E:0F");
  EXPECT_EQ(model.GetNetworkSlot(0).ssid, L"--");
  model.StoreNetwork(Preferred(L"Home", L"secret99"));
  EXPECT_EQ(model.GetNetworkSlot(0).ssid, L"Home");
  for (int i = 0; i < WiFiModel::kSlots; ++i) model.StoreNetwork(Preferred((L"N" + std::to_wstring(i)).c_str(), L"--"));
  EXPECT_EQ(model.GetNetworkSlot(WiFiModel::kSlots - 1).ssid, L"N61") << "full slots take nothing more";

  WiFiNetwork info;
  EXPECT_FALSE(model.GetSelectedNetworkInfo(info));
  model.SetSelectedNetwork(1);
  ASSERT_TRUE(model.GetSelectedNetworkInfo(info));
  EXPECT_EQ(info.ssid, L"Cafe");

  service->SetInterfaces({});
  EXPECT_EQ(model.QueryVisibleCount(L"SDIO86861"), 0);
  EXPECT_EQ(model.GetLastError(), WiFiModel::NoCard);
  service->SetInterfaces({"wlan0"}, false);
  EXPECT_FALSE(model.ClearPreferredList(L"SDIO86861"));
  EXPECT_EQ(model.GetLastError(), WiFiModel::Unspecified);
  EXPECT_FALSE(model.ReadAssociation(L"SDIO86861"));
}

TEST(WiFiModelTest, AddingToTheServiceListKeepsAListedNetworkAndLogsNothing) {
  // The program log is the process's and opens once: a repeated run writes on in the same file,
  // so this run reads only what it added, and the file goes when the process ends.
  static const std::string log = "/tmp/yq-wifi-log-" + std::to_string(::getpid()) + ".txt";
  static const struct RemoveAtExit {
    ~RemoveAtExit() { std::remove(log.c_str()); }
  } removeAtExit;
  Util::SetProgramLogFileName(log);
  const std::size_t before = ReadAll(log).size();
  auto service = std::make_shared<ScriptedWifiService>();
  service->SetVisible({Seen("Office", "00:11:22:33:44:55", -48, AuthWpa2Psk, PrivacyAes)});
  WiFiModel model(service);
  ASSERT_TRUE(model.GetNetwork(L"wlan0", 0));
  model.SetSelectedNetwork(0);
  ASSERT_TRUE(model.AddToPreferredList(L"wlan0", L"Office", AuthWpa2Psk, L"first-pass-phrase", PrivacyAes));
  ASSERT_EQ(service->Preferred().size(), 1u);
  const PreferredNetwork added = service->Preferred()[0];
  EXPECT_EQ(added.key, PreferredNetwork::Key::Psk);
  EXPECT_TRUE(added.hasBssid);
  EXPECT_EQ(BssidText(added.bssid), "00:11:22:33:44:55") << "the selected slot's BSSID";
  // Already listed: nothing changes, not even the key.
  ASSERT_TRUE(model.AddToPreferredList(L"wlan0", L"Office", AuthWpa2Psk, L"second-pass-phrase", PrivacyAes));
  ASSERT_EQ(service->Preferred().size(), 1u);
  EXPECT_EQ(service->Preferred()[0].material, added.material);

  EXPECT_FALSE(model.AddToPreferredList(L"wlan0", L"Short", AuthWpa2Psk, L"1234567", PrivacyAes));
  EXPECT_EQ(model.GetLastError(), WiFiModel::InvalidKey);
  ASSERT_TRUE(model.AddToPreferredList(L"wlan0", L"Old", AuthShared, L"1/wepky", PrivacyWep));
  EXPECT_EQ(service->Preferred()[0].ssid, "Old") << "a new network goes first";
  service->FailAdds(true);
  EXPECT_FALSE(model.AddToPreferredList(L"wlan0", L"Other", AuthOpen, L"--", PrivacyNone));
  EXPECT_EQ(model.GetLastError(), WiFiModel::InvalidKey);

  // Not even a WEP network with shared-key authentication: neither its name nor its key.
  EXPECT_EQ(ReadAll(log).substr(before), "");
}

TEST(WQWiFiTest, AnUnassociatedAdapterRecoversAndReassociatesToAPreferredNetwork) {
  TempFolder folder;
  auto service = std::make_shared<ScriptedWifiService>();
  service->SetVisible({Seen("Cafe", "66:77:88:99:AA:BB", -75, AuthOpen, PrivacyNone),
                       Seen("Office", "00:11:22:33:44:55", -50, AuthWpa2Psk, PrivacyAes)});
  service->SetRssi(true, -63);
  Reports reports;
  WQWiFi wifi(service, reports.Make(), Util::Utf8ToWide(folder.path), [](std::chrono::milliseconds) {});
  EXPECT_EQ(wifi.GetSignal(), 99);
  EXPECT_EQ(service->GetCounts().enables, 1) << "zero configuration enabled at construction";
  wifi.AddPreferred(Preferred(L"Office", L"office-pass"));

  const auto counts = [&] { return service->GetCounts(); };
  // Calls 1, 2 fail quietly; the 3rd clears the list and enables again.
  wifi.CheckLink();
  wifi.CheckLink();
  EXPECT_EQ(counts().clears, 0);
  wifi.CheckLink();
  EXPECT_EQ(counts().clears, 1);
  EXPECT_EQ(counts().enables, 2);
  EXPECT_EQ(wifi.GetRecoveryStep(), 1);
  EXPECT_EQ(reports.signal.load(), -100);
  // Four more fail; the 5th after that reconnects.
  for (int i = 0; i < 4; ++i) wifi.CheckLink();
  EXPECT_EQ(counts().clears, 1);
  wifi.CheckLink();
  EXPECT_EQ(counts().clears, 2);
  EXPECT_EQ(counts().enables, 3);
  EXPECT_EQ(wifi.GetRecoveryStep(), 2);
  EXPECT_FALSE(wifi.IsActive());
  // The next one matches the visible networks against the preferred list.
  wifi.CheckLink();
  EXPECT_EQ(wifi.GetRecoveryStep(), 0);
  ASSERT_EQ(service->Preferred().size(), 1u);
  EXPECT_EQ(service->Preferred()[0].ssid, "Office");
  EXPECT_EQ(service->Preferred()[0].key, PreferredNetwork::Key::Psk);

  wifi.CheckLink();
  EXPECT_TRUE(wifi.IsActive());
  EXPECT_EQ(wifi.GetModel().GetAssociatedNetworkInfo().ssid, L"Office");
  EXPECT_EQ(wifi.GetModel().GetAssociatedNetworkInfo().bssid, L"00:11:22:33:44:55");
  EXPECT_EQ(wifi.GetConnectedCount(), 1);
  // The signal is read on every fourth associated check; the failed checks before reported
  // -100 to the system state and left the device's own reading as it was.
  for (int i = 0; i < 2; ++i) wifi.CheckLink();
  EXPECT_EQ(wifi.GetSignal(), 99);
  wifi.CheckLink();
  EXPECT_EQ(wifi.GetSignal(), -63);
  EXPECT_EQ(reports.signal.load(), -63);
  // Only the recovery's ScanAndConnect asked for a scan: watching the association never does.
  EXPECT_EQ(counts().scans, 1);
}

// Associates with the first scripted network but lists the networks it is given.
class OtherListService : public ScriptedWifiService {
 public:
  bool QueryVisible(const std::string& interfaceName, std::vector<VisibleNetwork>& networks) override {
    if (!ScriptedWifiService::QueryVisible(interfaceName, networks)) return false;
    if (listOther) networks = other;
    return true;
  }
  std::vector<VisibleNetwork> other;
  bool listOther = false;
};

TEST(WiFiModelTest, AssociationFillsTheRecordOnlyFromTheListedNetworkWithItsAddress) {
  auto service = std::make_shared<OtherListService>();
  service->SetVisible({Seen("Office", "00:11:22:33:44:55", -50, AuthWpa2Psk, PrivacyAes)});
  service->ScriptAssociation(std::deque<bool>(2, true));
  WiFiModel model(service);
  ASSERT_TRUE(model.ReadAssociation(L"wlan0"));
  EXPECT_EQ(model.GetAssociatedNetworkInfo().ssid, L"Office");
  EXPECT_EQ(model.GetAssociatedNetworkInfo().rssi, -50);
  // Associated with an access point the list does not hold: associated, the record as it was.
  service->SetVisible({Seen("Hidden", "66:77:88:99:AA:BB", -75, AuthOpen, PrivacyNone)});
  service->other = {Seen("Cafe", "0A:0B:0C:0D:0E:0F", -70, AuthOpen, PrivacyNone)};
  service->listOther = true;
  ASSERT_TRUE(model.ReadAssociation(L"wlan0"));
  EXPECT_TRUE(model.IsAssociated());
  const WiFiNetwork kept = model.GetAssociatedNetworkInfo();
  EXPECT_EQ(kept.ssid, L"Office");
  EXPECT_EQ(kept.bssid, L"00:11:22:33:44:55");
  EXPECT_EQ(kept.rssi, -50);
}

TEST(WQWiFiTest, CounterTenAfterSixtyAssociatedChecksWithoutAnAddress) {
  TempFolder folder;
  auto service = std::make_shared<ScriptedWifiService>();
  service->SetVisible({Seen("Office", "00:11:22:33:44:55", -50, AuthWpa2Psk, PrivacyAes)});
  Reports reports;
  WQWiFi wifi(service, reports.Make(), Util::Utf8ToWide(folder.path), [](std::chrono::milliseconds) {});
  std::deque<bool> script(60, true);
  script.push_back(false);
  script.insert(script.end(), 63, true);
  service->ScriptAssociation(script);
  for (int i = 0; i < 60; ++i) wifi.CheckLink();
  EXPECT_EQ(reports.raised.load(), 0);
  wifi.CheckLink();
  EXPECT_EQ(wifi.GetConnectedCount(), 0) << "a failed check resets the count";
  for (int i = 0; i < 61; ++i) wifi.CheckLink();
  EXPECT_EQ(reports.raised.load(), 1) << "the 61st associated check in a row";
  reports.connected.store(true);
  wifi.CheckLink();
  EXPECT_EQ(reports.raised.load(), 1) << "connected with an address";
  reports.connected.store(false);
  wifi.CheckLink();
  EXPECT_EQ(reports.raised.load(), 2);
}

TEST(WQWiFiTest, PendingReconnectRunsOnTheFifthCheck) {
  TempFolder folder;
  auto service = std::make_shared<ScriptedWifiService>();
  service->ScriptAssociation(std::deque<bool>(10, true));
  service->SetVisible({Seen("Office", "00:11:22:33:44:55", -50, AuthWpa2Psk, PrivacyAes)});
  std::vector<int> pauses;
  WQWiFi wifi(service, {}, Util::Utf8ToWide(folder.path),
              [&](std::chrono::milliseconds time) { pauses.push_back(static_cast<int>(time.count())); });
  wifi.SetReconnectPending(true);
  for (int i = 0; i < 4; ++i) wifi.CheckLink();
  EXPECT_EQ(service->GetCounts().clears, 0);
  wifi.CheckLink();
  EXPECT_EQ(service->GetCounts().clears, 1);
  EXPECT_FALSE(wifi.IsReconnectPending());
  EXPECT_EQ(pauses, std::vector<int>{150});
}

TEST(WQWiFiTest, TheFolderIsMadeAtOnceAndTheListHoldsMoreThanTheFile) {
  TempFolder root;
  const std::string folder = root.path + "/WiFi";
  auto service = std::make_shared<ScriptedWifiService>();
  WQWiFi wifi(service, {}, Util::Utf8ToWide(folder), [](std::chrono::milliseconds) {});
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  for (int i = 0; i < 33; ++i) wifi.AddPreferred(Preferred((L"N" + std::to_wstring(i)).c_str(), L"pass-phrase"));
  const auto list = wifi.GetPreferredList();
  ASSERT_EQ(list.size(), 33u);
  EXPECT_EQ(list.front().ssid, L"N32");
  EXPECT_EQ(list.back().ssid, L"N0");
  ASSERT_TRUE(wifi.SavePreferredList());
  WQWiFi again(service, {}, Util::Utf8ToWide(folder), [](std::chrono::milliseconds) {});
  EXPECT_EQ(again.GetPreferredList().size(), 32u) << "the file's 32 sections";
  // Only "--" marks an empty section; a network of an empty name is read like any other.
  std::ofstream(folder + "/PrefereedList.ini") << "[0]\nSSID=\nRSSI=-40\nAuth=0\nEnctript=1\nKey=--\n"
                                                  "[1]\nSSID=--\n";
  WQWiFi third(service, {}, Util::Utf8ToWide(folder), [](std::chrono::milliseconds) {});
  ASSERT_EQ(third.GetPreferredList().size(), 1u);
  EXPECT_EQ(third.GetPreferredList()[0].ssid, L"");
  EXPECT_EQ(third.GetPreferredList()[0].rssi, -40);
}

TEST(WQWiFiTest, PreferredListFileIsPrivateAndReadsBackInPythonAndHere) {
  TempFolder root;
  const std::string folder = root.path + "/WiFi";
  // A folder that is already there is written into as it is.
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  auto service = std::make_shared<ScriptedWifiService>();
  {
    WQWiFi wifi(service, {}, Util::Utf8ToWide(folder), [](std::chrono::milliseconds) {});
    EXPECT_TRUE(wifi.GetPreferredList().empty()) << "no file: an empty list";
    wifi.AddPreferred(Preferred(L"Office", L"office-pass"));
    wifi.AddPreferred(Preferred(L"Old", L"1/0x0102030405", PrivacyWep, AuthShared));
    wifi.AddPreferred(Preferred(L"Office", L"new-office-pass"));
    ASSERT_EQ(wifi.GetPreferredList().size(), 2u) << "same SSID: only the key changes";
    EXPECT_EQ(wifi.GetPreferredList()[1].key, L"new-office-pass");
    ASSERT_TRUE(wifi.SavePreferredList());
  }
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  const std::string file = folder + "/PrefereedList.ini";
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  if (::access("/usr/bin/python3", X_OK) == 0) {
    const std::string script =
        "import configparser,sys\n"
        "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
        "print(len(c.sections()))\n"
        "for s in ('0','1','2','31'): print(s, c[s]['SSID'], c[s]['RSSI'], c[s]['Auth'], c[s]['Enctript'], c[s]['Key'])\n";
    const std::string scriptFile = root.path + "/read.py";
    std::ofstream(scriptFile) << script;
    const std::string command = "/usr/bin/python3 " + scriptFile + " " + file;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) output += line;
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(output,
              "32\n0 Old -60 1 0 1/0x0102030405\n1 Office -60 7 6 new-office-pass\n2 -- -127 -1 -1 --\n"
              "31 -- -127 -1 -1 --\n");
  }
  WQWiFi again(service, {}, Util::Utf8ToWide(folder), [](std::chrono::milliseconds) {});
  const auto list = again.GetPreferredList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ssid, L"Old");
  EXPECT_EQ(list[0].authMode, AuthShared);
  EXPECT_EQ(list[1].key, L"new-office-pass");
  ASSERT_TRUE(again.RemovePreferred(0));
  EXPECT_FALSE(again.RemovePreferred(5));
  EXPECT_TRUE(again.IsReconnectPending());
  WQWiFi third(service, {}, Util::Utf8ToWide(folder), [](std::chrono::milliseconds) {});
  ASSERT_EQ(third.GetPreferredList().size(), 1u);
  EXPECT_EQ(third.GetPreferredList()[0].ssid, L"Office");
}

TEST(WQWiFiTest, TimerThreadAndScreensUseTheDeviceAtOnce) {
  TempFolder folder;
  auto service = std::make_shared<ScriptedWifiService>();
  service->SetVisible({Seen("Office", "00:11:22:33:44:55", -50, AuthWpa2Psk, PrivacyAes),
                       Seen("Cafe", "66:77:88:99:AA:BB", -75, AuthOpen, PrivacyNone)});
  WQWiFi wifi(service, {}, Util::Utf8ToWide(folder.path), [](std::chrono::milliseconds) {});
  wifi.AddPreferred(Preferred(L"Office", L"office-pass"));
  std::atomic<bool> stop{false};
  std::atomic<int> checks{0};
  std::thread timer([&] {
    while (!stop.load()) {
      wifi.CheckLink();
      checks.fetch_add(1);
    }
  });
  for (int round = 0; round < 200; ++round) {
    WiFiModel& model = wifi.GetModel();
    model.GetNetwork(L"wlan0", round % 2);
    model.StoreNetwork(Preferred((L"S" + std::to_wstring(round % 70)).c_str(), L"--"));
    model.SetSelectedNetwork(round % 3);
    WiFiNetwork info;
    model.GetSelectedNetworkInfo(info);
    model.GetAssociatedNetworkInfo();
    wifi.AddPreferred(Preferred((L"P" + std::to_wstring(round % 40)).c_str(), L"pass-phrase"));
    EXPECT_LE(wifi.GetPreferredList().size(), 41u) << "forty names and the first: none twice";
  }
  ASSERT_TRUE(TestSupport::WaitFor([&] { return checks.load() > 0; }));
  stop.store(true);
  timer.join();
}
