// The surface buttons' kit commands run through the kit's queue in a screen world with a real
// main window: message boxes appear in the window's box and its buttons are tapped; switches
// are recorded by the screen services.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Commands/tests/CommandsTestSupport.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/SurfaceScreens/KitCommands/ModelCommands.h"
#include "Screens/SurfaceScreens/KitCommands/ModelFileCommands.h"
#include "Screens/SurfaceScreens/KitCommands/PointCommands.h"
#include "Screens/SurfaceScreens/KitCommands/ViewCommands.h"
#include "Surface/SurfaceCommands.h"
#include "Surface/tests/SurfaceTestDoubles.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Texts = std::vector<std::string>;
using namespace SurfaceCommands;

// Base corner of the test clouds; AddCloud adds its offsets to it.
const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

// Hands out its points whatever the flag says, so a test can fail the collection by the return
// value alone.
class FixedPointList : public ISurfacePointList {
 public:
  bool CollectPoints(std::vector<SurfaceListPoint>& out) override {
    out = points;
    return collected;
  }
  bool collected = true;
  std::vector<SurfaceListPoint> points;
};

class SurfaceKitCommandsTest : public ScreenWorldTest {
 protected:
  // The base world is set up first, then its screen services are replaced by the recorder. The
  // view steps live for the whole run of the program, so they are reset here; otherwise the
  // expected step numbers would depend on which tests ran before.
  void SetUp() override {
    ScreenWorldTest::SetUp();
    Commands::SetScreenServices(&services_);
    env_.folder = dir_.path.wstring();
    std::filesystem::create_directory(dir_.path / "Surface");
    Steps() = {};
  }
  void TearDown() override {
    // The recorder dies with this fixture, so the global services pointer is set back to the
    // manager before the base world is taken down.
    Commands::SetScreenServices(manager_.get());
    ScreenWorldTest::TearDown();
  }

  // Posts the command and runs the queue, follow-ups included.
  void Run(CGUICommand* command) {
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
    RunUntilIdle();
  }
  // Taps through the input source, 5 in from the button's x1 and y1, so the box's own button
  // handling is tested too. A failed ASSERT leaves only this helper; the calling test goes on.
  void Tap(const CKP4ButtonControl* button) {
    ASSERT_TRUE(button->IsShown());
    const CGUIRect r = button->GetAbsRect();
    source_->PostTap(static_cast<int>(r.x1 + 5), static_cast<int>(r.y1 + 5));
    RunUntilIdle();
  }
  CKP4MessageBox& Box() { return window_->GetFirstMessageBox(); }
  std::string BoxText() { return Util::WideToUtf8(MessageText()); }
  // Lists every switch since the start of the test as "screen,mode", so later expectations include
  // the earlier entries.
  Texts Switches() const {
    Texts out;
    for (const auto& s : services_.switches) out.push_back(std::to_string(s.screenId) + "," + std::to_string(s.mode));
    return out;
  }
  // The lowest three bits of i pick a corner of a cube with side 5, and the third coordinate gains
  // i * 0.01. For i = 5 (binary 101) the offsets are 5, 0 and 5.05. Eight points give a solid
  // body; three give only a triangle.
  void AddCloud(int n) {
    std::vector<double> pts;
    for (int i = 0; i < n; ++i)
      for (int a = 0; a < 3; ++a) pts.push_back(kP0[a] + ((i >> a) & 1) * 5.0 + (a == 2 ? i * 0.01 : 0.0));
    engine_.AddPoints(pts.data(), n);
  }
  std::wstring ModelPath(const std::string& name) const {
    return (dir_.path / "Surface" / (name + ".yq3d")).wstring();
  }

  SurfaceTest::TempDir dir_;
  SurfaceTest::FakeEnvironment env_;
  SurfaceEngine engine_{env_};
  RecordingScreenServices services_;
};

TEST_F(SurfaceKitCommandsTest, EngineButtonsRunTheirBodies) {
  AddCloud(8);
  Run(new MakeConvexHullCommand(engine_));
  // The hull joins the cloud as a second object and marks the model as modified.
  EXPECT_EQ(engine_.Model().Count(), 2);
  EXPECT_TRUE(engine_.IsSurfaceModelModified());
  EXPECT_FALSE(MessageShown());
  engine_.Model().defaultObject = 1;  // the measurements need an object
  Run(new GetOffsetCommand(engine_));
  EXPECT_EQ(engine_.Measurement().mode, 1);
  Run(new GetDistanceCommand(engine_));
  EXPECT_EQ(engine_.Measurement().mode, 2);
  Run(new SetCurrentAsDefaultCommand(engine_));  // nothing selected: no switch
  Run(new CleanCommand(engine_));
  EXPECT_EQ(engine_.Model().Count(), 0);
  EXPECT_FALSE(engine_.IsSurfaceModelModified());
  EXPECT_TRUE(Switches().empty());
}

