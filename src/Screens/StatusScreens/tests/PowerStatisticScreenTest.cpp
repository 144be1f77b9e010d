// Screen 227 "Battery": when its graph redraws.

#include <thread>

#include "DeviceManager/CPowerStatistics.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Screens/StatusScreens/KP4PowerStatisticScreen.h"
#include "Screens/StatusScreens/StatisticGraph.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"

bool PowerStatisticScreenRegistered();

namespace {

class PowerStatisticScreenTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    ASSERT_TRUE(PowerStatisticScreenRegistered() && HomeRegistered());
    manager_->SwitchToScreen(168, nullptr, 0);
    manager_->SwitchToScreen(KP4PowerStatisticScreen::kScreenId, nullptr, 0);
    kit_.Idle();
    screen_ = dynamic_cast<KP4PowerStatisticScreen*>(Current());
    ASSERT_NE(screen_, nullptr);
    gfx_ = CGfxWrap::GetInstance();
    ASSERT_NE(gfx_, nullptr);
    DrawPending();
  }
  void TearDown() override {
    manager_->SwitchToScreen(168, nullptr, 0);
    kit_.Idle();
    devices_.state.GetPowerHistory().Clear();
    StatusBarTest::TearDown();
  }
  // What is invalidated so far is drawn: only what comes next stays pending.
  void DrawPending() {
    gfx_->BeginRedraw();
    gfx_->EndRedraw();
    ASSERT_FALSE(gfx_->HasInvalidatedArea());
  }
  bool GraphPending() const {
    if (!gfx_->HasInvalidatedArea()) return false;
    const CGUIRect graph = screen_->GetGraph()->GetAbsRect();
    const CGUIRect pending = gfx_->GetInvalidatedRect();
    return pending.x1 <= graph.x1 && pending.y1 <= graph.y1 && pending.x2 >= graph.x2 && pending.y2 >= graph.y2;
  }

  KP4PowerStatisticScreen* screen_ = nullptr;
  CGfxWrap* gfx_ = nullptr;
};

// A record added on the device manager's thread redraws the graph once the GUI loop runs, not at
// the next refresh of the values; the refresh itself leaves the graph as it is.
TEST_F(PowerStatisticScreenTest, ANewRecordRedrawsTheGraphAndTheValueRefreshDoesNot) {
  std::thread writer([this] { devices_.state.GetPowerHistory().Add(PowerStatRecord()); });
  writer.join();
  EXPECT_FALSE(GraphPending()) << "nothing is drawn from the writer's thread";
  // The queued commands alone, without the loop's drawing, which would clear what is pending.
  CGUICommandHandler::Instance().Execute();
  EXPECT_TRUE(GraphPending()) << "the record queued the graph's redraw";

  DrawPending();
  screen_->DoAnimate(1);
  EXPECT_FALSE(GraphPending()) << "the values refresh without the graph";
}

// Once the screen is left no record reaches its graph, a redraw already queued included (the
// sanitizer build tells a graph touched after its screen went).
TEST_F(PowerStatisticScreenTest, ARecordAfterTheScreenIsGoneRedrawsNothing) {
  devices_.state.GetPowerHistory().Add(PowerStatRecord());
  manager_->SwitchToScreen(168, nullptr, 0);
  kit_.Idle();
  devices_.state.GetPowerHistory().Add(PowerStatRecord());
  kit_.Idle();
}

}  // namespace
