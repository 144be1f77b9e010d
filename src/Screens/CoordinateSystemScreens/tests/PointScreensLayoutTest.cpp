// The localization points screen and the pair choice as the user meets them: the tables' rows,
// the buttons' widths, and "Localize" whatever the fit gave.

#include <gtest/gtest.h>

#include "Controls/Base/IShownCommand.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationIdenticalPointSelect.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationIdenticalPointsScreen.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/tests/LocalizationWorld.h"

bool LocalizationPointsScreenRegistered();
bool IdenticalPointScreenRegistered();
bool LocalizationScreenRegistered();

namespace {

using namespace CoordSystemScreens;

class PointScreens : public CoordSystemTest::LocalizationWorld {
 protected:
  void SetUp() override {
    LocalizationWorld::SetUp();
    ASSERT_TRUE(LocalizationPointsScreenRegistered() && IdenticalPointScreenRegistered() &&
                LocalizationScreenRegistered());
  }
  CKP4LocalizationIdenticalPointsScreen* OpenPoints() {
    Open(kLocalizationPoints);
    return Shown<CKP4LocalizationIdenticalPointsScreen>();
  }
  static StylesGen::ILayout LayoutOf(const CKP4BaseScreen& screen) {
    return screen.GetStyle()->Root().GetControlTemplates().GetLayout();
  }
};

// "Localize" stays live whatever the fit gave: the Localization screen then keeps the settings
// it held, for the user to check or type.
TEST_F(PointScreens, AfterAFailedFitLocalizeStillLeadsToTheLocalizationScreen) {
  AddFixture();
  StartLocalization();
  OpenPoints();
  ASSERT_EQ(Model().localization.pairs.size(), 5u);
  for (SCREEN_MODEL::IdenticalPoint& point : Model().localization.pairs) point.useForPlane = point.useForHeight = false;
  auto* screen = OpenPoints();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(Model().localization.parametersValid);
  const BottomLineButton& localize = screen->GetBottomLineButtons().right;
  ASSERT_TRUE(localize.command);
  auto* shown = dynamic_cast<IShownCommand*>(localize.command.get());
  EXPECT_TRUE(!shown || shown->CanExecute()) << "greyed";
  Run(localize.command);
  EXPECT_EQ(CurrentId(), kLocalization);
}

// The identical points fill eight rows without a header row; the parameters line keeps the half
// width of the counts above it; the three buttons beside the row view take a third of a
// half-width button each, less 3.
TEST_F(PointScreens, ThePointsTableHasEightRowsAndNoHeaderRow) {
  AddFixture();
  StartLocalization();
  auto* screen = OpenPoints();
  ASSERT_NE(screen, nullptr);
  CKP4PanelControl* panel = screen->GetPanel();
  ASSERT_NE(panel->GetLeftTable(), nullptr);
  EXPECT_EQ(panel->GetLeftTable()->GetHeader(), nullptr);
  EXPECT_EQ(panel->GetLeftTable()->GetRowCount(), 8);
  const StylesGen::ILayout layout = LayoutOf(*screen);
  EXPECT_FLOAT_EQ(screen->GetComputedLabel()->GetWidth(), layout.GetButtonWidthHalf());
  EXPECT_FLOAT_EQ(screen->GetSelectedRowView()->GetWidth(), layout.GetButtonWidthHalf());
  for (CKP4ButtonControl* button : {screen->GetEditButton(), screen->GetAddButton(), screen->GetDeleteButton()})
    EXPECT_FLOAT_EQ(button->GetWidth(), layout.GetButtonWidthHalf() / 3 - 3);
}

// Both point tables show nine rows without a header row, 20 short of a half-width button, and
// answer automation as every panel does.
TEST_F(PointScreens, ThePairChoiceTablesHaveNineRowsAndNoHeaderRow) {
  AddFixture(3);
  StartLocalization();
  Open(kIdenticalPoint);
  auto* select = Shown<CKP4LocalizationIdenticalPointSelect>();
  ASSERT_NE(select, nullptr);
  const StylesGen::ILayout layout = LayoutOf(*select);
  for (CKP4PanelControl* panel : {select->GetWgsPanel(), select->GetLocalPanel()}) {
    ASSERT_NE(panel->GetLeftTable(), nullptr);
    EXPECT_EQ(panel->GetLeftTable()->GetHeader(), nullptr);
    EXPECT_EQ(panel->GetLeftTable()->GetRowCount(), 9);
    EXPECT_FLOAT_EQ(panel->GetWidth(), layout.GetButtonWidthHalf() - 20);
    EXPECT_EQ(panel->GetAutoTestId(), "TablePanel");
  }
}

// Both screens name the localization model to the screen manager as its current one.
TEST_F(PointScreens, BothScreensMakeTheLocalizationModelTheManagersCurrentOne) {
  AddFixture(3);
  StartLocalization();
  for (const int id : {kLocalizationPoints, kIdenticalPoint}) {
    CKP4ScreenManager::Instance()->SetCurrentModel(nullptr);
    Open(id);
    ASSERT_EQ(CurrentId(), id);
    EXPECT_EQ(CKP4ScreenManager::Instance()->GetCurrentModel(), &Model()) << id;
  }
}

}  // namespace
