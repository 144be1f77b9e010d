// The correction link's figures in the status pop-ups, end to end: YQ with an external radio (the
// radio modem simulator, mapped as the radio's port) on a board that reports an RTK fixed
// solution from corrections a second old. The main controller computes the link-quality texts
// through the current UHF modem from the board's data-link list, its station id and the
// distance to the base, and the radio's signal level from the radio itself; the UHF status pop-up
// shows them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kUhfStatus = 375;

// The value of the table row whose parameter is `parameter`, as the panel writes its rows
// (`<index>: ("<parameter>","<value>")`); empty when there is no such row.
std::string RowValue(const std::string& table, const std::string& parameter) {
  const std::string key = "(\"" + parameter + "\",\"";
  const std::size_t at = table.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  const std::size_t end = table.find("\")", from);
  return end == std::string::npos ? std::string() : table.substr(from, end - from);
}

// A session with the radio simulator as the external radio and `receiveSetting` (the receiver's
// own setting, read from the board's file) choosing where the corrections come from.
E2e::SessionOptions RadioSession(const std::string& receiveSetting) {
  E2e::SessionOptions options;
  options.boardScenario = std::string(E2E_BOARD_SCENARIOS) + "/static-fixed.txt";
  options.commonSettings = {"Stng/Common/RadioConnectionMode=ExternalRadio"};
  options.peripheral = {E2E_UHF_MODEM_SIM, "--dialect", "plain"};
  options.peripheralPort = "COM0";
  options.prepareRoot = [receiveSetting](const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (entry.path().parent_path().filename() == "SubDB" && entry.path().extension() == ".ini") {
        std::ofstream(entry.path(), std::ios::app) << receiveSetting << "\n";
        return true;
      }
    return false;
  };
  return options;
}

// Opens the pop-up through its bar button and waits for its "LQ" row to carry a figure; the
// table's text.
std::string WaitForLinkFigures(E2e::E2eSession& session, const std::string& button, int screen) {
  EXPECT_TRUE(session.Tap(button).Ok()) << session.Run("GetControlsIds").text;
  EXPECT_TRUE(TestSupport::WaitFor([&] { return session.CurrentScreenId() == screen; }, 20000))
      << session.CurrentScreenObject();
  std::string table;
  const bool shown = TestSupport::WaitFor(
      [&] {
        table = session.Value("TablePanel", "FormattedText");
        return RowValue(table, "LQ").find('%') != std::string::npos;
      },
      60000);
  EXPECT_TRUE(shown) << table;
  return table;
}

void ExpectAllFigures(const std::string& table) {
  EXPECT_NE(RowValue(table, "Delay").find(" sec"), std::string::npos) << table;
  EXPECT_FALSE(RowValue(table, "Received").empty()) << table;
  EXPECT_FALSE(RowValue(table, "Lost").empty()) << table;
  EXPECT_NE(RowValue(table, "Station ID"), "--") << table;
  EXPECT_NE(RowValue(table, "Distance"), "--") << table;
}

// Over the radio itself: the radio's corrections go to the board's serial port A, which the
// radios feed, while the program's commands keep their own port.
TEST(StatusLinkQualityScenario, TheUhfPopupShowsTheLinkFiguresOfTheBoardThroughTheModem) {
  E2e::E2eSession session(RadioSession("Stng/Gnss/ReceiveData/UHFModemFormat=RTK - RTCM 3.0"));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  const std::string table = WaitForLinkFigures(session, "TopStatusBar:UHF", kUhfStatus);
  session.Shot("375-e2e-link-quality");
  ExpectAllFigures(table);
  // The signal level is the radio's own answer (the simulator hears -95 dBm), read by the main
  // controller on its slower turn.
  std::string signal;
  EXPECT_TRUE(TestSupport::WaitFor(
      [&] {
        signal = RowValue(session.Value("TablePanel", "FormattedText"), "RSSI");
        return signal.find("dBm") != std::string::npos;
      },
      40000))
      << signal;
  EXPECT_NE(signal.find("(-95 dBm)"), std::string::npos) << signal;
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
