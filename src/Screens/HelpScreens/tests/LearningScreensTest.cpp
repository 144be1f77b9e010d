// The learning menu, the FAQ list and answer, and the tutorial chains as a user walks them.

#include <vector>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelWithIconsControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Tables/ModelItems.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "Screens/HelpScreens/Learning/FaqScreens.h"
#include "Screens/HelpScreens/Learning/LearnScreen.h"
#include "Screens/HelpScreens/Tutorial/TutorialPages.h"
#include "Screens/HelpScreens/tests/HelpWorld.h"

// Declared outside the unnamed namespace on purpose: inside it, this would declare a separate
// function local to this file, with no definition.
bool TutorialPagesRegistered();

namespace {

using LearningScreensTest = HelpWorldTest;

TEST_F(LearningScreensTest, TheMenuHasThreeCentredEntriesAndTheGuidanceOnlyInExtendedMode) {
  WQKP4DeviceManager devices;
  for (const bool extended : {false, true}) {
    // The mode is set before the menu is shown, so the screen checked below was opened under it.
    devices.GetSystemState().serviceMode = extended ? 1 : 0;
    Show(LearnScreen::kScreenId);
    ASSERT_EQ(CurrentId(), LearnScreen::kScreenId);
    const std::vector<CKP4ButtonControl*> buttons = ButtonsOf(*Current());
    ASSERT_EQ(buttons.size(), extended ? 4u : 3u);
    // Starts below zero so that a first button at the very top, 0, still passes the strict
    // comparison.
    float lastTop = -1;
    for (CKP4ButtonControl* button : buttons) {
      const CGUIRect rect = button->GetRelRect();
      // Left edge plus right edge equals the width only when both margins are equal: on a width of
      // 800, a button from 250 to 550 gives 800.
      EXPECT_FLOAT_EQ(rect.x1 + rect.x2, Current()->GetWidth()) << "centred alone in its row";
      EXPECT_GT(rect.y1, lastTop);
      lastTop = rect.y1;
    }
    EXPECT_EQ(buttons[0]->GetCaption().ToWide(), L"Tutorial");
    if (extended) {
      EXPECT_EQ(buttons[3]->GetCaption().ToWide(), L"Guidance Tutorial");
    }
    const struct {
      std::size_t index;
      int opens;
    } entries[] = {{0, 417}, {1, 91}, {2, 217}, {3, 99}};
    for (const auto& entry : entries) {
      // The fourth entry exists only in extended mode; without this the index would run past the
      // three buttons.
      if (entry.index >= buttons.size()) continue;
      // The previous pick left the menu, so it is opened again and its buttons are fetched anew
      // for each entry.
      Show(LearnScreen::kScreenId);
      Run(ButtonsOf(*Current())[entry.index]->GetCommand());
      EXPECT_EQ(CurrentId(), entry.opens) << entry.index;
    }
  }
}

TEST_F(LearningScreensTest, TheFaqListsTwentyFourKeysInOrderAndAPickShowsThatAnswer) {
  // The answers come from the installed language files, read once the settings name their provider.
  struct LanguageFiles {
    // The kind is set back in a destructor because a failed ASSERT returns from the middle of the
    // test, and later tests must not inherit the setting.
    LanguageFiles() { Localization::GetProviderHolder().SetKind(1); }
    ~LanguageFiles() { Localization::GetProviderHolder().SetKind(0); }
  } languageFiles;
  Show(FaqQuestionsScreen::kScreenId);
  auto* list = dynamic_cast<FaqQuestionsScreen*>(Current());
  ASSERT_NE(list, nullptr);
  CKP4PanelControl* panel = list->GetHelpers().GetPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->GetModel()->GetNumberOfRows(), FaqQuestionsScreen::kQuestionCount);
  for (int row = 0; row < FaqQuestionsScreen::kQuestionCount; ++row) {
    wchar_t key[8];
    // Keys count from 1 and rows from 0: row 0 gives QA01 and row 23 gives QA24. Four characters
    // and the terminator fit the buffer of eight.
    std::swprintf(key, 8, L"QA%02d", row + 1);
    const Localization::TranslatedText item = Localization::Translate(eC_String(key), eC_String(L"Subject"));
    EXPECT_EQ(dynamic_cast<const CKP4ModelItemText*>(panel->GetModel()->GetItem(row, 0))->GetText().ToWide(),
              item.Text.ToWide());
  }
  // A page runs down the left table first, then the right one.
  const auto shownRows = [](const CKP4TableControl& table) {
    std::vector<int> rows;
    for (int i = 0; i < table.GetRowCount(); ++i) rows.push_back(table.GetRow(i)->GetShownRow());
    return rows;
  };
  const std::vector<int> left = shownRows(*panel->GetLeftTable());
  const std::vector<int> right = shownRows(*panel->GetRightTable());
  // At least two rows are needed to tell running down a table from alternating between left and
  // right. With six rows a side, the left shows 0 to 5 and the right 6 to 11.
  ASSERT_GE(left.size(), 2u);
  ASSERT_EQ(right.size(), left.size());
  for (size_t i = 0; i < left.size(); ++i) {
    EXPECT_EQ(left[i], static_cast<int>(i));
    EXPECT_EQ(right[i], static_cast<int>(left.size() + i));
  }
  const Localization::TranslatedText third = Localization::Translate(eC_String(L"QA03"), eC_String(L"Subject"));
  // If the language file were not read, the comparisons below could match one empty text with
  // another.
  ASSERT_FALSE(third.Hint.IsEmpty()) << "the English file holds the answers";
  // Twice the same row, then back and another: the model is rewritten before each switch.
  const struct {
    int row;
    const wchar_t* key;
  } picks[] = {{2, L"QA03"}, {2, L"QA03"}, {23, L"QA24"}};
  for (const auto& pick : picks) {
    Show(FaqQuestionsScreen::kScreenId);
    // Selecting only queues the switch; the screen changes in RunUntilIdle, and RunSlide then
    // plays the transition out.
    dynamic_cast<FaqQuestionsScreen*>(Current())->GetHelpers().GetPanel()->SelectRow(pick.row);
    EXPECT_EQ(CurrentId(), FaqQuestionsScreen::kScreenId) << "the switch waits for the event's end";
    RunUntilIdle();
    RunSlide();
    auto* answer = dynamic_cast<FaqAnswerScreen*>(Current());
    ASSERT_NE(answer, nullptr) << pick.key;
    EXPECT_EQ(answer->GetTitle().ToWide(), L"Answer") << "not the question";
    // A copy, so turning line breaks into spaces for the comparison leaves the label alone.
    std::wstring shown = answer->GetAnswerLabel()->GetLabel()->GetText().ToWide();
    // Wrapped between words where the kit measures text (not in this headless world).
    for (wchar_t& c : shown)
      if (c == L'\n') c = L' ';
    EXPECT_EQ(shown, Localization::Translate(eC_String(pick.key), eC_String(L"Subject")).Hint.ToWide());
    EXPECT_TRUE(answer->GetAnswerLabel()->IsFocussable());
    const CGUIRect rect = answer->GetAnswerLabel()->GetRelRect();
    EXPECT_NEAR(rect.y2, answer->GetHeight() - manager_->GetBottomLineHeight(), 1.0) << "down to the bottom line";
  }
}

