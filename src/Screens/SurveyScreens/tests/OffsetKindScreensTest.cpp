// The offset kind screens over a running offset survey: the rows read the task back, the
// parameters reach the task through the models (the traverse angle in radians), the side radio
// recomputes P3 at once, a stopped measurement refreshes the rows on the GUI thread even when the
// survey tells of it from another thread, the points read in the layer's system from WGS-84, and
// "Create" stores P3 only with a solution and a map that takes it.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "AutoTests/Model/IAutoTestIdentifiable.h"
#include "Controls/Wrappers/KitControls.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "MapControl/Controller/CMapController.h"
#include "Screens/SurveyScreens/OffsetKindScreens.h"
#include "Screens/SurveyScreens/OffsetTaskAccess.h"
#include "Screens/CoGoScreens/tests/CoGoScreensFixture.h"
#include "Survey/PointNames.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyMapStore.h"
#include "Survey/tests/PlaneFrame.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

bool OffsetKindScreensRegistered();

namespace {

constexpr int kAction = 2;
const bool standIns[] = {RegisterScreen(kAction, L"Action", &CreateScreen<DummyScreen>, 8, 0)};

// The map of the CoGo screens (survey layer in UTM 33N, the survey storing into it) with a
// running survey manager.
class OffsetKindScreensTest : public CoGoTest::CoGoScreensTest {
 protected:
  void SetUp() override {
    CoGoScreensTest::SetUp();
    ASSERT_TRUE(OffsetKindScreensRegistered() && standIns[0]);
  }
  void TearDown() override {
    manager_->SwitchToScreen(168, nullptr, 0);
    RunUntilIdle();
    CoGoScreensTest::TearDown();
  }
  static void Set(const std::string& id, const std::wstring& value) { Settings::SetValueTextById(id, value, 0); }
  // Measured points P1 (the frame's origin) and P2, north and east metres from it.
  void Measure(int type, double north, double east) {
    auto task = SurveyScreens::GetCurrentOffsetTask();
    ASSERT_TRUE(task);
    task->SetInputIndex(type);
    CoordPoint point = type == 1 ? frame_.Origin() : frame_.At(north, east);
    // As the receiver's epochs come: WGS-84 named by the map's identifier of the system.
    if (type == 2)
      point.Keys = CS::MakeHorizontalOnlyKey(
          SCREEN_MODEL::Ids::BracedText(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic)));
    task->AddPoint(point);
  }
  static std::vector<std::wstring> Texts(CKP4MultiValueButton* button) {
    std::vector<std::wstring> out;
    if (button)
      for (CKP4Label* label : button->GetValueLabels()) out.push_back(label->GetLabel()->GetText().ToWide());
    return out;
  }
  static bool Blank(CKP4MultiValueButton* button) {
    for (const std::wstring& text : Texts(button))
      if (!text.empty()) return false;
    return true;
  }
  static bool Dashes(CKP4MultiValueButton* button) {
    const auto texts = Texts(button);
    return texts.size() == 3 && texts[0] == L"---" && texts[1] == L"---" && texts[2] == L"---";
  }
  // As the keyboard writes a typed value: stored at once.
  static void Enter(const std::string& id, const std::wstring& value) { Settings::SetValueTextById(id, value, 1); }
  // The task's P3 on the frame's plane.
  bool ResultOnPlane(double& north, double& east) {
    auto task = SurveyScreens::GetCurrentOffsetTask();
    CoordPoint result;
    if (!task || !task->GetResult(result)) return false;
    const CoordPoint plane = frame_.OnPlane(result);
    north = plane.GetNorth();
    east = plane.GetEast();
    return true;
  }
  int StoredPoints() { return static_cast<int>(LayerPoints().size()); }
  // A control named id anywhere under the object.
  static bool HasControl(CGUIObject* object, const std::string& id) {
    if (!object) return false;
    if (auto* named = dynamic_cast<AutoTests::IAutoTestIdentifiable*>(object); named && named->GetAutoTestId() == id)
      return true;
    if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
      for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i)
        if (HasControl(composite->GetChild(i), id)) return true;
    return false;
  }

  SurveyTest::PlaneFrame frame_{47.5, 16.2, 400};
};

