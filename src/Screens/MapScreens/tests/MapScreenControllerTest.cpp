// The map screen's state machine over a recording screen: the table row by row (state, event,
// guard, action, target, checked as behaviour from each state reached by real events), the
// deferred queue, the error latch and the log lines.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Screens/MapScreens/MapScreenController.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using namespace MapScreenStuff;
using S = MapScreenState;
using E = MapScreenEvent;

// Takes the place of the real screen and writes each requested operation with its arguments into
// one list, so a test can compare both the calls and their order. NeedsReload is the exception: it
// is a question the machine asks, answered from a field and not noted.
class RecordingScreen : public IMapScreenOperations {
 public:
  bool NeedsReload() override { return needsReload; }
  void StartLayersLoading() override { Note("StartLayersLoading"); }
  void StartShapesLoading() override { Note("StartShapesLoading"); }
  void StartMapControlFilling() override { Note("StartMapControlFilling"); }
  void InitializeMap() override {
    // Noted before the throw, so a failed initialization still appears in the log ahead of the
    // OnError that follows it.
    Note("InitializeMap");
    if (!initializeError.empty()) throw std::runtime_error(initializeError);
  }
  void ShowReadingProgress() override { Note("ShowReadingProgress"); }
  void AbortLoaderAndWait() override { Note("AbortLoaderAndWait"); }
  void StopMoving() override { Note("StopMoving"); }
  void RunMapAction() override { Note("RunMapAction"); }
  void Step(int dx, int dy) override { Note("Step " + std::to_string(dx) + " " + std::to_string(dy)); }
  void ZoomStep(int direction) override { Note("ZoomStep " + std::to_string(direction)); }
  void NextBackground() override { Note("NextBackground"); }
  void FitAll() override { Note("FitAll"); }
  void ToggleFirstRenderFlag() override { Note("ToggleFirstRenderFlag"); }
  void StartMotion(MapMotion motion) override { Note("StartMotion " + std::to_string(int(motion))); }
  // The fractions are cut off, so a move of 0.5 would be noted as 0; tests that compare the log
  // use whole numbers.
  void MoveBy(float dx, float dy) override { Note("MoveBy " + std::to_string(int(dx)) + " " + std::to_string(int(dy))); }
  void ZoomInAt(float x, float y) override { Note("ZoomInAt " + std::to_string(int(x)) + " " + std::to_string(int(y))); }
  void GoBack() override { Note("GoBack"); }
  void SetIdle() override { Note("SetIdle"); }
  void OnError(const std::string& text) override { Note("OnError " + text); }

  void Note(const std::string& what) { log.push_back(what); }
  // True sends the first PreDraw to the layer loading, the way DriveTo needs; false sends it
  // straight to InitializeMap.
  bool needsReload = true;
  // A text here makes InitializeMap throw it; empty means success.
  std::string initializeError;
  std::vector<std::string> log;
};

// Drives a fresh machine into the state by the events the screen raises.
void DriveTo(MapScreenController& m, RecordingScreen& screen, S state) {
  // Leaves a fresh machine in ShapesLoading, provided the screen says it needs a reload.
  const auto load = [&] {
    m.RaisePreDraw();
    m.RaiseLayersWereLoaded();
  };
  // The later states are reached by recursion on the same machine: MouseDrag goes through
  // MouseDown, Ready and Initialized. Each level checks its own state. A failed ASSERT leaves only
  // the call it is in, so the outer levels still run.
  switch (state) {
    case S::NotInitialized: break;
    case S::LayersLoading: m.RaisePreDraw(); break;
    case S::ShapesLoading: load(); break;
    case S::MapControlFilling: load(); m.RaiseShapesWereLoaded(); break;
    case S::Initialized: load(); m.RaiseShapesWereLoaded(); m.RaiseMapControlWasFilled(); break;
    case S::Ready: DriveTo(m, screen, S::Initialized); m.RaisePostDraw(); break;
    // Key 2 is one of the stepping keys, which take Ready to KeyDown; a key such as 1 or 27 would
    // act and stay in Ready.
    case S::KeyDown: DriveTo(m, screen, S::Ready); m.RaiseKeyDown(2); break;
    case S::MouseDown: DriveTo(m, screen, S::Ready); m.RaiseMouseDown(); break;
    // One move is enough here: 10 squared is 100, well over the drag threshold of 16.
    case S::MouseDrag: DriveTo(m, screen, S::MouseDown); m.RaiseMouseMove(10, 0); break;
    case S::Error:
      // RaiseError throws out of the same call that enters the Error state, so the exception is
      // expected and dropped; the check below proves that the state was reached.
      try {
        m.RaiseError("broken");
      } catch (const std::runtime_error&) {
      }
      break;
  }
  ASSERT_EQ(m.GetState(), state);
  // The calls made on the way are dropped, so that a test sees just what its own events cause.
  screen.log.clear();
}

