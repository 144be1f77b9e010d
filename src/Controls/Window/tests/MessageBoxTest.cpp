/*
 * Exercises the window's two message boxes with a fake clock and posted taps and keys. A request
 * describes the kind, text, commands and time-out; Show opens the box and registers a 100 ms
 * callback, and Hide removes it and runs the close command. Commands go through a queue, so tests
 * call RunUntilIdle before they read log_, where each named command leaves its name.
 */
#include <gtest/gtest.h>

#include "Controls/Window/tests/WindowFixture.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

class MessageBoxTest : public WindowTest {
 protected:
  CKP4MessageBox& Box() { return window_->GetFirstMessageBox(); }
  CGUICommandPtr Named(const std::string& name) { return CGUICommandPtr(new NamedCommand(&log_, name)); }
  // Lets the box look at its commands every 100 ms for `ms`.
  void Wait(int ms) {
    // Time moves in steps of one callback period, so the box gets its look at each of them. A wait
    // is rounded up to whole steps: 250 would pass 300 ms.
    for (int passed = 0; passed < ms; passed += 100) {
      clock_.Advance(100);
      Step();
    }
    RunUntilIdle();
  }
  void Tap(const CKP4ButtonControl& button) {
    // Taps 5 units inside the button's corner in absolute coordinates, so the event has to find
    // the button as a real touch does.
    const CGUIRect r = button.GetAbsRect();
    source_->PostTap(static_cast<int>(r.x1 + 5), static_cast<int>(r.y1 + 5));
    RunUntilIdle();
  }

  std::vector<std::string> log_;
};

TEST_F(MessageBoxTest, BuiltHiddenAndCentredWithItsVeilOnTheWindow) {
  for (int index : {0, 1}) {
    CKP4MessageBox* box = window_->GetMessageBox(index);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsShown());
    EXPECT_TRUE(box->IsClickThrough());
    // Centred in a window of 800 by 480, a left edge of 100 and a top of 90 mean a box of 600 by
    // 300.
    EXPECT_EQ(box->GetRelXPos(), 100);
    EXPECT_EQ(box->GetRelYPos(), 90);
    EXPECT_EQ(box->GetVeil()->GetParent(), window_);
    EXPECT_TRUE(box->GetVeil()->IsInvisible());
    EXPECT_FALSE(box->GetVeil()->IsFocussable());
    EXPECT_EQ(box->GetNoButton()->GetID(), 93);
    EXPECT_EQ(box->GetYesButton()->GetID(), 94);
  }
  EXPECT_EQ(window_->GetMessageBox(2), nullptr);
  // The second box names the first as its owner, the one that gets the focus back when the second
  // closes.
  EXPECT_EQ(window_->GetSecondMessageBox().GetOwnerBox(), &window_->GetFirstMessageBox());
  EXPECT_EQ(window_->GetFirstMessageBox().GetOwnerBox(), nullptr);
}

struct KindCase {
  int kind;
  bool ok, no, yes;
  int focusedButton;  // 0 OK, 1 No, -1 none
};

TEST_F(MessageBoxTest, EachKindShowsItsButtonsAndFocusesTheFirst) {
  const KindCase cases[] = {{0, false, false, false, -1}, {1, true, false, false, 0}, {2, false, true, true, 1}};
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    MessageBoxParams request;
    request.kind = c.kind;
    request.text = eC_String("Question?");
    // Without this the kind with no buttons would be checked against the focus left by the case
    // before.
    CGUIFocus::SetFocussedObject(nullptr);
    Box().Show(request);
    EXPECT_TRUE(Box().IsShown());
    EXPECT_FALSE(Box().GetVeil()->IsInvisible());
    EXPECT_FALSE(Box().GetVeil()->IsClickThrough());
    EXPECT_EQ(Box().GetTextLabel()->GetLabel()->GetText(), eC_String("Question?"));
    EXPECT_EQ(Box().GetOkButton()->IsShown(), c.ok);
    EXPECT_EQ(Box().GetNoButton()->IsShown(), c.no);
    EXPECT_EQ(Box().GetYesButton()->IsShown(), c.yes);
    CGUIObject* focused = CGUIFocus::GetFocussedObject();
    if (c.focusedButton == 0) {
      EXPECT_TRUE(Box().GetOkButton()->ContainsFocus());
    } else if (c.focusedButton == 1) {
      EXPECT_TRUE(Box().GetNoButton()->ContainsFocus());
    } else {
      EXPECT_EQ(focused, nullptr);
    }
    // The box lies over its veil, the veil over everything else.
    EXPECT_EQ(window_->GetChild(window_->GetNumberOfChildren() - 1), &Box());
    // Later children lie on top, so the last two places must be the veil and then its box.
    EXPECT_EQ(window_->GetChild(window_->GetNumberOfChildren() - 2), Box().GetVeil());
    EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(&Box(), 100));
    Box().Hide();
    EXPECT_FALSE(Box().IsShown());
    EXPECT_TRUE(Box().GetVeil()->IsInvisible());
    // A hidden box keeps no callback, so its time-outs stand still.
    EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(&Box()));
  }
  EXPECT_EQ(Box().GetNoButton()->GetCaption(), eC_String("No"));
  EXPECT_EQ(Box().GetYesButton()->GetCaption(), eC_String("Yes"));
  EXPECT_EQ(Box().GetOkButton()->GetCaption(), eC_String("OK"));
}

