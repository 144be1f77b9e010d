// The product information menu, its two picture pages and the contacts table.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Screens/HelpScreens/Product/ProductScreens.h"
#include "Screens/HelpScreens/tests/HelpWorld.h"

namespace {

using ProductScreensTest = HelpWorldTest;

// Both entries run the same round trip: menu, picture page, and back to the menu by the left
// bottom button. A failed ASSERT ends the whole test, so the second entry is not tried after it.
TEST_F(ProductScreensTest, TheMenuOpensEachPictureWhoseOnlyButtonGoesBack) {
  const struct {
    std::size_t index;
    int opens;
    // Each entry holds the button's position in the menu, the id of the screen it must open and
    // the picture that page must show.
    int image;
  } entries[] = {{0, 367, 803}, {1, 1, 801}};
  for (const auto& entry : entries) {
    // The menu is shown anew and its buttons collected again on each pass, because the pass before
    // has left the menu and its pointers belong to that earlier showing.
    Show(CKP4OptionsScreen::kScreenId);
    const std::vector<CKP4ButtonControl*> buttons = ButtonsOf(*Current());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_GE(buttons[1]->GetRelRect().y1, buttons[0]->GetRelRect().y2) << "one per row";
    // Left edge plus right edge equals the width only when both margins are equal: in a width of
    // 800, a button from 100 to 700 gives 800.
    EXPECT_FLOAT_EQ(buttons[0]->GetRelRect().x1 + buttons[0]->GetRelRect().x2, Current()->GetWidth());
    Run(buttons[entry.index]->GetCommand());
    ASSERT_EQ(CurrentId(), entry.opens);
    auto* page = dynamic_cast<CKP4BaseTutorialScreen*>(Current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageImage()->GetImage(), entry.image);
    EXPECT_EQ(page->GetPageImage()->GetID(), 0) << "the picture has no id of its own";
    EXPECT_FALSE(Buttons().right.shown);
    EXPECT_TRUE(Buttons().left.shown);
    EXPECT_FALSE(BarShown());
    Run(Buttons().left.command);
    EXPECT_EQ(CurrentId(), CKP4OptionsScreen::kScreenId);
  }
}

TEST_F(ProductScreensTest, TheContactsAreTenInertCellsInTwoColumns) {
  Show(KP4ContactsScreen::kScreenId);
  auto* screen = dynamic_cast<KP4ContactsScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  const std::vector<CKP4ButtonControl*> cells = screen->GetCells();
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells[0]->GetCaption().ToWide(), L"Phones");
  EXPECT_EQ(cells[1]->GetCaption().ToWide(), L"GSM");
  EXPECT_EQ(cells[9]->GetCaption().ToWide(), L"Reserved");
  // Cells are stored row by row, left then right, so i and i + 1 are neighbours. The last pass
  // compares cells 8 and 9 as row 4, and the size asserted above keeps i + 1 in range.
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    EXPECT_FLOAT_EQ(cells[i]->GetRelRect().y1, cells[i + 1]->GetRelRect().y1) << "row " << i / 2;
    EXPECT_FALSE(cells[i]->GetCommand()) << i;
    EXPECT_FALSE(cells[i + 1]->GetCommand()) << i + 1;
  }
}

}  // namespace