struct Case;
void RaiseUnchecked(MapScreenController& m, const Case& c, bool* handled);

// One situation and its expected outcome. The key is used by KeyDown alone and the coordinates by
// MouseMove and MouseDoubleClick alone; for other events they are ignored.
struct Case {
  S from;
  E event;
  int key;
  float x, y;
  bool needsReload;
  S to;
  std::vector<std::string> log;  // what the screen was asked, in order
  bool handled;                  // for key events
};

void Raise(MapScreenController& m, const Case& c, bool* handled) {
  // In the Error state every raise but the key press throws the error again.
  try {
    RaiseUnchecked(m, c, handled);
  } catch (const std::runtime_error&) {
    // An exception in any other state is not expected, so it goes on and fails the test. When one
    // is dropped here, the handled flag keeps the value the caller gave it.
    if (m.GetState() != S::Error) throw;
  }
}

void RaiseUnchecked(MapScreenController& m, const Case& c, bool* handled) {
  switch (c.event) {
    case E::KeyDown: *handled = m.RaiseKeyDown(c.key); break;
    case E::KeyUp: m.RaiseKeyUp(); break;
    case E::ScreenLeave: m.RaiseScreenLeave(); break;
    case E::MouseUp: m.RaiseMouseUp(); break;
    case E::MouseMove: m.RaiseMouseMove(c.x, c.y); break;
    case E::MouseDown: m.RaiseMouseDown(); break;
    case E::MouseDoubleClick: m.RaiseMouseDoubleClick(c.x, c.y); break;
    case E::PreDraw: m.RaisePreDraw(); break;
    case E::PostDraw: m.RaisePostDraw(); break;
    case E::LayersWereLoaded: m.RaiseLayersWereLoaded(); break;
    case E::ShapesWereLoaded: m.RaiseShapesWereLoaded(); break;
    case E::MapControlWasFilled: m.RaiseMapControlWasFilled(); break;
    case E::AbortByUser: m.RaiseAbortByUser(); break;
    case E::Error: m.RaiseError("late"); break;
    // RequestIsInError and RequestErrorText have no raise here: a case with one of them would
    // leave the machine untouched.
    default: break;
  }
}

