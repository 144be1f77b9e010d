// The rows every CoGo task shares (captions, values, results, their colours and texts), the menu's
// tile captions, and the point picker's sources across its rebuilds.

#include <string>

#include <gtest/gtest.h>

#include "Controls/Base/ReadableColour.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "Screens/CoGoScreens/CKP4CoGoScreen.h"
#include "Screens/CoGoScreens/CoGoDirectScreen.h"
#include "Screens/CoGoScreens/CoGoInverseScreen.h"
#include "Screens/CoGoScreens/SelectPointCoordsScreen.h"
#include "Screens/CoGoScreens/tests/CoGoScreensFixture.h"
#include "Survey/SurveyStorage.h"

namespace {

using namespace CoGoTest;

// What the dark look puts behind the texts: the panel behind captions, the button behind values
// at rest and greyed, the selection blue behind an active one.
const StyleColor kPanel = StyleColor::FromStyle({0x2e, 0x33, 0x38, 255});
const StyleColor kButton = StyleColor::FromStyle({0x4a, 0x50, 0x57, 255});
const StyleColor kSelection = StyleColor::FromStyle({0x23, 0x79, 0xbb, 255});

// The designed colour where it reads on the background as the look's small texts do (4.5:1),
// else moved no further than that needs.
StyleColor Readable(const StyleColor& designed, const StyleColor& background) {
  return ReadableAgainst(designed, background, 4.5);
}

::testing::AssertionResult SameColour(const StyleColor& expected, const StyleColor& shown) {
  if (expected.GetRed() == shown.GetRed() && expected.GetGreen() == shown.GetGreen() &&
      expected.GetBlue() == shown.GetBlue() && expected.GetOpacity() == shown.GetOpacity())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected " << int(expected.GetRed()) << "," << int(expected.GetGreen()) << ","
         << int(expected.GetBlue()) << " shown " << int(shown.GetRed()) << "," << int(shown.GetGreen()) << ","
         << int(shown.GetBlue());
}

class CoGoRowsTest : public CoGoScreensTest {
 protected:
  CKP4MultiValueButton* Row(CKP4BaseScreen& screen, const char* id) {
    return dynamic_cast<CKP4MultiValueButton*>(screen.FindAutoTestObject(id));
  }
  std::wstring Caption(CKP4MultiValueButton* button) {
    return button->GetCaptionButton()->GetLabel()->GetText().ToWide();
  }
  std::wstring Value(CKP4MultiValueButton* button, std::size_t i) {
    return button->GetValueLabels().at(i)->GetLabel()->GetText().ToWide();
  }
};

TEST_F(CoGoRowsTest, CaptionsOutputsAndResultsTakeTheirDesignedColoursAsFarAsTheDarkLookLets) {
  SetPoint("Stng/Cogo/Inverse/Point1", kNorth, kEast, 100);
  SetPoint("Stng/Cogo/Inverse/Point2", kNorth + 10, kEast + 10, 101);
  auto* inverse = Open<CoGoInverseScreen>(CoGoInverseScreen::kScreenId);
  ASSERT_NE(inverse, nullptr);
  auto* caption = dynamic_cast<CKP4LabelControl*>(inverse->FindAutoTestObject("Caption:B"));
  ASSERT_NE(caption, nullptr);
  // Black is lifted to a grey that reads on the panel, not to the theme's white.
  EXPECT_TRUE(SameColour(Readable(StyleColor::FromStyle({0, 0, 0, 255}), kPanel),
                         caption->GetStoredTextStyle().GetColor()));
  CKP4MultiValueButton* bearing = Row(*inverse, "B");
  ASSERT_NE(bearing, nullptr);
  const StyleColor blue = StyleColor::FromStyle({0, 0, 198, 255});
  EXPECT_TRUE(SameColour(Readable(blue, kButton), bearing->GetValueTextStyleOf(vs_Normal).GetColor()));
  EXPECT_TRUE(SameColour(Readable(blue, kSelection), bearing->GetValueTextStyleOf(vs_Active).GetColor()));
  EXPECT_TRUE(SameColour(Readable(blue, kButton), bearing->GetValueTextStyleOf(vs_Disabled).GetColor()));

  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  CKP4MultiValueButton* result = Row(*direct, "Result");
  ASSERT_NE(result, nullptr);
  const StyleColor red = StyleColor::FromStyle({255, 0, 0, 255});
  EXPECT_TRUE(SameColour(Readable(red, kButton), result->GetValueTextStyleOf(vs_Normal).GetColor()));
  EXPECT_TRUE(SameColour(Readable(red, kSelection), result->GetValueTextStyleOf(vs_Active).GetColor()));
  EXPECT_TRUE(SameColour(Readable(red, kButton), result->GetValueTextStyleOf(vs_Disabled).GetColor()));

  // The menu's captions: black at rest, blue focused.
  auto* menu = Open<CKP4CoGoScreen>(CKP4CoGoScreen::kScreenId);
  ASSERT_NE(menu, nullptr);
  auto* tile = dynamic_cast<CKP4HomeScreenButton*>(menu->FindAutoTestObject("Inverse"));
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(SameColour(Readable(StyleColor::FromStyle({0, 0, 0, 255}), kPanel),
                         tile->GetCaptionLabel()->GetTextStyle().GetColor()));
  ASSERT_TRUE(tile->FocusFirst());
  RunUntilIdle();
  EXPECT_TRUE(SameColour(Readable(StyleColor::FromStyle({0, 0, 192, 255}), kPanel),
                         tile->GetCaptionLabel()->GetTextStyle().GetColor()));
}

// On the black look the captions stand on black: they are lifted only as far as black needs,
// less than on the grey look's panel. Values and results stand on the same buttons in both looks.
TEST_F(CoGoRowsTest, OnTheBlackLookCaptionsAreLiftedAgainstBlack) {
  FixedStylePool black{&OtherStyle()};
  KP4ScreensFactory::Instance()->SetStylePool(&black);
  SetPoint("Stng/Cogo/Inverse/Point1", kNorth, kEast, 100);
  SetPoint("Stng/Cogo/Inverse/Point2", kNorth + 10, kEast + 10, 101);
  auto* inverse = Open<CoGoInverseScreen>(CoGoInverseScreen::kScreenId);
  ASSERT_NE(inverse, nullptr);
  auto* caption = dynamic_cast<CKP4LabelControl*>(inverse->FindAutoTestObject("Caption:B"));
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(
      SameColour(StyleColor::FromStyle({117, 117, 117, 255}), caption->GetStoredTextStyle().GetColor()));
  CKP4MultiValueButton* bearing = Row(*inverse, "B");
  ASSERT_NE(bearing, nullptr);
  EXPECT_TRUE(SameColour(Readable(StyleColor::FromStyle({0, 0, 198, 255}), kButton),
                         bearing->GetValueTextStyleOf(vs_Normal).GetColor()));

  auto* menu = Open<CKP4CoGoScreen>(CKP4CoGoScreen::kScreenId);
  ASSERT_NE(menu, nullptr);
  auto* tile = dynamic_cast<CKP4HomeScreenButton*>(menu->FindAutoTestObject("Inverse"));
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(SameColour(StyleColor::FromStyle({117, 117, 117, 255}),
                         tile->GetCaptionLabel()->GetTextStyle().GetColor()));
  ASSERT_TRUE(tile->FocusFirst());
  RunUntilIdle();
  EXPECT_TRUE(SameColour(StyleColor::FromStyle({105, 105, 218, 255}),
                         tile->GetCaptionLabel()->GetTextStyle().GetColor()));
  manager_->SwitchToScreen(kOpenerId, nullptr, 0);
  RunUntilIdle();
  KP4ScreensFactory::Instance()->SetStylePool(&pool_);
}

// Each row's button carries its name as well as the caption cell beside it; a computed value is
// shown, not edited.
TEST_F(CoGoRowsTest, RowButtonsShowTheirNameAndAnOutputRowCannotBeEdited) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  for (const auto& [id, name] : {std::pair{"P1", L"P1"}, std::pair{"B", L"B"}, std::pair{"D", L"D"},
                                 std::pair{"dH", L"dH"}, std::pair{"Result", L"P2"}}) {
    CKP4MultiValueButton* button = Row(*direct, id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_EQ(name, Caption(button)) << id;
  }
  auto* inverse = Open<CoGoInverseScreen>(CoGoInverseScreen::kScreenId);
  ASSERT_NE(inverse, nullptr);
  CKP4MultiValueButton* bearing = Row(*inverse, "B");
  ASSERT_NE(bearing, nullptr);
  EXPECT_EQ(L"B", Caption(bearing));
  EXPECT_EQ(nullptr, bearing->GetCaptionButton()->GetCommand().get());
}

// A point that does not convert into the layer's system shows what the conversion leaves: no
// texts; the result row of a task without solution shows "---".
TEST_F(CoGoRowsTest, APointRowThatCannotBeConvertedShowsNoTexts) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  Settings::SetValueTextById("Stng/Cogo/Direct/Point/CS", L"{00000000-0000-0000-0000-000000000007}", 0);
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  CKP4MultiValueButton* point = Row(*direct, "P1");
  CKP4MultiValueButton* result = Row(*direct, "Result");
  ASSERT_TRUE(point && result);
  ASSERT_EQ(3u, point->GetValueLabels().size());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(L"", Value(point, i)) << i;
    EXPECT_EQ(L"---", Value(result, i)) << i;
  }
}

