/*
 * Drives a button control with posted taps and keys and checks what its observers, its command and
 * its caption do. Command and observer write into one shared log, so a single comparison proves
 * both that each ran and in which order. The fixture builds a fresh button with both attached for
 * each test, and input takes effect only once the test steps or runs the kit until idle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controls/Base/tests/ShownTestCommand.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// Its availability is a plain flag that notifies nobody, so a test has to call Refresh after
// changing it.
class CaptionedCommand : public ShownTestCommand {
 public:
  explicit CaptionedCommand(std::vector<std::string>* log) : log_(log) {}
  bool available = true;
  bool CanExecute() override { return available; }
  void Execute() override { log_->push_back("command"); }

 private:
  std::vector<std::string>* log_;
};

// Besides logging, it keeps the argument of the last update, so a test can check who sent it.
class LoggingObserver : public KP4Observer {
 public:
  explicit LoggingObserver(std::vector<std::string>* log) : log_(log) {}
  void Update(CGUIObject* argument) override {
    log_->push_back("observer");
    last = argument;
  }
  CGUIObject* last = nullptr;

 private:
  std::vector<std::string>* log_;
};

}  // namespace

class ButtonControlTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    button_ = new CKP4ButtonControl(root_.get(), 200, 60, DefaultTemplates(), nullptr, 5300098);
    // The button covers 100 to 300 across and 100 to 160 down; the taps at 150, 130 fall inside
    // it.
    button_->SetXPos(100);
    button_->SetYPos(100);
    command_ = new CaptionedCommand(&log_);
    button_->SetCommand(command_);
    button_->Attach(&observer_);
  }

  std::vector<std::string> log_;
  CKP4ButtonControl* button_ = nullptr;
  SmartPtr::SharedPtr<CaptionedCommand> command_;
  // Declared after log_, whose address it takes.
  LoggingObserver observer_{&log_};
};

TEST_F(ButtonControlTest, ATapTellsTheObserversFirstAndRunsTheCommandFromTheQueue) {
  source_->PostTap(150, 130);
  Step();
  RunUntilIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"observer", "command"}));
  EXPECT_EQ(observer_.last, button_);
}

TEST_F(ButtonControlTest, TheActionKeyClicksTheFocusedInnerButton) {
  // The focus lands on the inner button, yet the outer control must report itself active.
  ASSERT_TRUE(button_->FocusFirst());
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), button_->GetInnerButton());
  EXPECT_EQ(button_->ComputeState(), vs_Active);
  source_->PostKeyPress(0x0D);  // Return
  RunUntilIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"observer", "command"}));
}

TEST_F(ButtonControlTest, ACommandThatCannotRunGreysTheButtonAndTakesItsFocus) {
  button_->FocusFirst();
  command_->available = false;
  button_->Refresh();
  EXPECT_TRUE(button_->IsGrayedOut());
  // Greying out must drop the focus altogether, not leave it on a button that cannot act.
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), nullptr);
  EXPECT_EQ(button_->GetState(), vs_Disabled);
  EXPECT_EQ(TextStyleOf(*button_->GetInnerButton()->GetLabel()), button_->GetDisabledTextStyle());
  source_->PostTap(150, 130);
  RunUntilIdle();
  // Neither entry may appear: a greyed button keeps the tap from the observers as well as from the
  // command.
  EXPECT_TRUE(log_.empty());

  command_->available = true;
  button_->Refresh();
  EXPECT_FALSE(button_->IsGrayedOut());
  // The normal style is expected, not the active one, as the focus lost above does not come back
  // by itself.
  EXPECT_EQ(TextStyleOf(*button_->GetInnerButton()->GetLabel()), button_->GetNormalTextStyle());
}

TEST_F(ButtonControlTest, TheCaptionFollowsOnlyANonEmptyCommandCaption) {
  button_->SetCaption("Mine");
  // The command's caption is still empty here, so setting it once more must leave the button's own
  // text.
  button_->SetCommand(command_);
  EXPECT_EQ(button_->GetCaption(), eC_String("Mine"));
  command_->SetCaption(Localization::TranslatedText(eC_String("Apply"), eC_String("Applies"), eC_String(), eC_String()));
  button_->Refresh();
  EXPECT_EQ(button_->GetCaption(), eC_String("Apply"));
  EXPECT_EQ(button_->GetHint(), eC_String("Applies"));
  EXPECT_TRUE(button_->GetInnerButton()->GetLabel()->IsMultiLine());

  // A plain kit command is run but never mirrored.
  int runs = 0;
  button_->SetCommand(CGUICommandPtr(new CountingCommand(&runs)));
  // The caption mirrored last stays when the new command has none to offer.
  EXPECT_EQ(button_->GetCaption(), eC_String("Apply"));
}

TEST_F(ButtonControlTest, ResizingResizesTheInnerButton) {
  button_->SetWidth(320);
  button_->SetHeight(90);
  EXPECT_EQ(button_->GetInnerButton()->GetWidth(), 320);
  EXPECT_EQ(button_->GetInnerButton()->GetHeight(), 90);
  // The arrow keys must stay blocked at the inner button after a resize too.
  EXPECT_EQ(button_->GetInnerButton()->GetNeighbour(DIR_LEFT), CGUIObject::NEIGHBOUR_NONE);
}

TEST_F(ButtonControlTest, AnObserverOutlivedByTheButtonIsForgotten) {
  {
    LoggingObserver local(&log_);
    button_->Attach(&local);
  }
  // The local observer is destroyed by now. Had the button kept its pointer, this tap would call
  // into a dead object; the one "observer" entry comes from the fixture's own.
  source_->PostTap(150, 130);
  RunUntilIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"observer", "command"}));
}