TEST(MapScreenControllerTest, EveryRowMovesAndActsAsTheTableSays) {
  // The moves in MouseDown sit on both sides of the drag threshold: (3, 2) gives 9 + 4 = 13 and
  // stays, (4, 1) gives 16 + 1 = 17 and drags. From Ready, (3, 3) only enters MouseDown, although
  // 18 is over 16. A key during a drag just stops the movement: it ends in Ready, without a step,
  // and counts as not handled.
  const std::vector<Case> cases = {
      {S::NotInitialized, E::PreDraw, 0, 0, 0, false, S::Initialized, {"InitializeMap"}, false},
      {S::NotInitialized, E::PreDraw, 0, 0, 0, true, S::LayersLoading, {"StartLayersLoading"}, false},
      {S::LayersLoading, E::LayersWereLoaded, 0, 0, 0, true, S::ShapesLoading, {"StartShapesLoading"}, false},
      {S::LayersLoading, E::ScreenLeave, 0, 0, 0, true, S::LayersLoading, {}, false},
      {S::ShapesLoading, E::ShapesWereLoaded, 0, 0, 0, true, S::MapControlFilling, {"StartMapControlFilling"}, false},
      {S::ShapesLoading, E::AbortByUser, 0, 0, 0, true, S::NotInitialized, {"GoBack"}, false},
      {S::ShapesLoading, E::ScreenLeave, 0, 0, 0, true, S::NotInitialized, {"AbortLoaderAndWait"}, false},
      {S::ShapesLoading, E::PostDraw, 0, 0, 0, true, S::ShapesLoading, {"ShowReadingProgress"}, false},
      {S::ShapesLoading, E::KeyDown, 7, 0, 0, true, S::ShapesLoading, {}, false},
      {S::MapControlFilling, E::MapControlWasFilled, 0, 0, 0, true, S::Initialized, {"InitializeMap"}, false},
      // The fill is one step of its own: leaving, a draw and a cancel find no row meanwhile.
      {S::MapControlFilling, E::ScreenLeave, 0, 0, 0, true, S::MapControlFilling, {}, false},
      {S::MapControlFilling, E::PostDraw, 0, 0, 0, true, S::MapControlFilling, {}, false},
      {S::MapControlFilling, E::AbortByUser, 0, 0, 0, true, S::MapControlFilling, {}, false},
      {S::MapControlFilling, E::KeyDown, 5, 0, 0, true, S::MapControlFilling, {}, false},
      {S::Initialized, E::PostDraw, 0, 0, 0, true, S::Ready, {"SetIdle"}, false},
      {S::Initialized, E::ScreenLeave, 0, 0, 0, true, S::NotInitialized, {}, false},
      {S::Ready, E::KeyDown, 1, 0, 0, true, S::Ready, {"RunMapAction"}, true},
      {S::Ready, E::KeyDown, 27, 0, 0, true, S::Ready, {"FitAll"}, true},
      {S::Ready, E::KeyDown, 25, 0, 0, true, S::Ready, {"NextBackground"}, true},
      {S::Ready, E::KeyDown, 28, 0, 0, true, S::Ready, {"ToggleFirstRenderFlag"}, true},
      {S::Ready, E::KeyDown, 9, 0, 0, true, S::Ready, {}, false},
      {S::Ready, E::KeyDown, 2, 0, 0, true, S::KeyDown, {"Step 0 1"}, true},
      {S::Ready, E::KeyDown, 3, 0, 0, true, S::KeyDown, {"Step 0 -1"}, true},
      {S::Ready, E::KeyDown, 4, 0, 0, true, S::KeyDown, {"Step -1 0"}, true},
      {S::Ready, E::KeyDown, 5, 0, 0, true, S::KeyDown, {"Step 1 0"}, true},
      {S::Ready, E::KeyDown, 22, 0, 0, true, S::KeyDown, {"ZoomStep -1"}, true},
      {S::Ready, E::KeyDown, 23, 0, 0, true, S::KeyDown, {"ZoomStep 1"}, true},
      {S::Ready, E::KeyDown, 16, 0, 0, true, S::LayersLoading, {"StartLayersLoading"}, false},
      {S::Ready, E::MouseDown, 0, 0, 0, true, S::MouseDown, {}, false},
      {S::Ready, E::MouseMove, 0, 3, 3, true, S::MouseDown, {}, false},
      {S::Ready, E::MouseDoubleClick, 0, 100, 200, true, S::Ready, {"ZoomInAt 100 200"}, false},
      {S::Ready, E::ScreenLeave, 0, 0, 0, true, S::NotInitialized, {}, false},
      {S::KeyDown, E::KeyDown, 2, 0, 0, true, S::KeyDown, {"StartMotion 1"}, true},
      {S::KeyDown, E::KeyDown, 3, 0, 0, true, S::KeyDown, {"StartMotion 0"}, true},
      {S::KeyDown, E::KeyDown, 23, 0, 0, true, S::KeyDown, {"StartMotion 5"}, true},
      {S::KeyDown, E::KeyDown, 9, 0, 0, true, S::KeyDown, {}, false},
      {S::KeyDown, E::KeyUp, 2, 0, 0, true, S::Ready, {"StopMoving"}, false},
      {S::KeyDown, E::MouseDown, 0, 0, 0, true, S::MouseDown, {"StopMoving"}, false},
      {S::KeyDown, E::ScreenLeave, 0, 0, 0, true, S::NotInitialized, {"StopMoving"}, false},
      {S::MouseDown, E::KeyDown, 1, 0, 0, true, S::Ready, {"RunMapAction"}, true},
      {S::MouseDown, E::KeyDown, 5, 0, 0, true, S::KeyDown, {"Step 1 0"}, true},
      {S::MouseDown, E::KeyDown, 16, 0, 0, true, S::LayersLoading, {"StartLayersLoading"}, false},
      {S::MouseDown, E::MouseUp, 0, 0, 0, true, S::Ready, {}, false},
      {S::MouseDown, E::MouseMove, 0, 3, 2, true, S::MouseDown, {}, false},
      {S::MouseDown, E::MouseMove, 0, 4, 1, true, S::MouseDrag, {"MoveBy 4 1"}, false},
      {S::MouseDown, E::ScreenLeave, 0, 0, 0, true, S::NotInitialized, {}, false},
      {S::MouseDrag, E::MouseMove, 0, 7, -2, true, S::MouseDrag, {"MoveBy 7 -2"}, false},
      {S::MouseDrag, E::MouseUp, 0, 0, 0, true, S::Ready, {"StopMoving"}, false},
      {S::MouseDrag, E::MouseDown, 0, 0, 0, true, S::MouseDown, {"StopMoving"}, false},
      {S::MouseDrag, E::KeyDown, 2, 0, 0, true, S::Ready, {"StopMoving"}, false},
      {S::MouseDrag, E::ScreenLeave, 0, 0, 0, true, S::MouseDrag, {}, false},
      {S::MouseDrag, E::MouseDoubleClick, 0, 1, 1, true, S::MouseDrag, {}, false},
      {S::Error, E::KeyDown, 2, 0, 0, true, S::Error, {}, true},
      {S::Error, E::PreDraw, 0, 0, 0, true, S::Error, {}, false},
      {S::Error, E::Error, 0, 0, 0, true, S::Error, {}, false},
      {S::Error, E::ScreenLeave, 0, 0, 0, true, S::NotInitialized, {}, false},
  };
  // Holds pairs of state and event only. Rows that differ just in guard or key share a pair, so a
  // single case is enough to mark them all as covered.
  std::set<std::pair<S, E>> covered;
  for (const Case& c : cases) {
    // A new screen and machine for each case, so nothing carries over. The screen is declared
    // first because the machine works on it and must be destroyed before it.
    RecordingScreen screen;
    MapScreenController machine(screen);
    DriveTo(machine, screen, c.from);
    // Set only after DriveTo, which needs the default of true to pass through the loading states.
    screen.needsReload = c.needsReload;
    bool handled = false;
    Raise(machine, c, &handled);
    const std::string where = std::string(StateName(c.from)) + " " + EventName(c.event) + " " + std::to_string(c.key);
    EXPECT_EQ(machine.GetState(), c.to) << where << " went to " << StateName(machine.GetState());
    EXPECT_EQ(screen.log, c.log) << where;
    // The other raises return nothing, so the flag has a meaning for key presses alone.
    if (c.event == E::KeyDown) {
      EXPECT_EQ(handled, c.handled) << where;
    }
    covered.insert({c.from, c.event});
  }
  // Every row of the table has a case.
  for (const MapScreenController::Row& row : MapScreenController::Table()) {
    // These three are left out of the coverage check: errors, and the questions behind the error
    // state and its text, are tested on their own below.
    if (row.event == E::Error || row.event == E::RequestIsInError || row.event == E::RequestErrorText) continue;
    EXPECT_TRUE(covered.count({row.source, row.event})) << StateName(row.source) << " " << EventName(row.event);
  }
}

