#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Labels/CKP4LabelWithIconsControl.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// Turns a row into readable strings for comparison. An item that is not a picture is cast to a
// word without a check, which holds because ParseText adds just these two kinds.
std::vector<std::string> Describe(const WidthMeasuredRow& row) {
  std::vector<std::string> items;
  for (const auto& item : row.GetItems()) {
    if (auto* image = dynamic_cast<const CKP4WidthMeasuredImage*>(item.get())) {
      items.push_back("image " + std::to_string(image->GetImageId()));
    } else {
      items.push_back("text " + static_cast<const CKP4WidthMeasuredString&>(*item).GetText().ToUtf8());
    }
  }
  return items;
}

}  // namespace

class LabelControlsTest : public KitTest {
 protected:
  void SetUp() override {
    // The recorder is built on gfx_, which belongs to the base fixture, so the base set-up has to
    // run first.
    KitTest::SetUp();
    fonts_ = new CFntWrapRecorder(gfx_);
    CFntWrap::SetInstance(fonts_);
    // Every character 4 wide, every line 8 high, in the fonts the theme's labels use.
    labelFont_ = TextStyleValues::FromStyle(DefaultTemplates().GetDefault_Label().GetItemHeading()).GetFont();
    iconsFont_ = DefaultTemplates().GetLabelWithIcons().GetTextStyle().GetFont();
    // Loaded under the ids the theme's styles carry, because the controls select their fonts by
    // these ids.
    fonts_->LoadFont(FontResource_t{labelFont_}, "label.ttf", 8, 0);
    fonts_->LoadFont(FontResource_t{iconsFont_}, "icons.ttf", 8, 0);
  }
  void TearDown() override {
    // Taken down in the reverse order of the set-up: the font wrapper goes before the base fixture
    // it was built on.
    CFntWrap::DeleteInstance();
    KitTest::TearDown();
  }

  CFntWrapRecorder* fonts_ = nullptr;
  int labelFont_ = 0;
  int iconsFont_ = 0;
};

TEST_F(LabelControlsTest, TheValueStartsBehindTheCaptionAndGrowsByWholeLines) {
  struct Case {
    const char* caption;
    const char* value;
    std::size_t leadingSpaces;
    eC_Value height;
  };
  // The blanks are the caption's width over 4, rounded up, plus one: "ab" is 8 wide and gives 2 +
  // 1 = 3. The last value has three lines, so its height is 3 * 8 = 24.
  const Case cases[] = {
      {"0123456789", "v", 11, 8},             // 40 wide over a 4-wide space
      {"0123456789A", "v", 12, 8},            // 44 wide
      {"", "v", 0, 8},                        // no caption: the value stays as it is
      {"ab", "line one\nline two\nthree", 3, 24},
  };
  for (const Case& c : cases) {
    auto* label = new KP4LabelControlWithCaption(root_.get(), 300, 40, DefaultTemplates(), nullptr, 0);
    label->SetCaption(c.caption);
    label->SetValue(c.value);
    label->Arrange();
    const std::wstring value = label->GetValueLabel()->GetLabel()->GetText().ToWide();
    EXPECT_EQ(value, std::wstring(c.leadingSpaces, L' ') + eC_String(c.value).ToWide()) << c.caption;
    // The control was built 40 high, so an expected 8 also shows that Arrange starts from a single
    // line and not from the old height.
    EXPECT_EQ(label->GetHeight(), c.height) << c.caption;
    EXPECT_EQ(label->GetValueLabel()->GetHeight(), c.height) << c.caption;
    // The caption label was built 300 wide; Arrange narrows it to its text, which is 0 for the
    // empty caption.
    EXPECT_EQ(label->GetCaptionLabel()->GetWidth(), 4.0f * static_cast<float>(std::strlen(c.caption)));
    delete label;
  }
}

