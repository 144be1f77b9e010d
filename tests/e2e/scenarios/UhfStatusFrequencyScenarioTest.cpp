// The UHF status pop-up's rows end to end: the frequency the settings file holds is the one 375
// shows, in hertz, beside the radio's other settings (the radio settings are the receiver's own,
// so the frequency is written into the board's settings file); and with the board's internal
// radio receiving, the "BER" row is the bit-error figure the board reports for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kUhfStatus = 375;

// The value of the pop-up table's row whose parameter is `parameter` (the panel writes its rows as
// `<index>: ("<parameter>","<value>")`); empty when there is no such row.
std::string RowValue(const std::string& table, const std::string& parameter) {
  const std::string key = "(\"" + parameter + "\",\"";
  const std::size_t at = table.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  const std::size_t end = table.find("\")", from);
  return end == std::string::npos ? std::string() : table.substr(from, end - from);
}

TEST(UhfStatusFrequencyScenario, ThePopupShowsTheStoredFrequencyInHertz) {
  E2e::SessionOptions options;
  // The radio's settings are the receiver's own: they live in the board's settings file.
  options.prepareRoot = [](const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (entry.path().parent_path().filename() == "SubDB" && entry.path().extension() == ".ini") {
        std::ofstream(entry.path(), std::ios::app) << "Stng/Communication/UHFModem/Frequency=438125000\n";
        return true;
      }
    return false;
  };
  E2e::E2eSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  ASSERT_EQ(session.Ini("Stng/Communication/UHFModem/Frequency").value_or(""), "438125000");

  ASSERT_TRUE(session.Tap("TopStatusBar:UHF").Ok()) << session.Run("GetControlsIds").text;
  ASSERT_TRUE(TestSupport::WaitFor([&] { return session.CurrentScreenId() == kUhfStatus; }, 20000))
      << session.CurrentScreenObject();
  // Until the board has told its serial number the program reads the main settings file, where
  // the frequency is the default; the pop-up refreshes its rows and shows the board file's value
  // once that file is open. A fast walk reaches 375 before then.
  std::string table;
  EXPECT_TRUE(TestSupport::WaitFor(
      [&] {
        table = session.Value("TablePanel", "FormattedText");
        return RowValue(table, "Frequency") == "438125000 Hz";
      },
      20000))
      << table;
  EXPECT_EQ(RowValue(table, "Frequency"), "438125000 Hz") << table;
  session.Shot("375-e2e-frequency");
  EXPECT_EQ(session.Stop(), 0);
}

// The internal radio is the board's own (modem port "a"): the "BER" row is the bit-error figure
// the board reports for it, first its default, then the one its control socket sets.
TEST(UhfStatusFrequencyScenario, TheBerRowIsTheFigureTheBoardsRadioReports) {
  constexpr const char* kControl = "UHFBER";
  E2e::SessionOptions options;
  options.boardScenario = std::string(E2E_BOARD_SCENARIOS) + "/static-fixed.txt";
  options.boardArguments = {"--power-control", kControl};
  options.prepareRoot = [](const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (entry.path().parent_path().filename() == "SubDB" && entry.path().extension() == ".ini") {
        std::ofstream(entry.path(), std::ios::app) << "Stng/Gnss/ReceiveData/UHFModemFormat=RTK - RTCM 3.0\n";
        return true;
      }
    return false;
  };
  E2e::E2eSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  ASSERT_TRUE(session.WaitForBoard(60000)) << "the board never took up its work";

  ASSERT_TRUE(session.Tap("TopStatusBar:UHF").Ok()) << session.Run("GetControlsIds").text;
  ASSERT_TRUE(TestSupport::WaitFor([&] { return session.CurrentScreenId() == kUhfStatus; }, 20000))
      << session.CurrentScreenObject();
  // The main controller asks the radio on its slower turn; the pop-up shows what it kept.
  std::string table;
  const auto showsBer = [&](const std::string& ber) {
    return TestSupport::WaitFor(
        [&] {
          table = session.Value("TablePanel", "FormattedText");
          return RowValue(table, "BER") == ber;
        },
        60000);
  };
  ASSERT_TRUE(showsBer("0.00")) << "the board's default figure: " << table;
  EXPECT_NE(session.Transcript().find("modem/a/uhf/inf/link/rx/ber"), std::string::npos)
      << "the figure is not the board's answer";
  ASSERT_EQ(E2e::BoardControl(session.DeviceRoot(), kControl, "param /par/modem/a/uhf/inf/link/rx/ber 1.5E-04"), "ok");
  EXPECT_TRUE(showsBer("1.5E-04")) << table;
  session.Shot("375-e2e-ber");
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