// Three points span no volume, so the hull is refused. The count and the modified flag show that
// the model was left alone.
TEST_F(SurfaceKitCommandsTest, RefusedHullIsShownInTheMessageBox) {
  AddCloud(3);
  Run(new MakeConvexHullCommand(engine_));
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(BoxText(), "Can't make convex hull");
  EXPECT_TRUE(Box().GetOkButton()->IsShown());
  EXPECT_EQ(engine_.Model().Count(), 1);
  EXPECT_FALSE(engine_.IsSurfaceModelModified());
}

// "No" goes back to screen 393 and keeps the model. "Yes" deletes and asks for no switch, which is
// why the list still holds the single entry from "No" at the end.
TEST_F(SurfaceKitCommandsTest, DeleteQuestionIsAnsweredByTheBoxButtons) {
  AddCloud(8);
  Run(new CleanWithConfirmationCommand(false, engine_));  // nothing selected: nothing asked
  EXPECT_FALSE(MessageShown());

  Run(new CleanWithConfirmationCommand(true, engine_));
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(BoxText(), "Do you really want to permanently delete all?");
  EXPECT_TRUE(Switches().empty());
  Tap(Box().GetNoButton());
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(Switches(), Texts{"393,2"});
  EXPECT_EQ(engine_.Model().Count(), 1);

  Run(new CleanWithConfirmationCommand(true, engine_));
  Tap(Box().GetYesButton());
  EXPECT_EQ(engine_.Model().Count(), 0);
  EXPECT_EQ(Switches(), Texts{"393,2"});
}

TEST_F(SurfaceKitCommandsTest, OpenSwitchesForwardOrShowsTheFailure) {
  AddCloud(8);
  const std::wstring good = ModelPath("good");
  ASSERT_EQ(engine_.SaveModel(Util::WideToUtf8(good)), SurfaceOk);
  // The model is emptied after saving, so the one object counted later can only have come from the
  // file.
  Run(new CleanCommand(engine_));

  Run(new OpenModelCommand(L"", engine_));  // no path: nothing
  EXPECT_TRUE(Switches().empty());
  EXPECT_FALSE(MessageShown());

  Run(new OpenModelCommand(good, engine_));
  EXPECT_EQ(engine_.Model().Count(), 1);
  EXPECT_EQ(engine_.GetSurfaceName(), good);
  EXPECT_EQ(Switches(), Texts{"393,1"});
  EXPECT_FALSE(MessageShown());

  const std::wstring missing = ModelPath("missing");
  Run(new OpenModelCommand(missing, engine_));
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(BoxText(), "Can't open model: " + Util::WideToUtf8(missing));
  // A failed open also clears the surface name that the successful open had set, and adds no
  // switch.
  EXPECT_EQ(engine_.GetSurfaceName(), L"");
  EXPECT_EQ(Switches(), Texts{"393,1"});
}

TEST_F(SurfaceKitCommandsTest, OpenOverAModifiedModelAsksAndTheAnswerSwitches) {
  AddCloud(8);
  const std::wstring good = ModelPath("good");
  ASSERT_EQ(engine_.SaveModel(Util::WideToUtf8(good)), SurfaceOk);
  AddCloud(8);
  // Adding points does not mark the model as modified (the refused hull test shows this), so the
  // flag is set by hand to bring up the question.
  engine_.SetSurfaceModelModified(true);

  Run(new OpenModelWithConfirmationCommand(good, engine_));
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(BoxText(),
            "The previous model has been modified. Do you want to open new model without saving previous one?");
  Tap(Box().GetYesButton());
  // The switch asked for inside the answer is posted after it.
  EXPECT_EQ(Switches(), Texts{"393,1"});
  // One object and a cleared flag show that the file replaced the two clouds instead of being
  // added to them. The cleared flag is also what lets the next open go ahead without asking.
  EXPECT_EQ(engine_.Model().Count(), 1);
  EXPECT_FALSE(engine_.IsSurfaceModelModified());

  // Unmodified: opened at once.
  Run(new OpenModelWithConfirmationCommand(good, engine_));
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(Switches(), (Texts{"393,1", "393,1"}));
}

