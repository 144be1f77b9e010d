/*
 * Drives the text control and the timer control inside the kit's test harness, where Tick moves a
 * test clock forward and then runs one step, so periods pass without real waiting.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Text/CKP4TextControl.h"
#include "Controls/Text/TimerControl.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/tests/KitTestSupport.h"

class TextControlsTest : public KitTest {
 protected:
  void Tick(unsigned ms) {
    clock_.Advance(ms);
    Step();
  }
};

TEST_F(TextControlsTest, ATextControlLetsTheTapThroughAndShowsItsStateStyle) {
  int clicks = 0;
  new CGUIButton(root_.get(), 100, 100, 300, 50, "behind", CGUICommandPtr(new CountingCommand(&clicks)));
  auto* text = new CKP4TextControl(root_.get(), 300, 50, DefaultTemplates(), nullptr, 0);
  text->SetXPos(100);
  text->SetYPos(100);
  source_->PostTap(200, 120);
  RunUntilIdle();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(text->FocusFirst());

  text->SetText("N/A");
  gfx_->Refresh();
  root_->Redraw();
  // The same text again, right after a redraw, must leave nothing to repaint.
  text->SetText("N/A");
  EXPECT_FALSE(gfx_->HasInvalidatedArea());

  text->SetGrayedOut(true);
  EXPECT_EQ(TextStyleOf(*text->GetLabel()->GetLabel()), text->GetDisabledTextStyle());
}

TEST_F(TextControlsTest, TheTimerTicksOncePerRegistrationAndSurvivesAThrow) {
  int ticks = 0;
  bool fail = false;
  auto* timer = new TimerControl(root_.get(), [&](TimerControl&) {
    ++ticks;
    if (fail) throw std::runtime_error("tick failed");
  });
  timer->SetPeriod(500);
  timer->Restart();
  // The second call finds the 500 ms registration and adds none, so the tick below counts 1, not
  // 2.
  timer->Restart();
  Tick(500);
  EXPECT_EQ(ticks, 1);

  fail = true;
  Tick(500);
  EXPECT_EQ(ticks, 2);
  fail = false;
  Tick(500);
  EXPECT_EQ(ticks, 3);  // still registered after the throw

  timer->SetPeriod(250);
  timer->Restart();  // a second registration, one per period
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(timer, 500));
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(timer, 250));
  // Removes one of the two registrations, so the check without a period still finds the other.
  timer->Stop();
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(timer));

  delete timer;
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(timer));
  // A registration left behind by the destructor would fire here on a deleted object.
  Tick(500);
  EXPECT_EQ(ticks, 3);

  // With no callback, DoAnimate returns before it calls anything.
  auto* silent = new TimerControl(root_.get(), nullptr);
  silent->Restart();
  Tick(10);
  EXPECT_TRUE(silent->IsInvisible());
}