TEST(MapScreenControllerTest, AnErrorIsLatchedThrownByEveryRaiseAndLeftOnlyByLeaving) {
  RecordingScreen screen;
  MapScreenController machine(screen);
  // Without a reload the first PreDraw calls InitializeMap at once, so the error comes out of that
  // very raise.
  screen.needsReload = false;
  screen.initializeError = "Can't read layer";
  // The action's exception becomes the Error state, thrown by this raise and every later one.
  EXPECT_THROW(
      {
        try {
          machine.RaisePreDraw();
        } catch (const std::runtime_error& e) {
          // EXPECT_THROW checks the type alone, so the text is compared here and the exception is
          // then thrown on to it.
          EXPECT_STREQ("Can't read layer", e.what());
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(machine.GetState(), S::Error);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"InitializeMap", "OnError Can't read layer"}));
  EXPECT_THROW(machine.RaisePreDraw(), std::runtime_error);
  EXPECT_THROW(machine.RaiseMouseUp(), std::runtime_error);
  EXPECT_THROW(machine.RaiseError("second"), std::runtime_error);
  // In Ready, key 16 would start a reload. Here the press is reported as handled, throws nothing
  // and starts nothing.
  EXPECT_TRUE(machine.RaiseKeyDown(16)) << "keys are swallowed";
  EXPECT_THROW(machine.RaiseKeyUp(), std::runtime_error) << "a key press does not end the reporting";
  EXPECT_EQ(machine.GetErrorText(), "Can't read layer") << "the first text stays";
  EXPECT_TRUE(machine.IsInErrorState());
  EXPECT_TRUE(machine.IsInErrorState()) << "asking does not change it";
  // Still just InitializeMap and the one OnError: the five raises since then threw or were
  // swallowed without telling the screen again.
  EXPECT_EQ(screen.log.size(), 2u) << "one message";
  // Leaving is the way out: it does not throw, and it clears the stored text, so the next visit
  // starts fresh.
  machine.RaiseScreenLeave();
  EXPECT_EQ(machine.GetState(), S::NotInitialized);
  EXPECT_EQ(machine.GetErrorText(), "");
}

