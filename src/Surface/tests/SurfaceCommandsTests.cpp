/*
 * Runs the surface commands on a real engine and checks what they asked of the screens, wrote to
 * the settings and left in the model or on disk. The test doubles keep screen requests as texts in
 * order, and a question is answered later through yes() or no(), so a test has to raise the
 * question first. Settings live in the environment and not in the engine, which lets one test
 * follow a model through several engines that share them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Surface/SurfaceCommands.h"
#include "SurfaceTestDoubles.h"

namespace {
using SurfaceTest::FakeEnvironment;
using SurfaceTest::PanelRecorder;
using SurfaceTest::ScreensRecorder;
using Calls = std::vector<std::string>;

const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

using SurfaceTest::TempDir;

struct CommandsTest : ::testing::Test {
  TempDir dir;
  FakeEnvironment env;
  ScreensRecorder screens;
  PanelRecorder panel;
  // Declared after the environment it is built on, so it is constructed later and destroyed
  // earlier.
  SurfaceEngine engine{env};
  void SetUp() override {
    env.folder = dir.path.wstring();
    // The steps of the cycling commands are static state that outlives an engine; without this
    // reset a test would start at the step where the previous one stopped.
    SurfaceCommands::Steps() = {};
  }
  // Bits 0 to 2 of i choose a corner of a 5 m cube, and the third coordinate also rises by 0.01
  // per point. Point 5 is offset by (5, 0, 5.05). Eight points span a volume; three can't.
  void AddCloud(int n) {
    std::vector<double> pts;
    for (int i = 0; i < n; ++i)
      for (int a = 0; a < 3; ++a) pts.push_back(kP0[a] + ((i >> a) & 1) * 5.0 + (a == 2 ? i * 0.01 : 0.0));
    engine.AddPoints(pts.data(), n);
  }
  std::string Autosave() const { return (dir.path / "autosaved.yq3d").string(); }
};
}  // namespace

TEST_F(CommandsTest, CleanAsksFirstAndMarksTheModel) {
  AddCloud(8);
  SurfaceCommands::CleanWithConfirmation(engine, screens, false);  // nothing selected
  EXPECT_TRUE(screens.calls.empty());
  SurfaceCommands::CleanWithConfirmation(engine, screens, true);
  EXPECT_EQ(screens.calls, Calls{"ask Do you really want to permanently delete all?"});
  // "No" keeps the object and only switches screens; the model is emptied by "yes" below.
  screens.no();
  EXPECT_EQ(screens.calls.back(), "switch 393,2");
  EXPECT_EQ(engine.Model().Count(), 1);
  // Set to "on" so that the cleared flag checked below is the work of the command and not the
  // starting state.
  env.values["Stng/Surface/IsModelModified"] = L"on";
  screens.yes();
  EXPECT_EQ(engine.Model().Count(), 0);
  EXPECT_FALSE(engine.IsSurfaceModelModified());
  EXPECT_FALSE(std::filesystem::exists(Autosave()));

  // Two objects, so the hull of them all is the third.
  AddCloud(8);
  AddCloud(8);
  SurfaceCommands::MakeConvexHull(engine, screens);  // nothing selected: all objects
  ASSERT_EQ(engine.Model().Count(), 3);
  EXPECT_TRUE(engine.IsSurfaceModelModified());
  EXPECT_TRUE(std::filesystem::exists(Autosave()));
}

TEST_F(CommandsTest, RefusedHullIsReportedAndChangesNothing) {
  AddCloud(3);
  // A known starting value: the refused hull must leave the flag off, as only a changed model
  // counts as modified.
  env.values["Stng/Surface/IsModelModified"] = L"off";
  SurfaceCommands::MakeConvexHull(engine, screens);
  EXPECT_EQ(screens.calls, Calls{"message Can't make convex hull"});
  EXPECT_EQ(engine.Model().Count(), 1);
  EXPECT_FALSE(engine.IsSurfaceModelModified());
}

TEST_F(CommandsTest, ViewStepsCycleAndShowOnThePanel) {
  AddCloud(8);
  // The cursor lies 50 m from the cloud, so a fit with it and a fit without it have clearly
  // different centres.
  const double p[4] = {kP0[0] + 50, kP0[1], kP0[2], 0};
  engine.SetCursorPosition(p);
  SurfaceCommands::Fit(engine, panel);  // with the cursor
  const auto withCursor = engine.Centre();
  SurfaceCommands::Fit(engine, panel);  // from the cursor
  EXPECT_FLOAT_EQ(engine.Zoom(), 6.0f);
  SurfaceCommands::Fit(engine, panel);  // the model only
  EXPECT_NE(engine.Centre()[0], withCursor[0]);
  SurfaceCommands::ChangeView(engine, panel);
  EXPECT_EQ(engine.Rotation()[0], 1.0f);
  SurfaceCommands::ChangeView(engine, panel);
  SurfaceCommands::DefineClipPlane(engine, panel);
  EXPECT_EQ(engine.GetClipMode(), 1);
  SurfaceCommands::SetCenterLock(engine, panel);
  EXPECT_TRUE(engine.IsCursorLocked());
  // Each pair is a panel number and the state shown there: three fits give 3 with 1, 2 and back to
  // 0, two view changes give 4 with 1 and 0, then come the clip plane and the centre lock.
  const std::vector<std::pair<int, int>> states = {{3, 1}, {3, 2}, {3, 0}, {4, 1}, {4, 0}, {5, 1}, {2, 1}};
  EXPECT_EQ(panel.states, states);
}

TEST_F(CommandsTest, OpenModelFlows) {
  AddCloud(8);
  const std::string good = (dir.path / "good.yq3d").string();
  ASSERT_EQ(engine.SaveModel(good), SurfaceOk);
  engine.ClearModel();

  // An empty name is ignored without a message.
  SurfaceCommands::OpenModel(engine, screens, L"");
  EXPECT_TRUE(screens.calls.empty());
  env.values["Stng/Surface/IsModelModified"] = L"off";
  SurfaceCommands::OpenModelWithConfirmation(engine, screens, dir.path.wstring() + L"/good.yq3d");  // at once
  EXPECT_EQ(screens.calls, Calls{"switch 393,1"});
  EXPECT_EQ(engine.Model().Count(), 1);
  EXPECT_EQ(env.values["Stng/Surface/SurfaceName"], dir.path.wstring() + L"/good.yq3d");

  screens.calls.clear();
  env.values["Stng/Surface/IsModelModified"] = L"on";
  const std::wstring missing = dir.path.wstring() + L"/missing.yq3d";
  SurfaceCommands::OpenModelWithConfirmation(engine, screens, missing);
  // One call so far, the question: the missing file is not tried until the answer.
  ASSERT_EQ(screens.calls.size(), 1u);
  EXPECT_EQ(screens.calls[0], "ask The previous model has been modified. Do you want to open new model without "
                              "saving previous one?");
  screens.yes();
  EXPECT_EQ(screens.calls.back(), "message Can't open model: " + dir.path.string() + "/missing.yq3d");
  // A failed open doesn't bring the previous model back: the model is empty, and its name and
  // modified flag are cleared with it.
  EXPECT_EQ(engine.Model().Count(), 0);
  EXPECT_EQ(env.values["Stng/Surface/SurfaceName"], L"");
  EXPECT_FALSE(engine.IsSurfaceModelModified());
}

TEST_F(CommandsTest, SaveFlows) {
  AddCloud(8);
  struct Case { const wchar_t* name; const char* message; };
  // A name with a path separator or ".." is refused before any file is written, which keeps saved
  // models inside the "Surface" folder.
  const Case refused[] = {{L"", "message Model Name can't be empty"},
                          {L"../escape", "message Invalid model name"},
                          {L"a/b", "message Invalid model name"},
                          {L"..", "message Invalid model name"}};
  for (const auto& c : refused) {
    screens.calls.clear();
    env.values["Stng/Surface/TmpSurfaceName"] = c.name;
    SurfaceCommands::SaveAs(engine, screens);
    EXPECT_EQ(screens.calls, Calls{c.message});
  }

  // The "Surface" folder is not made by saving.
  screens.calls.clear();
  env.values["Stng/Surface/TmpSurfaceName"] = L"site";
  SurfaceCommands::SaveAs(engine, screens);
  EXPECT_EQ(screens.calls, Calls{"message Can't save model: site"});

  std::filesystem::create_directory(dir.path / "Surface");
  screens.calls.clear();
  env.values["Stng/Surface/IsModelModified"] = L"on";
  SurfaceCommands::SaveAs(engine, screens);
  EXPECT_EQ(screens.calls, Calls{"switch 393,1"});
  const std::wstring path = dir.path.wstring() + L"/Surface/site.yq3d";
  EXPECT_EQ(env.values["Stng/Surface/SurfaceName"], path);
  EXPECT_FALSE(engine.IsSurfaceModelModified());

  // An existing file: "No" goes back to the save screen, "Yes" overwrites it.
  screens.calls.clear();
  // A second object tells the new file from the old one: the file loaded at the end must hold two
  // objects, not one.
  AddCloud(8);
  SurfaceCommands::SaveAs(engine, screens);
  EXPECT_EQ(screens.calls, Calls{"ask The model already exists, do you want to replace it?"});
  screens.no();
  EXPECT_EQ(screens.calls.back(), "switch 398,2");
  // Answers the same question a second time, now with consent; the recorder still holds its
  // callback after "no".
  screens.yes();
  SurfaceModel back;
  ASSERT_EQ(back.Load((dir.path / "Surface" / "site.yq3d").string()), SurfaceOk);
  EXPECT_EQ(back.Count(), 2);
}

TEST_F(CommandsTest, RestoreAtStartReopensTheBackupOrTheNamedModel) {
  AddCloud(8);
  engine.SetSurfaceModelModified(true);  // writes the backup
  // A reopened backup is not written again: its time, set an hour back, survives the restore.
  const auto writtenAt = std::filesystem::last_write_time(Autosave()) - std::chrono::hours(1);
  std::filesystem::last_write_time(Autosave(), writtenAt);
  // A new engine on the same environment acts as the next program start: the settings and the
  // backup file remain, the model in memory doesn't.
  SurfaceEngine next(env);
  SurfaceCommands::RestoreModel(next);
  EXPECT_EQ(next.Model().Count(), 1);
  EXPECT_EQ(next.GetSurfaceName(), dir.path.wstring() + L"/autosaved.yq3d");
  EXPECT_TRUE(next.IsSurfaceModelModified());
  EXPECT_EQ(std::filesystem::last_write_time(Autosave()), writtenAt) << "the restore rewrote the backup";

  // A damaged backup: the flag and the name are cleared.
  std::ofstream(Autosave(), std::ios::trunc) << "S garbage";
  // The flag is still on after the previous restore, so this engine goes for the backup again and
  // meets the damaged file.
  SurfaceEngine third(env);
  SurfaceCommands::RestoreModel(third);
  EXPECT_EQ(third.Model().Count(), 0);
  EXPECT_FALSE(third.IsSurfaceModelModified());
  EXPECT_EQ(env.values["Stng/Surface/SurfaceName"], L"");

  // Not modified: the named model, forgotten when it cannot be opened.
  SurfaceEngine fourth(env);
  // This case relies on the one before it, which turned the modified flag off; with the flag on,
  // the backup would be tried instead of the named model. The second argument also stores the name
  // in the settings.
  fourth.SetSurfaceName(dir.path.wstring() + L"/gone.yq3d", true);
  SurfaceCommands::RestoreModel(fourth);
  EXPECT_EQ(fourth.GetSurfaceName(), L"");
}

TEST_F(CommandsTest, DefaultObjectAndMeasurementModes) {
  SurfaceCommands::SetCurrentAsDefault(engine, screens);
  EXPECT_TRUE(screens.calls.empty());
  AddCloud(8);
  SurfaceCommands::GetDistance(engine);  // no selection, no default: no measurement
  EXPECT_EQ(engine.Measurement().mode, 0);
  engine.Model().defaultObject = 0;
  SurfaceCommands::GetOffset(engine);
  // The default object is enough to start the mode, but no cursor position was set, so the status
  // says there is nothing to measure from.
  EXPECT_EQ(engine.Measurement().mode, 1);
  EXPECT_EQ(engine.Measurement().status, SurfaceMeasurement::NoPosition);
}
