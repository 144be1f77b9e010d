#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Guidance/CappedLog.h"
#include "Guidance/GuidanceEngine.h"
#include "Utils/Text/TextConversion.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TrajectoryLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("trajlog_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

}  // namespace

TEST_F(TrajectoryLogTest, CapStopsTheFileAndClosedLogsWriteNothing) {
  std::filesystem::create_directories(root_);
  const std::string path = (root_ / "capped.log").string();
  Guidance::CappedLog log;
  log.Line("before open");
  ASSERT_TRUE(log.Open(path, 100));
  for (int i = 0; i < 10; ++i) log.Line(std::string(40, 'x'));
  log.Line("y");  // once full, short lines are dropped too
  // Only the writers' own lines: a full file just ends, with no note of its own.
  const std::string line40 = std::string(40, 'x') + "\n";
  EXPECT_EQ(ReadAll(path), line40 + line40);
  EXPECT_EQ(log.Written(), 82u);

  ASSERT_TRUE(log.Open(path, 1000));  // reopening empties the file
  for (int i = 0; i < 100; ++i) log.Line(std::string(40, 'z'));
  const std::string text = ReadAll(path);
  EXPECT_LE(text.size(), 1000u);
  EXPECT_EQ(text.size(), log.Written());
  EXPECT_GT(text.size(), 900u);
  EXPECT_EQ(text.substr(text.size() - 41), std::string(40, 'z') + "\n");
  log.Close();
  log.Line("after close");
  EXPECT_EQ(ReadAll(path), text);
  EXPECT_FALSE(log.Open((root_ / "missing" / "x.log").string()));
}

// Without a cap of its writer's the log keeps every line: the traces grow with the session.
TEST_F(TrajectoryLogTest, ALogOpenedWithoutACapKeepsEveryLine) {
  std::filesystem::create_directories(root_);
  const std::string line(1023, 'p');
  const std::size_t lines = 5 * 1024;  // 5 MiB, past any size a cap would have stopped at
  for (bool append : {false, true}) {
    const std::string path = (root_ / (append ? "appended.log" : "emptied.log")).string();
    Guidance::CappedLog log;
    ASSERT_TRUE(append ? log.OpenForAppend(path) : log.Open(path));
    for (std::size_t i = 0; i < lines; ++i) log.Line(line);
    log.Line("last");
    log.Close();
    EXPECT_EQ(std::filesystem::file_size(path), lines * 1024 + 5) << path;
    const std::string text = ReadAll(path);
    EXPECT_EQ(text.substr(text.size() - 5), "last\n") << path;
  }
}

