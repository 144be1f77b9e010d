// The start of an offset survey: the kind chosen on 214 lands in the action-type setting and opens
// 215; 215 is titled by the kind and its "Next" opens the kind's screen (the action screen for
// any other survey type).

#include <gtest/gtest.h>

#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/SurveyScreens/OffsetSurveyScreens.h"
#include "Screens/SurveyScreens/tests/SurveyScreensFixture.h"

bool OffsetSurveyScreensRegistered();

namespace {

using namespace SurveyScreensTesting;

const bool standIns[] = {RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                         RegisterScreen(kAction, L"Action", &CreateScreen<DummyScreen>, 8, 0)};

constexpr const char* kActionType = "Stng/Survey/Actions/ActionType";

class OffsetSurveyScreensTest : public SurveyScreensTest {
 protected:
  void SetUp() override {
    SurveyScreensTest::SetUp();
    ASSERT_TRUE(OffsetSurveyScreensRegistered());
  }
};

TEST_F(OffsetSurveyScreensTest, ATileStoresItsKindAndOpensTheSetUp) {
  struct Case {
    std::size_t tile;
    const wchar_t* text;
    int selection;
    ImageResource_t image;
  };
  for (const Case& c : {Case{0, L"OffsetOfflineSurvey", 1, IMG_CONTROLS_COGO_OFFSET},
                        Case{1, L"OffsetIntersectionSurvey", 3, IMG_CONTROLS_COGO_DD},
                        Case{2, L"OffsetTraverseSurvey", 2, IMG_CONTROLS_COGO_TRAVERSE}}) {
    auto* menu = Show<CentralOffsetSurveyScreen>(CentralOffsetSurveyScreen::kScreenId);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetTiles().size(), 3u);
    // The CoGo menu's own pictures of the kinds.
    EXPECT_EQ(menu->GetTiles()[c.tile]->GetPicture()->GetImage(), c.image);
    Run(menu->GetTiles()[c.tile]->GetIconButton()->GetCommand());
    RunSlide();
    EXPECT_EQ(Value(kActionType), c.text);
    EXPECT_EQ(SurveyScreens::GetOffsetActionSelection(), c.selection);
    EXPECT_EQ(CurrentId(), OffsetSurveySetupScreen::kScreenId);
    // Back on the menu the stored kind's tile is the first one focused.
    menu = Show<CentralOffsetSurveyScreen>(CentralOffsetSurveyScreen::kScreenId);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetInitialTile(), menu->GetTiles()[c.tile]);
  }
  Set(kActionType, L"PointSurvey");
  EXPECT_EQ(SurveyScreens::GetOffsetActionSelection(), 0);
  {
    // The kinds are CoGo tasks: pressed and focused, a tile wears the CoGo frame.
    auto* menu = Show<CentralOffsetSurveyScreen>(CentralOffsetSurveyScreen::kScreenId);
    ASSERT_NE(menu, nullptr);
    for (CKP4HomeScreenButton* tile : menu->GetTiles()) {
      EXPECT_EQ(IMG_HOMESCREEN_ICONEMPTY, tile->GetIconButton()->GetIconImage(1));
      EXPECT_EQ(IMG_CONTROLS_COGO_ICONSELECTED, tile->GetIconButton()->GetIconImage(2));
      EXPECT_EQ(IMG_CONTROLS_COGO_ICONSELECTED, tile->GetIconButton()->GetIconImage(3));
    }
  }
  auto* menu = Show<CentralOffsetSurveyScreen>(CentralOffsetSurveyScreen::kScreenId);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetInitialTile(), nullptr);
  EXPECT_EQ(SurveyScreens::OffsetActionSelectionText(4), L"Reserved");
  EXPECT_EQ(SurveyScreens::OffsetActionSelectionText(0), L"Reserved");
}

TEST_F(OffsetSurveyScreensTest, TheSetUpIsTitledByTheKindAndNextOpensItsScreen) {
  struct Case {
    const wchar_t* type;
    const wchar_t* title;
    int next;
  };
  for (const Case& c : {Case{L"OffsetOfflineSurvey", L"Offline Survey", 213},
                        Case{L"OffsetTraverseSurvey", L"Traverse Survey", 216},
                        Case{L"OffsetIntersectionSurvey", L"Intersection Survey", 212},
                        Case{L"PointSurvey", L"", kAction}}) {
    Set(kActionType, c.type);
    auto* setup = Show<OffsetSurveySetupScreen>(OffsetSurveySetupScreen::kScreenId);
    ASSERT_NE(setup, nullptr) << c.next;
    EXPECT_EQ(setup->GetTitle().ToWide(), c.title);
    EXPECT_EQ(setup->GetFavouriteButtons().size(), 5u);
    EXPECT_NE(setup->GetHint(), nullptr);
    Run(setup->GetBottomLineButtons().right.command);
    RunSlide();
    EXPECT_EQ(CurrentId(), c.next);
  }
  // The running survey decides, not the kind last chosen on the menu: with a point survey current
  // the set-up has no title and "Next" opens the action screen.
  Set(kActionType, L"OffsetIntersectionSurvey");
  SURVEY::CreateSurveyAction(1);
  manager_->SwitchToScreen(OffsetSurveySetupScreen::kScreenId, nullptr, 1);
  RunUntilIdle();
  auto* setup = dynamic_cast<OffsetSurveySetupScreen*>(Current());
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->GetTitle().ToWide(), L"");
  Run(setup->GetBottomLineButtons().right.command);
  RunSlide();
  EXPECT_EQ(CurrentId(), kAction);
}

}  // namespace