TEST_F(LearningScreensTest, AnUnknownPayloadChangesNothing) {
  Show(FaqQuestionsScreen::kScreenId);
  FaqQuestionsHelpers& helpers = dynamic_cast<FaqQuestionsScreen*>(Current())->GetHelpers();
  auto* row = dynamic_cast<CKP4ModelItemText*>(helpers.GetPanel()->GetModel()->GetItem(0, 0));
  // Replaces the row's own payload with a plain number, so the selection handler meets a type it
  // does not expect.
  row->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<int>(7)));
  helpers.GetPanel()->SelectRow(0);
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), FaqQuestionsScreen::kScreenId);
  // The current question stays empty as well, so the selection was dropped before anything was
  // stored, not just before the switch.
  EXPECT_TRUE(helpers.GetCurrent().question.IsEmpty());
}

class TutorialTest : public HelpWorldTest {
 protected:
  // Follows one bottom-line button from `first` until a screen outside the table or a hidden
  // button; the ids visited.
  std::vector<int> Follow(int first, bool next, std::vector<int>* modes = nullptr,
                          std::vector<std::string>* types = nullptr) {
    std::vector<int> visited;
    Show(first);
    // The limit of 40 is above the longest chain, 24 pages, and ends the walk if the pages ever
    // link in a circle.
    while (TutorialPages::Find(CurrentId()) && visited.size() < 40) {
      visited.push_back(CurrentId());
      if (types) types->push_back(AutoTests::AutoTestTypeName(*Current()));
      EXPECT_FALSE(BarShown()) << "status bar hidden on " << CurrentId();
      const BottomLineButton& button = next ? Buttons().right : Buttons().left;
      // A hidden button ends the walk before its mode is recorded. The id added after the loop
      // then repeats the last page, so the list is one longer than the pages seen.
      if (!button.shown) break;
      if (modes) modes->push_back(ModeOf(button));
      Run(button.command);
    }
    visited.push_back(CurrentId());
    return visited;
  }
};

