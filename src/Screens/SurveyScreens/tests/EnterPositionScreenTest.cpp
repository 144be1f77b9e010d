// The enter-position screen: the rows of a system the database does not know, their run-time
// settings found again on the next visit and mirrored into the model's properties.

#include <gtest/gtest.h>

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Screens/SurveyScreens/EnterPositionScreen.h"
#include "Screens/SurveyScreens/tests/SurveyScreensFixture.h"

bool EnterPositionScreenRegistered();

namespace {

using namespace SurveyScreensTesting;

const bool homeStandIn = RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);

class EnterPositionScreenTest : public SurveyScreensTest {
 protected:
  void SetUp() override {
    SurveyScreensTest::SetUp();
    ASSERT_TRUE(EnterPositionScreenRegistered());
  }
};

TEST_F(EnterPositionScreenTest, AnUnknownSystemShowsThreeRowsOfTheFirstCoordinateOnOneSetting) {
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  SCREEN_MODEL::PositionWithSystem position;
  position.first = 12.5;
  position.second = 7.0;
  position.third = 3.0;
  model->SetPosition(position);
  auto* screen = Show<EnterPositionScreen>(EnterPositionScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().size(), 3u);
  for (CKP4ValueButtonControl* row : screen->GetRows()) EXPECT_EQ(row->GetCaption().ToWide(), L"Unknown");
  const std::vector<std::string> ids = screen->GetRowSettings();
  const std::string name = "Enter Position_Unknown_Unknown";
  ASSERT_GE(ids[0].size(), name.size());
  EXPECT_EQ(ids[0].substr(ids[0].size() - name.size()), name) << ids[0];
  EXPECT_EQ(ids[1], ids[0]);
  EXPECT_EQ(ids[2], ids[0]);
  EXPECT_EQ(screen->GetSystemLabel()->GetLabel()->GetText().ToWide().rfind(L"Coordinate System: ", 0), 0u);

  // A second visit finds the same run-time setting instead of making another.
  const Settings::SettingObjectPtr setting = Settings::GetCustomObject(name);
  ASSERT_TRUE(setting);
  screen = Show<EnterPositionScreen>(EnterPositionScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRowSettings(), ids);
  EXPECT_EQ(Settings::GetCustomObject(name), setting);
  EXPECT_DOUBLE_EQ(model->second.GetValue(), 7.0) << "the other coordinates are left alone";
}

// A known system's rows are captioned in the value editor by the screen's title, and the system
// line is a centred label as wide as its text.
TEST_F(EnterPositionScreenTest, AGeodeticSystemCaptionsItsSettingsByTheTitleAndFitsTheSystemLine) {
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  SCREEN_MODEL::PositionWithSystem position;
  position.system = SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic);
  model->SetPosition(position);
  auto* screen = Show<EnterPositionScreen>(EnterPositionScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().size(), 3u);
  ASSERT_EQ(screen->GetRows()[0]->GetCaption().ToWide(), L"Latitude");
  for (const std::string& id : screen->GetRowSettings()) {
    std::vector<Settings::SettingViewPtr> views;
    Settings::GetViewModel()->GetViews(id, views);
    ASSERT_FALSE(views.empty()) << id;
    for (const Settings::SettingViewPtr& view : views) EXPECT_EQ(std::wstring(view->GetCaption()), L"Enter Position") << id;
  }
  CKP4LabelControl* line = screen->GetSystemLabel();
  EXPECT_EQ(line->GetStoredTextStyle().GetHorAlignment(), 1);
  EXPECT_LT(line->GetWidth(), screen->GetRows()[0]->GetWidth()) << "the label keeps a column's width";
}

}  // namespace
