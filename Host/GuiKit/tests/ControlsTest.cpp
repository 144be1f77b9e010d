/*
 * Operates and draws the kit's controls and compares the results with recorded graphics calls.
 * SetUp installs a recording font wrapper and registers images of a known size, so expected
 * positions can be worked out by hand. DrawCalls redraws the root and returns the calls of one
 * kind as text, where an image call lists the image id, x, y, width and height. Taps go through
 * the event source, and animations move with the manual clock.
 */
#include <algorithm>

#include "GuiKit/Controls/CGUIAnimatedImage.h"
#include "GuiKit/Controls/CGUIButton.h"
#include "GuiKit/Controls/CGUIIconButton.h"
#include "GuiKit/Controls/CGUIProgressBar.h"
#include "GuiKit/Controls/CGUISelectable.h"
#include "GuiKit/Controls/CGUISlider.h"
#include "GuiKit/Controls/CGUITextField.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/Sound/CSndWrap.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "KitTestSupport.h"

namespace {

class ValueLog : public CGUIObserver {
 public:
  // Values are logged as integers, so a check box's true arrives as 1 and false as 0.
  void OnNotification(const CGUIValue& value, CGUIObject*) override { values.push_back(value.ToInt()); }
  std::vector<int> values;
};

}  // namespace

class ControlsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
    CFntWrap::GetInstance()->LoadFont(FontResource_t{-1}, "f.ttf", 20,
                                      0);  // 10 px per character, 20 px per line
    // The tests use ids from this range only. The 10 x 10 size matters where an image is drawn
    // unstretched, as with the icon and the slider knob.
    for (int id = 1; id <= 30; ++id) {
      resources_.RegisterImageResource(eC_String("img") + eC_String::FromInt(id), ImageResource_t{id});
      gfx_->SetImageSize(ImageResource_t{id}, 10, 10);
    }
  }
  void TearDown() override {
    // The root goes before the resources and the font wrapper, because controls hold image claims
    // and draw with fonts.
    root_.reset();
    resources_.Clear();
    CFntWrap::DeleteInstance();
    KitTest::TearDown();
  }
  std::vector<std::string> DrawCalls(const char* prefix) {
    // Clearing first makes the result cover this one redraw, not the drawing of earlier steps.
    gfx_->ClearCalls();
    gfx_->Refresh();
    root_->Redraw();
    std::vector<std::string> calls;
    for (const auto& call : gfx_->GetCalls()) {
      // Searching backwards from position 0 can match only at the start, so this is a test for the
      // prefix. Matching calls keep their drawing order.
      if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    }
    return calls;
  }

  CGUIResourceManager& resources_ = CGUIResourceManager::Instance();
};

TEST_F(ControlsTest, TappingAButtonPostsItsCommandOnce) {
  int runs = 0;
  // The button covers 200 x 50 from (100, 100), so the tap at (150, 120) lands inside it and the
  // one at (50, 50) does not.
  new CGUIButton(root_.get(), 100, 100, 200, 50, "OK", CGUICommandPtr(new CountingCommand(&runs)));
  source_->PostTap(150, 120);
  RunUntilIdle();
  EXPECT_EQ(1, runs);
  source_->PostTap(50, 50);  // beside it
  RunUntilIdle();
  EXPECT_EQ(1, runs);
}

TEST_F(ControlsTest, ButtonShowsTheImageOfItsStateAndClaimsItsImages) {
  auto* button = new CGUIButton(root_.get(), 0, 0, 100, 40, "");
  // In this order the first image is the normal one, the second the selected one and the fourth
  // the greyed one, as the draws below show.
  button->SetImages(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}, ImageResource_t{4},
                    ImageResource_t{5});
  EXPECT_EQ(1, resources_.GetImageClaimCount(ImageResource_t{2}));
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 1 0 0 100 40 255"}), DrawCalls("BlitImgExt"));
  button->SetGrayedOut(true);
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 4 0 0 100 40 255"}), DrawCalls("BlitImgExt"));
  button->SetGrayedOut(false);
  button->SetSelected(true);
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 2 0 0 100 40 255"}), DrawCalls("BlitImgExt"));
  // The button is still selected here, so drawing image 6 proves the fallback. Replacing the
  // images must also give back the claims on the old set, which the count for image 2 checks.
  button->SetImages(ImageResource_t{6}, ImageResource_t{}, ImageResource_t{}, ImageResource_t{},
                    ImageResource_t{});  // a state without an image shows the normal one
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 6 0 0 100 40 255"}), DrawCalls("BlitImgExt"));
  EXPECT_EQ(0, resources_.GetImageClaimCount(ImageResource_t{2}));
  delete button;
  EXPECT_EQ(0, resources_.GetImageClaimCount(ImageResource_t{6}));
}

