/*
 * Tests the page button row as a whole: a panel with a chosen page count is attached to a
 * navigator 500 wide, commands are run directly, and the row is read back as text. The order of
 * the calls matters. Attaching a different panel resets the options, so they are set afterwards,
 * and only Rebuild makes buttons, so it follows both. From then on page changes reach the buttons
 * through SetCurrentIndex and Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Navigator/CKP4BaseNavigablePanel.h"
#include "Controls/Navigator/CKP4PanelNavigator.h"
#include "Controls/Wrappers/TextStyling.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

class Pages : public CKP4BaseNavigablePanel {
 public:
  explicit Pages(int count) : count_(count) {}
  int GetPageCount() const override { return count_; }
  // Only the number changes here and the navigator is not told, so a test must call Rebuild before
  // the row follows.
  void SetPageCount(int count) { count_ = count; }
  void OnNavigateBeyond(int direction) override {
    // Recorded before it is forwarded: CKP4PanelNavigator ignores the call, so this list is where
    // a test can see a move past an end.
    beyond.push_back(direction);
    CKP4BaseNavigablePanel::OnNavigateBeyond(direction);
  }
  std::vector<int> beyond;

 private:
  int count_;
};

class PanelNavigatorTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    navigator_ = new CKP4PanelNavigator(root_.get(), 500, 45, DefaultTemplates(), 0);
  }

  // The labels of the buttons, the current one in brackets, the arrows by name.
  std::string Row() const {
    // Indexed by the command's mode, so it must keep the order of NavigatorCommand::Mode. Slots 2
    // and 3 are the page modes, which are handled before the lookup.
    static const char* const kArrows[] = {"first", "prev", "", "", "next", "last"};
    std::string row;
    for (const auto& entry : navigator_->GetButtons().Entries()) {
      const int kind = entry.first->GetMode();
      if (!row.empty()) row += " ";
      if (kind == NavigatorCommand::kPage) {
        row += entry.second->GetLabel()->GetText().ToUtf8();
      } else if (kind == NavigatorCommand::kCurrentPage) {
        row += "[" + entry.second->GetLabel()->GetText().ToUtf8() + "]";
      } else {
        row += kArrows[kind];
      }
    }
    return row;
  }
  // Takes a position in the row, arrows included, and not a page. A position past the row makes
  // at() throw, so a wrong number fails the test.
  void Click(int index) {
    navigator_->GetButtons().Entries().at(index).first->Do();
  }

  CKP4PanelNavigator* navigator_ = nullptr;
};

TEST_F(PanelNavigatorTest, TheBasePanelNumbersItsPagesFromOne) {
  Pages pages(0);
  EXPECT_EQ(pages.GetPageCaption(0), eC_String("1"));
  EXPECT_EQ(pages.GetPageCaption(9), eC_String("10"));
  CKP4BaseNavigablePanel plain;
  EXPECT_EQ(plain.GetPageCount(), 0);
  EXPECT_EQ(plain.GetCurrentIndex(), 0);
  plain.SetCurrentIndex(3);  // without a navigator
  EXPECT_EQ(plain.GetCurrentIndex(), 3);
}

TEST_F(PanelNavigatorTest, ButtonsByPageCount) {
  struct Case {
    int pages;
    int current;
    std::string row;
  };
  // The default limit is ten buttons, so beyond ten pages the four arrows leave a window of six.
  // It starts at current - 2, held between 0 and 25 - 6 = 19: index 3 starts it at 1 and shows 2
  // to 7, while 24 is held at 19 and shows 20 to 25.
  const Case cases[] = {
      {0, 0, ""},
      {1, 0, ""},
      {2, 1, "1 [2]"},
      {7, 0, "[1] 2 3 4 5 6 7"},
      {10, 9, "1 2 3 4 5 6 7 8 9 [10]"},
      {25, 0, "first prev [1] 2 3 4 5 6 next last"},
      {25, 2, "first prev 1 2 [3] 4 5 6 next last"},
      {25, 3, "first prev 2 3 [4] 5 6 7 next last"},
      {25, 10, "first prev 9 10 [11] 12 13 14 next last"},
      {25, 21, "first prev 20 21 [22] 23 24 25 next last"},
      {25, 24, "first prev 20 21 22 23 24 [25] next last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pages * 100 + c.current);
    Pages pages(c.pages);
    pages.SetNavigator(navigator_);
    // The buttons of the case before are still there. From 10 pages to 25 both rows need ten
    // buttons, so Rebuild keeps them and only gives them new modes and pages.
    navigator_->Rebuild();
    pages.SetCurrentIndex(c.current);
    EXPECT_EQ(Row(), c.row);
    EXPECT_FALSE(navigator_->IsInvisible());
    pages.SetNavigator(nullptr);
    EXPECT_EQ(navigator_->GetPanel(), nullptr);
  }
}

TEST_F(PanelNavigatorTest, PageCountsAgainstVisibleLimitsAndEndButtons) {
  struct Case {
    int limit;
    bool ends;
    int pages;
    int current;
    int buttons;
    std::string row;
  };
  // The limit counts pages while they fit and buttons once they do not. With a limit of 12 and end
  // buttons, 12 pages make 12 + 2 = 14 buttons, but 13 pages make 12 buttons with 12 - 4 = 8 pages
  // between the arrows. At index 6 that window starts at 6 - 7 / 2 = 3 and shows 4 to 11.
  const Case cases[] = {
      {12, false, 12, 11, 12, "1 2 3 4 5 6 7 8 9 10 11 [12]"},
      {12, true, 12, 0, 14, "prev [1] 2 3 4 5 6 7 8 9 10 11 12 next"},
      {12, true, 12, 11, 14, "prev 1 2 3 4 5 6 7 8 9 10 11 [12] next"},
      {12, true, 1, 0, 0, ""},
      {12, true, 2, 1, 4, "prev 1 [2] next"},
      {12, true, 13, 6, 12, "first prev 4 5 6 [7] 8 9 10 11 next last"},
      {12, true, 13, 12, 12, "first prev 6 7 8 9 10 11 12 [13] next last"},
      {11, false, 20, 10, 11, "first prev 8 9 10 [11] 12 13 14 next last"},  // an odd window
      {11, false, 20, 19, 11, "first prev 14 15 16 17 18 19 [20] next last"},
      {10, true, 11, 0, 10, "first prev [1] 2 3 4 5 6 next last"},
      {10, false, 12, 0, 10, "first prev [1] 2 3 4 5 6 next last"},
      {3, false, 6, 5, 5, "first prev [6] next last"},
      {5, false, 6, 2, 5, "first prev [3] next last"},  // at least the window row's five
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.limit) + (c.ends ? "+ends " : " ") + std::to_string(c.pages));
    Pages pages(c.pages);
    pages.SetNavigator(navigator_);
    navigator_->SetVisibleItemLimit(c.limit);
    navigator_->SetEndButtons(c.ends);
    navigator_->Rebuild();
    pages.SetCurrentIndex(c.current);
    EXPECT_EQ(navigator_->ButtonCount(), c.buttons);
    EXPECT_EQ(Row(), c.row);
    pages.SetNavigator(nullptr);
  }
}

TEST_F(PanelNavigatorTest, EndButtonsStepOneItemAndPassTheEndsToThePanel) {
  Pages pages(12);
  pages.SetNavigator(navigator_);
  navigator_->SetVisibleItemLimit(12);
  navigator_->SetEndButtons(true);
  navigator_->Rebuild();
  // Position 0 is previous, positions 1 to 12 stand for page indexes 0 to 11, and position 13 is
  // next.
  Click(0);  // previous on the first item
  EXPECT_EQ(pages.beyond, std::vector<int>{0});
  Click(12);  // the last item's button
  EXPECT_EQ(pages.GetCurrentIndex(), 11);
  Click(13);  // next on the last item
  EXPECT_EQ(pages.beyond, (std::vector<int>{0, 1}));
  Click(0);
  EXPECT_EQ(pages.GetCurrentIndex(), 10);
  Click(13);
  EXPECT_EQ(pages.GetCurrentIndex(), 11);
  EXPECT_EQ(navigator_->GetButtons().Entries()[0].second->GetLabel()->GetText(), eC_String());
}

TEST_F(PanelNavigatorTest, TheOptionsLastWhileTheirPanelIsAttached) {
  const int themeFont = navigator_->GetNormalTextStyle().GetFont();
  Pages calendar(12);
  calendar.SetNavigator(navigator_);
  navigator_->SetVisibleItemLimit(12);
  navigator_->SetEndButtons(true);
  navigator_->SetButtonFont(themeFont + 7);
  navigator_->Rebuild();
  ASSERT_EQ(navigator_->GetButtons().Size(), 14);
  EXPECT_EQ(navigator_->GetNormalTextStyle().GetFont(), themeFont + 7);
  EXPECT_EQ(navigator_->GetActiveTextStyle().GetFont(), themeFont + 7);
  EXPECT_EQ(navigator_->GetNormalTextStyle().GetHorAlignment(), 1) << "still centred";
  navigator_->Update();  // a page change keeps the options
  EXPECT_EQ(navigator_->GetButtons().Size(), 14);

  // The next screen's panel gets the default options at once and the default row at its
  // rebuild; until then the old buttons stay.
  Pages list(12);
  // The navigator stores the new panel before it tells the old one to let go. The old panel then
  // finds that it is no longer the attached one and does not detach its successor.
  list.SetNavigator(navigator_);
  EXPECT_EQ(navigator_->GetVisibleItemLimit(), 10);
  EXPECT_FALSE(navigator_->HasEndButtons());
  EXPECT_EQ(navigator_->GetNormalTextStyle().GetFont(), themeFont);
  EXPECT_EQ(navigator_->GetButtons().Size(), 14);
  navigator_->Rebuild();
  EXPECT_EQ(Row(), "first prev [1] 2 3 4 5 6 next last");
  list.SetNavigator(nullptr);
}

TEST_F(PanelNavigatorTest, ButtonsAreLinkedInARowWithIdsFrom81) {
  Pages pages(4);
  pages.SetNavigator(navigator_);
  navigator_->Rebuild();
  const auto& entries = navigator_->GetButtons().Entries();
  ASSERT_EQ(entries.size(), 4u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    CKP4IconButton& button = *entries[i].second;
    EXPECT_EQ(button.GetID(), static_cast<ObjectHandle_t>(81 + i));
    EXPECT_EQ(button.GetWidth(), 41);
    EXPECT_EQ(button.GetNeighbour(DIR_LEFT), i == 0 ? CGUIObject::NEIGHBOUR_NONE : 80 + static_cast<int>(i));
    EXPECT_EQ(button.GetNeighbour(DIR_RIGHT), i == 3 ? CGUIObject::NEIGHBOUR_NONE : 82 + static_cast<int>(i));
    EXPECT_EQ(button.GetNeighbour(DIR_UP), CGUIObject::NEIGHBOUR_NONE);
  }
  EXPECT_LT(entries[0].second->GetRelXPos(), entries[1].second->GetRelXPos());
}

TEST_F(PanelNavigatorTest, CommandsChangeThePageAndStopAtTheEnds) {
  Pages pages(25);
  pages.SetNavigator(navigator_);
  navigator_->Rebuild();
  Click(1);  // previous on the first page
  EXPECT_EQ(pages.GetCurrentIndex(), 0);
  EXPECT_EQ(pages.beyond, std::vector<int>{0});
  Click(9);  // last
  EXPECT_EQ(pages.GetCurrentIndex(), 24);
  Click(8);  // next on the last page
  EXPECT_EQ(pages.GetCurrentIndex(), 24);
  EXPECT_EQ(pages.beyond, (std::vector<int>{0, 1}));
  Click(1);
  EXPECT_EQ(pages.GetCurrentIndex(), 23);
  // At index 23 the window would start at 21 but is held at 25 - 6 = 19, so position 2 opens index
  // 19.
  Click(2);  // the first page button of the window
  EXPECT_EQ(pages.GetCurrentIndex(), 19);
  Click(0);
  EXPECT_EQ(pages.GetCurrentIndex(), 0);
  Click(8);
  EXPECT_EQ(pages.GetCurrentIndex(), 1);
  // At index 1 the window starts at 0, so position 3 holds the current page, whose mode does
  // nothing when run.
  Click(3);  // the current page
  EXPECT_EQ(pages.GetCurrentIndex(), 1);
  EXPECT_EQ(Row(), "first prev 1 [2] 3 4 5 6 next last");
}

TEST_F(PanelNavigatorTest, PageChangesMoveTheMarkWithoutRebuilding) {
  Pages pages(7);
  pages.SetNavigator(navigator_);
  navigator_->Rebuild();
  CKP4IconButton* first = navigator_->GetButtons().Entries()[0].second;
  pages.SetCurrentIndex(5);
  EXPECT_EQ(navigator_->GetButtons().Entries()[0].second, first);
  EXPECT_EQ(Row(), "1 2 3 4 5 [6] 7");
}

// The buttons stand the layout's gap between the cells of a row apart, the row centred.
TEST_F(PanelNavigatorTest, TheButtonsStandTheLayoutsGapApart) {
  Pages pages(4);
  pages.SetNavigator(navigator_);
  navigator_->Rebuild();
  const auto& entries = navigator_->GetButtons().Entries();
  ASSERT_EQ(entries.size(), 4u);
  const eC_Value gap = DefaultTemplates().GetLayout().GetHorizontalGap();
  ASSERT_GT(gap, 0);
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_EQ(entries[i].second->GetRelXPos() - entries[i - 1].second->GetRelXPos(), 41 + gap) << i;
  // The side bound is the same on both sides and cancels out. This short form holds only while the
  // free space is whole and even; the next case covers an odd one.
  EXPECT_EQ(entries.front().second->GetRelXPos(), (navigator_->GetWidth() - (4 * 41 + 3 * gap)) / 2);
  // An odd free space is split in whole pixels, the odd one to the right, as a centred row is.
  pages.SetPageCount(5);
  navigator_->Rebuild();
  const eC_Value bound = DefaultTemplates().GetLayout().GetLeftBound();
  const eC_Value freeSpace = navigator_->GetWidth() - 2 * bound - (5 * 41 + 4 * gap);
  // With an even free space the rounding in Arrange would have no effect, and the check below
  // would prove nothing about it.
  ASSERT_NE(static_cast<int>(freeSpace) % 2, 0) << "a case with an odd free space";
  EXPECT_EQ(navigator_->GetButtons().Entries().front().second->GetRelXPos(),
            bound + static_cast<eC_Value>(static_cast<int>(freeSpace) / 2));

  // A row too long for the bar with the whole gap takes a smaller one and stays inside.
  Pages many(40);
  many.SetNavigator(navigator_);
  // A number n of buttons fits while n * 41 + (n - 1) * gap is at most the width; this is the
  // first that does not. With a gap of 8, say, 508 / 49 gives 10, so the count is 11: those need
  // 531 px, and the gap shrinks to 49 / 10, cut to 4.
  const int count = static_cast<int>((navigator_->GetWidth() + gap) / (41 + gap)) + 1;
  navigator_->SetVisibleItemLimit(count);
  navigator_->Rebuild();
  const auto& row = navigator_->GetButtons().Entries();
  ASSERT_EQ(static_cast<int>(row.size()), count);
  EXPECT_GE(row.front().second->GetRelXPos(), 0);
  EXPECT_LE(row.back().second->GetRelXPos() + 41, navigator_->GetWidth());
  EXPECT_GT(row[1].second->GetRelXPos() - row[0].second->GetRelXPos(), 41);
  many.SetNavigator(nullptr);
}

// The current page's dot is light, so its caption is dark; a theme or font applied afterwards
// (the bottom line re-applies its theme on every screen) must not make it light again.
TEST_F(PanelNavigatorTest, TheCurrentPageKeepsItsDarkCaptionWhenTheStyleIsAppliedAgain) {
  Pages pages(4);
  pages.SetNavigator(navigator_);
  navigator_->Rebuild();
  const auto& entries = navigator_->GetButtons().Entries();
  ASSERT_EQ(Row(), "[1] 2 3 4");
  const auto captionColour = [&](std::size_t i) {
    return TextStyleOf(*entries.at(i).second->GetLabel()).GetColor();
  };
  // Taken from the row itself and not from a fixed value. The next check makes sure that it
  // differs from an ordinary page's caption, or the later comparisons would mean nothing.
  const StyleColor dark = captionColour(0);
  ASSERT_FALSE(dark == captionColour(1));
  // Focused, the dot is blue and the theme's active caption reads on it.
  const auto focusedColour = [&](std::size_t i) {
    return entries.at(i).second->GetLabel()->GetTextColor(CGUIText::COLOR_FOCUSSED);
  };
  EXPECT_EQ(focusedColour(0), navigator_->GetActiveTextStyle().GetColor().AsUint32());
  EXPECT_EQ(entries.at(0).second->GetLabel()->GetTextColor(CGUIText::COLOR_HIGHLIGHTED),
            entries.at(1).second->GetLabel()->GetTextColor(CGUIText::COLOR_HIGHLIGHTED));
  // Goes through ApplyTextStyles, which restyles the existing buttons by the mode of their
  // commands; that is how button 0 keeps its dark caption. SetButtonFont takes the same way.
  navigator_->ApplyButtonStyle(DefaultTemplates(), nullptr);
  EXPECT_TRUE(captionColour(0) == dark);
  navigator_->SetButtonFont(navigator_->GetNormalTextStyle().GetFont() + 1);
  EXPECT_TRUE(captionColour(0) == dark);
  EXPECT_TRUE(captionColour(1) == navigator_->GetNormalTextStyle().GetColor());
  pages.SetCurrentIndex(2);
  EXPECT_TRUE(captionColour(2) == dark);
  EXPECT_TRUE(captionColour(0) == navigator_->GetNormalTextStyle().GetColor());
  pages.SetNavigator(nullptr);
}

TEST_F(PanelNavigatorTest, AnotherPanelKeepsTheOldButtonsUntilRebuild) {
  Pages seven(7);
  seven.SetNavigator(navigator_);
  navigator_->Rebuild();
  Pages three(3);
  three.SetNavigator(navigator_);
  EXPECT_EQ(seven.GetNavigator(), nullptr) << "the replaced panel lets go";
  EXPECT_EQ(navigator_->GetButtons().Size(), 7);
  navigator_->Rebuild();
  EXPECT_EQ(navigator_->GetButtons().Size(), 3);
  EXPECT_EQ(Row(), "[1] 2 3");
  // The seven old buttons must be gone from the parent too, not only from the list.
  EXPECT_EQ(navigator_->GetNumberOfChildren(), 3u);
}

TEST_F(PanelNavigatorTest, WithoutAPanelItHidesAndItsCommandsDoNothing) {
  navigator_->SetPanel(nullptr);
  EXPECT_TRUE(navigator_->IsInvisible());
  EXPECT_EQ(navigator_->ButtonCount(), 0);
  NavigatorCommand command(navigator_);
  // This mode is run first without a panel and then with an empty one, where count - 1 would set
  // index -1 if Do did not check the count.
  command.SetMode(NavigatorCommand::kLast);
  command.Do();
  Pages none(0);
  none.SetNavigator(navigator_);
  command.Do();
  EXPECT_EQ(none.GetCurrentIndex(), 0);
}

TEST_F(PanelNavigatorTest, APanelThatGoesDetachesItself) {
  {
    Pages pages(5);
    pages.SetNavigator(navigator_);
    navigator_->Rebuild();
    EXPECT_EQ(navigator_->GetPanel(), &pages);
  }
  EXPECT_EQ(navigator_->GetPanel(), nullptr);
  // The five buttons outlive their panel, so this call and the command below still run and must
  // stop at the missing panel.
  navigator_->Update();
  navigator_->GetButtons().Entries().at(0).first->Do();
}

TEST_F(PanelNavigatorTest, ANavigatorThatGoesDetachesItsPanel) {
  Pages pages(5);
  pages.SetNavigator(navigator_);
  root_->RemoveObject(navigator_);
  // The destructor clears its own link before it calls the panel, so the panel finds itself
  // already detached and does not call SetPanel on the navigator being destroyed.
  delete navigator_;
  navigator_ = nullptr;
  EXPECT_EQ(pages.GetNavigator(), nullptr);
  pages.SetCurrentIndex(3);
}

TEST_F(PanelNavigatorTest, TheDoNothingNavigatorHoldsNoPanel) {
  Pages pages(5);
  // The panel keeps a pointer to the shared instance, which holds none in return, so the index is
  // still stored and there is nothing to undo when the panel goes.
  pages.SetNavigator(&NullPanelNavigator::Instance());
  EXPECT_EQ(NullPanelNavigator::Instance().GetPanel(), nullptr);
  pages.SetCurrentIndex(2);
  EXPECT_EQ(pages.GetCurrentIndex(), 2);
}

}  // namespace
