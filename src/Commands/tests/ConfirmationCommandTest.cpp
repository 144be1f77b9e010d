/*
 * Drives a confirmation command through a recorded question in place of a dialog: ExecuteCommand
 * leaves the question in services_, and the test answers by calling Do on its yes or no command.
 * The listed commands write to log_, which shows whether they ran and in which order. The control
 * marked as pressed before the command starts is the one expected to have the focus after an
 * answer.
 */
#include "Commands/CommandFunctions.h"
#include "Commands/ConfirmationCommand.h"
#include "GuiKit/Object/CGUIObject.h"
#include "Commands/tests/CommandsTestSupport.h"

namespace {

class FocusableControl : public CGUIObject {
 public:
  FocusableControl(CGUICompositeObject* parent, ObjectHandle_t id) : CGUIObject(parent, 10, 10, 100, 40, id) {
    SetFocussable(true);
  }
};

}  // namespace

class ConfirmationCommandTest : public CommandsTest {
 protected:
  // The handlers capture the fixture, so the confirmation must not run after the test has ended.
  SmartPtr::SharedPtr<Commands::ConfirmationCommand> MakeConfirmation() {
    SmartPtr::SharedPtr<Commands::ConfirmationCommand> confirm(new Commands::ConfirmationCommand("Delete the map?"));
    // Plain kit commands: only the confirmation itself refreshes the screen.
    confirm->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] { log_.push_back("first"); })));
    confirm->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] { log_.push_back("second"); })));
    return confirm;
  }

  // The control whose press started the command.
  FocusableControl* PressControl(ObjectHandle_t id) {
    // The control hangs under the kit's root, and the caller gets a plain pointer that it may
    // delete to play a vanished control.
    auto* control = new FocusableControl(root_.get(), id);
    CGUIFocus::SetPressedObject(control);
    return control;
  }
};

TEST_F(ConfirmationCommandTest, YesRunsTheListedCommandsInOrderThenRefreshesOnce) {
  auto confirm = MakeConfirmation();
  FocusableControl* control = PressControl(5300098);
  Commands::ExecuteCommand(confirm);

  ASSERT_EQ(services_.questions.size(), 1u);
  EXPECT_EQ(services_.questions[0].text, "Delete the map?");
  // Executing has only asked so far; nothing listed may run before the answer.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(services_.screen.refreshes, 0);

  // With the pressed object cleared, the focus can return to the control only if the command
  // remembered it from before the question.
  CGUIFocus::SetPressedObject(nullptr);
  services_.questions[0].yes->Do();
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(services_.screen.refreshes, 1);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), control);
}

TEST_F(ConfirmationCommandTest, NoRunsNothingAndGivesTheFocusBack) {
  int actions = 0;
  auto confirm = MakeConfirmation();
  confirm->SetAction([&] { ++actions; });
  FocusableControl* control = PressControl(5300099);
  Commands::ExecuteCommand(confirm);
  ASSERT_EQ(services_.questions.size(), 1u);

  // Answering leaves the recorded question in place, so the same one can be answered Yes further
  // down.
  services_.questions[0].no->Do();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(services_.screen.refreshes, 0);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), control);

  // The action runs before the listed commands.
  confirm->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([&] { log_.push_back(std::to_string(actions)); })));
  // The third command logs the value of actions when it runs; "1" shows that the action had
  // already counted up from 0.
  services_.questions[0].yes->Do();
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "second", "1"}));
}

TEST_F(ConfirmationCommandTest, TheConditionMayRewriteOrCancelTheQuestion) {
  auto confirm = MakeConfirmation();
  bool allow = false;
  confirm->SetCondition([&](eC_String& question) {
    question += " (Map 1)";
    return allow;
  });
  // The condition returns false here, so no question appears, yet its change to the text stays in
  // the command.
  Commands::ExecuteCommand(confirm);
  EXPECT_TRUE(services_.questions.empty());
  EXPECT_TRUE(log_.empty());

  allow = true;
  Commands::ExecuteCommand(confirm);
  ASSERT_EQ(services_.questions.size(), 1u);
  // The suffix appears twice because the condition ran twice on the same stored text, once for the
  // cancelled attempt and once for this one.
  EXPECT_EQ(services_.questions[0].text, "Delete the map? (Map 1) (Map 1)");
}

TEST_F(ConfirmationCommandTest, AControlDestroyedWhileAskingIsNotTouched) {
  auto confirm = MakeConfirmation();
  // The control is already gone when the command starts, and the question must still come up.
  delete PressControl(5300100);
  Commands::ExecuteCommand(confirm);
  ASSERT_EQ(services_.questions.size(), 1u);

  // The screen was rebuilt meanwhile: a new control under another id.
  auto* rebuilt = new FocusableControl(root_.get(), 5300101);
  services_.questions[0].yes->Do();
  EXPECT_EQ(log_.size(), 2u);
  // The focus stays empty: the new control must not be taken for the old one.
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), nullptr);
  delete rebuilt;
}

TEST_F(ConfirmationCommandTest, TheAnswersKeepTheCommandAlive) {
  // A raw pointer adds no reference, so the count read below belongs to the answers alone.
  Commands::ConfirmationCommand* raw = nullptr;
  {
    auto confirm = MakeConfirmation();
    raw = confirm.get();
    Commands::ExecuteCommand(confirm);
  }
  ASSERT_EQ(services_.questions.size(), 1u);
  EXPECT_EQ(raw->GetRefCount(), 2);  // one per answer command
  services_.questions[0].yes->Do();
  EXPECT_EQ(log_.size(), 2u);
  // Dropping the question releases both answers and with them the command; raw must not be used
  // after this.
  services_.questions.clear();
}

TEST_F(ConfirmationCommandTest, WithoutAMessageBoxNothingIsAskedOrRun) {
  Commands::SetScreenServices(nullptr);
  auto confirm = MakeConfirmation();
  Commands::ExecuteCommand(confirm);
  EXPECT_TRUE(log_.empty());
}