// The request also carries a close command; its absence from the log shows that a button's own
// command takes its place.
TEST_F(MessageBoxTest, AButtonClosesTheBoxThenRunsOnlyItsOwnCommand) {
  struct Case {
    int kind;
    int button;  // 0 OK, 1 No, 2 Yes
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1, 0, {"ok"}}, {2, 1, {"no"}}, {2, 2, {"yes"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    log_.clear();
    MessageBoxParams request;
    request.kind = c.kind;
    request.singleCommand = Named("ok");
    request.noCommand = Named("no");
    request.yesCommand = Named("yes");
    request.closeCommand = Named("close");
    Box().Show(request);
    RunUntilIdle();
    Tap(c.button == 0 ? *Box().GetOkButton() : c.button == 1 ? *Box().GetNoButton() : *Box().GetYesButton());
    EXPECT_FALSE(Box().IsShown());
    EXPECT_EQ(log_, c.expected);
  }
}

// The question gives a command to "Yes" alone, so an empty log after "No" shows that the other
// button's command is not used instead.
TEST_F(MessageBoxTest, AButtonWithoutCommandOnlyCloses) {
  // OK of a plain warning; "No" of a question that gives only "Yes" a command.
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    MessageBoxParams request;
    request.kind = kind;
    if (kind == 2) request.yesCommand = Named("yes");
    Box().Show(request);
    if (kind == 2) {
      EXPECT_TRUE(Box().GetNoButton()->IsShown() && Box().GetYesButton()->IsShown());
    }
    Tap(kind == 1 ? *Box().GetOkButton() : *Box().GetNoButton());
    EXPECT_FALSE(Box().IsShown());
    EXPECT_TRUE(log_.empty());
  }
}

// The time-out must be exceeded: at 3000 ms the box is still open, at 3100 ms it closes. The
// further 5 s show that the command runs once and that no timed entry is left.
TEST_F(MessageBoxTest, TimeOutClosesTheBoxOnceAndRunsTheCloseCommand) {
  MessageBoxParams request;
  request.autoCloseSeconds = 3;
  request.closeCommand = Named("close");
  Box().Show(request);
  Wait(3000);
  EXPECT_TRUE(Box().IsShown()) << "exactly 3 s is not past the time-out";
  Wait(100);
  EXPECT_FALSE(Box().IsShown());
  Wait(5000);
  EXPECT_EQ(log_, std::vector<std::string>{"close"});
  EXPECT_TRUE(Box().GetTimedCommands().empty());
}

// The first request would close after 1 s. The second Show comes at 0.5 s, queues the first close
// command and drops that time-out, but keeps the separately added "tick".
TEST_F(MessageBoxTest, ASecondShowRunsTheFirstCloseCommandAndDropsItsTimeOut) {
  MessageBoxParams first;
  first.autoCloseSeconds = 1;
  first.closeCommand = Named("first closed");
  Box().Show(first);
  Box().AddTimedCommand(Named("tick"), 0.5f);
  Wait(500);
  MessageBoxParams second;
  second.kind = MessageBoxParams::kNoYes;
  second.closeCommand = Named("second closed");
  Box().Show(second);
  RunUntilIdle();
  EXPECT_EQ(log_, std::vector<std::string>{"first closed"});
  // The old time-out would have closed the question by now; the added command keeps firing.
  Wait(2000);
  EXPECT_TRUE(Box().IsShown());
  ASSERT_EQ(Box().GetTimedCommands().size(), 1u);
  EXPECT_GE(std::count(log_.begin(), log_.end(), "tick"), 3);
  Box().Hide();
  RunUntilIdle();
  EXPECT_EQ(log_.back(), "second closed");
}