TEST_F(TutorialTest, NextWalksTheGeneralPagesInOrderToHomeWithTheLastFiveSlidingBack) {
  ASSERT_TRUE(TutorialPagesRegistered());
  std::vector<int> modes;
  std::vector<std::string> types;
  const std::vector<int> expected = {417, 428, 434, 435, 436, 437, 438, 439, 440, 418, 419, 420, 421,
                                     422, 423, 424, 425, 426, 427, 429, 430, 431, 432, 433, 168};
  EXPECT_EQ(Follow(417, true, &modes, &types), expected);
  // The remote control names a page by its class.
  ASSERT_EQ(types.size(), 24u);
  for (std::size_t i = 0; i < types.size(); ++i) {
    // The class number is the position in the walk, not the screen id: index 8 gives "09", index 9
    // gives "10".
    const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
    EXPECT_EQ(types[i], "class CKP4Tutorial_" + number + "_Screen");
  }
  ASSERT_EQ(modes.size(), 24u);
  // Index 19 is page 20, screen 429. From there to page 24, screen 433, Next uses mode 2, and the
  // 19 pages before use 1.
  for (std::size_t i = 0; i < modes.size(); ++i) EXPECT_EQ(modes[i], i >= 19 ? 2 : 1) << "page " << i + 1;
  EXPECT_TRUE(BarShown()) << "the next screen shows the status bar again";
}

TEST_F(TutorialTest, BackWalksDownToPageOneWhichHasNoBack) {
  std::vector<int> modes;
  const std::vector<int> visited = Follow(433, false, &modes);
  // Page one is counted twice, once as a page and once as the place where the walk stopped: 24 +
  // 1.
  ASSERT_EQ(visited.size(), 25u) << "24 pages, the last one stays";
  EXPECT_EQ(visited.front(), 433);
  EXPECT_EQ(visited.back(), 417);
  EXPECT_FALSE(Buttons().left.shown);
  EXPECT_TRUE(Buttons().right.shown);
  for (const int mode : modes) EXPECT_EQ(mode, 2);
}

TEST_F(TutorialTest, TheGuidanceRunsZeroToTwelveAndItsFirstBackReturnsToTheMenu) {
  // The ids are not in page order: after 100 the chain jumps to 104 through 111 and only then
  // takes 101 to 103. The last entry is Home.
  const std::vector<int> expected = {99, 100, 104, 105, 106, 107, 108, 109, 110, 111, 101, 102, 103, 168};
  std::vector<int> modes;
  std::vector<std::string> types;
  EXPECT_EQ(Follow(99, true, &modes, &types), expected);
  for (const int mode : modes) EXPECT_EQ(mode, 1);
  ASSERT_EQ(types.size(), 13u);
  // These class numbers start at 00, so the index is used as it is, unlike the general pages,
  // which add one.
  for (std::size_t i = 0; i < types.size(); ++i)
    EXPECT_EQ(types[i], "class CKP4GuidanceTutorial_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_Screen");
  Show(99);
  Run(Buttons().left.command);
  EXPECT_EQ(CurrentId(), LearnScreen::kScreenId);
}

// The page hides the bar once, when built; only the window's reset before the next switch brings
// it back, so leaving or re-entering the page changes nothing about it.
TEST_F(TutorialTest, OnlyTheWindowsResetBringsTheStatusBarBack) {
  Show(434);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(bar_->IsDisabled()) << "the hidden bar takes no input";
  Current()->OnDeactivate();
  EXPECT_FALSE(BarShown());
  // The bar is restored first and the page activated after it, so a page that hid the bar on
  // activation would fail the next check.
  window_->RestoreBars();
  Current()->OnActivate();
  EXPECT_TRUE(BarShown());
  EXPECT_FALSE(bar_->IsDisabled());
}

TEST_F(TutorialTest, APageIsOnePictureOverTheDisplayAndTheSampleShowsThreeIcons) {
  Show(434);
  auto* page = dynamic_cast<CKP4BaseTutorialScreen*>(Current());
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetPageImage(), nullptr);
  const CGUIRect rect = page->GetPageImage()->GetRelRect();
  EXPECT_EQ(rect.x1, 0);
  EXPECT_EQ(rect.y1, 0);
  EXPECT_EQ(rect.x2, 800);
  EXPECT_EQ(rect.y2, 480);
  EXPECT_TRUE(Buttons().firstOption);
  EXPECT_FALSE(Buttons().secondOption);
  EXPECT_EQ(Buttons().left.imageId, 17);
  EXPECT_EQ(Buttons().right.imageId, 18);
  EXPECT_FALSE(BarShown());

  Show(TutorialPages::kSample);
  auto* sample = dynamic_cast<CKP4FirstTutorialScreen*>(Current());
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->GetPageImage(), nullptr);
  int icons = 0;
  // The sample's items are of mixed types; the cast gives null for those that are not images, and
  // they add nothing to the count.
  for (const auto& item : sample->GetSample()->GetItems().GetItems())
    icons += dynamic_cast<const CKP4WidthMeasuredImage*>(item.get()) ? 1 : 0;
  EXPECT_EQ(icons, 3);
  // The sample stands in front of the general chain, and its Next button enters at the first page.
  Run(Buttons().right.command);
  EXPECT_EQ(CurrentId(), TutorialPages::kFirstGeneral);
}

}  // namespace