// The files waiting for the next point (a photo, a voice note) go to the first result point that
// is stored, and no further.
TEST_F(CoGoRowsTest, AStoredResultTakesTheWaitingFilesAndEmptiesTheirList) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  Settings::SetValue("Stng/Cogo/Direct/Distance", 20.0, 0);
  SURVEY::QueuePendingResource(L"/tmp/photo.jpg", 1, 0);
  ASSERT_EQ(1u, MapsDb::MapsStoreHolder::Get()->PendingFiles().size());
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  ASSERT_TRUE(direct->HasResult());
  direct->OnCreate();
  RunUntilIdle();
  EXPECT_EQ(1u, LayerPoints().size());
  EXPECT_TRUE(MapsDb::MapsStoreHolder::Get()->PendingFiles().empty());
}

// The two plain row blocks of the base: a command row and a result row, neither given a command.
class PlainRowsScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 9246;
  explicit PlainRowsScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
    command = AddCommandRow(L"C");
    builder->GetGrid().NextRow();
    result = AddResultRow(L"R");
    builder->GetGrid().Arrange();
  }
  bool Calculate(MapControl::MapSelection&, bool&, bool) override { return true; }
  CKP4MultiValueButton* command = nullptr;
  CKP4MultiValueButton* result = nullptr;
};
const bool plainRowsRegistered =
    RegisterScreen(PlainRowsScreen::kScreenId, L"Plain", &CreateScreen<PlainRowsScreen>, 8, 0);