// A period of 2 s fits three times into 6.5 s, and the spare half second allows for each firing
// coming one 100 ms step late.
TEST_F(MessageBoxTest, TimedCommandsRepeatEveryPeriodAndAZeroPeriodNeverFires) {
  Box().AddTimedCommand(Named("alarm"), 2.0f);
  Box().AddTimedCommand(Named("never"), 0.0f);
  MessageBoxParams request;
  request.kind = MessageBoxParams::kNoButton;
  Box().Show(request);
  Wait(6500);
  EXPECT_EQ(log_, (std::vector<std::string>{"alarm", "alarm", "alarm"}));
}

TEST_F(MessageBoxTest, HideOfAHiddenBoxOnlyRunsThePendingCloseCommand) {
  MessageBoxParams request;
  request.closeCommand = Named("close");
  Box().Show(request);
  Box().Hide();
  RunUntilIdle();
  EXPECT_EQ(log_, std::vector<std::string>{"close"});
  // The close command was used up by the first Hide, so a second one adds nothing to the log.
  Box().Hide();
  RunUntilIdle();
  EXPECT_EQ(log_.size(), 1u);
  EXPECT_FALSE(Box().IsShown());
}

// The first box is still open below the second and must get the focus back, not the screen behind
// both.
TEST_F(MessageBoxTest, ClosingTheSecondBoxFocusesTheFirst) {
  MessageBoxParams request;
  window_->GetFirstMessageBox().Show(request);
  window_->GetSecondMessageBox().Show(request);
  EXPECT_TRUE(window_->GetSecondMessageBox().GetOkButton()->ContainsFocus());
  window_->GetSecondMessageBox().Hide();
  EXPECT_TRUE(window_->GetFirstMessageBox().ContainsFocus());
}

TEST_F(MessageBoxTest, AQueuedCloseOfABoxThatWentDoesNothing) {
  auto* box = new CKP4MessageBox(window_, 600, 300, DefaultTemplates(), nullptr, 0);
  CGUICommandPtr hide(new HideMessageBox(*box, true));
  // The veil is a child of the window, not of the box, so the test fetches it while the box exists
  // and removes and deletes it separately.
  CGUIObject* veil = box->GetVeil();
  window_->RemoveObject(box);
  delete box;
  window_->RemoveObject(veil);
  delete veil;
  // The command refers to a box already deleted; the test passes if running it touches nothing of
  // that box.
  CGUICommandHandler::Instance().AddCommand(hide);
  RunUntilIdle();
}

}  // namespace

namespace {

TEST_F(MessageBoxTest, ArrowKeysStayInsideAnOpenBox) {
  // The screen answers "not handled" for key presses, so that the arrows go on to the focus
  // navigation.
  host_.screen->downAnswer = 0;
  auto* behind = new CKP4ButtonControl(host_.screen, 200, 50, DefaultTemplates(), nullptr, 0);
  // At 10 the button lies above the box, whose top is at 90, which makes it a natural target for a
  // move up.
  behind->SetYPos(10);
  MessageBoxParams request;
  request.kind = MessageBoxParams::kNoYes;
  Box().Show(request);
  ASSERT_TRUE(Box().GetNoButton()->ContainsFocus());
  for (unsigned vk : {0x26u, 0x25u}) {  // up, left: towards the screen
    source_->PostKeyPress(vk);
    RunUntilIdle();
    EXPECT_TRUE(Box().ContainsFocus());
  }
  source_->PostKeyPress(0x27);  // right
  RunUntilIdle();
  EXPECT_TRUE(Box().GetYesButton()->ContainsFocus());
  EXPECT_FALSE(behind->ContainsFocus());

  // The single OK button names no neighbour: the nearest search looks inside the box only.
  Box().Show(MessageBoxParams());
  ASSERT_TRUE(Box().GetOkButton()->ContainsFocus());
  source_->PostKeyPress(0x26);
  RunUntilIdle();
  EXPECT_TRUE(Box().GetOkButton()->ContainsFocus());
  // The same key now reaches the button behind, so it was the scope that held the focus before and
  // not a lack of targets.
  Box().SetFocusScope(false);
  source_->PostKeyPress(0x26);
  RunUntilIdle();
  EXPECT_TRUE(behind->ContainsFocus()) << "without the scope the focus would leave the box";
}

}  // namespace
