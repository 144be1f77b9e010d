// The stake-line screen over a real map: points chosen through the points list's request, their
// names, a deleted point forgetting the line, and "Next" handing the line over as it stands,
// before the settings are applied.

#include <gtest/gtest.h>

#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Controls/Buttons/ValueButtons.h"
#include "MapAccess/IdentifierForms.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "Screens/SurveyScreens/CKP4StakeLineSurveyScreen.h"
#include "Screens/SurveyScreens/tests/SurveyScreensFixture.h"

bool StakeLineScreenRegistered();

namespace {

using namespace SurveyScreensTesting;
using _MapAnticorruptionLayer_::ToGuid;

// Registered while statics are initialised, so both ids exist before a test runs. The list stands
// under the real list's id, which lets a test see that the screen asked for it without needing the
// list's own behaviour.
const bool standIns[] = {RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                         RegisterScreen(CKP4StakeLineSurveyScreen::kPointsListScreenId, L"All Points",
                                        &CreateScreen<DummyScreen>, 8, 0)};

// The same model the screen works on: ids set here show up in the rows the next time the screen is
// shown.
SCREEN_MODEL::KP4StakeLineSurveyScreenModel& Line() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>();
}
SCREEN_MODEL::KP4AllPointsScreenModel& Points() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
}

class StakeLineScreenTest : public SurveyScreensTest {
 protected:
  // The base set-up comes first, as it builds the world the models are used in. Clearing both ids
  // and the handler keeps one test's line out of the next.
  void SetUp() override {
    SurveyScreensTest::SetUp();
    ASSERT_TRUE(StakeLineScreenRegistered() && standIns[1]);
    Line().SetStartPointId(GUID{});
    Line().SetEndPointId(GUID{});
    Line().SetLineChosenHandler({});
  }
  CKP4StakeLineSurveyScreen* Open() { return Show<CKP4StakeLineSurveyScreen>(CKP4StakeLineSurveyScreen::kScreenId); }
  // The user picks the point on the list that the screen asked for.
  void Choose(CKP4ValueButtonControl* row, const boost::uuids::uuid& point) {
    // The assertion below leaves only this helper when it fails, not the calling test; no
    // selection is then notified.
    Run(row->GetCaptionButton()->GetCommand());
    ASSERT_EQ(CurrentId(), CKP4StakeLineSurveyScreen::kPointsListScreenId);
    EXPECT_EQ(Points().title, L"Map Points");
    EXPECT_EQ(Points().buttonCaption, L"Select");
    EXPECT_EQ(Points().returnScreenId, CKP4StakeLineSurveyScreen::kScreenId);
    // The id must be in place before the notification, which carries no argument of its own.
    Points().selectedObjectId = ToGuid(point);
    Points().NotifySelection();
  }
  // What "Next" hands to the line's receiver.
  std::vector<GUID> PressNext(CKP4StakeLineSurveyScreen& screen) {
    // Stays empty unless the handler is called, so a size of two proves that the line was handed
    // over.
    std::vector<GUID> handed;
    Line().SetLineChosenHandler([&handed](const GUID& start, const GUID& end) { handed = {start, end}; });
    Run(screen.GetBottomLineButtons().right.command);
    // The handler refers to the local vector, so it has to be gone before this function returns.
    // Run has already worked until idle by then.
    Line().SetLineChosenHandler({});
    return handed;
  }
};

TEST_F(StakeLineScreenTest, ChosenPointsAreNamedAndNextHandsTheLineOverAsItStands) {
  const auto a = AddPoint(L"A1");
  const auto b = AddPoint(L"B2");
  CKP4StakeLineSurveyScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  // Nothing chosen: neither the screen nor the survey's set-up refuses; the receiver gets two
  // zero ids.
  std::vector<GUID> handed = PressNext(*screen);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(handed[0]), boost::uuids::uuid{});
  EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(handed[1]), boost::uuids::uuid{});
  std::string error;
  EXPECT_TRUE(Line().ApplyChanges(error)) << error;

  screen = Open();
  // The two rows carry different command types; this is what sends a choice to the start or to the
  // end of the line.
  EXPECT_NE(dynamic_cast<Commands::ShowPointListCommand4StartPoint*>(
                screen->GetStartButton()->GetCaptionButton()->GetCommand().get()),
            nullptr);
  EXPECT_NE(dynamic_cast<Commands::ShowPointListCommand4EndPoint*>(
                screen->GetEndButton()->GetCaptionButton()->GetCommand().get()),
            nullptr);
  Choose(screen->GetStartButton(), a);
  screen = Open();
  EXPECT_EQ(screen->GetStartButton()->GetValueText().ToWide(), L"A1");
  // With the start chosen and the end still blank, the choice is seen to have touched its own end
  // only.
  EXPECT_EQ(screen->GetEndButton()->GetValueText().ToWide(), L"");
  Choose(screen->GetEndButton(), b);
  screen = Open();
  EXPECT_EQ(screen->GetEndButton()->GetValueText().ToWide(), L"B2");

  // The line goes to its receiver first; the survey's apply step follows it on the same button.
  const auto followUps = screen->GetBottomLineButtons().right.command->GetFollowUps();
  ASSERT_EQ(followUps.size(), 1u);
  EXPECT_NE(dynamic_cast<Commands::SurveyCommands::SurveyApplySettings*>(followUps[0].command.get()), nullptr);
  handed = PressNext(*screen);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(handed[0]), a);
  EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(handed[1]), b);
}

// The ids are written straight into the model, so the points list plays no part. Each pass deletes
// one end and leaves the other on the map; the surviving point must be forgotten too.
TEST_F(StakeLineScreenTest, ADeletedPointForgetsTheWholeLine) {
  for (bool deleteStart : {true, false}) {
    SCOPED_TRACE(deleteStart ? "start deleted" : "end deleted");
    const auto a = AddPoint(L"S");
    const auto b = AddPoint(L"E");
    Line().SetStartPointId(ToGuid(a));
    Line().SetEndPointId(ToGuid(b));
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(deleteStart ? a : b)));
    CKP4StakeLineSurveyScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetStartButton()->GetValueText().ToWide(), L"");
    EXPECT_EQ(screen->GetEndButton()->GetValueText().ToWide(), L"");
    // Blank rows alone would not show that the line is gone, as the model could still hold an id
    // and hand it on. Both ids must be zero again.
    EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(Line().startPointId), boost::uuids::uuid{});
    EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(Line().endPointId), boost::uuids::uuid{});
  }
}

}  // namespace