// The first save finds no file of that name, writes at once and stores the full path as the
// surface name. The second finds that file and has to ask.
TEST_F(SurfaceKitCommandsTest, SaveAsAsksBeforeReplacingAnExistingModel) {
  AddCloud(8);
  env_.values["Stng/Surface/TmpSurfaceName"] = L"site";
  Run(new SaveAsCommand(engine_));
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(Switches(), Texts{"393,1"});
  EXPECT_EQ(env_.values["Stng/Surface/SurfaceName"], ModelPath("site"));
  const auto firstSize = std::filesystem::file_size(ModelPath("site"));

  // The larger model makes the file size tell whether it was written again: the size stays the
  // same after "No" and grows after "Yes".
  AddCloud(8);
  Run(new SaveAsCommand(engine_));
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(BoxText(), "The model already exists, do you want to replace it?");
  Tap(Box().GetNoButton());
  EXPECT_EQ(Switches(), (Texts{"393,1", "398,2"}));
  EXPECT_EQ(std::filesystem::file_size(ModelPath("site")), firstSize);

  Run(new SaveAsCommand(engine_));
  Tap(Box().GetYesButton());
  EXPECT_EQ(Switches(), (Texts{"393,1", "398,2", "393,1"}));
  EXPECT_GT(std::filesystem::file_size(ModelPath("site")), firstSize);
  EXPECT_FALSE(engine_.IsSurfaceModelModified());
}

TEST_F(SurfaceKitCommandsTest, SaveRefusesBadNamesWithAMessage) {
  struct Case {
    const wchar_t* name;
    const char* text;
  };
  const Case cases[] = {{L"", "Model Name can't be empty"},
                        {L"../up", "Invalid model name"},
                        {L"gone/x", "Invalid model name"}};
  AddCloud(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(Util::WideToUtf8(c.name));
    env_.values["Stng/Surface/TmpSurfaceName"] = c.name;
    Run(new SaveCommand(engine_));
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(BoxText(), c.text);
    // Each box is closed before the next case, so that the next MessageShown cannot be satisfied
    // by the box of the previous one.
    Tap(Box().GetOkButton());
  }
  EXPECT_TRUE(Switches().empty());
}

// Two fit commands take turns as A, B, A. With shared steps the panel gets 1, 2, 0; if each
// instance counted for itself, it would get 1, 1, 2.
TEST_F(SurfaceKitCommandsTest, ViewStepsAreSharedByEveryInstanceAndShownOnThePanel) {
  AddCloud(8);
  // The commands keep a reference to the panel, so it is declared first and outlives them.
  SurfaceTest::PanelRecorder panel;
  CGUICommandPtr fitA(new FitCommand(panel, engine_));
  CGUICommandPtr fitB(new FitCommand(panel, engine_));
  for (const CGUICommandPtr& fit : {fitA, fitB, fitA}) {
    CGUICommandHandler::Instance().AddCommand(fit);
    RunUntilIdle();
  }
  Run(new ChangeViewCommand(panel, engine_));
  Run(new ChangeViewCommand(panel, engine_));
  Run(new DefineClipPlaneCommand(panel, engine_));
  Run(new SetCenterLockCommand(panel, engine_));
  Run(new SetCenterLockCommand(panel, engine_));
  // Each pair is the button number and the step shown on it. View and lock run twice and return to
  // 0, while the clip plane runs once and stays at 1.
  const std::vector<std::pair<int, int>> expected = {{3, 1}, {3, 2}, {3, 0}, {4, 1}, {4, 0}, {5, 1}, {2, 1}, {2, 0}};
  EXPECT_EQ(panel.states, expected);
  EXPECT_FALSE(engine_.IsCursorLocked());
}

// The failed collection shows its message and asks for no switch, so the single switch at the end
// belongs to the successful run.
TEST_F(SurfaceKitCommandsTest, PointOfTheListIsAddedThenTheSurfaceShows) {
  FixedPointList list;
  list.collected = false;
  Run(new GetPointsFromListCommand(list, engine_));
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(BoxText(), "Can't get point");
  Tap(Box().GetOkButton());

  list.collected = true;
  list.points = {SurfaceListPoint{47, 19, 100, 4}};
  Run(new GetPointsFromListCommand(list, engine_));
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(engine_.Model().Count(), 1);
  EXPECT_EQ(Switches(), Texts{"393,1"});
}

TEST_F(SurfaceKitCommandsTest, MessageThatSwitchesWaitsForItsButton) {
  // The owner is never posted, so a switch attached to it as a follow-up would never run. The one
  // recorded after the tap must come from the box's button. The owner is kept in a variable
  // because the screens hold only a plain pointer to it.
  CGUICommandPtr owner(new CleanCommand(engine_));
  const auto screens = SurfaceScreens::For(*owner);
  screens->ShowMessageThenSwitch("3 of 10 stand-alone, code diff, RTK float points are to be filtered out", 393, 1);
  RunUntilIdle();
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(BoxText(), "3 of 10 stand-alone, code diff, RTK float points are to be filtered out");
  EXPECT_TRUE(Switches().empty());
  Tap(Box().GetOkButton());
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(Switches(), Texts{"393,1"});
}

}  // namespace