TEST_F(OffsetKindScreensTest, WithoutAnOffsetSurveyTheRowsStayEmptyAndNothingRuns) {
  survey_->CreateSurveyAction(1);
  auto* screen = Open<OffsetIntersectionSurveyScreen>(212);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Blank(screen->GetInputButton(1)));
  EXPECT_TRUE(Blank(screen->GetInputButton(2)));
  EXPECT_TRUE(Dashes(screen->GetResultButton()));
  EXPECT_EQ(screen->GetStatusText(), L"No solution for the data");
  EXPECT_EQ(SurveyScreens::GetSurveyTitleText(), L"");
  Run(screen->GetInputButton(1)->GetCaptionButton()->GetCommand());
  RunSlide();
  EXPECT_EQ(CurrentId(), 212);
  EXPECT_FALSE(SurveyScreens::StoreOffsetResult());
}

// A task started after the side was chosen computes the side the radio shows, so "Create" stores
// the point the surveyor sees.
TEST_F(OffsetKindScreensTest, ANewTaskTakesTheSideTheRadioShows) {
  survey_->CreateSurveyAction(14);
  auto* screen = Open<OffsetIntersectionSurveyScreen>(212);
  ASSERT_NE(screen, nullptr);
  const std::string side = screen->ParameterSettingId(L"Intersection");
  Enter(side, L"Right");
  survey_->CreateSurveyAction(14);
  Measure(1, 0, 0);
  Measure(2, 0, 6);
  screen = Open<OffsetIntersectionSurveyScreen>(212);
  ASSERT_NE(screen, nullptr);
  Enter(screen->ParameterSettingId(L"R1"), L"5");
  Enter(screen->ParameterSettingId(L"R2"), L"5");
  double north = 0, east = 0;
  ASSERT_TRUE(ResultOnPlane(north, east));
  EXPECT_NEAR(north, -4, 1e-3);
  EXPECT_NEAR(east, 3, 1e-3);
  Enter(side, L"Left");
}

