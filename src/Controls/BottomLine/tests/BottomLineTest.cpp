/*
 * Tests a real bottom bar, 800 wide and 45 high, built anew on the kit's root for each test.
 * Records go in through SetButtons, and the tests then read the two keys, the caption and the
 * navigator, or compare the drawing calls that the graphics recorder collected. Pointer events and
 * commands are queued, so their effects are checked after RunUntilIdle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls/Base/tests/ShownTestCommand.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// A shown command whose answer to CanExecute is fixed at construction, which lets a test choose
// whether the key may appear.
class Available : public ShownTestCommand {
 public:
  explicit Available(bool available) : available_(available) {}
  bool CanExecute() override { return available_; }
  void Execute() override {}

 private:
  bool available_;
};

class BottomLineTest : public KitTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as the bar is built on the fixture's root.
    KitTest::SetUp();
    bar_ = new CKP4BottomLine(root_.get(), 0, 0, 800, 45, DefaultStyle(), 4);
    bar_->AlignToParentBottom();
  }
  CKP4BottomLine* bar_ = nullptr;
};

TEST_F(BottomLineTest, ButtonsAtTheEndsAndTheCaptionBetween) {
  CKP4LongClickableButton& left = *bar_->GetLeftButton();
  CKP4LongClickableButton& right = *bar_->GetRightButton();
  EXPECT_EQ(left.GetRelXPos(), 0);
  EXPECT_EQ(right.GetRelXPos() + right.GetWidth(), 800);
  EXPECT_EQ(left.GetWidth(), 70);
  EXPECT_EQ(left.GetHeight(), 41);
  // The key's lower edge meets the bar's: a height of 41 in a bar of 45 puts its top at 4.
  EXPECT_EQ(left.GetRelYPos() + 41, 45);
  EXPECT_EQ(left.GetAutoTestId(), "BottomStatusBar:Minus");
  EXPECT_EQ(right.GetAutoTestId(), "BottomStatusBar:Plus");
  EXPECT_EQ(left.GetLabel()->GetText(), eC_String("Back"));
  EXPECT_EQ(right.GetLabel()->GetText(), eC_String("Home"));
  EXPECT_FALSE(left.IsFocussable());
  EXPECT_FALSE(left.FocusFirst());
  CKP4Label& caption = *bar_->GetCaptionLabel();
  // Each end gives up 74, a key of 70 and a gap of 4, which makes 148. The caption thus runs from
  // 74 to 726, and the right key starts at 730.
  EXPECT_EQ(caption.GetWidth(), 800 - 148);
  EXPECT_EQ(caption.GetRelXPos(), 74);
  CKP4PanelNavigator& navigator = *bar_->GetPanelNavigator();
  EXPECT_EQ(navigator.GetRelXPos(), caption.GetRelXPos());
  EXPECT_EQ(navigator.GetWidth(), caption.GetWidth());
  EXPECT_TRUE(navigator.IsInvisible()) << "no panel yet";
  EXPECT_EQ(navigator.GetNeighbour(DIR_DOWN), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_FALSE(bar_->IsClickThrough());
}

// One row of the visibility table: the owner's choice and the command's answer go in, the expected
// visibility comes out. Both have to agree for a shown command, while a plain command leaves the
// decision to the owner.
struct RecordCase {
  const char* name;
  bool shown;
  int available;  // -1 a plain command, 0 or 1 a shown command that can (not) run
  bool visible;
};

TEST_F(BottomLineTest, SetButtonsShowsWhatTheRecordAndItsCommandsAllow) {
  const RecordCase cases[] = {
      {"shown, plain", true, -1, true},
      {"hidden, plain", false, -1, false},
      {"shown, available", true, 1, true},
      {"shown, not available", true, 0, false},
      {"hidden, available", false, 1, false},
  };
  int runs = 0;
  // The cases share one bar, so each record must also undo the last one: the third has to bring
  // back the key that the second hid.
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    BottomLineButtons record;
    record.left.caption = eC_String("Back");
    // Nothing posts the command in this test; the counter is there because CountingCommand needs
    // one.
    record.left.command = c.available < 0 ? CGUICommandPtr(new CountingCommand(&runs)) : CGUICommandPtr(new Available(c.available == 1));
    record.left.shown = c.shown;
    bar_->SetButtons(record);
    CKP4LongClickableButton& left = *bar_->GetLeftButton();
    EXPECT_EQ(!left.IsInvisible(), c.visible);
    EXPECT_EQ(!left.IsDisabled(), c.visible);
    // The command is attached even when the key is hidden, so a later refresh still has something
    // to ask.
    EXPECT_EQ(left.GetCommand(), record.left.command);
    EXPECT_EQ(left.GetLabel()->GetText(), eC_String("Back"));
  }
}

TEST_F(BottomLineTest, ImageMinus73IsNoImage) {
  // Both kNoImage and 0 must read back as 0 from the key, while 27 passes through unchanged.
  for (int image : {BottomLineButton::kNoImage, 0, 27}) {
    BottomLineButtons record;
    record.right.imageId = image;
    bar_->SetButtons(record);
    // The kit numbers the five button states from 1, not from 0.
    for (int state = 1; state <= 5; ++state) {
      EXPECT_EQ(bar_->GetRightButton()->GetIconImage(state), image == 27 ? 27 : 0);
    }
  }
}

TEST_F(BottomLineTest, KeysStaySeventyByFortyOneWhateverTheirCaption) {
  auto* fonts = new CFntWrapRecorder();
  CFntWrap::SetInstance(fonts);
  // Both labels' fonts are loaded into the recorder before the first caption is set.
  fonts->LoadFont(bar_->GetLeftButton()->GetLabel()->GetFont(), "key.ttf", 16, 0);
  fonts->LoadFont(bar_->GetRightButton()->GetLabel()->GetFont(), "key.ttf", 16, 0);
  // The captions range from none to eighteen characters, and the size of the key must not follow
  // them.
  for (const char* caption : {"", "Back", "Cancel the drawing"}) {
    SCOPED_TRACE(caption);
    BottomLineButtons record;
    record.left.caption = eC_String(caption);
    record.left.imageId = 17;
    record.right.caption = eC_String(caption);
    record.right.imageId = 18;
    bar_->SetButtons(record);
    for (CKP4LongClickableButton* key : {bar_->GetLeftButton(), bar_->GetRightButton()}) {
      EXPECT_EQ(key->GetWidth(), CKP4BottomLine::kButtonWidth);
      EXPECT_EQ(key->GetHeight(), CKP4BottomLine::kButtonHeight);
      EXPECT_EQ(key->GetLabel()->GetText(), eC_String(caption));
    }
    EXPECT_EQ(bar_->GetLeftButton()->GetRelXPos(), 0);
    // With a key width of 70 the right key starts at 730, so its right edge stays on the bar's
    // edge at 800.
    EXPECT_EQ(bar_->GetRightButton()->GetRelXPos(), 800 - CKP4BottomLine::kButtonWidth);
  }
}

TEST_F(BottomLineTest, OptionsSwitchTheBackgroundAndTheCaption) {
  BottomLineButtons record;
  // Keys with captions too: without its background the bar draws nothing at all.
  record.left.caption = eC_String("Back");
  record.right.caption = eC_String("Apply");
  // The first option takes away the background, the second one brings in the caption; this record
  // asks for a bare bar with no caption.
  record.SetFirstOption(true);
  record.SetSecondOption(false);
  bar_->SetButtons(record);
  // SetButtons may have caused calls of its own; clearing them leaves those of DoDraw alone.
  gfx_->ClearCalls();
  EXPECT_TRUE(bar_->DoDraw());
  EXPECT_TRUE(gfx_->GetCalls().empty()) << "the bar paints nothing of its own";
  EXPECT_TRUE(bar_->GetCaptionLabel()->IsInvisible());
  CKP4BaseNavigablePanel panel;
  // Attaching a panel is what makes the navigator visible, even though the caption label is hidden
  // at this point.
  panel.SetNavigator(&bar_->GetNavigator());
  EXPECT_FALSE(bar_->GetPanelNavigator()->IsInvisible()) << "the navigator does not follow the caption";

  record.SetFirstOption(false);
  record.SetSecondOption(true);
  bar_->SetButtons(record);
  EXPECT_FALSE(bar_->GetCaptionLabel()->IsInvisible());
  gfx_->ClearCalls();
  bar_->DoDraw();
  const StyleColor& c = bar_->GetBackgroundColor();
  // ASSERT ends the test on a wrong count, because the lines below index both calls.
  ASSERT_EQ(gfx_->GetCalls().size(), 2u);
  EXPECT_EQ(gfx_->GetCalls()[0], "SetForegroundColor " + std::to_string(c.GetRed()) + " " +
                                     std::to_string(c.GetGreen()) + " " + std::to_string(c.GetBlue()) + " " +
                                     std::to_string(c.GetOpacity()));
  // The numbers are two corners, not a size: the bar is aligned to the bottom edge at 480, and 480
  // - 45 gives the top at 435.
  EXPECT_EQ(gfx_->GetCalls()[1], "FilledRect 0 435 800 480");
}

TEST_F(BottomLineTest, APressPostsThePressCommandAndTheReleaseTheClickWherever) {
  int presses = 0, clicks = 0;
  BottomLineButtons record;
  // SetCommand holds the click command and SetSecondCommand the press command, so the two counters
  // tell the phases apart.
  record.left.SetCommand(CGUICommandPtr(new CountingCommand(&clicks)));
  record.left.SetSecondCommand(CGUICommandPtr(new CountingCommand(&presses)));
  bar_->SetButtons(record);
  // Pointer events use screen coordinates, hence the absolute rectangle and not the position
  // within the bar.
  const CGUIRect r = bar_->GetLeftButton()->GetAbsRect();
  // A tap goes down and up on the key: DoButtonDown posts the press, the kit's click posts the
  // other command.
  source_->PostTap(static_cast<int>(r.x1 + 10), static_cast<int>(r.y1 + 10));
  RunUntilIdle();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);
  source_->PostMouse(ET_LBUTTONDOWN, static_cast<int>(r.x1 + 10), static_cast<int>(r.y1 + 10));
  // This release is far outside the key, so DoButtonUp has to post the click. Both counters go
  // from 1 to 2.
  source_->PostMouse(ET_LBUTTONUP, 400, 100);
  RunUntilIdle();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(BottomLineTest, CaptionAndNavigatorControls) {
  bar_->SetCaption(eC_String("Points"));
  EXPECT_EQ(bar_->GetCaption(), eC_String("Points"));
  CKP4PanelNavigator& navigator = *bar_->GetPanelNavigator();
  // Hiding must also disable the navigator and let clicks through, or an unseen control would
  // still catch the pointer.
  bar_->ShowNavigator(false);
  EXPECT_TRUE(navigator.IsInvisible());
  EXPECT_TRUE(navigator.IsDisabled());
  EXPECT_TRUE(navigator.IsClickThrough());
  bar_->ShowNavigator(true);
  EXPECT_FALSE(navigator.IsInvisible());
  EXPECT_TRUE(navigator.IsFocussable());
  EXPECT_FALSE(navigator.IsClickThrough());

  // Four pages make the navigator build four buttons when it is rebuilt.
  struct Pages : CKP4BaseNavigablePanel {
    int GetPageCount() const override { return 4; }
  } pages;
  pages.SetNavigator(&bar_->GetNavigator());
  navigator.Rebuild();
  EXPECT_EQ(navigator.GetButtons().Size(), 4);
  bar_->ResetNavigator();
  // The reset cuts the link from both ends: the navigator forgets its panel and the panel its
  // navigator.
  EXPECT_EQ(navigator.GetPanel(), nullptr);
  EXPECT_EQ(navigator.GetButtons().Size(), 0);
  EXPECT_EQ(pages.GetNavigator(), nullptr);
}

}  // namespace
