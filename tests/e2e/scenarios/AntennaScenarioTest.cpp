// The antenna screens end to end, walked from Home: a database antenna chosen on "External
// Antenna" and stored with its offsets, then a user antenna added with the proposed name and
// deleted again.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSettings = 249;
constexpr int kAntenna = 252;
constexpr int kExternal = 256;
constexpr int kAdd = 253;
constexpr int kMessage = 208;
// The program folder of a run in the build tree, seen from the suite's working directory.
const char* const kDatabase = "../../install/program/antennas.db3";

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

class AntennaScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions{});
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  // The index of the list row whose text holds `name`, -1 when none does.
  int RowOf(const std::string& name) {
    const E2e::CommandResult rows = Run("GetControlPropertyValue(\"TablePanel\", \"Text\")");
    std::string text = rows.text;
    int index = 0;
    for (std::size_t start = 0; start < text.size(); ++index) {
      const std::size_t end = text.find(",\r\n", start);
      const std::string row = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (row.find(name) != std::string::npos) return index;
      if (end == std::string::npos) break;
      start = end + 3;
    }
    return -1;
  }
  void OpenExternal() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
    ASSERT_NO_FATAL_FAILURE(Tap("Antenna", kAntenna));
    ASSERT_NO_FATAL_FAILURE(Tap("External (if connected)", kExternal));
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(AntennaScenario, ADatabaseAntennaChosenOnTheListIsStoredWithItsOffsets) {
  if (!fs::exists(kDatabase)) GTEST_SKIP() << "no antenna database in the program folder";
  ASSERT_NO_FATAL_FAILURE(OpenExternal());
  const int row = RowOf("AOAD/M_T");
  ASSERT_GE(row, 0) << "AOAD/M_T is not listed";
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(row) + "\")").Ok());
  session_->Shot("256-e2e-selected");
  ASSERT_NO_FATAL_FAILURE(Tap("Select", kAntenna));
  const std::string up = Output(std::string("sqlite3 -cmd '.timeout 20000' '") + kDatabase +
                                "' \"select e.Du from tab_ElectricParameters e join tab_CalibrationTypes c on "
                                "c.Id=e.CalibrationType join tab_Frequencies f on f.Id=e.Freq where "
                                "e.Id='AOAD/M_T' and c.Name='Absolute Calibration' and f.Name='L1'\"");
  ASSERT_FALSE(up.empty());
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Antenna/external/id").value_or("<none>"), "AOAD/M_T");
  EXPECT_EQ(session_->Ini("Stng/Antenna/external/name").value_or("<none>"), "AOAD/M_T");
  EXPECT_DOUBLE_EQ(std::stod(session_->Ini("Stng/Antenna/external/L1offset/DegAll/Up").value_or("nan")),
                   std::stod(up));
  session_.reset();
}

TEST_F(AntennaScenario, AUserAntennaIsAddedWithTheProposedNameAndDeletedAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenExternal());
  ASSERT_NO_FATAL_FAILURE(Tap("Add", kAdd));
  session_->Shot("253-e2e-proposal");
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Plus", kExternal));  // "Apply"
  const fs::path file = session_->DeviceRoot() / "Mounted Volume" / "YQ Data" / "UserAntennas" / "USER_ANTENNA_0.ini";
  ASSERT_TRUE(fs::exists(file)) << file;
  EXPECT_EQ(Output("grep -c '^\\[Id\\]' '" + file.string() + "'"), "1");
  EXPECT_EQ(Output("grep -c 'User Antenna' '" + file.string() + "'"), "1");

  const int user = RowOf("User Antenna");
  ASSERT_GE(user, 0);
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(user) + "\")").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("Delete", kMessage));
  // The question's "Delete" is to the right of the focused "Do Not Delete".
  ASSERT_TRUE(Run("PressHardwareKey(RIGHT)").Ok());
  (void)Run("PressHardwareKey(ACTION)");
  // The delete shows the list again in place of the question, and the question's back step then
  // leaves it for the antenna screen.
  EXPECT_EQ(session_->CurrentScreenId(), kAntenna);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