TEST_F(LabelControlsTest, OnlyALabelTemplateRestylesTheValue) {
  auto* label = new KP4LabelControlWithCaption(root_.get(), 300, 40, DefaultTemplates(), nullptr, 0);
  // Both helpers read the label anew at each call, so the checks see the style as it is after the
  // latest SetValueStyle.
  const auto font = [&] { return label->GetValueLabel()->GetLabel()->GetFont(); };
  const auto colour = [&] { return label->GetValueLabel()->GetLabel()->GetTextColor(CGUIText::COLOR_STANDARD); };
  const int before = font();
  const auto beforeColour = colour();
  // The cast to a label template fails for a button's storage, and SetValueStyle returns before it
  // touches the value's style.
  label->SetValueStyle(DefaultTemplates().GetButton().Storage());
  EXPECT_EQ(font(), before) << "a button template is no label template";
  EXPECT_EQ(colour(), beforeColour);
  const StylesGen::ILabel bold = DefaultTemplates().GetLabelBold();
  label->SetValueStyle(bold.Storage());
  EXPECT_EQ(font(), TextStyleValues::FromStyle(bold.GetItemHeading()).GetFont());
  delete label;
}

TEST_F(LabelControlsTest, AValueWiderThanTheCellWrapsAtItsBlanksBelowTheCaption) {
  // A cell 60 wide holds 15 characters a line; the caption "ab" leads the value by 3 blanks.
  struct Case {
    const char* value;
    const wchar_t* shown;
    eC_Value height;
  };
  // Three blanks and "one two three" make 16 characters, one more than fits, so "three" moves
  // down. In the third case the blanks leave room for 12 of the word's 20 letters, and the other 8
  // go below.
  const Case cases[] = {
      {"one two", L"   one two", 8},  // fits: left as it is
      {"one two three four", L"   one two\nthree four", 16},
      {"abcdefghijklmnopqrst", L"   abcdefghijkl\nmnopqrst", 16},  // a word wider than the cell is cut
      {"one\ntwo three four five", L"   one\ntwo three four\nfive", 24},
  };
  for (const Case& c : cases) {
    auto* label = new KP4LabelControlWithCaption(root_.get(), 60, 40, DefaultTemplates(), nullptr, 0);
    label->SetCaption("ab");
    label->SetValue(c.value);
    label->SetValueWordWrap(true);
    label->Arrange();
    std::wstring shown;
    const std::vector<eC_String> lines = label->GetValueLabel()->GetLabel()->GetLineTexts();
    // Joined with line breaks, so that wrapped lines and breaks typed in the value show up alike
    // in one string.
    for (std::size_t i = 0; i < lines.size(); ++i) shown += (i == 0 ? L"" : L"\n") + lines[i].ToWide();
    EXPECT_EQ(shown, c.shown) << c.value;
    EXPECT_EQ(label->GetHeight(), c.height) << c.value;
    // Wrapping changes the height alone; the control keeps the width of its cell.
    EXPECT_EQ(label->GetWidth(), 60.0f) << c.value;
    delete label;
  }
}

TEST_F(LabelControlsTest, LabelsNeverTakeTheFocusOrThePointer) {
  auto* label = new CKP4LabelControl(root_.get(), 100, 30, DefaultTemplates(), nullptr, 7);
  EXPECT_FALSE(label->IsFocussable());
  EXPECT_TRUE(label->IsClickThrough());
  label->SetTextAndHint("Text", "Hint");
  EXPECT_EQ(label->GetLabel()->GetText(), eC_String("Text"));
  EXPECT_EQ(label->GetHint(), eC_String("Hint"));
  // With a null label template the style comes from the theme's default label, the same one whose
  // font SetUp looked up.
  EXPECT_EQ(label->GetLabel()->GetFont(), labelFont_);
}

TEST_F(LabelControlsTest, EveryLabelIsListedWithWhatItShows) {
  // Kit object id 97 + 5: the default identifier "Control 5".
  auto* plain = new CKP4LabelControl(root_.get(), 100, 30, DefaultTemplates(), nullptr, 102);
  plain->SetTextAndHint("Satellites", "");
  // An identifier set by hand takes the place of the numbered default, so this label is listed as
  // "DistanceLabel" and not by its object id.
  auto* named = new CKP4LabelControl(root_.get(), 100, 30, DefaultTemplates(), nullptr, 8);
  named->SetAutoTestId("DistanceLabel");
  named->SetTextAndHint("Distance: 12 mm", "");
  AutoTests::AutoTestObjectMap objects;
  AutoTests::AddAutoTestDescendants(objects, *root_);
  ASSERT_EQ(objects.size(), 2u);
  // The entry is dereferenced next, so its presence is asserted, which ends the test here if the
  // name is missing.
  ASSERT_EQ(objects.count("Control 5"), 1u);
  EXPECT_EQ(objects["Control 5"]->GetAllPropertyValues().at("Text"), "Satellites");
  ASSERT_EQ(objects.count("DistanceLabel"), 1u);
  // The text follows the label, not the moment it was listed.
  named->SetTextAndHint("Distance: 14 mm", "");
  EXPECT_EQ(objects["DistanceLabel"]->GetAllPropertyValues().at("Text"), "Distance: 14 mm");
  EXPECT_EQ(objects["DistanceLabel"]->GetAllPropertyValues().at("Type"), "class CKP4LabelControl");
}