// The side radio's captions are texts of the screen, in its own context; the side setting's
// caption is a name and stays as it is in every language.
TEST_F(OffsetKindScreensTest, TheSideCaptionsAreTranslatedInTheScreensContext) {
  using namespace LocalizationTest;
  LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        Group("Intersection Survey", Entry("P31(Left)", "P31(Links)") +
                                                                         Entry("P32(Right)", "P32(Rechts)") +
                                                                         Entry("Intersection", "Schnitt"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  survey_->CreateSurveyAction(14);
  auto* screen = Open<OffsetIntersectionSurveyScreen>(212);
  std::wstring left, right;
  if (screen) {
    left = screen->GetSideButton(0)->GetCaptionLabel()->GetLabel()->GetText().ToWide();
    right = screen->GetSideButton(1)->GetCaptionLabel()->GetLabel()->GetText().ToWide();
  }
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(left, L"P31(Links)");
  EXPECT_EQ(right, L"P32(Rechts)");
  EXPECT_EQ(screen->ParameterSettingId(L"Intersection").find("Schnitt"), std::string::npos);
  EXPECT_NE(screen->ParameterSettingId(L"Intersection").find("_Intersection"), std::string::npos);
}

TEST_F(OffsetKindScreensTest, IntersectionRowsParametersAndSide) {
  survey_->CreateSurveyAction(14);
  // P2 before P1 fills only its own row.
  Measure(2, 0, 6);
  auto* screen = Open<OffsetIntersectionSurveyScreen>(212);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Blank(screen->GetInputButton(1)));
  EXPECT_FALSE(Blank(screen->GetInputButton(2)));
  EXPECT_TRUE(Dashes(screen->GetResultButton()));
  Measure(1, 0, 0);
  Enter(screen->ParameterSettingId(L"R1"), L"5");
  Enter(screen->ParameterSettingId(L"R2"), L"5");
  EXPECT_EQ(screen->ParameterName(L"R1"), "Intersection Survey_Intersection Survey_R1");
  // The side's radio buttons take the style's quarter width.
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(screen->GetSideButton(i), nullptr);
    EXPECT_FLOAT_EQ(screen->GetSideButton(i)->GetWidth(), screen->GetBuilder().GetLayout().GetButtonWidthQuarter());
  }
  // The measuring row names the point being measured.
  Run(screen->GetInputButton(2)->GetCaptionButton()->GetCommand());
  RunSlide();
  EXPECT_EQ(CurrentId(), kAction);
  EXPECT_EQ(SurveyScreens::GetSurveyTitleText(), L"P2");

  screen = Open<OffsetIntersectionSurveyScreen>(212);
  ASSERT_NE(screen, nullptr);
  double north = 0, east = 0;
  ASSERT_TRUE(ResultOnPlane(north, east));
  EXPECT_NEAR(north, 4, 1e-3);  // left of the direction east
  EXPECT_NEAR(east, 3, 1e-3);
  EXPECT_FALSE(Dashes(screen->GetResultButton()));
  EXPECT_EQ(screen->GetStatusText(), L"Click \"Create\" and see on map");
  const auto leftTexts = Texts(screen->GetResultButton());

  // The radio recomputes P3 on the screen shown.
  const std::string side = screen->ParameterSettingId(L"Intersection");
  Enter(side, L"Right");
  RunUntilIdle();
  ASSERT_TRUE(ResultOnPlane(north, east));
  EXPECT_NEAR(north, -4, 1e-3);
  EXPECT_NEAR(east, 3, 1e-3);
  EXPECT_NE(Texts(screen->GetResultButton()), leftTexts);
  MapControl::MapSelection selection;
  ASSERT_TRUE(screen->CalculatePreview(selection));
  EXPECT_EQ(selection.taskCode, 6);
  ASSERT_EQ(selection.first.size(), 1u);
  EXPECT_EQ(selection.first.front().name, L"P32Right");
  ASSERT_EQ(selection.second.size(), 2u);

  // Too short radii: no solution, and "Create" stores nothing.
  Enter(screen->ParameterSettingId(L"R1"), L"1");
  screen = Open<OffsetIntersectionSurveyScreen>(212);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Dashes(screen->GetResultButton()));
  EXPECT_EQ(screen->GetStatusText(), L"No solution for the data");
  const int before = StoredPoints();
  screen->OnCreate();
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(StoredPoints(), before);
  EXPECT_EQ(CurrentId(), 212);
  Enter(screen->ParameterSettingId(L"R1"), L"5");
}

// The side starts as its setting's text (the prototype's, as the CoGo intersection left it); the
// preview names P3 by the side the task computes; the kind screens store into the survey layer
// and offer no "Layer" row.
TEST_F(OffsetKindScreensTest, TheSideStartsFromItsSettingAndThePreviewNamesTheTasksSide) {
  Set("Stng/Cogo/Prototype/IntersectionSelection", L"Right");
  survey_->CreateSurveyAction(14);
  Measure(1, 0, 0);
  Measure(2, 0, 6);
  auto* screen = Open<OffsetIntersectionSurveyScreen>(212);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(HasControl(screen, "Layer"));
  EXPECT_EQ(Settings::GetValueTextById(screen->ParameterSettingId(L"Intersection")), L"Right");
  Enter(screen->ParameterSettingId(L"R1"), L"5");
  Enter(screen->ParameterSettingId(L"R2"), L"5");
  auto task = SurveyScreens::GetCurrentOffsetTaskOf<SURVEY::CoGoOffsetIntersectionTask>();
  ASSERT_TRUE(task);
  for (int side : {1, 0}) {
    task->SetSide(side);
    MapControl::MapSelection selection;
    ASSERT_TRUE(screen->CalculatePreview(selection)) << side;
    ASSERT_EQ(selection.first.size(), 1u);
    EXPECT_EQ(selection.first.front().name, side == 1 ? L"P31Left" : L"P32Right");
  }
  Enter(screen->ParameterSettingId(L"Intersection"), L"Left");
  Set("Stng/Cogo/Prototype/IntersectionSelection", L"Left");
  survey_->CreateSurveyAction(12);
  EXPECT_FALSE(HasControl(Open<OffsetOfflineSurveyScreen>(213), "Layer"));
  survey_->CreateSurveyAction(13);
  EXPECT_FALSE(HasControl(Open<OffsetTraverseSurveyScreen>(216), "Layer"));
}

