// The stake-line screen over a real map: points chosen through the points list's request, their
// names, a deleted point forgetting the line, and "Next" only for two distinct existing points,
// handing the line over before the settings are applied.

#include <gtest/gtest.h>

#include "Commands/BasicCommand.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "MapAccess/IdentifierForms.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "Screens/SurveyScreens/CKP4StakeLineSurveyScreen.h"
#include "Screens/SurveyScreens/tests/SurveyScreensFixture.h"

bool StakeLineScreenRegistered();

namespace {

using namespace SurveyScreensTesting;
using _MapAnticorruptionLayer_::ToGuid;

const bool standIns[] = {RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                         RegisterScreen(CKP4StakeLineSurveyScreen::kPointsListScreenId, L"All Points",
                                        &CreateScreen<DummyScreen>, 8, 0)};

SCREEN_MODEL::KP4StakeLineSurveyScreenModel& Line() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>();
}
SCREEN_MODEL::KP4AllPointsScreenModel& Points() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
}

class StakeLineScreenTest : public SurveyScreensTest {
 protected:
  void SetUp() override {
    SurveyScreensTest::SetUp();
    ASSERT_TRUE(StakeLineScreenRegistered() && standIns[1]);
    Line().SetStartPointId(GUID{});
    Line().SetEndPointId(GUID{});
    Line().lineHandler.clear();
  }
  CKP4StakeLineSurveyScreen* Open() { return Show<CKP4StakeLineSurveyScreen>(CKP4StakeLineSurveyScreen::kScreenId); }
  // The user picks the point on the list that the screen asked for.
  void Choose(CKP4ValueButtonControl* row, const boost::uuids::uuid& point) {
    Run(row->GetCaptionButton()->GetCommand());
    ASSERT_EQ(CurrentId(), CKP4StakeLineSurveyScreen::kPointsListScreenId);
    EXPECT_EQ(Points().title, L"Map Points");
    EXPECT_EQ(Points().buttonCaption, L"Select");
    EXPECT_EQ(Points().returnScreenId, CKP4StakeLineSurveyScreen::kScreenId);
    Points().selectedObjectId = ToGuid(point);
    Points().NotifySelection();
  }
  static bool NextEnabled(CKP4StakeLineSurveyScreen& screen) {
    return dynamic_cast<Commands::BasicCommand&>(*screen.GetBottomLineButtons().right.command).CanExecute();
  }
};

TEST_F(StakeLineScreenTest, ChosenPointsAreNamedAndNextNeedsTwoDistinctOnes) {
  const auto a = AddPoint(L"A1");
  const auto b = AddPoint(L"B2");
  CKP4StakeLineSurveyScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(NextEnabled(*screen));
  EXPECT_EQ(screen->GetReasonLabel()->GetLabel()->GetText().ToWide(),
            L"Choose the start point and the end point of the line");

  Choose(screen->GetStartButton(), a);
  screen = Open();
  EXPECT_EQ(screen->GetStartButton()->GetValueText().ToWide(), L"A1");
  EXPECT_FALSE(NextEnabled(*screen));
  Choose(screen->GetEndButton(), a);
  screen = Open();
  EXPECT_FALSE(NextEnabled(*screen)) << "a line of one point";
  EXPECT_EQ(screen->GetReasonLabel()->GetLabel()->GetText().ToWide(),
            L"The start point and the end point must differ");
  Choose(screen->GetEndButton(), b);
  screen = Open();
  EXPECT_EQ(screen->GetEndButton()->GetValueText().ToWide(), L"B2");
  EXPECT_TRUE(NextEnabled(*screen));
  EXPECT_EQ(screen->GetReasonLabel()->GetLabel()->GetText().ToWide(), L"");

  std::vector<GUID> handed;
  Line().lineHandler = [&handed](const GUID& start, const GUID& end) { handed = {start, end}; };
  Run(screen->GetBottomLineButtons().right.command);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(std::memcmp(&handed[0], &Line().startPointId, sizeof(GUID)), 0);
  EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(handed[1]), b);
}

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
    EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(Line().startPointId), boost::uuids::uuid{});
    EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(Line().endPointId), boost::uuids::uuid{});
    EXPECT_FALSE(NextEnabled(*screen));
  }
}

}  // namespace