TEST_F(LabelControlsTest, DollarWordsBecomeTheirIcons) {
  const auto style = DefaultTemplates().GetLabelWithIcons();
  // With two icons, $0 and $1 give the ids 40 and 41. $7 is past the end of the list, and $x and
  // the lone $ carry no number, so these three give no item.
  auto* label = new CKP4LabelWithIconsControl(root_.get(), 0, 0, 400, 40, "Satellites $0 $1 used $x $7 $", {40, 41},
                                              style, ra_Left);
  EXPECT_EQ(Describe(label->GetItems()),
            (std::vector<std::string>{"text Satellites", "image 40", "image 41", "text used"}));
  auto* spaced = new CKP4LabelWithIconsControl(root_.get(), 0, 0, 400, 40, "a  b", {}, style, ra_Left);
  // The middle item is the empty word between the two blanks; it is kept, unlike a "$" word that
  // names no icon.
  EXPECT_EQ(Describe(spaced->GetItems()), (std::vector<std::string>{"text a", "text ", "text b"}));
  auto* empty = new CKP4LabelWithIconsControl(root_.get(), 0, 0, 400, 40, "", {}, style, ra_Left);
  // ParseText returns before it adds an item, and a row without items gives no lines.
  EXPECT_TRUE(empty->GetItems().GetItems().empty());
  EXPECT_TRUE(empty->GetLines().empty());
}

TEST_F(LabelControlsTest, JustifiedLinesFillTheWidthAndTheLastEndsLeft) {
  const auto style = DefaultTemplates().GetLabelWithIcons();
  // Two words fit a line only while 40 + gap + 40 is at most 120, so a theme with a minimum gap
  // above 40 would break the numbers below.
  ASSERT_LE(style.GetMinSpaceSize(), 40.0f);
  // Words 40 wide: two to a 120-wide line.
  auto* label = new CKP4LabelWithIconsControl(root_.get(), 10, 100, 120, 40, "aaaaaaaaaa bbbbbbbbbb cccccccccc", {},
                                              style, ra_Justify);
  ASSERT_EQ(label->GetLines().size(), 2u);
  EXPECT_EQ(label->GetLines()[0].GetPosition(0), 0.0f);
  // The 40 left over on the line goes between its two words, so the second starts at 40 + 40 = 80
  // and ends at the right edge. Positions count from the control's left edge, so its x of 10 does
  // not appear in them.
  EXPECT_EQ(label->GetLines()[0].GetPosition(1), 80.0f);
  // The third word is alone on the last line, which is not stretched.
  EXPECT_EQ(label->GetLines()[1].GetPosition(0), 0.0f);
}

TEST_F(LabelControlsTest, AnImageSitsOnTheTextLine) {
  // The size has to be known before the control is built, because the constructor measures the
  // items.
  gfx_->SetImageSize(ImageResource_t{40}, 16, 16);
  auto* label = new CKP4LabelWithIconsControl(root_.get(), 10, 100, 400, 40, "ab $0", {40},
                                              DefaultTemplates().GetLabelWithIcons(), ra_Left);
  // Drops what was recorded up to here, so that the search below sees just the calls of this
  // drawing.
  gfx_->ClearCalls();
  EXPECT_TRUE(label->DoDraw());
  // A 16-high image beside text whose space measures 8 high starts 8 above the line's top.
  const float x = 10 + label->GetLines()[0].GetPosition(1);
  // The 92 is the row's top at 100, less the image's 16, plus the text's 8. x is taken from the
  // layout because it depends on the theme's gap.
  const std::string expected = "BlitImgExt 40 " + FormatRecordedValue(x) + " 92 16 16 255";
  EXPECT_NE(std::find(gfx_->GetCalls().begin(), gfx_->GetCalls().end(), expected), gfx_->GetCalls().end())
      << expected;
}