TEST_F(CoGoRowsTest, CommandAndResultRowsComeWithoutACommandAndResultsInRed) {
  ASSERT_TRUE(plainRowsRegistered);
  auto* screen = Open<PlainRowsScreen>(PlainRowsScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  for (CKP4MultiValueButton* row : {screen->command, screen->result}) {
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(nullptr, row->GetCaptionButton()->GetCommand().get());
  }
  EXPECT_NE(screen->FindAutoTestObject("Caption:C"), nullptr) << "each row has its caption cell";
  EXPECT_NE(screen->FindAutoTestObject("Caption:R"), nullptr);
  const StyleColor red = StyleColor::FromStyle({255, 0, 0, 255});
  EXPECT_TRUE(SameColour(Readable(red, kButton), screen->result->GetValueTextStyleOf(vs_Normal).GetColor()));
  EXPECT_TRUE(SameColour(Readable(red, kSelection), screen->result->GetValueTextStyleOf(vs_Active).GetColor()));
  EXPECT_TRUE(SameColour(Readable(red, kButton), screen->result->GetValueTextStyleOf(vs_Disabled).GetColor()));
  EXPECT_FALSE(SameColour(Readable(red, kButton), screen->command->GetValueTextStyleOf(vs_Normal).GetColor()));
}

// A task with two solutions, its points given: left P (north) and right P (south, 2 m higher).
class TwoSolutionScreen : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 9245;
  static inline CoordPoint left, right;
  static inline bool showHeight = true;
  explicit TwoSolutionScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
    AddTwoSolutionResult(L"P3", kSelection, std::string(kSelection) + "/Left", std::string(kSelection) + "/Right",
                         left, right, true, showHeight);
    builder->GetGrid().Arrange();
  }
  bool Calculate(MapControl::MapSelection&, bool&, bool) override { return true; }
  static constexpr const char* kSelection = "Stng/Cogo/Prototype/IntersectionSelection";
};
const bool twoSolutionRegistered =
    RegisterScreen(TwoSolutionScreen::kScreenId, L"Two", &CreateScreen<TwoSolutionScreen>, 8, 0);