TEST_F(OffsetKindScreensTest, AStopToldFromAnotherThreadRefreshesOnTheGuiThread) {
  survey_->CreateSurveyAction(12);
  auto* screen = Open<OffsetOfflineSurveyScreen>(213);
  ASSERT_NE(screen, nullptr);
  Enter(screen->ParameterSettingId(L"D1"), L"4");
  Enter(screen->ParameterSettingId(L"D2"), L"0");
  Measure(1, 0, 0);
  Measure(2, 10, 0);
  EXPECT_TRUE(Blank(screen->GetInputButton(2)));
  std::thread([this] { survey_->GetEvent(2).Raise(0); }).join();
  EXPECT_TRUE(Blank(screen->GetInputButton(2)));  // only posted
  RunUntilIdle();
  EXPECT_FALSE(Blank(screen->GetInputButton(2)));
  EXPECT_FALSE(Dashes(screen->GetResultButton()));
  // D2 = 0: P3 is the station point on the line.
  double north = 0, east = 0;
  ASSERT_TRUE(ResultOnPlane(north, east));
  EXPECT_NEAR(north, 4, 1e-3);
  EXPECT_NEAR(east, 0, 1e-3);
  MapControl::MapSelection selection;
  ASSERT_TRUE(screen->CalculatePreview(selection));
  EXPECT_EQ(selection.taskCode, 4);
  ASSERT_EQ(selection.third.size(), 1u);
  EXPECT_EQ(selection.third.front().name, L"C");

  // A refresh posted for a screen that is gone by then does nothing.
  std::thread([this] { survey_->GetEvent(2).Raise(0); }).join();
  manager_->SwitchToScreen(168, nullptr, 0);
  RunUntilIdle();
  EXPECT_NE(CurrentId(), 213);
}

// The task holds WGS-84 positions whatever key a point carries: a P1 keyed to the layer's own
// system reads as the same P2 keyed to WGS-84.
TEST_F(OffsetKindScreensTest, ThePointRowsFormatFromWgs84WhateverTheKey) {
  survey_->CreateSurveyAction(13);
  auto* screen = Open<OffsetTraverseSurveyScreen>(216);
  ASSERT_NE(screen, nullptr);
  const GUID layerSystem = screen->GetLayerSystemId();
  auto task = SurveyScreens::GetCurrentOffsetTask();
  ASSERT_TRUE(task);
  CoordPoint point = frame_.Origin();
  point.Keys = CS::MakeHorizontalOnlyKey(
      SCREEN_MODEL::Ids::BracedText(SCREEN_MODEL::Ids::ToStorageOrder(layerSystem)));
  task->SetInputIndex(1);
  task->AddPoint(point);
  Measure(2, 0, 0);
  screen = Open<OffsetTraverseSurveyScreen>(216);
  ASSERT_NE(screen, nullptr);
  const auto p1 = Texts(screen->GetInputButton(1));
  ASSERT_EQ(p1.size(), 3u);
  EXPECT_NE(p1[0], L"---");
  EXPECT_EQ(p1, Texts(screen->GetInputButton(2)));
}

