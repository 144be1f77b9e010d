// The pre-shared key against the published test vector and Debian's wpa_passphrase, the scan
// flags, and the wpa_supplicant backend against a control socket replaying recorded replies.

#include "ControlSocketDouble.h"
#include "PskNetwork.h"

#include "Wifi/Psk.h"
#include "Wifi/WifiCodes.h"
#include "Wifi/WpaSupplicantService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace Host::Wifi;

namespace {

std::string PskHex(const std::string& pass, const std::string& ssid) {
  PskBytes psk{};
  if (!DerivePsk(pass, ssid, psk)) return "refused";
  return HexText(psk.data(), psk.size());
}

// The psk= line wpa_passphrase prints; empty when the tool is missing.
std::string WpaPassphrase(const std::string& ssid, const std::string& pass) {
  if (::access("/usr/bin/wpa_passphrase", X_OK) != 0) return {};
  const std::string command = "/usr/bin/wpa_passphrase '" + ssid + "' '" + pass + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  char line[256];
  std::string psk;
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string text(line);
    const auto at = text.find("\tpsk=");
    if (at != std::string::npos) psk = text.substr(at + 5, 64);
  }
  ::pclose(pipe);
  return psk;
}

const char kScanResults[] =
    "bssid / frequency / signal level / flags / ssid\n"
    "00:11:22:33:44:55\t2437\t-48\t[WPA2-PSK-CCMP][ESS]\tOffice\n"
    "66:77:88:99:aa:bb\t2412\t-75\t[WPA-PSK-TKIP][ESS]\tField \\xc3\\xa9 \\\"A\\\"\n"
    "0a:0b:0c:0d:0e:0f\t5180\t-85\t[WEP][ESS]\tOld\n"
    "1a:1b:1c:1d:1e:1f\t5200\t-91\t[ESS]\tCafe\n";

}  // namespace

TEST(WifiPskTest, MatchesThePublishedVectorAndWpaPassphrase) {
  // IEEE 802.11i, annex H.4.
  EXPECT_EQ(PskHex("password", "IEEE"), "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e");
  EXPECT_EQ(PskHex("ThisIsAPassword", "ThisIsASSID"),
            "0dc0d6eb90555ed6419756b9a15ec3e3209b63df707dd508d14581f8982721af");
  EXPECT_EQ(PskHex("1234567", "IEEE"), "refused") << "7 characters";
  EXPECT_EQ(PskHex(std::string(64, 'a'), "IEEE"), "refused");
  EXPECT_EQ(PskHex("password", std::string(33, 's')), "refused");
  const struct {
    const char* ssid;
    std::string pass;
  } cases[] = {{"Office", "correct horse battery"}, {"x", std::string(63, 'z')}, {"Field net", "8chars!!"}};
  const std::string probe = WpaPassphrase("IEEE", "password");
  if (probe.empty()) GTEST_SKIP() << "wpa_passphrase (wpasupplicant) is not installed";
  for (const auto& c : cases) EXPECT_EQ(PskHex(c.pass, c.ssid), WpaPassphrase(c.ssid, c.pass)) << c.ssid;
}

