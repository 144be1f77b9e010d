// The action types, their setting items, the action buttons' work and their selected state.

#include <gtest/gtest.h>

#include "Commands/ScreenServices.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "ScreenFramework/ActionSelection/ActionSelection.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"

namespace {

// Stands in for the screen switching: it records the id and mode of each switch in order and
// checks that no arguments come along. The other calls return empty answers or do nothing.
class RecordingServices : public Commands::IScreenServices {
 public:
  IRefreshable* GetCurrentScreen() override { return nullptr; }
  eC_String GetCurrentScreenCaption() override { return eC_String(); }
  void ShowQuestion(const eC_String&, const CGUICommandPtr&, const CGUICommandPtr&) override {}
  void SwitchToScreen(int screenId, ScreenArgsPtr args, int mode) override {
    switches.push_back(screenId);
    modes.push_back(mode);
    EXPECT_EQ(args, nullptr);
  }
  Commands::HistoryEntry GetPreviousScreen() override { return {}; }
  Commands::HistoryEntry GetSecondPreviousScreen() override { return {}; }
  void ShowMessageBox(const eC_String&, float, int) override {}
  std::vector<int> switches;
  std::vector<int> modes;
};

// Replaces the setting with item_, so what SelectActionType writes is what the next read returns.
// No real setting or survey screen is touched.
class ActionSelectionTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Commands::SetScreenServices(&services_);
    ActionSelection::SetServices({[this] { return item_; },
                                  [this](const std::wstring& item) {
                                    writes_.push_back(item);
                                    item_ = item;
                                  },
                                  [this] { return CGUICommandPtr(new CountingCommand(&surveyScreens_)); }});
  }
  void TearDown() override {
    // The installed functions capture this fixture and the screen services point to its member, so
    // both are removed before the fixture is destroyed.
    ActionSelection::SetServices({});
    Commands::SetScreenServices(nullptr);
    KitTest::TearDown();
  }

  RecordingServices services_;
  std::wstring item_;
  std::vector<std::wstring> writes_;
  // Its address goes into each command made for the survey screen, so a command that was created
  // but not yet run leaves it unchanged.
  int surveyScreens_ = 0;
};

TEST_F(ActionSelectionTest, SettingItemsAndTypes) {
  struct Case {
    std::wstring item;
    int type;
  };
  // Covers plain items, variants that share a number, and two texts outside the table, the empty
  // one and "Reserved", which both give 0.
  for (const Case& c : {Case{L"PointSurvey", 1}, Case{L"StakeOutLine", 2}, Case{L"OffsetTraverseSurvey", 6},
                        Case{L"AutoStopAndGoSurvey", 10}, Case{L"Surface", 12}, Case{L"", 0}, Case{L"Reserved", 0}}) {
    item_ = c.item;
    EXPECT_EQ(ActionSelection::GetCurrentActionType(), c.type) << std::string(c.item.begin(), c.item.end());
  }
  // A stored variant is kept only for its own type: "StakeOutLine" survives for 2, while 6 gets
  // its default. The offset item below shows the same the other way round.
  item_ = L"StakeOutLine";
  EXPECT_EQ(ActionSelection::ActionTypeToItem(2), L"StakeOutLine");
  EXPECT_EQ(ActionSelection::ActionTypeToItem(6), L"OffsetOfflineSurvey");
  item_ = L"OffsetTraverseSurvey";
  EXPECT_EQ(ActionSelection::ActionTypeToItem(6), L"OffsetTraverseSurvey");
  EXPECT_EQ(ActionSelection::ActionTypeToItem(2), L"StakeOut");
  EXPECT_EQ(ActionSelection::ActionTypeToItem(13), L"Reserved");
  EXPECT_EQ(ActionSelection::ActionTypeToItem(0), L"Reserved");
}

TEST_F(ActionSelectionTest, ChoosingATypeStoresItThenOpensItsScreen) {
  // Starts from an empty item, so 2 writes "StakeOut". That text is no offset variant, so 6 then
  // writes "OffsetOfflineSurvey". The three writes happen at once; the switches wait for the queue
  // to run.
  for (int type : {2, 6, 11}) ActionSelection::SelectActionType(type);
  EXPECT_TRUE(services_.switches.empty()) << "the switches are queued";
  RunUntilIdle();
  EXPECT_EQ(services_.switches, (std::vector<int>{365, 214, 127}));
  EXPECT_EQ(services_.modes, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(writes_, (std::vector<std::wstring>{L"StakeOut", L"OffsetOfflineSurvey", L"Guidance"}));
  // Type 1 has no screen id of its own, so it takes the path through the survey screen service and
  // adds nothing to the recorded switches.
  ActionSelection::SelectActionType(1);
  RunUntilIdle();
  EXPECT_EQ(surveyScreens_, 1);
  EXPECT_EQ(item_, L"PointSurvey");
}

TEST_F(ActionSelectionTest, TheCurrentTypesButtonShowsSelected) {
  item_ = L"ParcelSurvey";
  ScreenCreateArgs args{root_.get(), const_cast<StylesGen::IStyle*>(&DefaultStyle()), 0, 4, nullptr};
  DummyScreen screen(args);
  ScreenBuilder& builder = screen.GetBuilder();
  auto* point = ActionSelection::AddActionTypeButton(builder, Localization::TranslatedText(L"Point"), 1);
  auto* parcel = ActionSelection::AddActionTypeButton(builder, Localization::TranslatedText(L"Parcel"), 3);
  ASSERT_TRUE(point && parcel);
  EXPECT_FALSE(point->GetRadioMark()->IsChecked());
  EXPECT_TRUE(parcel->GetRadioMark()->IsChecked());
  // The second button found the group that the first one had opened in the same builder.
  EXPECT_EQ(point->GetRadioMark()->GetGroup(), parcel->GetRadioMark()->GetGroup());
  // An empty item reads as type 0, which equals no button's type, so the new button stays
  // unselected. Clearing it affects only buttons built from here on.
  item_.clear();
  auto* none = ActionSelection::AddActionTypeButton(builder, Localization::TranslatedText(L"Stake"), 2);
  EXPECT_FALSE(none->GetRadioMark()->IsChecked());
}

}  // namespace