// The states are switched on from the weakest to the strongest, and the position has to change
// each time: normal 1, focused 5, greyed 4, highlighted 3, pressed 2.
TEST_F(ControlsTest, IconButtonPositionFollowsTheKitPriority) {
  auto* button = new CGUIIconButton(root_.get(), 0, 0, 100, 40, "");
  button->SetIconImages({ImageResource_t{11}, ImageResource_t{12}, ImageResource_t{13}, ImageResource_t{14},
                         ImageResource_t{15}});
  button->SetBackgroundImages({ImageResource_t{21}, ImageResource_t{22}, ImageResource_t{23},
                               ImageResource_t{24}, ImageResource_t{25}});
  button->SetIconOffset(5, 6);
  EXPECT_EQ(1, button->GetCurrentPosition());
  // Position 1 picks the first image of each set. The background is stretched to the button, while
  // the icon keeps its own 10 x 10 size and sits at the offset.
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 21 0 0 100 40 255", "BlitImgExt 11 5 6 10 10 255"}),
            DrawCalls("BlitImgExt"));
  button->RequestFocus();
  EXPECT_EQ(5, button->GetCurrentPosition());
  button->SetGrayedOut(true);  // greyed drops the focus and wins over it anyway
  EXPECT_EQ(4, button->GetCurrentPosition());
  CGUIFocus::SetHighlightedObject(button);
  EXPECT_EQ(3, button->GetCurrentPosition());
  CGUIFocus::SetPressedObject(button);
  EXPECT_EQ(2, button->GetCurrentPosition());
  // Pressed and highlighted objects are held outside the button, so they are cleared here to keep
  // them from pointing at it after the test.
  CGUIFocus::SetPressedObject(nullptr);
  CGUIFocus::SetHighlightedObject(nullptr);
}

TEST_F(ControlsTest, CheckBoxTogglesRadioButtonWaitsAndBothAlwaysNotify) {
  auto* box = new CGUICheckBox(root_.get(), 0, 0, 50, 50);
  auto* radio = new CGUIRadioButton(root_.get(), 100, 0, 50, 50);
  ValueLog boxLog, radioLog;
  box->AddObserver(&boxLog);
  radio->AddObserver(&radioLog);
  source_->PostTap(10, 10);
  source_->PostTap(110, 10);
  RunUntilIdle();
  EXPECT_TRUE(box->IsSelected());
  EXPECT_FALSE(radio->IsSelected());
  radio->SetSelected(false);  // unchanged, still told
  EXPECT_EQ((std::vector<int>{1}), boxLog.values);
  // The tap leaves the radio button unselected and logs nothing, so the single 0 comes from the
  // SetSelected call.
  EXPECT_EQ((std::vector<int>{0}), radioLog.values);
  box->RemoveObserver(&boxLog);
  radio->RemoveObserver(&radioLog);
}