TEST(WifiCodesTest, ScanFlagsAndBssids) {
  const struct {
    const char* flags;
    int auth;
    int privacy;
  } cases[] = {{"[WPA2-PSK-CCMP][ESS]", AuthWpa2Psk, PrivacyAes}, {"[WPA-PSK-TKIP][ESS]", AuthWpaPsk, PrivacyTkip},
               {"[WPA-PSK-CCMP+TKIP][WPA2-PSK-CCMP+TKIP][ESS]", AuthWpa2Psk, PrivacyAes},
               {"[WPA2-EAP-CCMP][ESS]", AuthWpa2, PrivacyAes}, {"[WEP][ESS]", AuthOpen, PrivacyWep},
               {"[ESS]", AuthOpen, PrivacyNone}, {"", AuthOpen, PrivacyNone}};
  for (const auto& c : cases) {
    const ScanCodes codes = CodesOfScanFlags(c.flags);
    EXPECT_EQ(codes.authMode, c.auth) << c.flags;
    EXPECT_EQ(codes.privacy, c.privacy) << c.flags;
  }
  Bssid bssid{};
  ASSERT_TRUE(ParseBssid("0a:1B:2c:3D:4e:5F", bssid));
  EXPECT_EQ(BssidText(bssid), "0A:1B:2C:3D:4E:5F");
  EXPECT_FALSE(ParseBssid("0a:1b:2c:3d:4e", bssid));
  EXPECT_FALSE(ParseBssid("0a-1b-2c-3d-4e-5f", bssid));
  EXPECT_FALSE(ParseBssid("0g:1b:2c:3d:4e:5f", bssid));
}

TEST(WpaSupplicantServiceTest, ReadsScanStatusSignalAndListsAgainstRecordedReplies) {
  WifiTest::ControlSocketDouble wpa;
  wpa.SendEventsFirst(true);
  wpa.Reply("SCAN_RESULTS", kScanResults);
  wpa.Reply("SCAN", "OK\n");
  wpa.Reply("STATUS", "bssid=00:11:22:33:44:55\nfreq=2437\nssid=Office\nid=0\nmode=station\nwpa_state=COMPLETED\n");
  wpa.Reply("SIGNAL_POLL", "RSSI=-52\nLINKSPEED=65\nNOISE=9999\nFREQUENCY=2437\n");
  wpa.Reply("LIST_NETWORKS", "network id / ssid / bssid / flags\n0\tOffice\tany\t[CURRENT]\n1\tCafe\tany\t\n");
  WpaSupplicantService service(wpa.Folder());

  std::vector<std::string> names;
  ASSERT_TRUE(service.ListInterfaces(names));
  EXPECT_EQ(names, std::vector<std::string>{"wlan0"});

  std::vector<VisibleNetwork> visible;
  ASSERT_TRUE(service.QueryVisible("wlan0", visible));
  ASSERT_EQ(visible.size(), 4u);
  EXPECT_EQ(visible[0].ssid, "Office");
  EXPECT_EQ(visible[0].rssi, -48);
  EXPECT_EQ(visible[0].authMode, AuthWpa2Psk);
  EXPECT_EQ(visible[1].ssid, "Field \xc3\xa9 \"A\"") << "escapes undone";
  EXPECT_EQ(BssidText(visible[1].bssid), "66:77:88:99:AA:BB");
  EXPECT_EQ(visible[2].privacy, PrivacyWep);
  EXPECT_EQ(wpa.Commands().back(), "SCAN_RESULTS") << "reading the results starts no scan";
  EXPECT_TRUE(service.RequestScan("wlan0"));
  EXPECT_EQ(wpa.Commands().back(), "SCAN");
  wpa.Reply("SCAN", "FAIL-BUSY\n");
  EXPECT_TRUE(service.RequestScan("wlan0")) << "a scan already running serves";

  Association association;
  ASSERT_TRUE(service.QueryAssociation("wlan0", association));
  EXPECT_TRUE(association.bssidReported);
  EXPECT_EQ(BssidText(association.bssid), "00:11:22:33:44:55");
  EXPECT_EQ(association.ssid, "Office");
  wpa.Reply("STATUS", "wpa_state=SCANNING\n");
  ASSERT_TRUE(service.QueryAssociation("wlan0", association));
  EXPECT_TRUE(IsZero(association.bssid)) << "not associated";

  int dbm = 0;
  ASSERT_TRUE(service.ReadRssi("wlan0", dbm));
  EXPECT_EQ(dbm, -52);
  wpa.Reply("SIGNAL_POLL", "FAIL\n");
  EXPECT_FALSE(service.ReadRssi("wlan0", dbm));

  std::vector<std::string> ssids;
  ASSERT_TRUE(service.QueryPreferred("wlan0", ssids));
  EXPECT_EQ(ssids, (std::vector<std::string>{"Office", "Cafe"}));

  EXPECT_FALSE(service.QueryVisible("wlan1", visible)) << "no such socket";
  EXPECT_FALSE(service.QueryVisible("../wlan0", visible)) << "names stay in the control folder";
}

