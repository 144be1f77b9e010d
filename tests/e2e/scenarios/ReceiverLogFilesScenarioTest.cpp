// A raw-data file that a map point keeps on the receiver, deleted from "GNSS Data" (96) in the
// running program: the board is asked to remove it from its log folder and answers that it did,
// and the map database, read with sqlite3, no longer holds the resource.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMapScreen = 203, kGnssData = 96;
constexpr const char* kFile = "rover7";

class ReceiverLogFilesScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    board_ = fs::temp_directory_path() / ("receiver-log-board-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(board_) << "seed 11\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
                          << "position 47.5 19.0 130.0\naccuracy 0 fixed 0.010 0.018\ncorrection-age 1.0\n"
                          << "file " << kFile << " 2048\n";
    E2e::SessionOptions options;
    options.boardScenario = board_.string();
    options.prepareRoot = [](const fs::path& root) {
      const fs::path data = root / "Mounted Volume" / "YQ Data";
      if (E2e::E2eSession::RunTool(
              root, "maps --data '" + data.string() + "' add-point Logs P1 47.5 19.0 130") != 0)
        return false;
      // The point's raw data, kept on the receiver (store place 1) under the log file's name, and
      // its line in the maps' own object index, which the list searches.
      const std::string id = "X'52415744415441524F56455237303031'";
      const std::string resource =
          "INSERT INTO Resources(ID, Name, OType, CTime, ObjID, StorePlace, DataSource, Path) SELECT " + id +
          ", '" + kFile + "', 8, 0, ID, 1, 0, '" + kFile + "' FROM GeometryObjects WHERE Name = 'P1';";
      const std::string indexed = "INSERT INTO Objects(ID, MapID, Name, OType, CTime) SELECT " + id +
                                  ", ID, '" + kFile + "', 8, 0 FROM Maps WHERE Name = 'Logs';";
      const auto sql = [](const fs::path& database, const std::string& statement) {
        return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' \"" + statement +
                                              "\" 2>&1");
      };
      return sql(data / "Maps" / "Logs" / "data.db", resource).empty() &&
             sql(data / "Maps" / "GenMapsData.db3", indexed).empty();
    };
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    std::error_code ignored;
    fs::remove(board_, ignored);
  }
  std::string Resources() {
    const fs::path database = session_->DataFolder() / "Maps" / "Logs" / "data.db";
    return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() +
                                          "' 'SELECT Name FROM Resources WHERE OType = 8' 2>&1");
  }

  std::unique_ptr<E2e::E2eSession> session_;
  fs::path board_;
};

TEST_F(ReceiverLogFilesScenario, DeletingTheRawDataOnTheReceiverRemovesTheBoardsLogFile) {
  ASSERT_EQ(Resources(), std::string(kFile) + "\n") << "the fixture's resource";
  // The map key loads the map whose resources the list shows.
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("GNSS Data").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kGnssData) << session_->CurrentScreenObject();
  const std::string rows = session_->Value("TablePanel", "Text");
  ASSERT_NE(rows.find(kFile), std::string::npos) << rows << session_->Run("GetControlsIds").text;
  ASSERT_NE(rows.find("Internal"), std::string::npos) << "kept on the receiver: " << rows;
  ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"0\")").Ok());

  // "Delete" asks; the question's "Yes" is to the right of the focused "No".
  ASSERT_TRUE(session_->Tap("Delete").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(RIGHT)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());

  const std::string command = std::string("remove,/log/") + kFile + ":a";
  ASSERT_TRUE(session_->WaitForTranscript(command, 20000)) << "the board was not asked to remove the file";
  // The board's empty answer under the request's tag is its confirmation; it follows the request
  // into the transcript a moment later. The answer's head counts the tag's characters in three hex
  // digits, and the tag's number depends on how many requests the program made before (a busy
  // machine's slower start polls more).
  const std::string transcript = session_->Transcript();
  // The receiver's file manager is its raw-data port's: the request comes in on that port, which
  // the sessions serve as the board's "/dev/ser/c" (the command port is "/dev/ser/b").
  const std::size_t line = transcript.rfind('\n', transcript.find(command)) + 1;
  const std::string heard = transcript.substr(line, transcript.find('\n', line) - line);
  EXPECT_NE(heard.find("RX dev/ser/c %"), std::string::npos) << heard;
  const std::size_t asked = transcript.rfind('%', transcript.find(command) - 2);
  const std::string tag = transcript.substr(asked, transcript.find(command) - asked);
  char head[8];
  std::snprintf(head, sizeof head, "RE%03zX", tag.size());
  EXPECT_TRUE(session_->WaitForTranscript(head + tag, 20000))
      << "the board refused: " << tag << "\n" << session_->Transcript().substr(asked);
  EXPECT_TRUE(TestSupport::WaitFor([&] { return Resources().empty(); }, 20000))
      << "the resource stayed in the map: " << Resources();
  EXPECT_EQ(session_->Value("TablePanel", "Text").find(kFile), std::string::npos)
      << session_->Value("TablePanel", "Text");
}

}  // namespace
