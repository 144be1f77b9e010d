// The favourites screen as the user meets it: the row view and the four buttons share one row
// above the list.

#include <gtest/gtest.h>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Screens/CoordinateSystemScreens/CKP4FavoritesScreen2.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/tests/CoordSystemWorld.h"

// Declared outside the unnamed namespace; inside it, this would name a different function local to
// the file.
bool FavoritesScreenRegistered();

namespace {

using namespace CoordSystemScreens;

class FavoritesLayout : public CoordSystemTest::CoordSystemWorld {
 protected:
  void SetUp() override {
    CoordSystemWorld::SetUp();
    // The screen must be registered before Open can switch to it.
    ASSERT_TRUE(FavoritesScreenRegistered());
  }
};

TEST_F(FavoritesLayout, TheRowViewAndTheFourButtonsShareTheRowAboveTheList) {
  // Gives the list one favourite to show.
  ASSERT_EQ(manager_cs_->AddOrUpdateFavorite(L"CSP_A", L"", L"", L"", L"A", L"GRID", L"x", false), 1);
  Open(kFavorites);
  auto* favorites = Shown<CKP4FavoritesScreen2>();
  ASSERT_NE(favorites, nullptr);
  const StylesGen::ILayout layout = favorites->GetStyle()->Root().GetControlTemplates().GetLayout();
  // The array order is the expected order from left to right, since the loop wants each button
  // beyond the one before.
  CKP4ButtonControl* buttons[] = {favorites->GetSelectButton(), favorites->GetDeleteButton(), favorites->GetAddButton(),
                                  favorites->GetUpdateButton()};
  // Starts at the right edge of the row view, taken as one fifth wide, and then moves to each
  // button's right edge in turn.
  float left = layout.GetLeftBound() + layout.GetButtonWidthOneFifth();
  for (CKP4ButtonControl* button : buttons) {
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->GetWidth(), layout.GetButtonWidthOneFifth());
    EXPECT_FLOAT_EQ(button->GetRelYPos(), buttons[0]->GetRelYPos()) << "one row";
    // Strictly greater, so touching edges fail too: there must be a gap.
    EXPECT_GT(button->GetRelXPos(), left) << "after the row view";
    left = button->GetRelXPos() + button->GetWidth();
  }
  // Here left is the last button's right edge, which must keep a right margin at least as wide as
  // the left one.
  EXPECT_LE(left, favorites->GetWidth() - layout.GetLeftBound());
  EXPECT_GE(favorites->GetPanel()->GetRelYPos(), buttons[0]->GetRelYPos() + buttons[0]->GetHeight())
      << "the list follows on the next row";
}

}  // namespace
