// "Audio Files" over a map whose point P1 has a voice note: one tap on "Play" starts the note from
// the screen's click and again from the button's command. The device's second start replaces the
// first, so one note is heard; the trace holds two "WQAudio::PlaySnd" and two "filename=" lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAudioFiles = 12;
const char kPlayed[] = "WQAudio::PlaySnd( tstring soundFileName )=";

std::size_t Count(const std::string& text, const std::string& line) {
  std::size_t count = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

// The note as the voice recorder leaves it: a row of the map's resources and of the maps' index
// of objects, the file in the media folder.
bool MapWithVoiceNote(const fs::path& root) {
  const fs::path data = root / "Mounted Volume" / "YQ Data";
  const std::string maps = "maps --data '" + data.string() + "' ";
  if (E2e::E2eSession::RunTool(root, maps + "add-point Notes P1 52.1 15.2 100") != 0) return false;
  const fs::path note = data / "Media" / "p1-note.wav";
  std::error_code error;
  fs::create_directories(note.parent_path(), error);
  if (std::system(("sox -q -n -r 16000 -c 1 '" + note.string() + "' synth 0.5 sine 300").c_str()) != 0) return false;
  const std::string id = "X'5E1C0DE0A1B2C3D4E5F60718293A4B5D'";
  const auto query = [](const fs::path& database, const std::string& sql) {
    return E2e::E2eSession::CommandOutput("sqlite3 -cmd '.timeout 20000' '" + database.string() + "' \"" + sql + "\"");
  };
  return query(data / "Maps" / "Notes" / "data.db",
               "INSERT INTO Resources VALUES (" + id + ", 'p1-note.wav', 10, 60000.0, "
               "(SELECT ID FROM GeometryObjects WHERE Name = 'P1'), 1, 0, '" + note.string() + "')")
             .empty() &&
         query(data / "Maps" / "GenMapsData.db3",
               "INSERT INTO Objects VALUES (" + id + ", (SELECT ID FROM Maps WHERE Name = 'Notes'), "
               "'p1-note.wav', 10, 60000.0, NULL)")
             .empty();
}

TEST(AudioFilesPlayScenario, OneTapOnPlayStartsTheNoteTwiceTheSecondReplacingTheFirst) {
  E2e::SessionOptions options;
  options.prepareRoot = &MapWithVoiceNote;
  auto session = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session->Start(error)) << error << "\n" << session->Trace().substr(0, 4000);

  ASSERT_TRUE(session->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session->Tap("Audio Files").Ok());
  ASSERT_EQ(session->CurrentScreenId(), kAudioFiles) << session->CurrentScreenObject();
  ASSERT_TRUE(session->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"0\")").Ok());
  const std::size_t before = session->Trace().size();
  ASSERT_TRUE(session->Tap("Play").Ok());
  ASSERT_TRUE(session->WaitForTrace(kPlayed, 10000)) << "the note was not played";
  // A few more turns of the program's loop, for a third play to show if there were one.
  for (int turn = 0; turn < 5; ++turn) ASSERT_TRUE(session->Run("?").Ok());
  const std::string after = session->Trace().substr(before);
  EXPECT_EQ(Count(after, kPlayed), 2u) << after.substr(0, 4000);
  EXPECT_EQ(Count(after, "filename="), 2u) << after.substr(0, 4000);
  EXPECT_GE(Count(after, "p1-note.wav"), 4u) << "both plays are of the chosen note\n" << after.substr(0, 4000);
  EXPECT_EQ(session->Stop(), 0) << "YQ ends cleanly after the scenario";
}

}  // namespace