TEST_F(ControlsTest, AnimatedImageClaimsEachFrameOnceAndCyclesOnTheTimer) {
  auto* waiting = new CGUIAnimatedImage(root_.get(), 0, 0, 32, 32, true, 120);
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(waiting, 120));
  waiting->SetImages({ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}});
  EXPECT_EQ(1, resources_.GetImageClaimCount(ImageResource_t{2}));
  std::vector<std::size_t> frames;
  for (int i = 0; i < 4; ++i) {
    // One full period makes the entry due exactly now, which already counts as due, so each turn
    // moves the animation by one frame.
    clock_.Advance(120);
    Step();
    frames.push_back(waiting->GetCurrentFrame());
  }
  // Three frames wrap after index 2, so four ticks starting from frame 0 give 1, 2, 0, 1. Index 1
  // is image 2, which the draw below shows.
  EXPECT_EQ((std::vector<std::size_t>{1, 2, 0, 1}), frames);
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 2 0 0 32 32 255"}), DrawCalls("BlitImgExt"));
  // Image 3 is in both the old and the new set and must end with exactly one claim, while image 1
  // loses its own.
  waiting->SetImages({ImageResource_t{3}});
  EXPECT_EQ(0, resources_.GetImageClaimCount(ImageResource_t{1}));
  EXPECT_EQ(1, resources_.GetImageClaimCount(ImageResource_t{3}));
  delete waiting;
  EXPECT_EQ(0, resources_.GetImageClaimCount(ImageResource_t{3}));
  // The timer keeps raw object pointers, so an entry left behind would make a later pass call a
  // deleted control.
  EXPECT_EQ(0u, CGUITimer::Instance().GetNumberOfCallbacks());
}

TEST_F(ControlsTest, AnimationWithoutRepeatStopsOnTheLastFrame) {
  auto* image = new CGUIAnimatedImage(root_.get(), 0, 0, 32, 32, true, 50);
  image->SetImages({ImageResource_t{1}, ImageResource_t{2}});
  image->SetRepeat(false);
  // Two frames need one tick to reach the last. The further ticks show that the animation neither
  // wraps nor keeps its timer entry.
  for (int i = 0; i < 3; ++i) {
    clock_.Advance(50);
    Step();
  }
  EXPECT_EQ(1u, image->GetCurrentFrame());
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(image));
}

TEST_F(ControlsTest, SliderStepsWithinItsRangeAndNotifiesEachValue) {
  auto* slider = new CGUISlider(root_.get(), 0, 0, 110, 20, CGUIRange(0, 0, 10, 5));
  slider->SetImages(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}, ImageResource_t{4});
  ValueLog log;
  slider->AddObserver(&log);
  EXPECT_TRUE(slider->DoStepUp());
  EXPECT_TRUE(slider->DoStepUp());
  EXPECT_FALSE(slider->DoStepUp());  // 15 would pass the maximum
  EXPECT_TRUE(slider->DoStepDown());
  // The refused step adds no entry, so the log holds three values for four calls.
  EXPECT_EQ((std::vector<int>{5, 10, 5}), log.values);
  // The knob (10 px) travels over the 100 px left of it.
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 1 0 0 110 20 255", "BlitImgExt 2 50 5 10 10 255"}),
            DrawCalls("BlitImgExt"));
  // At the far end of its travel the knob starts at 100, so 105 is its middle and reads as the
  // maximum.
  EXPECT_EQ(10, slider->ValueAt(105));
  EXPECT_EQ(0, slider->ValueAt(0));
  slider->RemoveObserver(&log);
}

TEST_F(ControlsTest, ProgressBarFillsTheShareItsValueReached) {
  auto* bar = new CGUIProgressBar(root_.get(), 0, 0, 200, 10, CGUIRange(25, 0, 100, 1));
  bar->SetImages(ImageResource_t{1}, ImageResource_t{2});
  // A value of 25 in 0 to 100 is a quarter, and a quarter of 200 px is 50. The second image is
  // drawn first at full size, and the fill goes over it.
  EXPECT_EQ(50, bar->GetFilledWidth());
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 2 0 0 200 10 255", "BlitImgExt 1 0 0 50 10 255"}),
            DrawCalls("BlitImgExt"));
}