TEST_F(CoGoRowsTest, TwoSolutionsOfferTheChoiceAndTheRowFollowsIt) {
  ASSERT_TRUE(twoSolutionRegistered);
  const std::wstring utm = UtmText();
  TwoSolutionScreen::left.Keys = CS::SplitCompoundKey(utm);
  TwoSolutionScreen::left.SetLatitude(kNorth + 5).SetLongitude(kEast).SetHeight(100);
  TwoSolutionScreen::right = TwoSolutionScreen::left;
  TwoSolutionScreen::right.SetLatitude(kNorth - 5).SetHeight(102);
  Settings::SetValueTextById(TwoSolutionScreen::kSelection, L"Left", 0);
  auto* screen = Open<CKP4BaseScreen>(TwoSolutionScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  std::vector<std::wstring> captions;
  for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
    if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(screen->GetChild(i)))
      captions.push_back(radio->GetCaptionLabel()->GetLabel()->GetText().ToWide());
  EXPECT_EQ((std::vector<std::wstring>{L"P31(Left)", L"P32(Right)"}), captions);
  const GUID layer = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
  const auto texts = [&](const CoordPoint& p) {
    std::wstring t[3], from, to;
    ConvertAndFormatCoordinates(p.GetLatitude(), p.GetLongitude(), p.GetHeight(), layer, layer, t[0], t[1], t[2],
                                from, to);
    return std::vector<std::wstring>{t[0], t[1], t[2]};
  };
  const auto shown = [&] {
    CKP4MultiValueButton* row = Row(*Current(), "Result");
    return row ? std::vector<std::wstring>{Value(row, 0), Value(row, 1), Value(row, 2)} : std::vector<std::wstring>{};
  };
  EXPECT_EQ(texts(TwoSolutionScreen::left), shown());
  Settings::SetValueTextById(TwoSolutionScreen::kSelection, L"Right", 0);
  RunUntilIdle();
  EXPECT_EQ(texts(TwoSolutionScreen::right), shown());

  // The same point twice (within 1e-9 across, 1e-4 up): the left one's row alone.
  TwoSolutionScreen::right = TwoSolutionScreen::left;
  TwoSolutionScreen::right.SetHeight(100 + 5e-5);
  screen = Open<CKP4BaseScreen>(TwoSolutionScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
    EXPECT_EQ(nullptr, dynamic_cast<CKP4RadioButtonControl*>(screen->GetChild(i)));
  EXPECT_EQ(texts(TwoSolutionScreen::left), shown());
}

class PointPickerTest : public CoGoScreensTest {
 protected:
  std::shared_ptr<CoordinatesParameters> DirectPoint() {
    auto parameters = std::make_shared<CoordinatesParameters>();
    parameters->SetPoint(CoGoPointSettings::Of("Stng/Cogo/Direct/Point"));
    parameters->layerCsId = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
    return parameters;
  }
  double CurrentNorth() { return Settings::GetValueDoubleById(SelectPointCoordsScreen::CurrentPoint().latitude); }
};

// With no source chosen the picker copies nothing, yet shows the current point again.
TEST_F(PointPickerTest, NoSourceChosenShowsTheCurrentPointAgain) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  SelectPointCoordsScreen::RequestFreshStart();
  auto* picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, DirectPoint());
  ASSERT_NE(picker, nullptr);
  const std::wstring before = picker->GetPointLabel()->GetLabel()->GetText().ToWide();
  Settings::SetValue(SelectPointCoordsScreen::CurrentPoint().latitude, kNorth + 25.0, 0);
  picker->OnSourceChanged(-1);
  EXPECT_NEAR(kNorth + 25.0, CurrentNorth(), 1e-6);
  std::wstring from, to;
  const GUID layer = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
  EXPECT_EQ(ConvertAndFormatLine(kNorth + 25.0, kEast, 100.0, layer, layer, from, to),
            picker->GetPointLabel()->GetLabel()->GetText().ToWide());
  EXPECT_NE(before, picker->GetPointLabel()->GetLabel()->GetText().ToWide());
}

// A position applied on "Enter Position" becomes the current point on the return, once: a later
// return from another source's screen keeps what that source left.
TEST_F(PointPickerTest, AnAppliedTypedPositionIsTakenOnce) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  SelectPointCoordsScreen::RequestFreshStart();
  ASSERT_NE(Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, DirectPoint()), nullptr);
  auto* typed = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  SelectPointCoordsScreen::StartTypeIn();
  RunUntilIdle();
  typed->first.SetValue(kNorth + 60.0);
  ASSERT_TRUE(typed->Apply());
  auto* picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, DirectPoint());
  ASSERT_NE(picker, nullptr);
  EXPECT_NEAR(kNorth + 60.0, CurrentNorth(), 1e-6);

  // "Copy Position from List" puts the list's position in place; the list is left without a choice.
  Settings::SetValueTextById("Stng/Maps/Point/GetPoint", L"FromList", 0);
  picker->OnSourceChanged(0);
  ASSERT_NEAR(kNorth, CurrentNorth(), 1e-6);
  picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, DirectPoint());
  ASSERT_NE(picker, nullptr);
  EXPECT_NEAR(kNorth, CurrentNorth(), 1e-6);
}

}  // namespace