TEST_F(OffsetKindScreensTest, TraverseTakesTheAngleInDegreesAndCreateStoresP3) {
  survey_->CreateSurveyAction(13);
  Measure(1, 0, 0);
  Measure(2, 10, 0);
  auto* screen = Open<OffsetTraverseSurveyScreen>(216);
  ASSERT_NE(screen, nullptr);
  struct Case {
    const wchar_t* angle;
    double north, east;
  };
  // Clockwise at P2 from the direction back to P1 (south).
  for (const Case& c : {Case{L"0", 5, 0}, Case{L"90", 10, -5}, Case{L"180", 15, 0}}) {
    Enter(screen->ParameterSettingId(L"A"), c.angle);
    Enter(screen->ParameterSettingId(L"D"), L"5");
    Enter(screen->ParameterSettingId(L"dH"), L"0");
    double north = 0, east = 0;
    ASSERT_TRUE(ResultOnPlane(north, east)) << c.angle;
    EXPECT_NEAR(north, c.north, 1e-3) << c.angle;
    EXPECT_NEAR(east, c.east, 1e-3) << c.angle;
  }
  screen = Open<OffsetTraverseSurveyScreen>(216);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  CoordPoint p3;
  ASSERT_TRUE(SurveyScreens::GetCurrentOffsetTask()->GetResult(p3));
  // The receiver's points name WGS-84 by the map's identifier of the system, the task's result
  // by its key: the map gets both as they are.
  CoordPoint p2;
  ASSERT_TRUE(SurveyScreens::GetCurrentOffsetTask()->GetPoint(2, p2));
  MapControl::CMapController controller{MapControl::MapControllerServices()};
  MapControl::SetMapController(&controller);
  const int before = StoredPoints();
  screen->OnCreate();
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(StoredPoints(), before + 1);
  EXPECT_EQ(CurrentId(), 203);
  // The map previews the stored point with its two measured points, in WGS-84.
  ASSERT_TRUE(controller.IsCoGoActive());
  const MapControl::MapSelection& shown = controller.GetCoGoState().Selection();
  ASSERT_EQ(shown.first.size(), 1u);
  EXPECT_EQ(shown.first[0].name, L"P3");
  EXPECT_NEAR(shown.first[0].coordinate.GetLatitude(), p3.GetLatitude(), 1e-9);
  EXPECT_NEAR(shown.first[0].coordinate.GetLongitude(), p3.GetLongitude(), 1e-9);
  EXPECT_EQ(shown.first[0].coordinate.Keys.first, CS::Wgs84SystemKey);
  ASSERT_EQ(shown.second.size(), 2u);
  EXPECT_NEAR(shown.second[1].coordinate.GetLatitude(), p2.GetLatitude(), 1e-9);
  EXPECT_NEAR(shown.second[1].coordinate.GetLongitude(), p2.GetLongitude(), 1e-9);
  EXPECT_EQ(shown.second[1].coordinate.Keys.first, CS::Wgs84SystemKey);
  MapControl::SetMapController(nullptr);
}

// A map that refuses the new point (a full disk, say): the store answers false, nothing passes
// for stored, "Create" stays on the screen and the name is not advanced.
TEST_F(OffsetKindScreensTest, ARefusedStoreIsNoStoredPoint) {
  struct RefusingStore : SURVEY::MapDbSurveyStore {
    using SURVEY::MapDbSurveyStore::MapDbSurveyStore;
    bool AddShape(MapsDb::MapsDbShapeRecord&) override { return false; }
  } refusing(*MapsDb::MapsStoreHolder::Get());
  survey_->CreateSurveyAction(13);
  Measure(1, 0, 0);
  Measure(2, 10, 0);
  auto* screen = Open<OffsetTraverseSurveyScreen>(216);
  ASSERT_NE(screen, nullptr);
  Enter(screen->ParameterSettingId(L"A"), L"90");
  Enter(screen->ParameterSettingId(L"D"), L"5");
  screen = Open<OffsetTraverseSurveyScreen>(216);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  const SURVEY::SurveyEnvironment kept = SURVEY::GetSurveyEnvironment();
  SURVEY::SurveyEnvironment environment = kept;
  environment.map = &refusing;
  SURVEY::SetSurveyEnvironment(environment);
  const int before = StoredPoints();
  const std::wstring name = SURVEY::GetCurrentPointName();
  const int actionStored = SURVEY::GetSurveyAction()->GetStoredCount();
  EXPECT_FALSE(SurveyScreens::StoreOffsetResult());
  screen->OnCreate();
  RunUntilIdle();
  RunSlide();
  SURVEY::SetSurveyEnvironment(kept);
  EXPECT_EQ(StoredPoints(), before);
  EXPECT_EQ(SURVEY::GetSurveyAction()->GetStoredCount(), actionStored);
  EXPECT_EQ(CurrentId(), 216);
  EXPECT_EQ(SURVEY::GetCurrentPointName(), name);
  // With the map writing again the same result is stored.
  screen->OnCreate();
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(StoredPoints(), before + 1);
  EXPECT_EQ(CurrentId(), 203);
}

}  // namespace