// The chains' trace does not follow the logging parameter (that one is the field view's
// "debug.txt"): once the program names a folder the log is open for good.
TEST_F(TrajectoryLogTest, EngineTracesTrackingIntoItsFolderWhateverTheLoggingParameter) {
  GuidanceField field;
  Guidance::Coverage coverage;
  LocalFrame frame;
  Guidance::EngineParameters parameters;
  parameters.swathWidth = 6;
  parameters.turnRadius = 4;
  Guidance::GuidanceEngine engine(field, coverage, frame, parameters);
  const auto file = root_ / "Guidance" / "compound_traj.log";
  ASSERT_TRUE(engine.SetBoundaryFromPoints({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  ASSERT_TRUE(engine.State().SetABLine(5, 10, 95, 10));
  ASSERT_TRUE(engine.PlanFromAB());

  // No folder named: nothing is logged anywhere.
  engine.UpdateField(10, 3.5, 1.5707963);
  engine.StartTracking();
  EXPECT_FALSE(engine.TrajectoryLog().IsOpen());
  EXPECT_EQ(traj::GetTrajectoryLog(), nullptr);

  std::filesystem::create_directories(root_ / "Guidance");
  std::ofstream(file) << "an older session\n";
  engine.SetLogFolder(Util::Utf8ToWide((root_ / "Guidance").string()));
  // Named, the log is open and emptied at once, before any step.
  ASSERT_TRUE(engine.TrajectoryLog().IsOpen());
  EXPECT_EQ(ReadAll(file), "");
  ASSERT_FALSE(parameters.logging);
  engine.UpdateField(12, 3.5, 1.5707963);
  engine.StartTracking();
  engine.UpdateField(13, 3.5, 1.5707963);
  ASSERT_TRUE(engine.TrajectoryLog().IsOpen());
  std::string text = ReadAll(file);
  EXPECT_EQ(text.find("an older session"), std::string::npos) << text;
  EXPECT_NE(text.find("initTracking: << 12 3.5 1 "), std::string::npos) << text;
  EXPECT_NE(text.find("Tracking: << "), std::string::npos);

  // Switching the logging parameter on and off neither closes nor empties it.
  parameters.logging = true;
  engine.UpdateField(14, 3.5, 1.5707963);
  parameters.logging = false;
  engine.UpdateField(15, 3.5, 1.5707963);
  EXPECT_TRUE(engine.TrajectoryLog().IsOpen());
  const std::string later = ReadAll(file);
  EXPECT_EQ(later.compare(0, text.size(), text), 0);
  EXPECT_GT(later.size(), text.size());
}

TEST_F(TrajectoryLogTest, AFolderThatCannotBeMadeLeavesTheLogClosed) {
  std::filesystem::create_directories(root_);
  std::ofstream(root_ / "plain").put('x');
  GuidanceField field;
  Guidance::Coverage coverage;
  LocalFrame frame;
  Guidance::EngineParameters parameters;
  parameters.logging = true;
  Guidance::GuidanceEngine engine(field, coverage, frame, parameters);
  engine.SetLogFolder(Util::Utf8ToWide((root_ / "plain" / "Guidance").string()));
  engine.UpdateField(0, 0, 0);
  engine.UpdateField(1, 0, 0);
  EXPECT_FALSE(engine.TrajectoryLog().IsOpen());
  EXPECT_EQ(traj::GetTrajectoryLog(), nullptr);
}

// A tracking start traces one first match per entry, one more only when it reverses the path, and
// then the one step on the chosen entry.
TEST_F(TrajectoryLogTest, TrackingStartTracesOneFirstMatchPerEntryAndOneStep) {
  std::filesystem::create_directories(root_);
  GuidanceField field;
  Guidance::Coverage coverage;
  LocalFrame frame;
  Guidance::EngineParameters parameters;
  parameters.swathWidth = 6;
  parameters.turnRadius = 4;
  Guidance::GuidanceEngine engine(field, coverage, frame, parameters);
  ASSERT_TRUE(engine.SetBoundaryFromPoints({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  ASSERT_TRUE(engine.State().SetABLine(5, 10, 95, 10));
  ASSERT_TRUE(engine.PlanFromAB());
  const std::size_t entries = field.path.size();
  ASSERT_GT(entries, 2u);
  auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      if (at == 0 || text[at - 1] == '\n') ++n;
    return n;
  };
  struct Case {
    traj::Pose pose;
    std::size_t firstMatches;
    int index;
  };
  traj::Deviation dev;
  // Entry 0 runs one way: facing it adds nothing, facing against it adds the reversed entry's match.
  traj::Vector2 point, tangent;
  ASSERT_TRUE(field.path[0].PointAt(1, point, tangent));
  for (const Case& c : {Case{{point, tangent}, entries, 0},
                        Case{{point, -tangent}, entries + 1, static_cast<int>(entries) - 1}}) {
    Guidance::CappedLog log;
    const std::string path = (root_ / "start.log").string();
    ASSERT_TRUE(log.Open(path));
    traj::SetTrajectoryLog(&log);
    field.StopTracking();
    const PathPosition started = field.StartTracking(c.pose, dev);
    traj::SetTrajectoryLog(nullptr);
    log.Close();
    const std::string text = ReadAll(path);
    EXPECT_EQ(count(text, "initTracking: << "), c.firstMatches) << text;
    EXPECT_EQ(count(text, "Tracking: << "), 1u) << text;
    EXPECT_EQ(started.index, c.index);
  }
}
