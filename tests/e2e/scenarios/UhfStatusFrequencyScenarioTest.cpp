// The UHF status pop-up's frequency row end to end: the frequency the settings file holds is the
// one 375 shows, in hertz, beside the radio's other settings. The radio settings are the
// receiver's own, so the frequency is written into the board's settings file.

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

}  // namespace