TEST(MapScreenControllerTest, LoaderOutcomesArriveThroughTheLocalControllerInterface) {
  RecordingScreen screen;
  MapScreenController machine(screen);
  DriveTo(machine, screen, S::ShapesLoading);
  IMapScreenLocalController& local = machine;
  // Nothing here catches an exception, so an error handed in this way must set the state without
  // throwing to its sender, unlike RaiseError.
  local.ProcessEvent(ErrorEvent{"disk gone"});
  EXPECT_TRUE(local.IsInErrorState());
  // Asked twice because the question itself goes through the machine and must not use up the
  // error.
  EXPECT_TRUE(local.IsInErrorState()) << "each outcome command sees it";
  EXPECT_EQ(local.GetErrorText(), "disk gone");
}

// An action that raises an event: the event waits until the current one is done.
class ReentrantScreen : public RecordingScreen {
 public:
  // Runs as the action of the step from Initialized to Ready, so the raise inside it comes while
  // the machine is still busy with PostDraw. The note records the state right after that raise.
  void SetIdle() override {
    RecordingScreen::SetIdle();
    machine->RaiseMouseDown();
    Note(std::string("after raise in ") + StateName(machine->GetState()));
  }
  // Set by the test after construction, since the machine needs the screen first; it must be set
  // before SetIdle can run.
  MapScreenController* machine = nullptr;
};

TEST(MapScreenControllerTest, AnEventRaisedInsideAnActionIsDeferred) {
  ReentrantScreen screen;
  MapScreenController machine(screen);
  screen.machine = &machine;
  // Stops one step short, because SetIdle is first called by the PostDraw below.
  DriveTo(machine, screen, S::Initialized);
  machine.RaisePostDraw();
  // The state named is still Initialized: the raise has returned, but its event only waits in the
  // queue.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"SetIdle", "after raise in MapScreenStuff::InitializedState"}));
  // PostDraw first completes the move to Ready; the waiting press then takes Ready to MouseDown.
  EXPECT_EQ(machine.GetState(), S::MouseDown);
}

TEST(MapScreenControllerTest, AccumulatedMovementBelowTheThresholdLeavesTheMapAndIsResetOnEachPress) {
  RecordingScreen screen;
  MapScreenController machine(screen);
  DriveTo(machine, screen, S::MouseDown);
  // The sum so far is (2, 2), that is 4 + 4 = 8, below the threshold.
  machine.RaiseMouseMove(2, 2);
  machine.RaiseMouseMove(0.5f, 0.5f);  // (2.5, 2.5): 12.5 <= 16
  EXPECT_EQ(machine.GetState(), S::MouseDown);
  machine.RaiseMouseUp();
  machine.RaiseMouseDown();
  // The 2.5 gathered before the release is gone, so small movements of separate presses cannot add
  // up to a drag.
  EXPECT_EQ(machine.AccumulatedX(), 0);
  machine.RaiseMouseMove(3, 3);  // 18 > 16 from a fresh press
  EXPECT_EQ(machine.GetState(), S::MouseDrag);
  // A single entry: the two moves under the threshold asked nothing of the screen, nor did the
  // release and the new press.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"MoveBy 3 3"}));
}

// Each state is named in the log by its class name as the type information gives it: the start's
// entry, then a transition's exit and entry.
TEST(MapScreenControllerTest, TheLogNamesEachStateByItsClass) {
  // Made before the machine, so that the entry for its start state is caught as well.
  TestSupport::LogCapture log(Util::LogMapScreen);
  RecordingScreen screen;
  MapScreenController machine(screen);
  machine.RaisePreDraw();
  const std::wstring text = log.TextNow();
  const std::wstring start = L"State was changed to MapScreenStuff::NotInitializedState";
  // The two spaces before the class name belong to the expected text.
  const std::wstring exit = L"Exiting from state  MapScreenStuff::NotInitializedState";
  const std::wstring entry = L"State was changed to MapScreenStuff::LayersLoadingState";
  const std::size_t at = text.find(start);
  ASSERT_NE(at, std::wstring::npos) << text;
  // Each search begins where the one before it found its text, so the test also proves the order:
  // start, exit, entry.
  const std::size_t left = text.find(exit, at);
  ASSERT_NE(left, std::wstring::npos) << text;
  EXPECT_NE(text.find(entry, left), std::wstring::npos) << text;
  EXPECT_STREQ(StateName(S::Error), "MapScreenStuff::ErrorState");
}

}  // namespace