TEST_F(ControlsTest, AVerticalProgressBarFillsFromItsFootUp) {
  auto* bar = new CGUIProgressBar(root_.get(), 10, 20, 14, 112, CGUIRange(25, 0, 100, 1));
  bar->SetVertical(true);
  bar->SetImages(ImageResource_t{1}, ImageResource_t{2});
  // A quarter of 112 px is 28. The fill stands on the foot of the bar, so its top is 20 + 112 - 28
  // = 104.
  EXPECT_EQ(28, bar->GetFilledHeight());
  EXPECT_EQ((std::vector<std::string>{"BlitImgExt 2 10 20 14 112 255", "BlitImgExt 1 10 104 14 28 255"}),
            DrawCalls("BlitImgExt"));
}

TEST_F(ControlsTest, TextFieldAlignsItsLinesInsideItsBox) {
  struct Case {
    CGUIHorAligned_t hor;
    CGUIVerAligned_t ver;
    const char* expected;
  };
  // "abcd" is 40 x 20 in a 100 x 60 field at (10, 20).
  const Case cases[] = {{AL_LEFT, AL_TOP, "Text -1 10 20 abcd"},
                        {AL_CENTER, AL_VCENTER, "Text -1 40 40 abcd"},
                        {AL_RIGHT, AL_BOTTOM, "Text -1 70 60 abcd"}};
  auto* field = new CGUITextField(root_.get(), 10, 20, 100, 60, "abcd");
  for (const Case& c : cases) {
    field->GetLabel()->SetAligned(c.hor, c.ver);
    EXPECT_EQ((std::vector<std::string>{c.expected}), DrawCalls("Text ")) << c.expected;
  }
}

TEST_F(ControlsTest, MultiLineTextBreaksAtLineBreaksAndReportsWhetherItFits) {
  auto* field = new CGUITextField(root_.get(), 0, 0, 100, 30, "ab\ncdef", true);
  CGUIText* label = field->GetLabel();
  label->Layout();
  // Two lines of 20 px make the height, and the longer line, "cdef" at 4 x 10 px, makes the width.
  EXPECT_EQ(40, label->GetTextHeight());
  EXPECT_EQ(40, label->GetMeasuredWidth());
  EXPECT_FALSE(label->IsFitting(*field));
  // A box exactly as high as the text counts as fitting; the 30 px before it was too low.
  field->SetHeight(40);
  EXPECT_TRUE(label->IsFitting(*field));
  EXPECT_EQ((std::vector<std::string>{"Text -1 0 0 ab", "Text -1 0 20 cdef"}), DrawCalls("Text "));
  label->SetMultiLine(false);
  label->Layout();
  EXPECT_EQ(20, label->GetTextHeight());
}

// 10 px per character in a box of 60 px: six characters a line.
TEST_F(ControlsTest, AWordWrappedTextBreaksBetweenWordsInsideItsBox) {
  auto* field = new CGUITextField(root_.get(), 0, 0, 60, 200, "", true);
  field->GetLabel()->SetWordWrap(true);
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // "ab cd" takes 5 of the 6 characters and " ef" would make 8, so the line breaks there. In the
  // third case "ghij" with two spaces and "k" would be 7 long, so "k" gets a line of its own.
  const Case cases[] = {
      {"ab cd ef gh", {"Text -1 0 0 ab cd", "Text -1 0 20 ef gh"}},
      {"abc defg\nhi", {"Text -1 0 0 abc", "Text -1 0 20 defg", "Text -1 0 40 hi"}},
      // a word wider than the box alone is broken at its edge, the spaces at a break dropped
      {"abcdefghij  k", {"Text -1 0 0 abcdef", "Text -1 0 20 ghij", "Text -1 0 40 k"}},
      {"fits", {"Text -1 0 0 fits"}},
  };
  for (const Case& c : cases) {
    field->SetLabel(c.text);
    EXPECT_EQ(c.lines, DrawCalls("Text ")) << c.text;
  }
  field->GetLabel()->SetWordWrap(false);
  EXPECT_EQ((std::vector<std::string>{"Text -1 0 0 fits"}), DrawCalls("Text "));
  field->SetLabel("ab cd ef gh");
  EXPECT_EQ((std::vector<std::string>{"Text -1 0 0 ab cd ef gh"}), DrawCalls("Text ")) << "off: one line";
}