TEST(WpaSupplicantServiceTest, AddsANetworkAheadOfTheOthersWithHexSsidAndKey) {
  WifiTest::ControlSocketDouble wpa;
  wpa.Reply("LIST_NETWORKS", "network id / ssid / bssid / flags\n0\tOffice\tany\t\n1\tCafe\tany\t\n");
  wpa.Reply("GET_NETWORK 0 priority", "3");
  wpa.Reply("GET_NETWORK 1 priority", "7");
  wpa.Reply("ADD_NETWORK", "2\n");
  wpa.Reply("SET_NETWORK", "OK\n");
  wpa.Reply("ENABLE_NETWORK", "OK\n");
  wpa.Reply("REMOVE_NETWORK", "OK\n");
  wpa.Reply("REASSOCIATE", "OK\n");
  WpaSupplicantService service(wpa.Folder());

  PskBytes psk{};
  ASSERT_TRUE(DerivePsk("password", "IEEE", psk));
  PreferredNetwork network = WifiTest::PskNetwork("My \"net\"\nx", psk);
  network.hasBssid = true;
  ASSERT_TRUE(ParseBssid("0A:0B:0C:0D:0E:0F", network.bssid));
  ASSERT_TRUE(service.AddPreferredFirst("wlan0", network));
  const std::vector<std::string> commands = wpa.Commands();
  const auto has = [&](const std::string& command) {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
  };
  EXPECT_TRUE(has("SET_NETWORK 2 ssid 4d7920226e6574220a78")) << "the SSID's bytes in hex, quotes and line end included";
  EXPECT_TRUE(has("SET_NETWORK 2 key_mgmt WPA-PSK"));
  EXPECT_TRUE(has("SET_NETWORK 2 psk f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e"));
  EXPECT_TRUE(has("SET_NETWORK 2 bssid 0a:0b:0c:0d:0e:0f"));
  EXPECT_TRUE(has("SET_NETWORK 2 priority 8")) << "above the highest listed";
  EXPECT_EQ(commands.back(), "ENABLE_NETWORK 2");

  // A refused setting removes the half-made network.
  wpa.SetHandler([](const std::string& command) { return command.find(" wep_key") != std::string::npos ? "FAIL\n" : ""; });
  PreferredNetwork wep;
  wep.ssid = "Old";
  wep.privacy = PrivacyWep;
  wep.key = PreferredNetwork::Key::Wep;
  wep.wepIndex = 1;
  wep.material = {1, 2, 3, 4, 5};
  EXPECT_FALSE(service.AddPreferredFirst("wlan0", wep));
  EXPECT_EQ(wpa.Commands().back(), "REMOVE_NETWORK 2");

  EXPECT_TRUE(service.ClearPreferred("wlan0"));
  EXPECT_EQ(wpa.Commands().back(), "REMOVE_NETWORK all");
  EXPECT_TRUE(service.Enable("wlan0"));
  EXPECT_EQ(wpa.Commands().back(), "REASSOCIATE");
}

TEST(WpaSupplicantServiceTest, AnAbsentServiceFailsEveryCall) {
  WpaSupplicantService service("/nonexistent-wpa-folder", std::chrono::milliseconds(200));
  std::vector<std::string> names;
  EXPECT_FALSE(service.ListInterfaces(names));
  Association association;
  EXPECT_FALSE(service.QueryAssociation("wlan0", association));
  EXPECT_FALSE(service.ClearPreferred("wlan0"));
}
