/*
 * Checks the order of phases inside one loop turn, what happens when a phase throws, when the loop
 * ends, how a redraw walks the object tree and how the trace file is written. Objects, commands
 * and callbacks are set up first; a loop turn or a direct redraw then runs them, and the log, the
 * trace or the recorded graphics calls show the result.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GuiKit/Core/CGUIException.h"
#include "KitTestSupport.h"

namespace {

class PhaseCommand : public CGUICommand {
 public:
  explicit PhaseCommand(std::vector<std::string>* log) : log_(log) {}
  void Do() override { log_->push_back("command"); }

 private:
  std::vector<std::string>* log_;
};

// Each flag makes a different phase fail, with a different kind of exception. The int thrown while
// drawing has no std::exception base, so a handler for that class alone would let it escape from
// the loop.
class Thrower : public CGUICompositeObject {
 public:
  using CGUICompositeObject::CGUICompositeObject;
  bool throwOnEvent = false, throwOnTimer = false, throwOnDraw = false;
  bool DoButtonDown(eC_Value, eC_Value) override {
    if (throwOnEvent) throw CGUIException("event");
    return false;
  }
  void DoAnimate(const eC_Value&) override {
    if (throwOnTimer) throw std::runtime_error("timer");
  }
  bool DoDraw() override {
    if (throwOnDraw) throw 42;
    return false;
  }
};

}  // namespace

using LoopTest = KitTest;

TEST_F(LoopTest, ATurnRunsEventCommandsTimersThenRedraw) {
  std::vector<std::string> log;
  auto* object = new LoggingObject(root_.get(), 0, 0, 100, 100, "o", &log);
  object->logDraws = true;
  Step();  // draw the creation away
  log.clear();
  CGUITimer::Instance().AddAnimationCallback(object, 0);
  // Queued before the mouse event is posted, yet expected after it in the log: the phase order
  // decides, not the order of these calls.
  CGUICommandHandler::Instance().AddCommand(new PhaseCommand(&log));
  source_->PostMouse(ET_LBUTTONDOWN, 10, 10);
  object->InvalidateArea();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"o.User 6", "o.Enter", "o.Down 10 10", "command", "o.Animate 1",
                                           "o.Draw", "o.PostDraw"}));
}

TEST_F(LoopTest, EachFailingPhaseIsLoggedWithItsTextAndTheTurnGoesOn) {
  struct Case {
    const char* name;
    void (*arm)(Thrower&);
    const char* text;
  } cases[] = {
      {"event", [](Thrower& t) { t.throwOnEvent = true; }, CGUI::kEventPhaseError},
      {"timer", [](Thrower& t) { t.throwOnTimer = true; }, CGUI::kTimerPhaseError},
      {"redraw", [](Thrower& t) { t.throwOnDraw = true; }, CGUI::kRedrawPhaseError},
  };
  EXPECT_STREQ(CGUI::kRedrawPhaseError, "CGUI::RunOnce: An error occured while redrawing the GUI.\n");
  for (const auto& c : cases) {
    auto* thrower = new Thrower(root_.get(), 0, 0, 100, 100);
    c.arm(*thrower);
    CGUITimer::Instance().AddAnimationCallback(thrower, 0);
    source_->PostMouse(ET_LBUTTONDOWN, 10, 10);
    std::vector<std::string> log;
    CGUICommandHandler::Instance().AddCommand(new PhaseCommand(&log));
    auto before = trace_->Entries().size();
    Step();
    auto entries = trace_->Entries();
    ASSERT_EQ(entries.size(), before + 1) << c.name;
    EXPECT_EQ(entries.back(), c.text) << c.name;
    EXPECT_EQ(log.size(), 1u) << c.name;  // the command phase still ran
    // A throw in the middle of drawing must still end the frame, or the wrapper would stay in its
    // redrawing state.
    EXPECT_FALSE(gfx_->IsRedrawing()) << c.name;
    delete thrower;
    // Ends the press once the thrower is gone, so the next round starts with nothing held down.
    source_->PostMouse(ET_LBUTTONUP, 10, 10);
    Step();
  }
}

TEST_F(LoopTest, RunEndsAfterTheTurnInWhichQuitWasCalled) {
  struct Exit : CGUICommand {
    void Do() override { CGUI::GetInstance()->Quit(); }
  };
  std::vector<std::string> log;
  CGUICommandHandler::Instance().AddCommand(new Exit);
  CGUICommandHandler::Instance().AddCommand(new PhaseCommand(&log));  // same turn: still runs
  // Returns only because a command calls Quit; without that the loop would go on turning.
  root_->Run();
  EXPECT_FALSE(root_->IsRunning());
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(LoopTest, RedrawDrawsParentsBeforeChildrenAndSkipsHiddenSubtrees) {
  std::vector<std::string> log;
  auto* window = new LoggingObject(root_.get(), 0, 0, 800, 480, "window", &log);
  auto* hidden = new LoggingObject(window, 0, 0, 10, 10, "hidden", &log);
  new LoggingObject(window, 0, 0, 10, 10, "last", &log);
  new LoggingObject(hidden, 0, 0, 10, 10, "inner", &log);
  window->BringToFront(window->GetChild(0));  // children: last, hidden
  new LoggingObject(window, 0, 0, 10, 10, "top", &log);
  // The children are now last, hidden, top. Logging is on for hidden and inner as well, so their
  // absence from the list proves that they were skipped and not merely silent.
  for (std::size_t i = 0; i < 3; ++i) static_cast<LoggingObject*>(window->GetChild(i))->logDraws = true;
  window->logDraws = true;
  static_cast<LoggingObject*>(hidden->GetChild(0))->logDraws = true;
  hidden->SetInvisible(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"window.Draw", "last.Draw", "last.PostDraw", "top.Draw",
                                           "top.PostDraw", "window.PostDraw"}));
  log.clear();
  Step();  // nothing invalid: nothing drawn
  EXPECT_TRUE(log.empty());
}

TEST_F(LoopTest, RootPostDrawRunsAfterTheClipIsResetAndSeesTheRedrawnArea) {
  struct Root : CGUI {
    using CGUI::CGUI;
    CGfxWrapRecorder* gfx = nullptr;
    bool DoPostDraw() override {
      CGUIRect r = gfx->GetInvalidatedRect();
      gfx->Line(r.x1, r.y1, r.x2, r.y2);
      return true;
    }
  };
  root_.reset();
  auto root = std::make_unique<Root>(0, 0, 800, 480, 5);
  root->gfx = gfx_;
  root->SetMaxWaitMs(0);
  root->RunOnce();  // nothing invalid yet: no gfx call
  EXPECT_TRUE(gfx_->GetCalls().empty());
  auto* child = new CGUIObject(root.get(), 10, 20, 30, 40);
  gfx_->ClearCalls();
  root->Redraw();
  // The child at 10, 20 with size 30 by 40 gives the corners 10, 20 and 40, 60. The root's line is
  // recorded after the clip is back at full size but before the frame is presented, so it belongs
  // to the same frame.
  EXPECT_EQ(gfx_->GetCalls(), (std::vector<std::string>{"StartFrame 10 20 40 60", "SetCliprect 10 20 40 60",
                                                        "SetCliprect 0 0 800 480", "Line 10 20 40 60",
                                                        "PresentFrame 10 20 40 60"}));
  (void)child;
}

TEST_F(LoopTest, TraceFileIsWrittenInTheGivenFolderOnce) {
  auto folder = std::filesystem::temp_directory_path() /
                ("guikit-trace-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
  std::filesystem::create_directories(folder);
  auto& trace = CGUITrace::Instance();
  ASSERT_TRUE(trace.AddFileTrace(folder.string()));
  ASSERT_TRUE(trace.AddFileTrace("/nonexistent"));  // second call: already there
  trace.Log("first\n");
  trace.Error("broken", "Widget.cpp", 7);
  // Takes out the file observer and also the fixture's capture, which is therefore added back. The
  // last AddFileTrace depends on this: with a file trace still registered it would return true
  // whatever the folder.
  trace.RemoveAllObservers();
  trace.AddObserver(trace_);
  std::ifstream in(folder / "GUILIANI_KP4.log");
  std::stringstream text;
  text << in.rdbuf();
  // Log writes its text as given, while Error adds the prefix, the place in brackets and the line
  // end.
  EXPECT_EQ(text.str(), "first\nERROR: broken (Widget.cpp:7)\n");
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(trace.AddFileTrace((folder / "missing").string()));
}