TEST_F(ControlsTest, AnElidedTextWiderThanItsBoxEndsInDotsInsideIt) {
  // 10 px per character: a box of 75 px holds four characters and "...".
  auto* field = new CGUITextField(root_.get(), 0, 0, 75, 30, "abcdefghij");
  EXPECT_EQ((std::vector<std::string>{"Text -1 0 0 abcdefghij"}), DrawCalls("Text ")) << "not elided: drawn whole";
  field->GetLabel()->SetElided(true);
  // Four characters and three dots take 70 of the 75 px; a fifth character would need 80.
  EXPECT_EQ((std::vector<std::string>{"Text -1 0 0 abcd..."}), DrawCalls("Text "));
  field->GetLabel()->SetAligned(AL_RIGHT, AL_TOP);
  // Alignment uses the cut text: 75 - 70 = 5. The short text below is 30 px wide and starts at 75
  // - 30 = 45.
  EXPECT_EQ((std::vector<std::string>{"Text -1 5 0 abcd..."}), DrawCalls("Text ")) << "aligned as cut";
  field->GetLabel()->SetText("abc");
  EXPECT_EQ((std::vector<std::string>{"Text -1 45 0 abc"}), DrawCalls("Text ")) << "a text that fits stays whole";
  field->GetLabel()->SetText("abcdefghij");
  // The three dots alone need 30 px, more than the 20 px left.
  field->SetWidth(20);
  EXPECT_TRUE(DrawCalls("Text ").empty()) << "no room even for the dots: nothing drawn over the neighbours";
  EXPECT_EQ(field->GetLabel()->GetText(), eC_String("abcdefghij")) << "the text itself is kept";
}

TEST_F(ControlsTest, AnObserverSeesEveryLineAsItIsDrawn) {
  auto* field = new CGUITextField(root_.get(), 10, 20, 100, 40, "ab\ncdef", true);
  field->GetLabel()->SetAligned(AL_RIGHT, AL_TOP);
  std::vector<CGUIText::DrawnLine> seen;
  CGUIText::SetDrawObserver([&seen](const CGUIText::DrawnLine& line) { seen.push_back(line); });
  DrawCalls("Text ");
  // The observer is set for the whole class and captures a local vector by reference, so it must
  // be cleared before that vector goes.
  CGUIText::SetDrawObserver(nullptr);
  // Stops the test on a wrong count, because the checks below index into the vector.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].owner, field);
  EXPECT_EQ(seen[0].text, eC_String("ab"));
  // The right edge is 10 + 100 = 110, so "ab" starts at 90 and "cdef" at 70. The second line lies
  // one line height lower, at 20 + 20 = 40.
  EXPECT_EQ(seen[0].line.x1, 90);  // right-aligned: 10 px a character
  EXPECT_EQ(seen[0].line.x2, 110);
  EXPECT_EQ(seen[1].line.y1, 40);
  EXPECT_EQ(seen[1].line.x1, 70);
  seen.clear();
  DrawCalls("Text ");
  EXPECT_TRUE(seen.empty()) << "none once the observer is gone";
}

TEST_F(ControlsTest, TextInAFontThatIsNotLoadedDrawsNothing) {
  auto* field = new CGUITextField(root_.get(), 0, 0, 100, 30, "x");
  // SetUp loads only font -1, so id 77 has nothing to draw with.
  field->GetLabel()->SetFont(FontResource_t{77});
  EXPECT_TRUE(DrawCalls("Text ").empty());
}

TEST(SoundWrapperTest, CreatedOnceAndDeleted) {
  CSndWrapWin::CreateInstance();
  CSndWrap* first = CSndWrap::GetInstance();
  ASSERT_NE(nullptr, first);
  // A second call must keep the existing instance, or pointers already handed out would no longer
  // match it.
  CSndWrapWin::CreateInstance();
  EXPECT_EQ(first, CSndWrap::GetInstance());
  CSndWrap::DeleteInstance();
  EXPECT_EQ(nullptr, CSndWrap::GetInstance());
}
