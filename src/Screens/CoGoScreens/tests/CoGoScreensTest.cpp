// The CoGo menu and task screens over a real map in a UTM layer: what the rows show, the
// results written to settings, the points "Create" stores (named and coded as surveyed points)
// and the no-solution paths that store nothing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"

#include "Commands/DelegatedCommand.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Maps/MapQueries.h"
#include "Core/Maps/MapCommandQueries.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "MapAccess/MapDomainInfo.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "Screens/CoGoScreens/CKP4CoGoScreen.h"
#include "Screens/CoGoScreens/CSelectEdgeScreen.h"
#include "Screens/CoGoScreens/CoGoAreaPerimeterScreen.h"
#include "Screens/CoGoScreens/CoGoDiagonalsScreen.h"
#include "Screens/CoGoScreens/CoGoDirectScreen.h"
#include "Screens/CoGoScreens/CoGoDivideLineScreen.h"
#include "Screens/CoGoScreens/CoGoHingeScreen.h"
#include "Screens/CoGoScreens/CoGoHorzCurveResultScreen.h"
#include "Screens/CoGoScreens/CoGoHorzCurveScreen.h"
#include "Screens/CoGoScreens/CoGoIntersectionScreen.h"
#include "Screens/CoGoScreens/CoGoInverseScreen.h"
#include "Screens/CoGoScreens/CoGoMovePointsScreen.h"
#include "Screens/CoGoScreens/CoGoOffsetScreen.h"
#include "Screens/CoGoScreens/CoGoParallelScreen.h"
#include "Screens/CoGoScreens/CoGoPolylineLengthScreen.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Screens/CoGoScreens/CoGoResultPointSetupScreen.h"
#include "Screens/CoGoScreens/CoGoStakeoutCurveScreen.h"
#include "Screens/CoGoScreens/CoGoStakeoutLineScreen.h"
#include "Screens/CoGoScreens/CoGoTraverseScreen.h"
#include "Screens/CoGoScreens/CoGoVerticalScaleScreen.h"
#include "Screens/CoGoScreens/SelectPointCoordsScreen.h"
#include "Screens/CoGoScreens/tests/CoGoScreensFixture.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"

namespace {

using namespace CoGoTest;

// Expected wherever a task's inputs give no result, and compared as whole text. Refusals that name
// a reason of their own, such as too many division points or an order whose sides cross, are
// checked against other wording.
const wchar_t kNoSolution[] = L"No solution for the data";

// The radio buttons of a screen, in the order they were added.
std::vector<CKP4RadioButtonControl*> Radios(CGUICompositeObject& screen) {
  // Looks at direct children, so a radio button nested deeper would not be returned. The pointers
  // are borrowed from the screen; nothing here deletes them.
  std::vector<CKP4RadioButtonControl*> radios;
  for (unsigned i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(screen.GetChild(i))) radios.push_back(radio);
  return radios;
}

// The captions of a screen's radio buttons, top to bottom.
std::vector<std::wstring> RadioCaptions(CGUICompositeObject& screen) {
  // Nothing is sorted by position: the list follows the order in which the children were added,
  // which is top to bottom, or left to right, as long as the screen adds its buttons that way.
  std::vector<std::wstring> captions;
  for (unsigned i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(screen.GetChild(i)))
      captions.push_back(radio->GetCaptionLabel()->GetLabel()->GetText().ToWide());
  return captions;
}

// Builds the id of the setting from the fixed survey type "PointSurvey", whatever survey is
// current. Tests that run under another survey can therefore still address the point survey's name
// and show that it was left alone.
std::string PointNameSetting() {
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, SURVEY::SettingPrefixOfSurveyType(L"PointSurvey"));
  return keys.name;
}

// Collects the tiles in child order and compares them index by index with the table the screen
// publishes, so the captions, the grid positions and the opened task all depend on the children
// following the table's order.
TEST_F(CoGoScreensTest, TheMenuHasTwentyOneTilesInThreeRowsOfSevenEachOpeningItsTask) {
  auto* menu = Open<CKP4CoGoScreen>(CKP4CoGoScreen::kScreenId);
  ASSERT_NE(menu, nullptr);
  std::vector<CKP4HomeScreenButton*> tiles;
  for (std::size_t i = 0; i < menu->GetNumberOfChildren(); ++i)
    if (auto* tile = dynamic_cast<CKP4HomeScreenButton*>(menu->GetChild(i))) tiles.push_back(tile);
  // Stops here on a wrong number, because the checks below index the tiles and the table of
  // captions by position up to 20.
  ASSERT_EQ(21u, tiles.size());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(eC_String(CKP4CoGoScreen::Tiles()[i].caption).ToWide(),
              tiles[i]->GetCaptionLabel()->GetLabel()->GetText().ToWide());
    // Integer division gives the first tile of the row: for i = 16, 16 / 7 * 7 = 14, so tile 16
    // must stand at the height of tile 14. The rows themselves are put in order after the loop.
    EXPECT_EQ(tiles[i / 7 * 7]->GetRelYPos(), tiles[i]->GetRelYPos()) << i;
    if (i % 7) {
      EXPECT_GT(tiles[i]->GetRelXPos(), tiles[i - 1]->GetRelXPos()) << i;
    }
  }
  EXPECT_LT(tiles[0]->GetRelYPos(), tiles[7]->GetRelYPos());
  EXPECT_LT(tiles[7]->GetRelYPos(), tiles[14]->GetRelYPos());
  // Pressed and focused, a tile wears the CoGo frame, not the Home screen's.
  for (CKP4HomeScreenButton* tile : tiles) {
    EXPECT_EQ(IMG_HOMESCREEN_ICONEMPTY, tile->GetIconButton()->GetIconImage(1));
    EXPECT_EQ(IMG_CONTROLS_COGO_ICONSELECTED, tile->GetIconButton()->GetIconImage(2));
    EXPECT_EQ(IMG_CONTROLS_COGO_ICONSELECTED, tile->GetIconButton()->GetIconImage(3));
  }
  // Runs the command bound to the icon instead of simulating a click. Tile 1 is the second of the
  // first row.
  Run(tiles[1]->GetIconButton()->GetCommand());
  EXPECT_EQ(CoGoInverseScreen::kScreenId, CurrentId());
}

// Replaces the font wrapper by a recorder with known character widths, so that the choice of face
// depends on arithmetic and not on a real font file.
TEST_F(CoGoScreensTest, ACaptionAsWideAsItsTileTakesACondensedFaceThatLeavesAGapToTheNext) {
  // Every character half the font size wide: at 16, "Area/Perimeter" is exactly a tile wide and
  // would touch "Poly Length"; the condensed face loaded at 14 leaves room.
  auto* fonts = new CFntWrapRecorder();
  // The recorder has to be in place before the screen is opened, since the captions choose their
  // face while the menu is built. It is taken away again by DeleteInstance at the end.
  CFntWrap::SetInstance(fonts);
  for (int font = 0; font < 256; ++font) fonts->LoadFont(static_cast<FontResource_t>(font), "face.ttf", 16, 0);
  const FontResource_t condensed = FontResource_t_FromString(L"FNT_DJVU_COND_20");
  // Loaded after the loop, so that 14 is the size that holds even if this id lies among the 256
  // already loaded at 16. "Area/Perimeter" has 14 characters: 14 x 8 = 112 wide at 16, but 14 x 7
  // = 98 at 14.
  fonts->LoadFont(condensed, "condensed.ttf", 14, 0);
  auto* menu = Open<CKP4CoGoScreen>(CKP4CoGoScreen::kScreenId);
  ASSERT_NE(menu, nullptr);
  // Counts the sightings of the one caption that needs the narrow face. Without the count the test
  // would also pass if no tile carried that text.
  int checked = 0;
  for (std::size_t i = 0; i < menu->GetNumberOfChildren(); ++i) {
    auto* tile = dynamic_cast<CKP4HomeScreenButton*>(menu->GetChild(i));
    if (!tile) continue;
    CKP4Label& caption = *tile->GetCaptionLabel();
    const eC_String text = caption.GetLabel()->GetText();
    eC_Value width = 0, height = 0;
    // The extent is measured in the font selected last, so the caption's own font has to be set
    // before each measurement.
    fonts->SetFont(static_cast<FontResource_t>(caption.GetTextStyle().GetFont()));
    fonts->GetTextExtent(text, width, height);
    // Strictly less: a caption exactly as wide as its tile would touch the caption of the next
    // one.
    EXPECT_LT(width, caption.GetWidth()) << text.ToUtf8();
    if (text.ToUtf8() == "Area/Perimeter") {
      EXPECT_EQ(caption.GetTextStyle().GetFont(), condensed);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 1);
  CFntWrap::DeleteInstance();
}

// P2 lies 3 m north and 4 m west of P1. The distance is the 5 of a 3-4-5 triangle, the azimuth 360
// - atan(4 / 3) = 360 - 53.130102 = 306.869898 degrees, and the height difference 7.5 - 10 = -2.5.
TEST_F(CoGoScreensTest, InverseWritesAzimuthDistanceAndHeightDifferenceAndCreatesNothing) {
  SetPoint("Stng/Cogo/Inverse/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/Inverse/Point2", kNorth + 3, kEast - 4, 7.5);
  auto* screen = Open<CoGoInverseScreen>(CoGoInverseScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // The three results are already in the settings once the screen is open; Calculate is called
  // further down and is not what writes them first.
  EXPECT_NEAR(306.869898, Settings::GetValueDoubleById("Stng/Cogo/Inverse/AngleB"), 1e-6);
  EXPECT_NEAR(5.0, Settings::GetValueDoubleById("Stng/Cogo/Inverse/Distance"), 1e-9);
  EXPECT_NEAR(-2.5, Settings::GetValueDoubleById("Stng/Cogo/Inverse/dHeight"), 1e-9);
  MapControl::MapSelection selection;
  // Starts as true so that the later check proves Calculate itself cleared it: Inverse has nothing
  // to show on the map and therefore asks for no switch.
  bool showOnMap = true;
  // The last argument is true here, where the preview calls in other tests pass false. Even so the
  // selection stays empty and the layer gets no point.
  EXPECT_TRUE(screen->Calculate(selection, showOnMap, true));
  EXPECT_FALSE(showOnMap);
  EXPECT_TRUE(selection.first.empty() && selection.second.empty());
  EXPECT_TRUE(LayerPoints().empty());

  // A point that reaches no plane: the next show writes no values, not the results of the last points.
  Settings::SetValue("Stng/Cogo/Inverse/Point2/Lat", std::nan(""), 0);
  // Leaves for the opener and lets the slide run out, so that the next Open is a new show of
  // Inverse that has to work out its values again.
  manager_->SwitchToScreen(kOpenerId, nullptr, 1);
  RunSlide();
  RunUntilIdle();
  auto* again = Open<CoGoInverseScreen>(CoGoInverseScreen::kScreenId);
  ASSERT_NE(again, nullptr);
  // One latitude that is no number voids all three values, the height difference included,
  // although both heights are still good. The opposite case, a height that is no number, spoils
  // the height difference alone.
  for (const char* id : {"Stng/Cogo/Inverse/AngleB", "Stng/Cogo/Inverse/Distance", "Stng/Cogo/Inverse/dHeight"})
    EXPECT_TRUE(std::isnan(Settings::GetValueDoubleById(id))) << id;
  for (const char* row : {"B", "D", "dH"}) {
    auto* button = dynamic_cast<CKP4MultiValueButton*>(again->FindAutoTestObject(row));
    ASSERT_NE(button, nullptr) << row;
    ASSERT_FALSE(button->GetValueLabels().empty()) << row;
    // A position of 0 means that the text begins with "N/A"; a unit may follow it. If the text
    // were absent, find would return npos and the comparison would fail.
    EXPECT_EQ(0u, button->GetValueLabels().front()->GetLabel()->GetText().ToWide().find(L"N/A")) << row;
  }
}

// Measures right edges instead of widths, because the narrow cells begin at different places while
// their row has to end where the full-width P1 row ends.
TEST_F(CoGoScreensTest, TwoValueRowsSideBySideEndWhereAFullRowEnds) {
  // The right one of two narrow value cells in a row ends at the right side of the full-width
  // rows above it, inside the screen.
  const auto rightOf = [](CKP4BaseScreen* screen, const char* row) {
    // Gives -1 when the screen or the row is not there. A lost P1 is then caught by the check for
    // more than 0, and a lost right cell by its distance from the full row's edge.
    auto* button = screen ? dynamic_cast<CKP4MultiValueButton*>(screen->FindAutoTestObject(row)) : nullptr;
    return button ? button->GetAbsRect().x2 : -1.0f;
  };
  // Pairs each screen with the cell that stands second in its shared row; P1 serves as the
  // full-width row on all of them.
  const struct {
    int id;
    const char* right;
  } rows[] = {{CoGoDirectScreen::kScreenId, "dH"},
              {CoGoDivideLineScreen::kScreenId, "PI"},
              {CoGoInverseScreen::kScreenId, "dH"},
              {CoGoStakeoutCurveScreen::kScreenId, "Off"},
              {CoGoTraverseScreen::kScreenId, "dH"}};
  for (const auto& row : rows) {
    auto* screen = Open<CKP4BaseScreen>(row.id);
    ASSERT_NE(screen, nullptr) << row.id;
    const float full = rightOf(screen, "P1"), right = rightOf(screen, row.right);
    ASSERT_GT(full, 0.0f) << row.id;
    // One unit of play allows for rounding when the half row is divided. The check after it is
    // strict: the cell must not leave the screen.
    EXPECT_NEAR(right, full, 1.0f) << row.id;
    EXPECT_LE(right, screen->GetWidth()) << row.id;
  }
}

// From P1, azimuth 30 and distance 20 give 20 x cos 30 = 17.3205 north and 20 x sin 30 = 10 east,
// and the height is 100 - 1.5 = 98.5.
TEST_F(CoGoScreensTest, DirectCreateStoresOnePointInTheLayerSystemNamedFromThePointSurvey) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  Settings::SetValue("Stng/Cogo/Direct/AngleB", 30.0, 0);
  Settings::SetValue("Stng/Cogo/Direct/Distance", 20.0, 0);
  Settings::SetValue("Stng/Cogo/Direct/dHeight", -1.5, 0);
  Settings::SetValueTextById(PointNameSetting(), L"C100", 0);
  auto* screen = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  EXPECT_TRUE(CreateShown(*screen));
  EXPECT_EQ(L"Click \"Create\" and see on map", screen->GetStatusText());
  // Opening and solving must not use up the name. It moves on to C101 after a point has been
  // stored, not while the result is merely shown.
  ASSERT_EQ(L"C100", Settings::GetValueTextById(PointNameSetting()));

  screen->OnCreate();
  // The switch to the map is part of "Create" itself, not a command left for later.
  EXPECT_EQ(203, CurrentId());
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(L"C100", points[0].Name.Value);
  // One record and no more: the result is kept in the layer's system alone, without a second
  // record in another system.
  ASSERT_EQ(1u, points[0].Coords.Value.size());
  const CoordObject& c = points[0].Coords.Value[0];
  EXPECT_EQ(utm_, c.CoordSysID.Value);
  EXPECT_NEAR(kNorth + 17.320508075688775, c.R1.Value, 1e-3);
  EXPECT_NEAR(kEast + 10.0, c.R2.Value, 1e-3);
  EXPECT_NEAR(98.5, c.R3.Value, 1e-6);
  // The next point gets the next free name.
  EXPECT_EQ(L"C101", Settings::GetValueTextById(PointNameSetting()));
  // Asked again after the queue has run empty, so that a command left over from "Create" cannot
  // have led away from the map.
  EXPECT_EQ(203, CurrentId());
}

// The chart fills the left column from below the Layer row down to the bottom line, as wide as
// the column, and the Layer row leads down to it.
TEST_F(CoGoScreensTest, TheChartFillsTheColumnBelowTheLayerRow) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto* screen = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  KP4ButtonWithImageAndBorder* chart = nullptr;
  // Keeps the last child of this class; the chart is told from the other buttons by its class, as
  // it is not looked up by an id.
  for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
    if (auto* found = dynamic_cast<KP4ButtonWithImageAndBorder*>(screen->GetChild(i))) chart = found;
  auto* layer = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("Layer"));
  auto* p1 = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("P1"));
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(p1, nullptr);
  const StylesGen::ILayout layout = screen->GetBuilder().GetLayout();
  const float top = layer->GetRelYPos();
  const float bar = window_->GetBottomLine()->GetHeight();
  // What is left below the top of the Layer row, less the bottom line and a margin of 4. It is the
  // width of both the chart and the Layer row, and the caption column begins 5 to the right of it.
  const float side = screen->GetHeight() - top - bar - 4;
  EXPECT_FLOAT_EQ(2, chart->GetRelXPos());
  EXPECT_FLOAT_EQ(top + layout.GetVerticalGapSmall() + layout.GetButtonHeight(), chart->GetRelYPos());
  EXPECT_FLOAT_EQ(side, chart->GetWidth());
  // The height is not the same as the width: it leaves out the margin of 4 but gives up one button
  // height for the Layer row, so it equals side + 4 - button height.
  EXPECT_FLOAT_EQ(screen->GetHeight() - top - bar - layout.GetButtonHeight(), chart->GetHeight());
  EXPECT_FLOAT_EQ(side, layer->GetWidth());
  EXPECT_LE(side + 5, p1->GetRelXPos());
  // Down from the Layer row is the chart.
  ASSERT_TRUE(layer->FocusFirst());
  EXPECT_TRUE(CGUIFocus::MoveFocus(window_->GetParent(), DIR_DOWN));
  EXPECT_TRUE(chart->ContainsFocus());
}

// Each row's caption stands in the column between the chart and the middle of the screen, beside
// its button, and answers to an id of its own.
TEST_F(CoGoScreensTest, RowCaptionsStandInTheCaptionColumnBesideTheirButtons) {
  // Direct is used here because it has both kinds of row: captions that open a row and one, dH,
  // that stands in the second half of a row.
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto* screen = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  auto* layer = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("Layer"));
  ASSERT_NE(layer, nullptr);
  // The chart's width, worked out as height - top - bottom line - 4, plus the gap of 5 that
  // separates the chart from the captions.
  const float left = screen->GetHeight() - layer->GetRelYPos() - window_->GetBottomLine()->GetHeight() - 4 + 5;
  // dH shares its row with D: its caption cell stands right of D's button.
  struct Row {
    // The caption's name and the button's id are kept apart because they differ for the result:
    // its caption reads P2, while its button answers to "Result".
    const char* name;
    const char* buttonId;
    bool first;
  };
  for (const auto& [name, buttonId, first] :
       {Row{"P1", "P1", true}, Row{"B", "B", true}, Row{"D", "D", true}, Row{"dH", "dH", false}, Row{"P2", "Result", true}}) {
    SCOPED_TRACE(name);
    auto* caption = dynamic_cast<CKP4LabelControl*>(screen->FindAutoTestObject(std::string("Caption:") + name));
    auto* button = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject(buttonId));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(nullptr, dynamic_cast<CKP4MultiValueButton*>(button));
    EXPECT_EQ(eC_String(name).ToWide(), caption->GetLabel()->GetText().ToWide());
    // dH is left out, since its caption begins after D's button and not at the column's left edge.
    // Width, height on the screen and distance to the button are checked for it like for the
    // others.
    if (first) {
      EXPECT_FLOAT_EQ(left, caption->GetRelXPos());
    }
    // The column runs from its left edge to the middle of the screen, so its width is half the
    // screen less that edge. The caption cell of dH has the same width though it stands elsewhere.
    EXPECT_FLOAT_EQ(screen->GetWidth() / 2 - left, caption->GetWidth());
    EXPECT_FLOAT_EQ(caption->GetRelYPos(), button->GetRelYPos());
    EXPECT_LE(caption->GetRelXPos() + caption->GetWidth(), button->GetRelXPos());
  }
}

// A row's name is drawn by its caption cell and again on its button, before the values.
TEST_F(CoGoScreensTest, EachRowNameIsDrawnInItsCaptionCellAndOnItsButton) {
  auto* fonts = new CFntWrapRecorder();
  CFntWrap::SetInstance(fonts);
  // Text needs a loaded face to be measured and drawn, so the recorder gets one for each of the
  // 256 ids before the screen is opened.
  for (int font = 0; font < 256; ++font) fonts->LoadFont(static_cast<FontResource_t>(font), "face.ttf", 16, 0);
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto* screen = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // Counts drawn lines by their text. A name that never appears is created with 0 by the lookup at
  // the end and so fails the comparison with 2.
  std::map<std::string, int> drawn;
  // The former observer is kept and put back before this function ends, because the new one refers
  // to the local map.
  const CGUIText::DrawObserver previous =
      CGUIText::SetDrawObserver([&](const CGUIText::DrawnLine& line) { ++drawn[line.text.ToUtf8()]; });
  // Marks the whole root as dirty and redraws once. The expected number of two per name holds for
  // exactly one full repaint.
  KitWorldTest::root_->InvalidateArea();
  KitWorldTest::root_->Redraw();
  CGUIText::SetDrawObserver(previous);
  CFntWrap::DeleteInstance();
  for (const char* name : {"P1", "B", "D", "dH", "P2"}) EXPECT_EQ(2, drawn[name]) << name;
}

// Left from Direct's point row goes up to the Layer row, not round to the last control.
TEST_F(CoGoScreensTest, DirectPointRowLeadsLeftToTheLayerRow) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto* screen = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  auto* p1 = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("P1"));
  auto* layer = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("Layer"));
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(layer, nullptr);
  // P1 must really hold the focus before the move, as the direction is taken from the focused
  // control.
  ASSERT_TRUE(p1->FocusFirst());
  EXPECT_TRUE(CGUIFocus::MoveFocus(window_->GetParent(), DIR_LEFT));
  EXPECT_TRUE(layer->ContainsFocus());
}

// "CoGo Result Setup" and the store name the same settings: those of the survey about to run.
TEST_F(CoGoScreensTest, UnderStopAndGoTheResultIsNamedAsTypedOnTheResultSetup) {
  // The type is written before the survey action is created, because the next call reads it back
  // from this setting.
  Settings::SetValueTextById("Stng/Survey/Actions/ActionType", L"StopAndGoSurvey", 0);
  // The survey made current on the type, as the program's mapper makes it at the write; in its
  // first mode, whose names carry no prefix.
  survey_->CreateSurveyAction(SURVEY::GetSurveyTypeFromSetting());
  survey_->GetCurrentAction()->SetMode(1);
  SURVEY::SurveySettingKeys stopAndGo;
  SURVEY::FillSettingKeys(stopAndGo, SURVEY::SettingPrefixOfSurveyType(L"StopAndGoSurvey"));
  // Makes sure that the two surveys keep their names in different settings; were they the same,
  // the checks on both names at the end would prove nothing.
  ASSERT_NE(stopAndGo.name, PointNameSetting());
  // A marker in the point survey's setting: it has to read P1 still at the end, after the result
  // has taken its name from the Stop&Go setting.
  Settings::SetValueTextById(PointNameSetting(), L"P1", 0);
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  Settings::SetValue("Stng/Cogo/Direct/Distance", 20.0, 0);

  auto* setup = Open<CoGoResultPointSetupScreen>(CoGoResultPointSetupScreen::kScreenId);
  ASSERT_NE(setup, nullptr);
  const GridLayout& grid = setup->GetBuilder().GetGrid();
  EXPECT_EQ(grid.Metrics().GetVerticalGap(), grid.GetRowGap(0)) << "the rows stand apart by the normal gap";
  // The loop over the attribute buttons would pass silently on an empty list, so that it has
  // members is asserted first.
  ASSERT_FALSE(setup->GetAttributeValueButtons().empty());
  for (const CKP4ButtonControl* value : setup->GetAttributeValueButtons())
    EXPECT_EQ(BaseShapeParamsScreen::kAttributeRowHeight, value->GetHeight()) << "the attribute rows' full height";
  // The code model holds the id of the setting that the name row edits. After the setup screen has
  // opened it must point to the survey in progress, which is the setting the store reads later.
  EXPECT_EQ(stopAndGo.name, SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->pointName)
      << "the name row edits the Stop&Go survey's name";
  // Stands in for typing on the setup screen: the row edits this setting, so writing it has the
  // same effect for the store. CP7 is then used for the result and CP8 proposed.
  Settings::SetValueTextById(stopAndGo.name, L"CP7", 0);
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  direct->OnCreate();
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(L"CP7", points[0].Name.Value);
  EXPECT_EQ(L"CP8", Settings::GetValueTextById(stopAndGo.name)) << "the next result's name is proposed";
  EXPECT_EQ(L"P1", Settings::GetValueTextById(PointNameSetting())) << "the point survey's name is not touched";
  Settings::SetValueTextById("Stng/Survey/Actions/ActionType", L"PointSurvey", 0);
}

// A result names the next point as the survey does after one of its own: in a Stop&Go survey's
// second mode that name carries the survey's "t_".
TEST_F(CoGoScreensTest, ResultsUnderAStopAndGoInItsSecondModeTakeTheSurveysNextName) {
  SURVEY::SurveyManager& manager = *survey_;
  manager.CreateSurveyAction(5);
  manager.GetCurrentAction()->SetMode(2);
  // The id of the name setting is taken from the survey manager itself and not built from a
  // prefix, so the test follows the action and the mode set just above.
  const std::string name = manager.GetLastSurveyInfo().name;
  ASSERT_FALSE(name.empty());
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  Settings::SetValue("Stng/Cogo/Direct/Distance", 20.0, 0);
  Settings::SetValueTextById(name, L"CP7", 0);
  // The first result takes CP7 and the proposal becomes t_CP7, as the prefix makes it a different
  // name. The second takes t_CP7, and now the number has to rise, to t_CP8.
  for (int k = 0; k < 2; ++k) {
    auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
    ASSERT_NE(direct, nullptr);
    direct->OnCreate();
    RunUntilIdle();
  }
  std::vector<std::wstring> names;
  for (const auto& point : LayerPoints()) names.push_back(point.Name.Value);
  // Sorted so that the comparison does not depend on the order in which the layer is read; a
  // capital C sorts before a small t.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"CP7", L"t_CP7"}));
  EXPECT_EQ(L"t_CP8", Settings::GetValueTextById(name));

  // Back in the first mode the prefix goes again.
  manager.GetCurrentAction()->SetMode(1);
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  direct->OnCreate();
  RunUntilIdle();
  EXPECT_EQ(L"CP8", Settings::GetValueTextById(name));
}

// Checks the refusal in three places: the result flag, the hidden "Create" and the handler itself.
TEST_F(CoGoScreensTest, DirectFromAPointInAnUnknownSystemHasNoSolutionAndStoresNothing) {
  // The settings refuse a distance that is no number; a point in a system the map lacks cannot
  // reach the plane either.
  {
    SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
    // Written after SetPoint, so that it is this id and not the system given by the fixture that
    // the screen finds.
    Settings::SetValueTextById("Stng/Cogo/Direct/Point/CS", L"{00000000-0000-0000-0000-000000000007}", 0);
    auto* screen = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->HasResult());
    EXPECT_FALSE(CreateShown(*screen));
    EXPECT_EQ(kNoSolution, screen->GetStatusText());
    // Called directly although the button is not shown. The handler must refuse by itself, because
    // a command can reach it in other ways than through the button.
    screen->OnCreate();
    RunUntilIdle();
    EXPECT_TRUE(LayerPoints().empty());
    // A refused "Create" also must not switch to the map, as a successful one does.
    EXPECT_EQ(CoGoDirectScreen::kScreenId, CurrentId());
  }
}

// P1 is the backsight and P2, 100 m north of it, the station. The backsight lies at azimuth 180,
// so an angle of 90 gives 270: 50 m due west of the station.
TEST_F(CoGoScreensTest, TraverseStoresP3AndRefusesABacksightOnTheStation) {
  SetPoint("Stng/Cogo/Traverse/Point1", kNorth, kEast, 100);
  SetPoint("Stng/Cogo/Traverse/Point2", kNorth + 100, kEast, 102);
  Settings::SetValue("Stng/Cogo/Traverse/AngleA", 90.0, 0);
  Settings::SetValue("Stng/Cogo/Traverse/Distance", 50.0, 0);
  Settings::SetValue("Stng/Cogo/Traverse/dHeight", 0.0, 0);
  auto* screen = Open<CoGoTraverseScreen>(CoGoTraverseScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  EXPECT_TRUE(CreateShown(*screen));
  screen->OnCreate();
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(1u, points.size());
  const CoordObject& c = points[0].Coords.Value.at(0);
  EXPECT_EQ(utm_, c.CoordSysID.Value);
  // A right angle at the station, clockwise from the backsight: west of it.
  EXPECT_NEAR(kNorth + 100, c.R1.Value, 1e-3);
  EXPECT_NEAR(kEast - 50, c.R2.Value, 1e-3);
  // The height comes from the station, 102 + 0, and not from the backsight at 100.
  EXPECT_NEAR(102.0, c.R3.Value, 1e-6);
  EXPECT_EQ(203, CurrentId());

  // P1 is put on the station in plan but keeps another height, 100 against 102. The refusal
  // therefore rests on the horizontal position alone: without a direction to the backsight there
  // is nothing to turn the angle from.
  SetPoint("Stng/Cogo/Traverse/Point1", kNorth + 100, kEast, 100);
  auto* refused = Open<CoGoTraverseScreen>(CoGoTraverseScreen::kScreenId);
  ASSERT_NE(refused, nullptr);
  EXPECT_FALSE(refused->HasResult());
  EXPECT_FALSE(CreateShown(*refused));
  EXPECT_EQ(kNoSolution, refused->GetStatusText());
  MapControl::MapSelection inputs;
  // CalculatePreview may succeed without a solution. It hands over the given points in "second"
  // and leaves "first", the results, empty.
  ASSERT_TRUE(refused->CalculatePreview(inputs)) << "the chart still shows P1 and P2";
  EXPECT_EQ(2u, inputs.second.size());
  EXPECT_TRUE(inputs.first.empty()) << "no P3 in the preview";
  refused->OnCreate();
  RunUntilIdle();
  // The one point is the result of the first half; the refused task added nothing to it.
  EXPECT_EQ(1u, LayerPoints().size());
}

// Each intersection task opens as a screen class of its own.
TEST_F(CoGoScreensTest, EachIntersectionTaskIsAScreenClassOfItsOwn) {
  // The screens are opened by their plain ids, but asked for by their own classes. Id 38 is the
  // distance-distance task used by the tests below.
  EXPECT_NE(Open<CoGoIntersectionAAScreen>(33), nullptr);
  EXPECT_NE(Open<CoGoIntersectionADScreen>(34), nullptr);
  EXPECT_NE(Open<CoGoIntersectionBBScreen>(36), nullptr);
  EXPECT_NE(Open<CoGoIntersectionBDScreen>(37), nullptr);
  EXPECT_NE(Open<CoGoIntersectionDDScreen>(38), nullptr);
}

// Circles of 8 and 6 around points 10 m apart on a north line meet (100 + 64 - 36) / 20 = 6.4 m
// along it and sqrt(64 - 40.96) = 4.8 m to either side.
TEST_F(CoGoScreensTest, DistanceDistanceStoresTheChosenSolutionOnlyAndNoneWhenCirclesAreApart) {
  const int dd = 38;
  SetPoint("Stng/Cogo/D_D/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/D_D/Point2", kNorth + 10, kEast, 20);
  Settings::SetValue("Stng/Cogo/D_D/Radius1", 8.0, 0);
  Settings::SetValue("Stng/Cogo/D_D/Radius2", 6.0, 0);
  // Left comes first and Right second. The order matters twice: the stored points are checked in
  // this order, and the setting is left on Right for the block after the loop.
  for (const wchar_t* side : {L"Left", L"Right"}) {
    Settings::SetValueTextById("Stng/Cogo/Prototype/IntersectionSelection", side, 0);
    auto* screen = Open<CoGoIntersectionScreen>(dd);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->HasResult()) << side;
    MapControl::MapSelection selection;
    bool showOnMap = false;
    ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
    EXPECT_EQ(6, selection.taskCode);
    ASSERT_EQ(1u, selection.first.size()) << "only the chosen solution is previewed";
    // The side is a pointer to characters, so it is compared through a wstring; comparing the
    // pointers themselves would not compare the text.
    EXPECT_EQ(side == std::wstring(L"Left") ? L"P31Left" : L"P32Right", selection.first[0].name);
    screen->OnCreate();
    RunUntilIdle();
  }
  // The solution not chosen is emptied by the computation: the same screen, turned to the other
  // side, has no solution left to hand on.
  {
    // Opened while the choice still reads Right, so the left solution is the one dropped by the
    // first Calculate.
    auto* screen = Open<CoGoIntersectionScreen>(dd);
    ASSERT_NE(screen, nullptr);
    MapControl::MapSelection right;
    bool showOnMap = false;
    ASSERT_TRUE(screen->Calculate(right, showOnMap, false));
    ASSERT_EQ(1u, right.first.size());
    Settings::SetValueTextById("Stng/Cogo/Prototype/IntersectionSelection", L"Left", 0);
    MapControl::MapSelection left;
    // Returns true although no solution is handed on: the two known points are still there to be
    // drawn. A true result from a preview therefore does not mean that "first" has members.
    ASSERT_TRUE(screen->Calculate(left, showOnMap, false));
    EXPECT_TRUE(left.first.empty());
    EXPECT_EQ(2u, left.second.size());
  }
  const auto points = LayerPoints();
  // Index 0 is the left and index 1 the right solution, because the passes stored them in that
  // order. Both lie 6.4 m along the line; the east differs by the sign of 4.8.
  ASSERT_EQ(2u, points.size());
  // Left of the northward P1 -> P2 is west, then the right solution east.
  EXPECT_NEAR(kNorth + 6.4, points[0].Coords.Value.at(0).R1.Value, 1e-3);
  EXPECT_NEAR(kEast - 4.8, points[0].Coords.Value.at(0).R2.Value, 1e-3);
  EXPECT_NEAR(kEast + 4.8, points[1].Coords.Value.at(0).R2.Value, 1e-3);

  // With radii of 3 and 6 the circles reach 9 m together, short of the 10 m between the centres,
  // so they do not meet.
  Settings::SetValue("Stng/Cogo/D_D/Radius1", 3.0, 0);
  auto* apart = Open<CoGoIntersectionScreen>(dd);
  ASSERT_NE(apart, nullptr);
  EXPECT_FALSE(apart->HasResult());
  EXPECT_FALSE(CreateShown(*apart));
  EXPECT_EQ(kNoSolution, apart->GetStatusText());
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(apart->Calculate(selection, showOnMap, false)) << "the chart still shows P1 and P2";
  EXPECT_EQ(2u, selection.second.size());
  EXPECT_TRUE(selection.first.empty()) << "nothing unsolved enters the preview";
}

// An intersection's title is translated without a context; its captions in the title's.
TEST_F(CoGoScreensTest, AnIntersectionTitleIsTranslatedWithoutAContext) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  LocalizationTest::LanguageFolderFixture folder;
  // "D-D" is given two translations on purpose, one without a context and one in the context of
  // the same name. Which of the two appears tells where the title was looked up, while Q1 for P1
  // exists in the title's context alone.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" + Group("", Entry("D-D", "Kreise")) +
                                        Group("D-D", Entry("D-D", "Kreise im Titelkontext") + Entry("P1", "Q1"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  auto* screen = Open<CoGoIntersectionScreen>(38);
  // Title and caption are copied out while German is set. The language is then put back before the
  // first assertion, so that a failing one, which leaves the function, does not leave German
  // behind.
  const std::wstring title = screen ? screen->GetTitle().ToWide() : std::wstring();
  const bool captionInTitleContext = screen && screen->FindAutoTestObject("Caption:P1") &&
                                     dynamic_cast<CKP4LabelControl*>(screen->FindAutoTestObject("Caption:P1"))
                                             ->GetLabel()->GetText().ToWide() == L"Q1";
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(L"Kreise", title);
  EXPECT_TRUE(captionInTitleContext);
}

// The choice is tested over the three ways two circles can lie, then by clicking the button that
// is not chosen.
TEST_F(CoGoScreensTest, TheLeftRightChoiceIsOfferedOnlyForTwoDistinctSolutions) {
  const int dd = 38;
  SetPoint("Stng/Cogo/D_D/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/D_D/Point2", kNorth + 10, kEast, 20);
  Settings::SetValue("Stng/Cogo/D_D/Radius2", 6.0, 0);
  // With a second radius of 6 and centres 10 m apart: 8 crosses, 4 touches since 4 + 6 = 10, and 3
  // stays apart since 3 + 6 = 9. A touching pair has one point, so there is nothing to choose
  // between.
  struct Case {
    double radius1;
    std::vector<std::wstring> captions;
  };
  // Crossing circles, touching circles (one point in both solutions), circles apart.
  for (const Case& c : {Case{8.0, {L"P31(Left)", L"P32(Right)"}}, Case{4.0, {}}, Case{3.0, {}}}) {
    Settings::SetValue("Stng/Cogo/D_D/Radius1", c.radius1, 0);
    auto* screen = Open<CoGoIntersectionScreen>(dd);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(c.captions, RadioCaptions(*screen)) << "R1 " << c.radius1;
    // The choice is a low row of two quarter-width buttons.
    const StylesGen::ILayout layout = screen->GetBuilder().GetLayout();
    // Runs for the crossing case alone, as the other two have no radio buttons.
    for (CKP4RadioButtonControl* radio : Radios(*screen)) {
      EXPECT_EQ(layout.GetButtonWidthQuarter(), radio->GetWidth());
      EXPECT_EQ(layout.GetButtonHeightHalf(), radio->GetHeight());
    }
  }

  // Choosing the other solution shows it in the result row at once.
  Settings::SetValue("Stng/Cogo/D_D/Radius1", 8.0, 0);
  Settings::SetValueTextById("Stng/Cogo/Prototype/IntersectionSelection", L"Left", 0);
  auto* screen = Open<CoGoIntersectionScreen>(dd);
  ASSERT_NE(screen, nullptr);
  // Looks the row up anew at each call through the current screen, so it does not rely on a button
  // kept from before the choice. Label 1 is the east value, the one in which the two solutions
  // differ.
  const auto resultEast = [this] {
    auto* row = dynamic_cast<CKP4MultiValueButton*>(Current()->FindAutoTestObject("Result"));
    return row && row->GetValueLabels().size() > 1 ? row->GetValueLabels()[1]->GetLabel()->GetText().ToWide()
                                                    : std::wstring();
  };
  const std::wstring left = resultEast();
  CKP4RadioButtonControl* right = nullptr;
  // Ends on the last radio button, which is the right-hand solution.
  for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
    if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(screen->GetChild(i))) right = radio;
  ASSERT_NE(right, nullptr);
  // The click is given in absolute coordinates, two units inside the button's upper left corner.
  // It goes through the control itself, so the setting has to be written by the button and not by
  // the test.
  right->DoClick(right->GetAbsXPos() + 2, right->GetAbsYPos() + 2);
  RunUntilIdle();
  EXPECT_EQ(L"Right", Settings::GetValueTextById("Stng/Cogo/Prototype/IntersectionSelection"));
  // An empty text would mean that the row was not found the first time, and the comparison that
  // follows would then pass for the wrong reason.
  EXPECT_FALSE(left.empty());
  EXPECT_NE(left, resultEast());
}

// The line runs east. Distance1 = -30 goes back from P1 along it, and Distance2 = 5 goes to the
// right of it, so P3 lies at 5 m south and 30 m west of P1.
TEST_F(CoGoScreensTest, OffsetStoresP3AloneAndHasNoSolutionForOneSpot) {
  SetPoint("Stng/Cogo/Offset/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/Offset/Point2", kNorth, kEast + 100, 20);
  Settings::SetValue("Stng/Cogo/Offset/Distance1", -30.0, 0);
  Settings::SetValue("Stng/Cogo/Offset/Distance2", 5.0, 0);
  auto* screen = Open<CoGoOffsetScreen>(CoGoOffsetScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  EXPECT_TRUE(CreateShown(*screen));
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_EQ(4, selection.taskCode);
  ASSERT_EQ(2u, selection.second.size());
  ASSERT_EQ(1u, selection.third.size());
  // "third" carries the station, the foot of the offset on the line: 30 m west of P1 and not yet
  // moved sideways. It is drawn in the preview but never becomes a point of the map.
  EXPECT_NEAR(kEast - 30, selection.third[0].coordinate.GetLongitude(), 1e-6);
  EXPECT_TRUE(LayerPoints().empty()) << "a preview stores nothing";

  screen->OnCreate();
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(1u, points.size()) << "the station is never stored";
  const CoordObject& c = points[0].Coords.Value.at(0);
  EXPECT_EQ(utm_, c.CoordSysID.Value);
  // 5 m to the right of the eastward line, behind P1: south of it.
  EXPECT_NEAR(kNorth - 5, c.R1.Value, 1e-3);
  EXPECT_NEAR(kEast - 30, c.R2.Value, 1e-3);
  // P3 takes the height of P1, 10, and nothing of the 20 at P2.
  EXPECT_NEAR(10.0, c.R3.Value, 1e-6);

  // P2 is moved onto P1 in plan, with another height. A line without horizontal length has no
  // direction, so along and sideways have no meaning.
  SetPoint("Stng/Cogo/Offset/Point2", kNorth, kEast, 20);
  auto* spot = Open<CoGoOffsetScreen>(CoGoOffsetScreen::kScreenId);
  ASSERT_NE(spot, nullptr);
  EXPECT_FALSE(spot->HasResult());
  EXPECT_FALSE(CreateShown(*spot));
  EXPECT_EQ(kNoSolution, spot->GetStatusText());
}

// Goes from an empty layer to a square and on to a ring that does not bound an area, with the
// value lines read at each stage.
TEST_F(CoGoScreensTest, AreaPerimeterOfTheSquareAndOfACrossingOrder) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  auto* empty = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->HasResult());
  EXPECT_EQ(L"  V = --", empty->GetValueLine(2)) << "no points, no hull";

  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 100);
  AddUtmPoint(L"C", kNorth + 100, kEast + 100);
  AddUtmPoint(L"D", kNorth + 100, kEast);
  auto* screen = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // The order is alphabetical, which for these points is also the order around the square: four
  // sides of 100 m make 400, and the area is 100 x 100.
  EXPECT_EQ(4, screen->GetMeasure().count);
  EXPECT_NEAR(400.0, screen->GetMeasure().perimeter, 1e-6);
  EXPECT_NEAR(10000.0, screen->GetMeasure().area, 1e-6);
  EXPECT_EQ(0u, screen->GetValueLine(0).find(L"  P = 400"));
  EXPECT_EQ(0u, screen->GetValueLine(1).find(L"  S = "));
  // Level in the grid but on the curved earth: a hull, of next to no volume.
  EXPECT_GT(0.001, screen->GetVolume());
  EXPECT_TRUE(screen->HasResult());
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, true));
  EXPECT_EQ(18, selection.taskCode);
  // Four corners and a fifth entry that repeats the first to close the ring. The closing entry has
  // no name, so that the corner is not labelled twice.
  ASSERT_EQ(5u, selection.second.size());
  EXPECT_TRUE(selection.second.back().name.empty());
  EXPECT_EQ(4u, LayerPoints().size()) << "nothing is stored";

  // E sorts after D: A B C D E with E between A and B crosses the sides.
  AddUtmPoint(L"E", kNorth + 50, kEast + 50);
  AddUtmPoint(L"F", kNorth - 50, kEast + 150);
  auto* crossing = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
  ASSERT_NE(crossing, nullptr);
  // In the order A to F the leg from E (50, 50) to F (-50, 150) passes through corner B at (0,
  // 100). The ring meets itself, so it is not simple and its area is not given.
  EXPECT_FALSE(crossing->GetMeasure().simple);
  EXPECT_EQ(L"  S = --", crossing->GetValueLine(1));
  EXPECT_EQ(L"The sides of this order cross: no area", crossing->GetStatusText());
  // Three points or more are handed to the map in any order; the crossing one has no area.
  EXPECT_TRUE(crossing->HasResult());
  MapControl::MapSelection crossed;
  ASSERT_TRUE(crossing->Calculate(crossed, showOnMap, false));
  // The slot of the area carries NaN through to the map instead of a figure that would look valid.
  EXPECT_TRUE(std::isnan(crossed.values[2]));
}

// A point whose record is in a system of the map that cannot be converted (a datum without its
// transformation, as an imported file leaves it) cannot be read in the layer's system. Taken
// first, it used to set the converter's system for the whole ring, so that every good point was
// refused and the layer read as empty.
TEST_F(CoGoScreensTest, LayerTasksLeaveOutAPointOutsideTheLayersSystemWhereverItStands) {
  // Chronological order makes the place of the foreign point depend on when it is stored, which is
  // what the two passes below vary.
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  auto datum = boost::make_shared<CoordSysObject>();
  datum->Name.Set(std::wstring(L"Old datum"));
  datum->Sys.Set(std::wstring(L"CSG_OLD"));
  datum->Zone.Set(std::wstring());
  datum->VSys.Set(std::wstring());
  datum->VZone.Set(std::wstring());
  datum->CoordSysType.Set(_DB_Specs_::GEODETIC);
  datum->Transform.Set(std::wstring());
  boost::uuids::uuid old{};
  // The id is filled in by this command. The lambda that follows copies it, so it has to be
  // created after the command has run.
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->AddCoordSys_CurMap(datum, &old)));
  const auto addForeign = [this, old] {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(L"X"));
    shape->Layer.Set(layers_.at(0).ID.Value);
    CoordObject c;
    c.R1.Set(47.5);
    c.R2.Set(19.0);
    c.R3.Set(130.0);
    c.CoordSysID.Set(old);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  };
  const auto addSquare = [this] {
    AddUtmPoint(L"A", kNorth, kEast);
    AddUtmPoint(L"B", kNorth, kEast + 100);
    AddUtmPoint(L"C", kNorth + 100, kEast + 100);
    AddUtmPoint(L"D", kNorth + 100, kEast);
  };
  for (const bool foreignFirst : {true, false}) {
    SCOPED_TRACE(foreignFirst ? "the foreign point first" : "the foreign point last");
    // Empties the layer between the passes. Otherwise the second one would start with the square
    // and the foreign point of the first.
    for (const auto& point : LayerPoints())
      ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(point.ID.Value)));
    if (foreignFirst) addForeign();
    addSquare();
    if (!foreignFirst) addForeign();

    auto* area = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
    ASSERT_NE(area, nullptr);
    // The foreign point counts as left out and not as measured: four points in the ring, one
    // beside it, and the figures of the plain 100 m square.
    EXPECT_EQ(4, area->GetMeasure().count);
    EXPECT_EQ(1, area->GetLeftOut());
    EXPECT_NEAR(400.0, area->GetMeasure().perimeter, 1e-6);
    EXPECT_NEAR(10000.0, area->GetMeasure().area, 1e-6);
    EXPECT_TRUE(area->HasResult());
    EXPECT_EQ(L"1 point without a position in the layer's system is left out", area->GetStatusText());
    MapControl::MapSelection selection;
    bool showOnMap = false;
    ASSERT_TRUE(area->Calculate(selection, showOnMap, false));
    // The four good corners and the repeated start. The first name has to be A even in the pass
    // where X was stored before it.
    ASSERT_EQ(5u, selection.second.size());
    EXPECT_EQ(L"A", selection.second[0].name) << "the ring takes only the points it measured";

    // The polyline task reads the same ring, so it has to leave out the same point and arrive at
    // the same 400 m.
    auto* polyline = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
    ASSERT_NE(polyline, nullptr);
    EXPECT_NEAR(400.0, polyline->GetMeasure().perimeter, 1e-6);
    EXPECT_EQ(1, polyline->GetLeftOut());
  }
}

// Three points divide 100 m into four parts, so they lie at 25, 50 and 75 m. The ends of the line
// are inputs and are not stored again.
TEST_F(CoGoScreensTest, DivideLineStoresItsPointsAndRefusesTooMany) {
  SetPoint("Stng/Cogo/DivideLine/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/DivideLine/Point2", kNorth, kEast + 100, 20);
  Settings::SetValueTextById("Stng/Cogo/DivideLine/PointNumberOrIncrement", L"PointNumber", 0);
  Settings::SetValue("Stng/Cogo/DivideLine/PointNumber", 3, 0);
  auto* screen = Open<CoGoDivideLineScreen>(CoGoDivideLineScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // The number mode keeps its old spelling: its translations are keyed on it.
  EXPECT_EQ((std::vector<std::wstring>{L"Numer of Points", L"Point Increment"}), RadioCaptions(*screen));
  {
    // The field of the mode not chosen is greyed, and follows a change of mode at once.
    const auto field = [this](const char* caption) {
      // Looked up at every use, so that the state is read from the field standing on the screen at
      // that moment, also after a change of mode.
      return dynamic_cast<CKP4MultiValueButton*>(Current()->FindAutoTestObject(caption));
    };
    ASSERT_NE(field("NP"), nullptr);
    ASSERT_NE(field("PI"), nullptr);
    EXPECT_FALSE(field("NP")->IsGrayedOut());
    EXPECT_TRUE(field("PI")->IsGrayedOut());
    std::vector<CKP4RadioButtonControl*> radios;
    for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
      if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(screen->GetChild(i))) radios.push_back(radio);
    ASSERT_EQ(2u, radios.size());
    // Clicks the increment mode, and a little further down the number mode again. The second click
    // matters: the rest of the test needs the three points of the number mode.
    radios[1]->DoClick(radios[1]->GetAbsXPos() + 2, radios[1]->GetAbsYPos() + 2);
    RunUntilIdle();
    EXPECT_TRUE(field("NP")->IsGrayedOut());
    EXPECT_FALSE(field("PI")->IsGrayedOut());
    radios[0]->DoClick(radios[0]->GetAbsXPos() + 2, radios[0]->GetAbsYPos() + 2);
    RunUntilIdle();
  }
  ASSERT_TRUE(screen->HasResult());
  ASSERT_EQ(3u, screen->GetPoints().size());
  EXPECT_EQ(L"line_01", screen->GetPoints()[0].name);
  // Converted back once: asking twice gives the same layer coordinates.
  for (int pass = 0; pass < 2; ++pass) {
    MapControl::MapSelection selection;
    bool showOnMap = false;
    ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
    ASSERT_EQ(3u, selection.first.size());
    EXPECT_NEAR(kEast + 25, selection.first[0].coordinate.GetLongitude(), 1e-6);
    EXPECT_NEAR(kNorth, selection.first[0].coordinate.GetLatitude(), 1e-6);
  }
  screen->OnCreate();
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(3u, points.size());
  // Rounded because the stored value has been through a conversion to the layer's system; the
  // points lie on an east line and keep the north of P1.
  for (const auto& point : points) EXPECT_EQ(kNorth, std::round(point.Coords.Value.at(0).R1.Value));

  Settings::SetValueTextById("Stng/Cogo/DivideLine/PointNumberOrIncrement", L"PointIncrement", 0);
  // Steps of 1 mm on a line of 100 m would make about 100000 points, far above the 10000 named in
  // the message.
  Settings::SetValue("Stng/Cogo/DivideLine/PointIncrement", 0.001, 0);
  auto* refused = Open<CoGoDivideLineScreen>(CoGoDivideLineScreen::kScreenId);
  ASSERT_NE(refused, nullptr);
  EXPECT_FALSE(refused->HasResult());
  EXPECT_NE(std::wstring::npos, refused->GetStatusText().find(L"10000"));
  // The chart still shows the line's two ends, and no point on it.
  MapControl::MapSelection ends;
  ASSERT_TRUE(refused->CalculatePreview(ends));
  ASSERT_EQ(2u, ends.second.size());
  EXPECT_EQ(L"P1_cogo", ends.second[0].name);
  EXPECT_TRUE(ends.first.empty());
}

// Follows a map point through the picker: from the row's button to the list, back to the picker
// and, with ApplySelection, into the settings of the row.
TEST_F(CoGoScreensTest, ThePickerCopiesAMapPointIntoTheInputPointOfItsRow) {
  Settings::SetValueTextById("Stng/Cogo/Direct/Point/CS", L"{00000000-0000-0000-0000-000000000000}", 0);
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  // A point never given a system is taken in the layer's.
  EXPECT_EQ(UtmText(), Settings::GetValueTextById("Stng/Cogo/Direct/Point/CS"));
  auto* row = dynamic_cast<CKP4MultiValueButton*>(direct->FindAutoTestObject("P1"));
  ASSERT_NE(row, nullptr);
  // Another screen's request to the points list is replaced as soon as the picker is built.
  auto* points = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  // A request with another title, button and return screen. Each of the three is checked after the
  // picker has opened, so a leftover from this call would be seen.
  points->SetSelectionRequest(L"All Points", 203, L"To Map", {}, true, true);
  Run(row->GetCaptionButton()->GetCommand());
  ASSERT_EQ(SelectPointCoordsScreen::kScreenId, CurrentId());
  EXPECT_EQ(SelectPointCoordsScreen::kScreenId, points->returnScreenId);
  EXPECT_EQ(L"Select Position", points->title);
  EXPECT_EQ(L"Select", points->buttonCaption);

  auto* picker = dynamic_cast<SelectPointCoordsScreen*>(Current());
  ASSERT_NE(picker, nullptr);
  const CoGoPointSettings& current = SelectPointCoordsScreen::CurrentPoint();
  const CoGoPointSettings& list = SelectPointCoordsScreen::ListPoint();
  // Remembered before any choice is made, because the list's own position is compared with it
  // after the current point has already changed.
  const double rowNorth = Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Lat");

  // "Copy Position from List" opens the list; its "Select" makes the point the map's selected one.
  const auto id = AddUtmPoint(L"Corner", kNorth + 12.5, kEast - 3.25);
  CKP4AdvancedRadioButtonControl* fromList = nullptr;
  // Stops at the first advanced radio button, which is the choice of the list; without the second
  // condition the loop would run on to the later sources.
  for (unsigned i = 0; i < picker->GetNumberOfChildren() && !fromList; ++i)
    fromList = dynamic_cast<CKP4AdvancedRadioButtonControl*>(picker->GetChild(i));
  ASSERT_NE(fromList, nullptr);
  Run(fromList->GetButtonControl()->GetCommand());
  EXPECT_EQ(SelectPointCoordsScreen::kScreenId, points->returnScreenId);
  // The map keeps its ids in another byte order than the screen models, so the id is converted
  // first. It also has to be set before NotifySelection, which passes on what the model holds at
  // that moment.
  points->selectedObjectId = SCREEN_MODEL::Ids::FromStorageOrder(id);
  points->NotifySelection();
  EXPECT_EQ(SCREEN_MODEL::Ids::FromStorageOrder(id),
            SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::MapModel>()->selectedObjectId);

  // Back on the picker the chosen point is the current one; the list's own position stays the row's.
  Settings::SetValueTextById("Stng/Maps/Point/GetPoint", L"FromList", 0);
  auto parameters = std::make_shared<CoordinatesParameters>();
  // Names the group of settings that the choice will be written to; the id set next gives the
  // system in which the picker writes its text.
  parameters->SetPoint(CoGoPointSettings::Of("Stng/Cogo/Direct/Point"));
  parameters->layerCsId = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
  picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, parameters);
  ASSERT_NE(picker, nullptr);
  EXPECT_NEAR(kNorth + 12.5, Settings::GetValueDoubleById(current.latitude), 1e-6);
  EXPECT_NEAR(rowNorth, Settings::GetValueDoubleById(list.latitude), 1e-6);
  // One line in the layer system's own format.
  std::wstring from, to;
  const GUID layer = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
  // Source and target are the same system, so this line is formatted and not converted, and the
  // expected text follows the product's own format instead of a literal.
  EXPECT_EQ(ConvertAndFormatLine(kNorth + 12.5, kEast - 3.25, 100.0, layer, layer, from, to),
            picker->GetPointLabel()->GetLabel()->GetText().ToWide());

  // A list left without a choice leaves the current point as it was.
  points->selectedObjectId = GUID{};
  picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, parameters);
  ASSERT_NE(picker, nullptr);
  EXPECT_NEAR(kNorth + 12.5, Settings::GetValueDoubleById(current.latitude), 1e-6);

  // Copies the current point into the row's settings, all four of them: system, north, east and
  // height. Showing the picker again does not do this by itself.
  ASSERT_TRUE(SelectPointCoordsScreen::ApplySelection());
  EXPECT_EQ(UtmText(), Settings::GetValueTextById("Stng/Cogo/Direct/Point/CS"));
  EXPECT_NEAR(kNorth + 12.5, Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Lat"), 1e-6);
  EXPECT_NEAR(kEast - 3.25, Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Lon"), 1e-6);
  EXPECT_NEAR(100.0, Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Height"), 1e-9);
}

// A point chosen from the list gives its measured position: a stake point's, not its design. A
// point never measured (a CoGo result keeps its own record only) gives that record.
TEST_F(CoGoScreensTest, ThePickerTakesAListedPointsMeasuredPosition) {
  // A local object behind a program-wide pointer. The pointer is cleared again as the last step,
  // before the object goes out of scope.
  Core::MapCommandQueries queries;
  Core::SetMapQueries(&queries);
  const auto addPoint = [this](const wchar_t* name, std::vector<std::pair<_DB_Specs_::ECoordsType, double>> records) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(name));
    shape->Layer.Set(layers_.at(0).ID.Value);
    // The records keep the order in which they are given, and they differ in the north alone, so
    // the north read back tells which record was used.
    for (const auto& [type, north] : records) {
      CoordObject c;
      c.R1.Set(north);
      c.R2.Set(kEast);
      c.R3.Set(100.0);
      c.CoordSysID.Set(utm_);
      c.CoordsType.Set(type);
      shape->Coords.Value.push_back(c);
    }
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  };
  // The stake point has its design first, at 5 m, and its measured position second, at 5.25 m: the
  // kind of the record decides and not its place. The other point has a design record alone, at 7
  // m, and gives that.
  const struct {
    boost::uuids::uuid id;
    double north;
  } cases[] = {{addPoint(L"Stake", {{_DB_Specs_::e_Target, kNorth + 5}, {_DB_Specs_::e_Survey, kNorth + 5.25}}),
                kNorth + 5.25},
               {addPoint(L"Result", {{_DB_Specs_::e_Target, kNorth + 7}}), kNorth + 7}};
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto parameters = std::make_shared<CoordinatesParameters>();
  parameters->SetPoint(CoGoPointSettings::Of("Stng/Cogo/Direct/Point"));
  parameters->layerCsId = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
  auto* points = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  // Opened from the row, then back from the list with each choice.
  SelectPointCoordsScreen::RequestFreshStart();
  ASSERT_NE(Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, parameters), nullptr);
  for (const auto& c : cases) {
    points->selectedObjectId = SCREEN_MODEL::Ids::FromStorageOrder(c.id);
    Settings::SetValueTextById("Stng/Maps/Point/GetPoint", L"FromList", 0);
    ASSERT_NE(Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, parameters), nullptr);
    ASSERT_TRUE(SelectPointCoordsScreen::ApplySelection());
    // The record is already in the layer's system, so the value has to come through without a
    // conversion; hence the narrow tolerance.
    EXPECT_NEAR(c.north, Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Lat"), 1e-9);
    EXPECT_NEAR(kEast, Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Lon"), 1e-9);
    // Compared as ids and not as text, so that the spelling of the key, such as capital letters,
    // does not matter.
    EXPECT_EQ(SCREEN_MODEL::Ids::FromStorageOrder(utm_),
              SCREEN_MODEL::Ids::GuidOfText(Settings::GetValueTextById("Stng/Cogo/Direct/Point/CS")));
  }
  points->selectedObjectId = GUID{};
  Core::SetMapQueries(nullptr);
}

// A row that names no system for the picker's text leaves the point unshown, not in its own system.
TEST_F(CoGoScreensTest, ThePickerShowsNoPointTextWithoutATargetSystem) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto parameters = std::make_shared<CoordinatesParameters>();
  parameters->SetPoint(CoGoPointSettings::Of("Stng/Cogo/Direct/Point"));
  // The target id is left blank while the row's point keeps its own valid system.
  parameters->layerCsId = GUID{};
  SelectPointCoordsScreen::RequestFreshStart();
  auto* picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, parameters);
  ASSERT_NE(picker, nullptr);
  // The position itself is still loaded. What is held back is the text, which would otherwise show
  // figures without telling their system.
  EXPECT_NEAR(kNorth, Settings::GetValueDoubleById(SelectPointCoordsScreen::CurrentPoint().latitude), 1e-6);
  EXPECT_EQ(L"", picker->GetPointLabel()->GetLabel()->GetText().ToWide());
}

// The three sources of the picker, and a return to it from a source screen that keeps the choice.
TEST_F(CoGoScreensTest, ThePickerTakesTheMapsOrATypedPositionAndApplyCommitsItIntoTheRow) {
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  auto* direct = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(direct, nullptr);
  auto* row = dynamic_cast<CKP4MultiValueButton*>(direct->FindAutoTestObject("P1"));
  ASSERT_NE(row, nullptr);
  Run(row->GetCaptionButton()->GetCommand());
  auto* picker = dynamic_cast<SelectPointCoordsScreen*>(Current());
  ASSERT_NE(picker, nullptr);
  // An empty source is part of a fresh opening. The picker has then nothing to fetch and stays on
  // the row's point.
  EXPECT_EQ(L"", Settings::GetValueTextById("Stng/Maps/Point/GetPoint")) << "no source chosen yet";
  const CoGoPointSettings& current = SelectPointCoordsScreen::CurrentPoint();
  EXPECT_NEAR(kNorth, Settings::GetValueDoubleById(current.latitude), 1e-6) << "it starts from the row's point";
  const std::wstring rowText = picker->GetPointLabel()->GetLabel()->GetText().ToWide();
  // Checked here because the comparison after the change of source would also succeed against an
  // empty first text.
  EXPECT_FALSE(rowText.empty());
  EXPECT_EQ(picker->GetPointLabel()->GetStoredTextStyle().GetFont(),
            static_cast<int>(FontResource_t_FromString(L"FNT_34_BOLD")))
      << "the point is shown in the bold value type";

  // Where the map screen leaves a picked position; choosing the source shows it at once.
  const CoGoPointSettings& map = SelectPointCoordsScreen::MapPoint();
  // The four settings of the map's point are written as one set; the north of +40 and east of -15
  // differ from the row's, so the origin of each value can be told later.
  Settings::SetValueTextById(map.cs, UtmText(), 0);
  Settings::SetValue(map.latitude, kNorth + 40.0, 0);
  Settings::SetValue(map.longitude, kEast - 15.0, 0);
  Settings::SetValue(map.height, 0.0, 0);
  // Source 2 is the map. The call has to copy the map's point into the current one and rewrite the
  // label without the picker being built again.
  picker->OnSourceChanged(2);
  EXPECT_NEAR(kNorth + 40.0, Settings::GetValueDoubleById(current.latitude), 1e-6);
  EXPECT_NE(rowText, picker->GetPointLabel()->GetLabel()->GetText().ToWide());

  // The return from the map rebuilds the picker with its switch's arguments: the map's position
  // stays the current one.
  Settings::SetValueTextById("Stng/Maps/Point/GetPoint", L"FromCurMap", 0);
  // Moved on from 40 to 50, so that the rebuilt picker has to read the map's point again; the
  // value kept from before would be 10 m off.
  Settings::SetValue(map.latitude, kNorth + 50.0, 0);
  auto parameters = std::make_shared<CoordinatesParameters>();
  parameters->SetPoint(CoGoPointSettings::Of("Stng/Cogo/Direct/Point"));
  parameters->layerCsId = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
  picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, parameters);
  ASSERT_NE(picker, nullptr);
  EXPECT_NEAR(kNorth + 50.0, Settings::GetValueDoubleById(current.latitude), 1e-6);

  // "Type-in Position" (its radio button chooses the source) opens "Enter Position" on the current
  // point.
  Settings::SetValueTextById("Stng/Maps/Point/GetPoint", L"TypeIN", 0);
  SelectPointCoordsScreen::StartTypeIn();
  RunUntilIdle();
  EXPECT_EQ(SelectPointCoordsScreen::kEnterPositionScreenId, CurrentId());
  auto* typed = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  // "Enter Position" begins with the current point, which at this moment is the one taken from the
  // map and not the row's.
  EXPECT_NEAR(kNorth + 50.0, typed->first.GetValue(), 1e-6);
  typed->first.SetValue(kNorth + 60.0);
  // Apply writes the typed value where the picker finds it. The picker is then shown again with
  // the same parameters and must not fall back to the map's 50.
  ASSERT_TRUE(typed->Apply());
  picker = Show<SelectPointCoordsScreen>(SelectPointCoordsScreen::kScreenId, parameters);
  ASSERT_NE(picker, nullptr);
  EXPECT_NEAR(kNorth + 60.0, Settings::GetValueDoubleById(current.latitude), 1e-6);

  // The right button of the bottom line commits the choice. The north is the typed 60, while the
  // east is still the map's -15, since typing changed the first value alone.
  Run(picker->GetBottomLineButtons().right.command);
  EXPECT_NEAR(kNorth + 60.0, Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Lat"), 1e-6);
  EXPECT_NEAR(kEast - 15.0, Settings::GetValueDoubleById("Stng/Cogo/Direct/Point/Lon"), 1e-6);
  EXPECT_EQ(UtmText(), Settings::GetValueTextById("Stng/Cogo/Direct/Point/CS"));
}

// The first record of every point of the layer, by name.
std::map<std::wstring, CoordObject> FirstRecords(const std::vector<ShapeObject>& points) {
  // Keyed by name, so of two points with the same name the later one would win. A point without a
  // record makes at() throw, and a name that is not there gives a default record when it is looked
  // up with [].
  std::map<std::wstring, CoordObject> records;
  for (const ShapeObject& point : points) records[point.Name.Value] = point.Coords.Value.at(0);
  return records;
}

// Works on two points held in different systems and checks the preview, the stored records, the
// events sent to listeners and a second run.
TEST_F(CoGoScreensTest, ShiftMovesEveryPointInItsOwnRecordSystemAndAgainOnASecondCreate) {
  const boost::uuids::uuid a = AddUtmPoint(L"A", kNorth, kEast);
  boost::uuids::uuid b{};
  // B is stored in WGS-84 in the UTM layer: it must stay a WGS-84 record.
  double lat = 0, lon = 0, h = 0;
  const GUID utm = SCREEN_MODEL::Ids::FromStorageOrder(utm_);
  // B stands 50 m north and 50 m east of A in the grid. It is converted first, so that its record
  // holds geodetic values from the start.
  ASSERT_TRUE(ConvertCoordinates(kNorth + 50, kEast + 50, 100, utm, SCREEN_MODEL::Ids::kWgs84Geodetic, lat, lon, h));
  {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(L"B"));
    shape->Layer.Set(layers_.at(0).ID.Value);
    CoordObject c;
    c.R1.Set(lat);
    c.R2.Set(lon);
    c.R3.Set(h);
    c.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &b)));
  }
  Settings::SetValue("Stng/Cogo/Shift/dNorth", 1.0, 0);
  Settings::SetValue("Stng/Cogo/Shift/dEast", 2.0, 0);
  Settings::SetValue("Stng/Cogo/Shift/dHeight", -0.5, 0);
  auto* screen = Open<CoGoMovePointsScreen>(52);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(2, screen->GetPointCount());
  ASSERT_TRUE(screen->HasResult());

  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_EQ(16, selection.taskCode);
  ASSERT_EQ(2u, selection.second.size());
  ASSERT_EQ(2u, selection.first.size());
  // Both entries are given in the layer's system, B's too, so the plain differences have to equal
  // the shift of 1, 2 and -0.5.
  for (std::size_t i = 0; i < 2; ++i) {
    const CoordPoint& from = selection.second[i].coordinate;
    const CoordPoint& to = selection.first[i].coordinate;
    EXPECT_NEAR(1.0, to.GetLatitude() - from.GetLatitude(), 1e-6) << i;
    EXPECT_NEAR(2.0, to.GetLongitude() - from.GetLongitude(), 1e-6) << i;
    EXPECT_NEAR(-0.5, to.GetHeight() - from.GetHeight(), 1e-6) << i;
  }
  EXPECT_NEAR(kNorth, FirstRecords(LayerPoints())[L"A"].R1.Value, 1e-9) << "a preview changes nothing";

  // Taken before the move. If B came back with another record id, the old record would have been
  // replaced and not updated.
  const boost::uuids::uuid recordOfB = FirstRecords(LayerPoints())[L"B"].ID.Value;
  // The map's listeners (the map view, the survey) hear of each moved point as of an edited shape.
  std::vector<std::pair<int, std::vector<boost::uuids::uuid>>> heard;
  auto context = MapAccess::GetMapDomainInfo();
  ASSERT_TRUE(context);
  context->SubscribeDatabaseEvent(
      [&heard](const _Map_Domain_Model_::MapDomainInfo::EventPtr& event) {
        heard.push_back({event->GetObjectType(), event->GetObjectIDs()});
      },
      97);
  screen->OnCreate();
  RunUntilIdle();
  // Ended after the queue has run empty, so that events delivered late still arrive in the list.
  context->UnsubscribeDatabaseEvent(97);
  std::vector<boost::uuids::uuid> changed;
  for (const auto& [type, ids] : heard) {
    EXPECT_EQ(_DB_Specs_::e_Point, type);
    changed.insert(changed.end(), ids.begin(), ids.end());
  }
  std::vector<boost::uuids::uuid> moved{a, b};
  // Both lists are sorted because the order of the events is not what counts. Comparing whole
  // lists also catches a point that is reported twice.
  std::sort(changed.begin(), changed.end());
  std::sort(moved.begin(), moved.end());
  EXPECT_EQ(moved, changed);
  auto records = FirstRecords(LayerPoints());
  EXPECT_EQ(recordOfB, records[L"B"].ID.Value) << "the record is written in place";
  EXPECT_NEAR(kNorth + 1, records[L"A"].R1.Value, 1e-6);
  EXPECT_NEAR(kEast + 2, records[L"A"].R2.Value, 1e-6);
  EXPECT_NEAR(99.5, records[L"A"].R3.Value, 1e-6);
  EXPECT_EQ(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic), records[L"B"].CoordSysID.Value);
  double n = 0, e = 0, z = 0;
  // B is taken back into the grid to see the move: 50 + 1 north, 50 + 2 east and 100 - 0.5 up. The
  // round trip through WGS-84 is why a millimetre is allowed here, against 1e-6 for A.
  ASSERT_TRUE(ConvertCoordinates(records[L"B"].R1.Value, records[L"B"].R2.Value, records[L"B"].R3.Value,
                                 SCREEN_MODEL::Ids::kWgs84Geodetic, utm, n, e, z));
  EXPECT_NEAR(kNorth + 51, n, 1e-3);
  EXPECT_NEAR(kEast + 52, e, 1e-3);
  EXPECT_NEAR(99.5, z, 1e-3);
  EXPECT_EQ(203, CurrentId());

  // "Create" again moves the points again, without a question.
  auto* again = Open<CoGoMovePointsScreen>(52);
  ASSERT_NE(again, nullptr);
  again->OnCreate();
  RunUntilIdle();
  EXPECT_FALSE(MessageShown());
  // A now stands 2 m north of where it began: the second move starts from the first one's result.
  EXPECT_NEAR(kNorth + 2, FirstRecords(LayerPoints())[L"A"].R1.Value, 1e-6);

  // Shift has an empty label below its three rows, Rotate none: the status line stands lower.
  const auto lowestLabel = [this](int id) {
    auto* screen = Open<CoGoMovePointsScreen>(id);
    // Stays at -1 when the screen has no label, which the check for more than 0 below turns into a
    // failure. The lowest label is the one with the largest y, as y grows downwards.
    float lowest = -1;
    for (std::size_t i = 0; screen && i < screen->GetNumberOfChildren(); ++i)
      if (auto* label = dynamic_cast<CKP4LabelControl*>(screen->GetChild(i)))
        lowest = std::max(lowest, static_cast<float>(label->GetAbsYPos()));
    return lowest;
  };
  const float rotate = lowestLabel(50), shift = lowestLabel(52);
  EXPECT_GT(rotate, 0);
  EXPECT_GT(shift, rotate);
}

// Despite its name the task gives both points the same displacement: the bearing sets the
// direction and the distance the length, and nothing turns about a centre.
TEST_F(CoGoScreensTest, RotateCarriesThePointsAlongTheBearingAndAnEmptyLayerOffersNothing) {
  auto* empty = Open<CoGoMovePointsScreen>(50);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->HasResult());
  EXPECT_FALSE(CreateShown(*empty));

  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth + 10, kEast - 10);
  // The third case goes against its bearing: -10 at 90 degrees moves the points 10 m west, so a
  // negative distance is accepted and not refused.
  struct Case {
    double bearing, distance, north, east;
  } cases[] = {{90, 10, 0, 10}, {0, 10, 10, 0}, {90, -10, 0, -10}};
  for (const Case& c : cases) {
    Settings::SetValue("Stng/Cogo/Rotate/Bearing", c.bearing, 0);
    Settings::SetValue("Stng/Cogo/Rotate/Distance", c.distance, 0);
    // No height change, so the heights of the preview have to be equal and not merely close to a
    // shift.
    Settings::SetValue("Stng/Cogo/Rotate/dHeight", 0.0, 0);
    auto* screen = Open<CoGoMovePointsScreen>(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->HasResult());
    MapControl::MapSelection selection;
    bool showOnMap = false;
    ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
    EXPECT_EQ(17, selection.taskCode);
    ASSERT_EQ(2u, selection.first.size());
    for (std::size_t i = 0; i < 2; ++i) {
      const CoordPoint& from = selection.second[i].coordinate;
      const CoordPoint& to = selection.first[i].coordinate;
      EXPECT_NEAR(c.north, to.GetLatitude() - from.GetLatitude(), 1e-6) << c.bearing << " " << c.distance;
      EXPECT_NEAR(c.east, to.GetLongitude() - from.GetLongitude(), 1e-6) << c.bearing << " " << c.distance;
      EXPECT_NEAR(0.0, to.GetHeight() - from.GetHeight(), 1e-9);
    }
  }
}

// Storing several points is all or nothing. The failure is placed on the last of them, where the
// most has been written already.
TEST_F(CoGoScreensTest, AResultRefusedOnItsLastPointStoresNone) {
  SetPoint("Stng/Cogo/DivideLine/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/DivideLine/Point2", kNorth, kEast + 100, 20);
  Settings::SetValueTextById("Stng/Cogo/DivideLine/PointNumberOrIncrement", L"PointNumber", 0);
  Settings::SetValue("Stng/Cogo/DivideLine/PointNumber", 3, 0);
  // The map takes two points, then refuses the third.
  MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
  ASSERT_EQ(MapsDb::Result::Ok,
            map.ExecuteSql("CREATE TEMP TRIGGER refuse_third BEFORE INSERT ON GeometryObjects WHEN "
                           "(SELECT COUNT(*) FROM GeometryObjects WHERE OType = 1) >= 2 BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END"));
  auto* screen = Open<CoGoDivideLineScreen>(CoGoDivideLineScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  screen->OnCreate();
  RunUntilIdle();
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(L"The result could not be stored", MessageText());
  // The two points that the map had already accepted are gone again, not just the refused one.
  EXPECT_TRUE(LayerPoints().empty());
  // The trigger belongs to the map's connection and would go on refusing points there, so it is
  // dropped by the test that made it.
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("DROP TRIGGER refuse_third"));
}

// The same rule for a move as for storing: a failure on the last point has to undo the points
// before it.
TEST_F(CoGoScreensTest, ShiftRefusedOnOnePointLeavesEveryPointWhereItWas) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth + 10, kEast);
  AddUtmPoint(L"C", kNorth + 20, kEast);
  // The map refuses to move C, the last one written, after A and B were.
  MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
  ASSERT_EQ(MapsDb::Result::Ok,
            map.ExecuteSql("CREATE TEMP TRIGGER refuse_c BEFORE UPDATE ON GeometryObjects WHEN OLD.Name = 'C' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  Settings::SetValue("Stng/Cogo/Shift/dNorth", 1.0, 0);
  Settings::SetValue("Stng/Cogo/Shift/dEast", 0.0, 0);
  Settings::SetValue("Stng/Cogo/Shift/dHeight", 0.0, 0);
  auto* screen = Open<CoGoMovePointsScreen>(52);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(3, screen->GetPointCount());
  screen->OnCreate();
  RunUntilIdle();
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(L"The points could not be moved", MessageText());
  auto records = FirstRecords(LayerPoints());
  // The tolerance of 1e-9 asks for the old values themselves; a point moved there and back by
  // calculation could miss it.
  EXPECT_NEAR(kNorth, records[L"A"].R1.Value, 1e-9);
  EXPECT_NEAR(kNorth + 10, records[L"B"].R1.Value, 1e-9);
  EXPECT_NEAR(kNorth + 20, records[L"C"].R1.Value, 1e-9);
  // The message box is closed before the next screen is opened, so that it cannot stand in the way
  // of the second attempt.
  Press(window_->GetFirstMessageBox().GetOkButton());

  // Nothing was moved, so a second "Create" is no move again: it is not asked for.
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("DROP TRIGGER refuse_c"));
  auto* again = Open<CoGoMovePointsScreen>(52);
  ASSERT_NE(again, nullptr);
  again->OnCreate();
  RunUntilIdle();
  records = FirstRecords(LayerPoints());
  // One metre and not two: had the failed attempt left a trace, A would be at 2 now.
  EXPECT_NEAR(kNorth + 1, records[L"A"].R1.Value, 1e-6);
  EXPECT_NEAR(kNorth + 21, records[L"C"].R1.Value, 1e-6);
  EXPECT_EQ(203, CurrentId());
}

// With the program's map questions in place (as the core registry installs them), the Layer row
// shows the survey layer by its name, not by its position among the map's layers.
TEST_F(CoGoScreensTest, TheLayerRowShowsTheLayersName) {
  Core::MapCommandQueries queries;
  // Without this object there is nobody to ask for a layer's name. It is local, so the pointer to
  // it is taken back at the end.
  Core::SetMapQueries(&queries);
  auto* screen = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  auto* layer = dynamic_cast<CKP4ValueButtonControl*>(screen->FindAutoTestObject("Layer"));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layers_.at(0).Name.Value, layer->GetValueText().ToWide());
  // The screen is left first and the queue run empty, so that no row asks for the layer's name
  // once the object behind the question is gone.
  manager_->SwitchToScreen(kOpenerId, nullptr, 0);
  RunUntilIdle();
  Core::SetMapQueries(nullptr);
}

// The screen keeps the points it read when it was built; a map changed since (a point stored
// meanwhile, a position edited) is read again, so "Create" moves what the map holds then.
TEST_F(CoGoScreensTest, ShiftMovesWhatTheMapHoldsWhenCreateIsPressed) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth + 10, kEast);
  Settings::SetValue("Stng/Cogo/Shift/dNorth", 1.0, 0);
  Settings::SetValue("Stng/Cogo/Shift/dEast", 2.0, 0);
  Settings::SetValue("Stng/Cogo/Shift/dHeight", 0.0, 0);
  auto* screen = Open<CoGoMovePointsScreen>(52);
  ASSERT_NE(screen, nullptr);
  // Two points are what the screen knows when it is built. The next lines change the map behind
  // its back in two ways.
  ASSERT_EQ(2, screen->GetPointCount());
  AddUtmPoint(L"C", kNorth + 20, kEast);
  MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
  // Written straight into the table, past the commands, so no event tells the screen that A has
  // moved by 5 m.
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("UPDATE Coords SET R1=R1+5 WHERE GeomObjID="
                                               "(SELECT ID FROM GeometryObjects WHERE Name='A')"));
  screen->OnCreate();
  RunUntilIdle();
  EXPECT_EQ(203, CurrentId());
  auto records = FirstRecords(LayerPoints());
  // A was edited by 5 and then shifted by 1, so it stands at 6. A shift of the position read at
  // the start would give 1 and overwrite the edit.
  EXPECT_NEAR(kNorth + 6, records[L"A"].R1.Value, 1e-6);
  EXPECT_NEAR(kEast + 2, records[L"A"].R2.Value, 1e-6);
  EXPECT_NEAR(kNorth + 11, records[L"B"].R1.Value, 1e-6);
  // C was not there when the screen counted its points, but it is moved with the others: 20 + 1.
  EXPECT_NEAR(kNorth + 21, records[L"C"].R1.Value, 1e-6);
}

// Three points on the base line and the same three on one track make six. They are listed line by
// line: indexes 0 to 2 are the base line, 3 to 5 the track.
TEST_F(CoGoScreensTest, StakeoutLineStoresTheBaseLineAndItsTracks) {
  SetPoint("Stng/Cogo/StakeoutLine/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/StakeoutLine/Point2", kNorth, kEast + 100, 20);
  Settings::SetValueTextById("Stng/Cogo/StakeoutLine/PointNumberOrIncrement", L"PointNumber", 0);
  Settings::SetValue("Stng/Cogo/StakeoutLine/PointNumber", 3, 0);
  Settings::SetValue("Stng/Cogo/StakeoutLine/TrackNumber", 1, 0);
  Settings::SetValue("Stng/Cogo/StakeoutLine/TrackIncrement", 10.0, 0);
  auto* screen = Open<CoGoStakeoutLineScreen>(CoGoStakeoutLineScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  ASSERT_EQ(6u, screen->GetPoints().size());
  EXPECT_EQ(L"tr_1_pnt_1", screen->GetPoints()[0].name);
  // The number of tracks sets how many points share a block of names. With one track a block holds
  // one point, so the first number runs on, 1 to 6, and the second stays at 1.
  EXPECT_EQ(L"tr_4_pnt_1", screen->GetPoints()[3].name) << "one track: blocks of one point";
  EXPECT_EQ(L"tr_6_pnt_1", screen->GetPoints()[5].name);
  EXPECT_NEAR(kNorth - 10, screen->GetPoints()[3].coordinate.GetLatitude(), 1e-6) << "the track lies to the right";
  // 100 m divided by three points gives steps of 25 m, so the first point of the track is level
  // with the first of the base line.
  EXPECT_NEAR(kEast + 25, screen->GetPoints()[3].coordinate.GetLongitude(), 1e-6);
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_EQ(13, selection.taskCode);
  // Tells the map into how many lines the points are to be split: the base line and one track,
  // three points each.
  EXPECT_EQ(2, selection.variant) << "two lines are drawn";
  EXPECT_TRUE(LayerPoints().empty());
  screen->OnCreate();
  RunUntilIdle();
  EXPECT_EQ(6u, LayerPoints().size());

  // Without a track increment only the base line exists: the map splits the points into as many
  // lines as the selection names, so three tracks must not cut the base line into four.
  Settings::SetValue("Stng/Cogo/StakeoutLine/TrackNumber", 3, 0);
  Settings::SetValue("Stng/Cogo/StakeoutLine/TrackIncrement", 0.0, 0);
  auto* flat = Open<CoGoStakeoutLineScreen>(CoGoStakeoutLineScreen::kScreenId);
  ASSERT_NE(flat, nullptr);
  ASSERT_TRUE(flat->HasResult());
  EXPECT_EQ(3u, flat->GetPoints().size());
  MapControl::MapSelection single;
  ASSERT_TRUE(flat->Calculate(single, showOnMap, false));
  // One line although three tracks are set. Without an increment they would all fall on the base
  // line.
  EXPECT_EQ(1, single.variant);

  // Zero tracks is refused as a whole. Unlike the case above it does not fall back to the base
  // line alone.
  Settings::SetValue("Stng/Cogo/StakeoutLine/TrackNumber", 0, 0);
  auto* none = Open<CoGoStakeoutLineScreen>(CoGoStakeoutLineScreen::kScreenId);
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->HasResult());
  EXPECT_EQ(kNoSolution, none->GetStatusText());
  // Without a solution the chart still shows the two given points, and only them.
  MapControl::MapSelection given;
  ASSERT_TRUE(none->CalculatePreview(given));
  ASSERT_EQ(2u, given.second.size());
  EXPECT_EQ(L"P1_cogo", given.second[0].name);
  EXPECT_EQ(L"P2_cogo", given.second[1].name);
  EXPECT_TRUE(given.first.empty());
  // The preview leads to the map even without a solution, since there are still the two given
  // points to show.
  none->OnPreview();
  RunUntilIdle();
  EXPECT_EQ(203, CurrentId());
  EXPECT_EQ(6u, LayerPoints().size()) << "the preview stores nothing";

  // A track that cannot be divided: no solution, and the preview keeps the base line's points.
  Settings::SetValue("Stng/Cogo/StakeoutLine/TrackNumber", 2, 0);
  // A finite number, so the setting accepts it, but a second track would lie at 2e308, beyond the
  // largest double of about 1.8e308.
  Settings::SetValueText("Stng/Cogo/StakeoutLine/TrackIncrement", L"1e308", 0);
  auto* partial = Open<CoGoStakeoutLineScreen>(CoGoStakeoutLineScreen::kScreenId);
  ASSERT_NE(partial, nullptr);
  EXPECT_FALSE(partial->HasResult());
  EXPECT_EQ(kNoSolution, partial->GetStatusText());
  MapControl::MapSelection before;
  ASSERT_TRUE(partial->CalculatePreview(before));
  EXPECT_EQ(2u, before.second.size());
  // The base line was divided before the track failed, so its points at 25, 50 and 75 m stay in
  // the preview. "Create" stores none of them.
  ASSERT_EQ(3u, before.first.size());
  EXPECT_NEAR(kEast + 75, before.first[2].coordinate.GetLongitude(), 1e-6);
  partial->OnCreate();
  RunUntilIdle();
  EXPECT_EQ(6u, LayerPoints().size()) << "nothing is stored without a solution";
}

// P1 to P2 gives the direction of arrival, east, and the arc begins at P2. Turning right by 90
// degrees on a radius of 10 ends 10 m south and 10 m east of P2.
TEST_F(CoGoScreensTest, StakeoutCurveStoresTheArcPointsAndRefusesAFullTurn) {
  SetPoint("Stng/Cogo/StakeoutCurve/Point1", kNorth, kEast - 100, 10);
  SetPoint("Stng/Cogo/StakeoutCurve/Point2", kNorth, kEast, 20);
  Settings::SetValue("Stng/Cogo/StakeoutCurve/AngleA", 90.0, 0);
  Settings::SetValue("Stng/Cogo/StakeoutCurve/Radius", 10.0, 0);
  Settings::SetValue("Stng/Cogo/StakeoutCurve/Offset", 0.0, 0);
  Settings::SetValue("Stng/Cogo/StakeoutCurve/PointNumber", 3, 0);
  auto* screen = Open<CoGoStakeoutCurveScreen>(CoGoStakeoutCurveScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  ASSERT_EQ(3u, screen->GetPoints().size());
  // The last point of the list is the end of the arc, which makes it the one whose place follows
  // directly from angle and radius.
  EXPECT_EQ(L"P3_tr", screen->GetPoints()[2].name);
  EXPECT_NEAR(kNorth - 10, screen->GetPoints()[2].coordinate.GetLatitude(), 1e-6);
  EXPECT_NEAR(kEast + 10, screen->GetPoints()[2].coordinate.GetLongitude(), 1e-6);
  screen->OnCreate();
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(3u, points.size());
  for (const auto& point : points) EXPECT_NEAR(20.0, point.Coords.Value.at(0).R3.Value, 1e-6) << "P2's height";

  // At 360 degrees the arc would come back to its start; the angle has to stay below a full turn
  // to have a result.
  Settings::SetValue("Stng/Cogo/StakeoutCurve/AngleA", 360.0, 0);
  auto* full = Open<CoGoStakeoutCurveScreen>(CoGoStakeoutCurveScreen::kScreenId);
  ASSERT_NE(full, nullptr);
  EXPECT_FALSE(full->HasResult());
  EXPECT_FALSE(CreateShown(*full));
}


// For A = 90 and R = 100: tangent R tan 45 = 100, arc R x pi / 2 = 157.0796, bisector R (1 / cos
// 45 - 1) = 41.4214, mid-ordinate R (1 - cos 45) = 29.2893, half chord R sin 45 = 70.7107.
TEST_F(CoGoScreensTest, HorizontalCurveApplyWritesTheElementsAndOpensTheResult) {
  Settings::SetValue("Stng/Cogo/HorizontalCurve/AngleA", 90.0, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Radius", 100.0, 0);
  auto* screen = Open<CoGoHorzCurveScreen>(CoGoHorzCurveScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  EXPECT_EQ(L"     Click \"Apply\" to see results", screen->GetStatusText());
  // Solving when the screen opens enables "Apply" but writes no element; the settings change with
  // the command that follows.
  EXPECT_EQ(0.0, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/Tangent")) << "nothing before Apply";
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_NEAR(100.0, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/Tangent"), 1e-3);
  EXPECT_NEAR(157.0796, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/ArcLength"), 1e-3);
  EXPECT_NEAR(41.4214, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/Bisector"), 1e-3);
  // Twice the tangent less the arc: 2 x 100 - 157.0796 = 42.9204.
  EXPECT_NEAR(42.9204, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/Domer"), 1e-3);
  EXPECT_NEAR(29.2893, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/MidOrdinate"), 1e-3);
  EXPECT_NEAR(70.7107, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/HalfChord"), 1e-3);
  // R tan 22.5 = 41.4214, which at a right angle is the same figure as the bisector.
  EXPECT_NEAR(41.4214, Settings::GetValueDoubleById("Stng/Cogo/HorizontalCurve/SmallTangent"), 1e-3);
  EXPECT_EQ(CoGoHorzCurveResultScreen::kScreenId, CurrentId());
  EXPECT_TRUE(LayerPoints().empty());
}

// An angle or radius that is not a number still has its "Apply": every element is worked out from
// it, stored as not a number, and the result screen opens on those values.
TEST_F(CoGoScreensTest, HorizontalCurveApplyOnAValueThatIsNoNumberStoresNaNAndOpensTheResult) {
  const char* elements[] = {"Tangent",     "ArcLength", "Bisector",    "Domer",
                            "MidOrdinate", "HalfChord", "SmallTangent"};
  for (const char* input : {"Radius", "AngleA"}) {
    SCOPED_TRACE(input);
    Settings::SetValue("Stng/Cogo/HorizontalCurve/AngleA", 90.0, 0);
    Settings::SetValue("Stng/Cogo/HorizontalCurve/Radius", 100.0, 0);
    // Both inputs are first set to good values and then one of them is spoiled, so each pass has
    // exactly one bad input.
    Settings::SetValue(std::string("Stng/Cogo/HorizontalCurve/") + input, std::nan(""), 0);
    // Each element is given a plain 1 beforehand. The NaN found later must then have been written
    // by "Apply" and cannot be left from the pass before.
    for (const char* element : elements)
      Settings::SetValue(std::string("Stng/Cogo/HorizontalCurve/") + element, 1.0, 0);
    auto* screen = Open<CoGoHorzCurveScreen>(CoGoHorzCurveScreen::kScreenId);
    ASSERT_NE(screen, nullptr);
    // The button stays available here, unlike "Create" on the tasks that store points, which is
    // hidden when there is no result.
    EXPECT_TRUE(screen->GetBottomLineButtons().right.shown);
    EXPECT_EQ(L"     Click \"Apply\" to see results", screen->GetStatusText());
    Run(screen->GetBottomLineButtons().right.command);
    for (const char* element : elements)
      EXPECT_TRUE(std::isnan(Settings::GetValueDoubleById(std::string("Stng/Cogo/HorizontalCurve/") + element)))
          << element;
    ASSERT_EQ(CoGoHorzCurveResultScreen::kScreenId, CurrentId());
    // A length that is not finite reads "N/A" in the length format.
    for (const char* id :
         {"T(Tangent)", "L(Arc Length)", "c(Half Chord)", "M(MidOrdinate)", "s(SmallTangent)", "B(External)"}) {
      auto* cell = dynamic_cast<CKP4ValueButtonControl*>(Current()->FindAutoTestObject(id));
      ASSERT_NE(cell, nullptr) << id;
      EXPECT_EQ(L"N/A m", cell->GetValueText().ToWide()) << id;
    }
    EXPECT_TRUE(LayerPoints().empty());
  }
}

// The input screen has the plain "Back"/"Apply" bar and its hint two empty rows under R, in the
// caption column; the result screen's rows start at the left edge, a small gap apart.
TEST_F(CoGoScreensTest, HorizontalCurveScreensLayOutTheirRowsAndBar) {
  Settings::SetValue("Stng/Cogo/HorizontalCurve/AngleA", 90.0, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Radius", 100.0, 0);
  auto* screen = Open<CoGoHorzCurveScreen>(CoGoHorzCurveScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // The ready-made plain bar serves as the pattern; the screen's own bar is compared with it part
  // by part.
  const BottomLineButtons plain = BottomLineButtons::MakeBackApplyVariant1();
  const BottomLineButtons& bar = screen->GetBottomLineButtons();
  EXPECT_EQ(plain.firstOption, bar.firstOption) << "the bar keeps its background";
  EXPECT_EQ(plain.right.caption.ToWide(), bar.right.caption.ToWide());
  EXPECT_EQ(plain.right.imageId, bar.right.imageId);
  EXPECT_EQ(plain.left.caption.ToWide(), bar.left.caption.ToWide());
  auto* angleCaption = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("Caption:A"));
  auto* radius = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("R"));
  ASSERT_NE(angleCaption, nullptr);
  ASSERT_NE(radius, nullptr);
  CKP4LabelControl* hint = nullptr;
  // The hint has no id, so it is found by its text, which is the same as the status text of the
  // screen.
  for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(screen->GetChild(i)))
      if (label->GetLabel()->GetText().ToWide() == screen->GetStatusText()) hint = label;
  ASSERT_NE(hint, nullptr);
  // Kept as a copy, since it is used again further down when the input screen has given way to the
  // result screen.
  const StylesGen::ILayout layout = screen->GetBuilder().GetLayout();
  const float row = layout.GetButtonHeight() + layout.GetVerticalGapSmall();
  // One step is a button height and a small gap. Three steps below R leave exactly two rows free
  // between R and the hint.
  EXPECT_FLOAT_EQ(radius->GetRelYPos() + 3 * row, hint->GetRelYPos());
  EXPECT_FLOAT_EQ(angleCaption->GetRelXPos(), hint->GetRelXPos());

  Run(screen->GetBottomLineButtons().right.command);
  ASSERT_EQ(CoGoHorzCurveResultScreen::kScreenId, CurrentId());
  std::vector<float> tops;
  // The first cell of each row, from the top down, so the differences between neighbours are the
  // distances from row to row.
  for (const char* id : {"A(Angle)", "T(Tangent)", "c(Half Chord)", "s(SmallTangent)"}) {
    auto* cell = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject(id));
    ASSERT_NE(cell, nullptr) << id;
    tops.push_back(cell->GetRelYPos());
  }
  const float height = layout.GetButtonHeight();
  for (std::size_t k = 1; k < tops.size(); ++k)
    EXPECT_FLOAT_EQ(layout.GetVerticalGapSmall(), tops[k] - tops[k - 1] - height) << k;
  // The left cells stand at the screen's edge, each cell half a screen's button wide.
  for (const char* id : {"A(Angle)", "R(Radius)", "s(SmallTangent)"}) {
    auto* cell = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject(id));
    ASSERT_NE(cell, nullptr) << id;
    EXPECT_FLOAT_EQ(layout.GetButtonWidthHalf(), cell->GetWidth()) << id;
  }
  EXPECT_FLOAT_EQ(0.0f, dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject("A(Angle)"))->GetRelXPos());
}


// Runs the same task over no points, three points and one point, and looks at the two order
// buttons on the empty screen.
TEST_F(CoGoScreensTest, PolylineLengthClosesTheRingAndFollowsTheOrder) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  auto* empty = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->HasResult());
  // The two orders stand one above the other, each in a row of its own.
  const std::vector<CKP4RadioButtonControl*> orders = Radios(*empty);
  ASSERT_EQ(2u, orders.size());
  EXPECT_EQ((std::vector<std::wstring>{L"Alphabetical", L"Chronological"}), RadioCaptions(*empty));
  // The second button begins at or below the lower edge of the first, so the two cannot share a
  // row.
  EXPECT_GE(orders[1]->GetRelYPos(), orders[0]->GetRelYPos() + orders[0]->GetHeight());
  EXPECT_FLOAT_EQ(orders[0]->GetRelXPos(), orders[1]->GetRelXPos());
  // Each is as wide as the value rows' column.
  for (CKP4RadioButtonControl* order : orders)
    EXPECT_EQ(empty->GetBuilder().GetLayout().GetButtonWidthHalf(), order->GetWidth());
  MapControl::MapSelection none;
  bool showOnMap = false;
  // An empty layer is no error for the preview: the call succeeds and hands over nothing.
  ASSERT_TRUE(empty->Calculate(none, showOnMap, false));
  EXPECT_TRUE(none.second.empty());

  // Added C, A, B: chronological is the right-angled triangle 3, 4, 5.
  AddUtmPoint(L"C", kNorth, kEast);
  AddUtmPoint(L"A", kNorth + 3, kEast);
  AddUtmPoint(L"B", kNorth + 3, kEast + 4);
  auto* screen = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  // C (0, 0), A (3, 0) and B (3, 4) give legs of 3 and 4, and the way back from B to C adds the 5.
  // Left open, the line would be 7 long.
  EXPECT_NEAR(12.0, screen->GetMeasure().perimeter, 1e-6);
  EXPECT_EQ(0u, screen->GetLengthLine().find(L"  P = 12"));
  MapControl::MapSelection selection;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, true));
  EXPECT_EQ(19, selection.taskCode);
  // Three points and the unnamed return to the first. C comes first because it was stored first,
  // although A sorts before it.
  ASSERT_EQ(4u, selection.second.size());
  EXPECT_EQ(L"C", selection.second[0].name);
  EXPECT_TRUE(selection.second[3].name.empty());
  EXPECT_NEAR(12.0, selection.values[0], 1e-6);
  EXPECT_EQ(3u, LayerPoints().size()) << "nothing is stored";

  // A single point: length 0 and nothing to create.
  for (const auto& point : LayerPoints()) {
    // Keeps A and deletes the other two, so that one point without a second to measure to is left.
    if (point.Name.Value == L"A") continue;
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(point.ID.Value)));
  }
  auto* one = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(one->HasResult());
  EXPECT_EQ(0.0, one->GetMeasure().perimeter);
}

// The length line is looked up whole, figure and unit included, in the screen's own context.
TEST_F(CoGoScreensTest, PolylineLengthShowsItsLengthLineTranslatedWhole) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  AddUtmPoint(L"C", kNorth, kEast);
  AddUtmPoint(L"A", kNorth + 3, kEast);
  AddUtmPoint(L"B", kNorth + 3, kEast + 4);
  auto* english = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
  ASSERT_NE(english, nullptr);
  // The line made by the screen itself becomes the key of the translation below. The test thus
  // does not have to know how the figure and the unit are written.
  const std::wstring line = english->GetLengthLine();
  ASSERT_EQ(0u, line.find(L"  P = 12"));
  EXPECT_EQ(line, english->GetShownLengthLine());
  LocalizationTest::LanguageFolderFixture folder;
  const std::string reference = Util::WideToUtf8(line);
  // The same line is also translated in the context shared by the CoGo screens, with a text that
  // must not appear. It shows which of the two contexts is asked.
  const std::string groups = Group("Polyline Length", Entry(reference, "  Umfang 12")) +
                             Group("Common CoGo Screens Data Used By Others", Entry(reference, "x"));
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" + groups));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  auto* german = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
  const std::wstring shown = german ? german->GetShownLengthLine() : std::wstring();
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(L"  Umfang 12", shown);
  // The line as calculated stays in the source language; the translation affects what is shown and
  // not the text it is looked up by.
  EXPECT_EQ(line, german->GetLengthLine());
}


// First a projected layer, which is refused, then the same layer turned into a geodetic one with a
// single point whose factor can be worked out by hand.
TEST_F(CoGoScreensTest, VerticalScaleNeedsAGeographicLayerAndShowsNineDecimals) {
  AddUtmPoint(L"A", kNorth, kEast);
  auto* projected = Open<CoGoVericalScaleScreen>(CoGoVericalScaleScreen::kScreenId);
  ASSERT_NE(projected, nullptr);
  EXPECT_FALSE(projected->IsLayerGeographic());
  EXPECT_FALSE(projected->Compute()) << "northings are no latitudes";
  EXPECT_FALSE(CreateShown(*projected));

  // The survey layer moved to WGS-84 with a point on the equator 100 m up.
  LayerObject layer = layers_.at(0);
  layer.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->UpdateLayer_CurMap(layer)));
  // A holds northings in metres, so it is taken out before a geodetic point is put in; the scale
  // is then computed from one point.
  for (const auto& point : LayerPoints())
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(point.ID.Value)));
  auto shape = boost::make_shared<ShapeObject>();
  shape->OType.Set(_DB_Specs_::e_Point);
  shape->Name.Set(std::wstring(L"E"));
  shape->Layer.Set(layer.ID.Value);
  CoordObject c;
  c.R1.Set(0.0);
  c.R2.Set(15.0);
  c.R3.Set(100.0);
  c.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
  c.CoordsType.Set(_DB_Specs_::e_Survey);
  shape->Coords.Value.push_back(c);
  boost::uuids::uuid id{};
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  Settings::SetValue("Stng/Cogo/VerticalScale/SeaLevel", 0.0, 0);
  auto* screen = Open<CoGoVericalScaleScreen>(CoGoVericalScaleScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsLayerGeographic());
  // The WGS-84 polar radius over itself plus the height: 6356752.314 / (6356752.314 + 100) =
  // 0.999984269.
  EXPECT_EQ(L"  Vertical Scale = 0.999984269", screen->GetScaleLine());
  // The count and the factor start at the rows' left edge, left of the value column.
  const auto* lh = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("LH"));
  ASSERT_NE(lh, nullptr);
  // Counts the two lines wanted, the number of points and the factor. If one of them were not on
  // the screen, the loop alone would not notice.
  int lines = 0;
  for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i) {
    auto* label = dynamic_cast<CKP4LabelControl*>(screen->GetChild(i));
    if (!label) continue;
    const std::wstring text = label->GetLabel()->GetText().ToWide();
    if (text != L"Compute vert. scale for 1 points" && text != L"  Vertical Scale = 0.999984269") continue;
    ++lines;
    EXPECT_LT(label->GetRelXPos(), lh->GetRelXPos()) << text;
  }
  EXPECT_EQ(2, lines);
  MapControl::MapSelection selection;
  // Set to true first, so that the false found below was put there by the call: this task has
  // figures to show but nothing to go to the map for.
  bool showOnMap = true;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_EQ(22, selection.taskCode);
  EXPECT_EQ(1u, selection.second.size());
  EXPECT_FALSE(showOnMap);

  // A level that leaves no denominator has no factor.
  Settings::SetValue("Stng/Cogo/VerticalScale/SeaLevel", 6356852.314245631, 0);
  auto* none = Open<CoGoVericalScaleScreen>(CoGoVericalScaleScreen::kScreenId);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(L"  Vertical Scale = --", none->GetScaleLine());
}


// The diagonals run from P1 to P3 and from P2 to P4. In a square of 10 m they cross in the middle,
// at 5 and 5.
TEST_F(CoGoScreensTest, DiagonalsStoresTheCrossingAndNothingForParallelDiagonals) {
  SetPoint("Stng/Cogo/Diagonals/Point1", kNorth, kEast, 7);
  SetPoint("Stng/Cogo/Diagonals/Point2", kNorth, kEast + 10, 9);
  SetPoint("Stng/Cogo/Diagonals/Point3", kNorth + 10, kEast + 10, 9);
  SetPoint("Stng/Cogo/Diagonals/Point4", kNorth + 10, kEast, 9);
  auto* screen = Open<CoGoDiagonalsScreen>(CoGoDiagonalsScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_EQ(12, selection.taskCode);
  EXPECT_EQ(4u, selection.second.size());
  ASSERT_EQ(1u, selection.first.size());
  screen->OnCreate();
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(1u, points.size());
  EXPECT_NEAR(kNorth + 5, points[0].Coords.Value.at(0).R1.Value, 1e-3);
  EXPECT_NEAR(kEast + 5, points[0].Coords.Value.at(0).R2.Value, 1e-3);
  // P1 has the height 7 and the other three 9, so the 7 shows that the crossing takes P1's height
  // and not a mean.
  EXPECT_NEAR(7.0, points[0].Coords.Value.at(0).R3.Value, 1e-6);

  // P3 and P4 swapped: the "diagonals" are two parallel sides.
  SetPoint("Stng/Cogo/Diagonals/Point3", kNorth + 10, kEast, 9);
  // P1 to P3 now runs north along the west side and P2 to P4 north along the east side, 10 m
  // apart.
  SetPoint("Stng/Cogo/Diagonals/Point4", kNorth + 10, kEast + 10, 9);
  auto* parallel = Open<CoGoDiagonalsScreen>(CoGoDiagonalsScreen::kScreenId);
  ASSERT_NE(parallel, nullptr);
  EXPECT_FALSE(parallel->HasResult());
  EXPECT_EQ(kNoSolution, parallel->GetStatusText());
  MapControl::MapSelection empty;
  ASSERT_TRUE(parallel->CalculatePreview(empty)) << "the corners are still shown";
  EXPECT_EQ(4u, empty.second.size());
  EXPECT_TRUE(empty.first.empty()) << "no bogus P5 in the preview";
  // With the last argument true the same situation gives false, as there is no result to store;
  // the preview just above still succeeds with the four corners.
  EXPECT_FALSE(parallel->Calculate(empty, showOnMap, true));
  EXPECT_EQ(1u, LayerPoints().size()) << "nothing stored without a crossing";
}


// Takes the whole path of the task: an edge chosen in the picker, the cut, its preview, a refusal
// by the map, and a second "Create" that stores the corners and the parcel.
TEST_F(CoGoScreensTest, ParallelCutsTheShareBesideThePickedEdgeAndStoresCornersWithTheirParcel) {
  // The polygon model is shared by the whole program, so the choice is reset here instead of
  // relying on what was chosen before; -1 stands for no edge.
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()->SetSelectedEdge(-1);
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  Settings::SetValue("Stng/Cogo/Parallel/S", 50.0, 0);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 10);
  AddUtmPoint(L"C", kNorth + 10, kEast + 10);
  AddUtmPoint(L"D", kNorth + 10, kEast);
  auto* unpicked = Open<CoGoParallelScreen>(CoGoParallelScreen::kScreenId);
  ASSERT_NE(unpicked, nullptr);
  EXPECT_FALSE(unpicked->HasResult()) << "no edge chosen yet";

  // The picker lists each side once in reading order; "Select" stores the row and goes back.
  auto* picker = Open<CSelectEdgeScreen>(CSelectEdgeScreen::kScreenId);
  ASSERT_NE(picker, nullptr);
  const CGUITableModel& rows = picker->GetRows();
  // Four rows for four sides. The Hinge task lists the same sides in both directions and has eight
  // records in its model.
  ASSERT_EQ(4, rows.GetNumberOfRows());
  const wchar_t* names[] = {L"A - B", L"B - C", L"C - D", L"D - A"};
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(names[row], dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(row, 0))->GetText().ToWide());
  picker->SelectRow(1);
  picker->OnSelect();
  RunUntilIdle();
  EXPECT_EQ(L"B - C", Settings::GetValueTextById("Stng/Cogo/Common/SelectedEdgeName"));
  // The setting keeps the index of the row, counted from 0, next to the name shown on the button.
  EXPECT_EQ(1, Settings::GetValueIntById("Stng/Cogo/Common/SelectedEdge"));
  EXPECT_EQ(CoGoParallelScreen::kScreenId, CurrentId());

  auto* screen = Open<CoGoParallelScreen>(CoGoParallelScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  const auto& corners = screen->GetCorners();
  ASSERT_EQ(4u, corners.size());
  // B - C is the east side. Half of the 100 m2 beside it is a strip 5 m wide and 10 m long, so the
  // cut runs at 5 m east and the strip reaches to 10 m.
  const double expected[4][2] = {{0, 5}, {0, 10}, {10, 10}, {10, 5}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(kNorth + expected[k][0], corners[k].GetLatitude(), 1e-6) << k;
    EXPECT_NEAR(kEast + expected[k][1], corners[k].GetLongitude(), 1e-6) << k;
  }
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_EQ(20, selection.taskCode);
  EXPECT_EQ(4u, selection.second.size()) << "the first point is not repeated";
  ASSERT_EQ(4u, selection.first.size());
  EXPECT_EQ(L"P4", selection.first[3].name);
  // The area of the piece cut off; the entry with index 1 is its perimeter, 2 x (10 + 5) = 30.
  EXPECT_NEAR(50.0, selection.values[3], 1e-6);
  EXPECT_NEAR(30.0, selection.values[1], 1e-6);
  EXPECT_EQ(4u, LayerPoints().size()) << "a preview stores nothing";

  // The map refuses the parcel: the polygon's own message; the corners stored before it stay.
  MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
  // Type 6 is the parcel. Points are still accepted, so the failure comes after the four corners
  // have been written.
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("CREATE TEMP TRIGGER refuse_parcel BEFORE INSERT ON GeometryObjects "
                                               "WHEN NEW.OType = 6 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  screen->OnCreate();
  RunUntilIdle();
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(L"Error adding polygon to the map", MessageText());
  std::vector<ShapeObject> kept = LayerPoints();
  // The four points of the square and the four corners. Unlike a result made of points alone, the
  // corners are not taken back when the parcel fails.
  EXPECT_EQ(8u, kept.size());
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("DROP TRIGGER refuse_parcel"));
  window_->GetFirstMessageBox().Hide();
  // The square was stored first and has the indexes 0 to 3, so everything from 4 on is a corner of
  // the failed attempt.
  for (std::size_t k = 4; k < kept.size(); ++k)
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(kept[k].ID.Value)));

  // The same screen is used again. Its solution is still there, and with the trigger gone the
  // parcel is accepted.
  screen->OnCreate();
  RunUntilIdle();
  EXPECT_EQ(8u, LayerPoints().size());
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.objectType = _DB_Specs_::e_Parcel;
  filter.currentMapOnly = true;
  boost::shared_ptr<std::vector<ShapeObject>> parcels;
  // The list gives the id of the one parcel; name, area and components are then checked on the
  // parcel read by that id.
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->ReadShapes(&parcels, filter, false, true, false)));
  ASSERT_TRUE(parcels);
  ASSERT_EQ(1u, parcels->size());
  boost::shared_ptr<ShapeObject> parcel;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(
      factory_->GetShapeCommands()->ReadShape_CurMap(parcels->front().ID.Value, &parcel, false, true, false)));
  EXPECT_EQ(L"CoGo Parallel", parcel->Name.Value);
  EXPECT_NEAR(50.0, parcel->Area.Value, 1e-6);
  EXPECT_EQ(4u, parcel->Components.Value.size());
  // The parcel is no point of the layer: its first corner would stand twice in the ring of the
  // next layer task.
  auto* area = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
  ASSERT_NE(area, nullptr);
  // Eight are the points of the square and the stored corners; the parcel itself adds none.
  EXPECT_EQ(8, area->GetMeasure().count);

  // More than the strip between the edge and its neighbours can hold.
  Settings::SetValue("Stng/Cogo/Parallel/S", 100.0, 0);
  // The stored corners are still in the layer, so the ring now has nine points, while the chosen
  // side is still the one with index 1.
  AddUtmPoint(L"E", kNorth + 5, kEast - 20);
  auto* concave = Open<CoGoParallelScreen>(CoGoParallelScreen::kScreenId);
  ASSERT_NE(concave, nullptr);
  EXPECT_FALSE(concave->HasResult());
}


// A hinge cut turns about one end of a side, so a side is listed once from each end: the even
// index has it in the order of the ring and the next odd one reversed.
TEST_F(CoGoScreensTest, HingeListsEachSideBothWaysAndCutsTheFanFromTheHinge) {
  SCREEN_MODEL::CCoGoPolygonModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
  model.SetSelectedEdge(-1);
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 10);
  AddUtmPoint(L"C", kNorth + 10, kEast + 10);
  AddUtmPoint(L"D", kNorth + 10, kEast);
  auto* first = Open<CoGoHingeScreen>(CoGoHingeScreen::kScreenId);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->HasResult());
  // The hinge and the edge picker work on the same model object, which is how the test can choose
  // an edge without opening the picker.
  EXPECT_EQ(&model, manager_->GetCurrentModel()) << "the screen shows the program's polygon model";
  ASSERT_EQ(8, model.GetEdgeCount());
  EXPECT_EQ(L"A - B", model.EdgeAt(0).name);
  EXPECT_EQ(L"B - A", model.EdgeAt(1).name);
  EXPECT_EQ(L"A - D", model.EdgeAt(7).name);
  // Index 7 is the last side, D - A, reversed. It therefore begins at point 0 and ends at point 3.
  EXPECT_EQ(0, model.EdgeAt(7).first);
  EXPECT_EQ(3, model.EdgeAt(7).second);

  // Side A - B hinged at A: the share decides where the cut ends (north, east from the corner).
  struct Case {
    double share;
    // From A, with 100 m2 in all: 25 ends 5 m up the side B - C, as 10 x 5 / 2 = 25; 50 ends at C;
    // 75 leaves a triangle of 25 at D, so it ends halfway along C - D.
    std::vector<std::pair<double, double>> corners;
  } cases[] = {
      {50, {{0, 0}, {0, 10}, {10, 10}}},
      {25, {{0, 0}, {0, 10}, {5, 10}}},
      {75, {{0, 0}, {0, 10}, {10, 10}, {10, 5}}},
      {100, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
  };
  model.SetSelectedEdge(0);
  for (const Case& c : cases) {
    Settings::SetValue("Stng/Cogo/Hinge/S", c.share, 0);
    auto* screen = Open<CoGoHingeScreen>(CoGoHingeScreen::kScreenId);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->HasResult()) << c.share;
    // The number of corners is part of the result: the cut is a triangle up to 50 and has four
    // corners beyond it.
    ASSERT_EQ(c.corners.size(), screen->GetCorners().size()) << c.share;
    for (std::size_t k = 0; k < c.corners.size(); ++k) {
      EXPECT_NEAR(kNorth + c.corners[k].first, screen->GetCorners()[k].GetLatitude(), 1e-6) << c.share << " " << k;
      EXPECT_NEAR(kEast + c.corners[k].second, screen->GetCorners()[k].GetLongitude(), 1e-6) << c.share << " " << k;
    }
  }
  // The triangle for 25 has the side A - B with 10, 5 along B - C and the cut itself, sqrt(100 +
  // 25): together 15 + sqrt(125).
  EXPECT_NEAR(15 + std::sqrt(125.0), [&] {
    Settings::SetValue("Stng/Cogo/Hinge/S", 25.0, 0);
    return Open<CoGoHingeScreen>(CoGoHingeScreen::kScreenId)->GetCutPerimeter();
  }(), 1e-6);

  // The reverse record hinges at B; "Create" stores three corners and the parcel.
  model.SetSelectedEdge(1);
  Settings::SetValue("Stng/Cogo/Hinge/S", 50.0, 0);
  auto* reverse = Open<CoGoHingeScreen>(CoGoHingeScreen::kScreenId);
  ASSERT_NE(reverse, nullptr);
  ASSERT_TRUE(reverse->HasResult());
  ASSERT_EQ(3u, reverse->GetCorners().size());
  EXPECT_NEAR(kEast + 10, reverse->GetCorners()[0].GetLongitude(), 1e-6);
  EXPECT_NEAR(kNorth + 10, reverse->GetCorners()[2].GetLatitude(), 1e-6) << "B, A, D";
  EXPECT_NEAR(kEast, reverse->GetCorners()[2].GetLongitude(), 1e-6);
  reverse->OnCreate();
  RunUntilIdle();
  // The square's four points and the three corners; the parcel stored with them is not a point of
  // the layer.
  EXPECT_EQ(7u, LayerPoints().size());

  // More than the whole polygon cannot be cut off, and the share is refused instead of being
  // limited to 100.
  Settings::SetValue("Stng/Cogo/Hinge/S", 100.5, 0);
  auto* over = Open<CoGoHingeScreen>(CoGoHingeScreen::kScreenId);
  ASSERT_NE(over, nullptr);
  EXPECT_FALSE(over->HasResult());
}


// A refused parcel is reported in the Hinge screen's own words; Parallel's message stands as it is
// written, untranslated.
TEST_F(CoGoScreensTest, ARefusedParcelIsReportedInTheHingesContextAndUntranslatedOnParallel) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  LocalizationTest::LanguageFolderFixture folder;
  // The same message is translated in three contexts with three different words, so the text in
  // the box tells which of them was asked, or that none was.
  const std::string failure = "Error adding polygon to the map";
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" + Group("Hinge", Entry(failure, "Scharnier abgelehnt")) +
                                        Group("Parallel", Entry(failure, "Parallele abgelehnt")) +
                                        Group("Common CoGo Screens Data Used By Others", Entry(failure, "Abgelehnt"))));
  Localization::GetProviderHolder().SetKind(1);
  // One side chosen for both tasks: index 0 is valid for the hinge and for the parallel cut alike.
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()->SetSelectedEdge(0);
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  Settings::SetValue("Stng/Cogo/Hinge/S", 50.0, 0);
  Settings::SetValue("Stng/Cogo/Parallel/S", 50.0, 0);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 10);
  AddUtmPoint(L"C", kNorth + 10, kEast + 10);
  AddUtmPoint(L"D", kNorth + 10, kEast);
  MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("CREATE TEMP TRIGGER refuse_parcel BEFORE INSERT ON GeometryObjects "
                                               "WHEN NEW.OType = 6 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const struct {
    int screen;
    const wchar_t* message;
  } cases[] = {{CoGoHingeScreen::kScreenId, L"Scharnier abgelehnt"},
               {CoGoParallelScreen::kScreenId, L"Error adding polygon to the map"}};
  for (const auto& c : cases) {
    // German is set anew in each pass, since it is switched off again before the assertions, and
    // has to be on both when the screen is built and when the message is made.
    GetStringResourceProvider()->SetLanguage(L"de-DE");
    auto* screen = Open<BaseCoGoScreen>(c.screen);
    ASSERT_NE(screen, nullptr) << c.screen;
    ASSERT_TRUE(screen->HasResult()) << c.screen;
    screen->OnCreate();
    RunUntilIdle();
    GetStringResourceProvider()->SetLanguage(L"");
    ASSERT_TRUE(MessageShown()) << c.screen;
    EXPECT_EQ(c.message, MessageText()) << c.screen;
    window_->GetFirstMessageBox().Hide();
    // The corners stored before the refusal stay; gone again, the next task has the square alone.
    const std::vector<ShapeObject> points = LayerPoints();
    EXPECT_LT(4u, points.size()) << c.screen;
    // Deletes what was stored after the square, so that the next screen finds the same four points
    // and its edge index means the same side.
    for (std::size_t k = 4; k < points.size(); ++k)
      ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(points[k].ID.Value)));
  }
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("DROP TRIGGER refuse_parcel"));
}

// The contrast ratio of two colours by their relative luminance (sRGB).
double Contrast(const StyleColor& a, const StyleColor& b) {
  // The result does not depend on the order of the two colours, as the lighter one is put on top.
  // Equal colours give 1, and black on white gives (1 + 0.05) / (0 + 0.05) = 21.
  const auto luminance = [](const StyleColor& c) {
    const auto linear = [](std::uint8_t v) {
      const double x = v / 255.0;
      // Undoes the sRGB curve, which is a straight line near black: values up to 10 of 255 take
      // the first branch and 11 the second.
      return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.GetRed()) + 0.7152 * linear(c.GetGreen()) + 0.0722 * linear(c.GetBlue());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The four points are there so that the result row has a value to show; its colour is examined
// before its button is used.
TEST_F(CoGoScreensTest, TheResultRowOpensTheResultSetupOverThePointSurveySettings) {
  SetPoint("Stng/Cogo/Diagonals/Point1", kNorth, kEast, 7);
  SetPoint("Stng/Cogo/Diagonals/Point2", kNorth, kEast + 10, 9);
  SetPoint("Stng/Cogo/Diagonals/Point3", kNorth + 10, kEast + 10, 9);
  SetPoint("Stng/Cogo/Diagonals/Point4", kNorth + 10, kEast, 9);
  ASSERT_NE(Open<CoGoDiagonalsScreen>(CoGoDiagonalsScreen::kScreenId), nullptr);
  CKP4MultiValueButton* result = nullptr;
  // Finds the row by walking through the children and stops at the first with the id "Result".
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren() && !result; ++i) {
    auto* button = dynamic_cast<CKP4MultiValueButton*>(Current()->GetChild(i));
    if (button && button->GetAutoTestId() == "Result") result = button;
  }
  ASSERT_TRUE(result && result->GetCaptionButton());
  // The result stays red and readable on the dark theme's buttons (grey 4a5057): a contrast of
  // 4.5 at least for its small figures, where pure red has 2.
  const StyleColor red = result->GetValueTextStyleOf(vs_Normal).GetColor();
  // Red has to stand out from green and blue by more than 40 steps, which keeps a lightened red
  // from passing as pink or grey while it still meets the contrast.
  EXPECT_GT(red.GetRed(), red.GetGreen() + 40);
  EXPECT_GT(red.GetRed(), red.GetBlue() + 40);
  EXPECT_GE(Contrast(red, StyleColor::FromStyle({0x4a, 0x50, 0x57, 255})), 4.5)
      << int(red.GetRed()) << "," << int(red.GetGreen()) << "," << int(red.GetBlue());
  Run(result->GetCaptionButton()->GetCommand());
  ASSERT_EQ(CoGoResultPointSetupScreen::kScreenId, CurrentId());
  ASSERT_NE(dynamic_cast<CoGoResultPointSetupScreen*>(Current()), nullptr);
}


// Three edges of 10 m meet at A at right angles, so the volume is 10 x 10 x 10 / 6 = 166.67 m3.
TEST_F(CoGoScreensTest, AreaPerimeterShowsTheVolumeOfThePointsHull) {
  // A tetrahedron 10 m a side at the corner: 1000 / 6 m3 (the grid's scale changes it by 0.1 %).
  const double corners[4][3] = {{0, 0, 100}, {0, 10, 100}, {10, 0, 100}, {0, 0, 110}};
  const wchar_t* names[4] = {L"A", L"B", L"C", L"D"};
  for (int i = 0; i < 4; ++i) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(names[i]));
    shape->Layer.Set(layers_.at(0).ID.Value);
    CoordObject c;
    c.R1.Set(kNorth + corners[i][0]);
    c.R2.Set(kEast + corners[i][1]);
    // The height differs from point to point, which is why the records are written here one by
    // one: D has to stand 10 m above A.
    c.R3.Set(corners[i][2]);
    c.CoordSysID.Set(utm_);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    boost::uuids::uuid id{};
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  }
  auto* screen = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // A change of 0.1 % is about 0.17 m3, well within the half allowed here, and the text still
  // begins with 166.
  EXPECT_NEAR(1000.0 / 6, screen->GetVolume(), 0.5);
  EXPECT_EQ(0u, screen->GetValueLine(2).find(L"  V = 166."));
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_NEAR(screen->GetVolume(), selection.values[4], 1e-9);
}

// The layer tasks read the layer as they are built: count, values, "Create" and the status line
// stand in the first frame, and a new order is read again at once.
TEST_F(CoGoScreensTest, LayerTasksShowTheirRingAsTheyAreBuilt) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  AddUtmPoint(L"D", kNorth + 100, kEast);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 100);
  AddUtmPoint(L"C", kNorth + 100, kEast + 100);
  std::size_t handed = 0;
  // This runner counts the work it is given and drops it. A screen that left its reading to a
  // worker would therefore stay without values and raise the count as well.
  ScreenWork::GuiBoundWork::SetRunner([&handed](std::function<void()>) { ++handed; });
  for (const int id : {CoGoAreaPerimeterScreen::kScreenId, CoGoPolylineLengthScreen::kScreenId}) {
    SCOPED_TRACE(id);
    manager_->SwitchToScreen(id, nullptr, 1);
    RunUntilIdle();
    // Both tasks are asked through their common base class; what belongs to the area alone is
    // checked further down after a second cast.
    auto* screen = dynamic_cast<CoGoLayerRingScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(4, screen->GetMeasure().count);
    EXPECT_NEAR(400.0, screen->GetMeasure().perimeter, 1e-6);
    EXPECT_TRUE(CreateShown(*screen));
    EXPECT_EQ(L"Click \"Create\" and see on map", screen->GetStatusText());
    MapControl::MapSelection selection;
    bool showOnMap = false;
    EXPECT_TRUE(screen->Calculate(selection, showOnMap, false));
    if (auto* area = dynamic_cast<CoGoAreaPerimeterScreen*>(screen)) {
      EXPECT_EQ(0u, area->GetValueLine(0).find(L"  P = 400"));
      EXPECT_NEAR(10000.0, screen->GetMeasure().area, 1e-6);
    }
  }
  EXPECT_EQ(0u, handed) << "no read is handed to a worker";

  // Chronological D A B C; alphabetical A B C D: the same square from another corner.
  auto* polyline = dynamic_cast<CoGoPolylineLengthScreen*>(Current());
  ASSERT_NE(polyline, nullptr);
  // Writing the setting is the whole stimulus: the screen is not opened again, so it has to notice
  // the new order itself.
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  RunUntilIdle();
  EXPECT_TRUE(CreateShown(*polyline));
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(polyline->Calculate(selection, showOnMap, false));
  ASSERT_EQ(5u, selection.second.size());
  // D stood first in the chronological ring. The length stays 400, so it is the first name that
  // shows the ring was read again.
  EXPECT_EQ(L"A", selection.second[0].name);
  EXPECT_NEAR(400.0, selection.values[0], 1e-6);
  EXPECT_EQ(0u, handed);
}

}  // namespace

// The hinge does not watch the order: a preview reads the layer again in the order set now.
TEST_F(CoGoScreensTest, HingePreviewReadsTheLayerAgainInTheOrderSetNow) {
  // Side 0 is A - B in alphabetical order; with a share of 50 the cut is the triangle with three
  // corners that is expected below.
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()->SetSelectedEdge(0);
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  Settings::SetValue("Stng/Cogo/Hinge/S", 50.0, 0);
  // Alphabetically a square; in the order they were stored a bow tie, which has no cut.
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"C", kNorth + 10, kEast + 10);
  AddUtmPoint(L"B", kNorth, kEast + 10);
  AddUtmPoint(L"D", kNorth + 10, kEast);
  auto* screen = Open<CoGoHingeScreen>(CoGoHingeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  MapControl::MapSelection square;
  bool shown = false;
  EXPECT_TRUE(screen->Calculate(square, shown, false));
  EXPECT_EQ(3u, square.first.size());

  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  // A fresh selection, so that nothing of the square's three corners can be mistaken for a result
  // of the second call.
  MapControl::MapSelection bowTie;
  shown = false;
  // In stored order the ring runs A, C, B, D, and its sides A - C and B - D cross in the middle.
  // There is no cut, the call reports false, and the four points are still handed over.
  EXPECT_FALSE(screen->Calculate(bowTie, shown, false));
  EXPECT_FALSE(shown);
  EXPECT_TRUE(bowTie.first.empty());
  ASSERT_EQ(4u, bowTie.second.size());
  EXPECT_EQ(L"C", bowTie.second[1].name) << "the points as stored";
  EXPECT_TRUE(screen->HasResult()) << "the solved state stays as the screen was built";
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
}

// Area/Perimeter, Hinge, Diagonals, Offset, Inverse, the intersections and Divide Line: where the
// ring screens put their rows, what a change of order refreshes, the heights a task does not use,
// the results that carry no coordinate system, and the titles.
// A namespace of its own: the test files are compiled as one unit.
namespace CoGoTaskScreensTesting {

using namespace CoGoTest;

// Read by the layer tasks to put their points in order: "Alphabetical" sorts by name,
// "Chronological" keeps the order of storing.
const char kOrder[] = "Stng/Cogo/Common/AreaOrder";
// The status text of a task that has a result ready to store.
const wchar_t kInvitation[] = L"Click \"Create\" and see on map";

// Code in this namespace finds this function before the one of the same name further up, so calls
// to it are not ambiguous.
std::vector<CKP4RadioButtonControl*> Radios(CGUICompositeObject& screen) {
  std::vector<CKP4RadioButtonControl*> radios;
  for (unsigned i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(screen.GetChild(i))) radios.push_back(radio);
  return radios;
}

// The screen's first label showing the text, or null.
CKP4LabelControl* LabelShowing(CGUICompositeObject& screen, const std::wstring& text) {
  // The text has to match in full, leading blanks included, and only direct children are searched.
  for (unsigned i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(screen.GetChild(i)))
      if (label->GetLabel()->GetText().ToWide() == text) return label;
  return nullptr;
}

std::wstring FirstValue(CKP4BaseScreen& screen, const char* row) {
  auto* button = dynamic_cast<CKP4MultiValueButton*>(screen.FindAutoTestObject(row));
  // A mark that no row shows stands in for a row that is not there or has no values, so a
  // comparison fails with a readable text instead of a crash.
  if (!button || button->GetValueLabels().empty()) return L"<none>";
  return button->GetValueLabels().front()->GetLabel()->GetText().ToWide();
}

// Inherits the map, the window and the helpers of the base fixture and adds a set of points whose
// shape depends on the order in which they are joined.
class CoGoTaskScreensTest : public CoGoScreensTest {
 protected:
  // Alphabetically the square A B C D (100 m sides); in the order stored, A C B D, a bow tie.
  void AddSquareStoredAsBowTie(double side) {
    // C is stored before B on purpose: that one exchange turns the square into a figure whose
    // diagonals are sides.
    AddUtmPoint(L"A", kNorth, kEast);
    AddUtmPoint(L"C", kNorth + side, kEast + side);
    AddUtmPoint(L"B", kNorth, kEast + side);
    AddUtmPoint(L"D", kNorth + side, kEast);
  }
};

// The count, the order choice and the value lines stand from the caption column on, with no
// caption cell of their own; the two orders stay inside the screen.
TEST_F(CoGoTaskScreensTest, RingScreensStartTheirRowsInTheCaptionColumn) {
  Settings::SetValueTextById(kOrder, L"Alphabetical", 0);
  // Hinge and Parallel need a chosen side to be solved; Area/Perimeter takes no notice of it.
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()->SetSelectedEdge(0);
  AddSquareStoredAsBowTie(10);
  for (const int id : {CoGoAreaPerimeterScreen::kScreenId, CoGoHingeScreen::kScreenId, CoGoParallelScreen::kScreenId}) {
    SCOPED_TRACE(id);
    auto* screen = Open<BaseCoGoScreen>(id);
    ASSERT_NE(screen, nullptr);
    // The left edge of the grid is the reference for count, orders and value lines alike, so the
    // test holds for whatever place the layout gives it.
    const float column = screen->GetBuilder().GetGrid().area.x1;
    const StylesGen::ILayout layout = screen->GetBuilder().GetLayout();
    CKP4LabelControl* count = LabelShowing(*screen, L"Connect all 4 points of this layer");
    ASSERT_NE(count, nullptr);
    EXPECT_FLOAT_EQ(column, count->GetRelXPos());
    const std::vector<CKP4RadioButtonControl*> orders = Radios(*screen);
    ASSERT_EQ(2u, orders.size());
    EXPECT_FLOAT_EQ(column, orders[0]->GetRelXPos());
    // Here the two orders share one row, whereas the polyline task puts them one above the other.
    EXPECT_FLOAT_EQ(orders[0]->GetRelYPos(), orders[1]->GetRelYPos());
    // A quarter-width button and 20 more for the longer captions; the check after it makes sure
    // that the wider pair still ends inside the screen.
    for (CKP4RadioButtonControl* order : orders)
      EXPECT_FLOAT_EQ(layout.GetButtonWidthQuarter() + 20, order->GetWidth());
    EXPECT_LE(orders[1]->GetRelXPos() + orders[1]->GetWidth(), screen->GetWidth());
    if (auto* area = dynamic_cast<CoGoAreaPerimeterScreen*>(screen)) {
      for (int line = 0; line < 3; ++line) {
        CKP4LabelControl* label = LabelShowing(*screen, area->GetValueLine(line));
        ASSERT_NE(label, nullptr) << line;
        EXPECT_FLOAT_EQ(column, label->GetRelXPos()) << line;
      }
    }
  }
}

// The values read as the map writes them, figure and unit joined, two decimals; a change of
// order refreshes them alone: the count, the status line and "Create" stay as built.
TEST_F(CoGoTaskScreensTest, AreaPerimeterChangeOfOrderRefreshesTheValuesAlone) {
  Settings::SetValueTextById(kOrder, L"Alphabetical", 0);
  AddSquareStoredAsBowTie(100);
  auto* screen = Open<CoGoAreaPerimeterScreen>(CoGoAreaPerimeterScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(L"  P = 400.00m", screen->GetValueLine(0));
  ASSERT_TRUE(screen->HasResult());
  EXPECT_EQ(kInvitation, screen->GetStatusText());
  // The labels are found by the text they show now and kept. After the change of order the same
  // two objects must carry the new text.
  CKP4LabelControl* perimeter = LabelShowing(*screen, screen->GetValueLine(0));
  CKP4LabelControl* area = LabelShowing(*screen, screen->GetValueLine(1));
  ASSERT_NE(perimeter, nullptr);
  ASSERT_NE(area, nullptr);

  Settings::SetValueTextById(kOrder, L"Chronological", 0);
  RunUntilIdle();
  // Two sides of 100 and two diagonals of 141.42 make 482.84.
  EXPECT_EQ(L"  P = 482.84m", perimeter->GetLabel()->GetText().ToWide());
  EXPECT_EQ(L"  S = --", area->GetLabel()->GetText().ToWide());
  EXPECT_NE(nullptr, LabelShowing(*screen, L"Connect all 4 points of this layer"));
  // A screen built in this order would say that the sides cross. The status was settled when the
  // screen was built and does not follow the change.
  EXPECT_EQ(kInvitation, screen->GetStatusText());
  EXPECT_TRUE(screen->HasResult());
  EXPECT_TRUE(CreateShown(*screen));
  Settings::SetValueTextById(kOrder, L"Alphabetical", 0);
  RunUntilIdle();
}

// "Ed" is bound to the chosen side's name and opens the edge picker; each reading of the layer
// (the preview's too) lists the sides anew, in the order set then.
TEST_F(CoGoTaskScreensTest, HingeEdgeRowFollowsItsSettingAndEachReadingRefillsTheSides) {
  SCREEN_MODEL::CCoGoPolygonModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
  model.SetSelectedEdge(0);
  Settings::SetValueTextById(kOrder, L"Alphabetical", 0);
  Settings::SetValueTextById("Stng/Cogo/Common/SelectedEdgeName", L"A - B", 0);
  AddSquareStoredAsBowTie(10);
  auto* screen = Open<CoGoHingeScreen>(CoGoHingeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(L"A - B", FirstValue(*screen, "Ed"));
  // Changes the name alone and leaves the chosen index on side 0, so what the row shows can come
  // from this setting and from nowhere else.
  Settings::SetValueTextById("Stng/Cogo/Common/SelectedEdgeName", L"B - C", 0);
  RunUntilIdle();
  EXPECT_EQ(L"B - C", FirstValue(*screen, "Ed"));
  ASSERT_EQ(8, model.GetEdgeCount());
  EXPECT_EQ(L"A - B", model.EdgeAt(0).name);

  Settings::SetValueTextById(kOrder, L"Chronological", 0);
  MapControl::MapSelection selection;
  bool shown = false;
  // The call fails, yet it has read the layer, and the list of sides is filled anew before the cut
  // is found impossible.
  EXPECT_FALSE(screen->Calculate(selection, shown, false)) << "a bow tie has no cut";
  ASSERT_EQ(8, model.GetEdgeCount());
  // The ring now runs A, C, B, D, so its first side is A - C, its reverse follows at index 1, and
  // index 7 is the reverse of the closing side D - A.
  EXPECT_EQ(L"A - C", model.EdgeAt(0).name);
  EXPECT_EQ(L"C - A", model.EdgeAt(1).name);
  EXPECT_EQ(L"A - D", model.EdgeAt(7).name);

  auto* edge = dynamic_cast<CKP4MultiValueButton*>(screen->FindAutoTestObject("Ed"));
  ASSERT_NE(edge, nullptr);
  Run(edge->GetCaptionButton()->GetCommand());
  EXPECT_EQ(CSelectEdgeScreen::kScreenId, CurrentId());
  Settings::SetValueTextById(kOrder, L"Alphabetical", 0);
}

// Needs neither screen nor map, as the function is static and looks at the point's two keys alone;
// one key that differs is enough for the answer to be no.
TEST(HasEmptyCoordinateSystemTest, TrueOnlyWhenBothKeysAreTheEmptyKey) {
  const struct {
    std::wstring horizontal, vertical;
    bool empty;
  } cases[] = {{CS::EmptyKey, CS::EmptyKey, true},
               {CS::Wgs84SystemKey, CS::EmptyKey, false},
               {CS::EmptyKey, CS::Wgs84SystemKey, false},
               {L"", L"", false},
               {L"{6a1e0c55-0000-4000-8000-000000000001}", CS::EmptyKey, false}};
  for (const auto& c : cases) {
    CoordPoint point;
    point.Keys = CS::KeyPair(c.horizontal, c.vertical);
    EXPECT_EQ(c.empty, CoGoDiagonalsScreen::HasEmptyCoordinateSystem(point)) << c.horizontal << "|" << c.vertical;
  }
}

// A height the task does not use, left without a value, keeps the task's solution: the tasks are
// horizontal and their results take P1's height (or none).
TEST_F(CoGoTaskScreensTest, AHeightTheTaskDoesNotUseMayBeNoNumber) {
  const double nan = std::nan("");
  SetPoint("Stng/Cogo/Inverse/Point1", kNorth, kEast, 10);
  SetPoint("Stng/Cogo/Inverse/Point2", kNorth + 3, kEast - 4, nan);
  ASSERT_NE(Open<CoGoInverseScreen>(CoGoInverseScreen::kScreenId), nullptr);
  EXPECT_NEAR(306.869898, Settings::GetValueDoubleById("Stng/Cogo/Inverse/AngleB"), 1e-6);
  EXPECT_NEAR(5.0, Settings::GetValueDoubleById("Stng/Cogo/Inverse/Distance"), 1e-9);
  // The height difference alone becomes NaN. Azimuth and distance are still written, because they
  // rest on north and east.
  EXPECT_TRUE(std::isnan(Settings::GetValueDoubleById("Stng/Cogo/Inverse/dHeight")));

  // Diagonals: P2 to P4; Offset, Divide Line: P2; D-D: both known points.
  const double corners[4][2] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  for (int i = 0; i < 4; ++i)
    SetPoint("Stng/Cogo/Diagonals/Point" + std::to_string(i + 1), kNorth + corners[i][0], kEast + corners[i][1],
             i == 0 ? 100 : nan);
  SetPoint("Stng/Cogo/Offset/Point1", kNorth, kEast, 100);
  SetPoint("Stng/Cogo/Offset/Point2", kNorth + 10, kEast, nan);
  Settings::SetValue("Stng/Cogo/Offset/Distance1", 4.0, 0);
  Settings::SetValue("Stng/Cogo/Offset/Distance2", 3.0, 0);
  SetPoint("Stng/Cogo/DivideLine/Point1", kNorth, kEast, 100);
  SetPoint("Stng/Cogo/DivideLine/Point2", kNorth + 10, kEast, nan);
  Settings::SetValueTextById("Stng/Cogo/DivideLine/PointNumberOrIncrement", L"PointNumber", 0);
  Settings::SetValue("Stng/Cogo/DivideLine/PointNumber", 4.0, 0);
  // Neither known point has a height here. The intersection is still solved in plan, and "Create"
  // stays on offer.
  SetPoint("Stng/Cogo/D_D/Point1", kNorth, kEast, nan);
  SetPoint("Stng/Cogo/D_D/Point2", kNorth + 10, kEast, nan);
  Settings::SetValue("Stng/Cogo/D_D/Radius1", 8.0, 0);
  Settings::SetValue("Stng/Cogo/D_D/Radius2", 6.0, 0);
  // The screens are opened one after another from the settings prepared above, and each has to
  // offer its result as if the heights were there.
  for (const int id : {CoGoDiagonalsScreen::kScreenId, CoGoOffsetScreen::kScreenId, CoGoDivideLineScreen::kScreenId,
                       38}) {
    auto* screen = Open<BaseCoGoScreen>(id);
    ASSERT_NE(screen, nullptr) << id;
    EXPECT_TRUE(screen->HasResult()) << id;
    EXPECT_EQ(kInvitation, screen->GetStatusText()) << id;
  }
  auto* diagonals = Open<CoGoDiagonalsScreen>(CoGoDiagonalsScreen::kScreenId);
  ASSERT_NE(diagonals, nullptr);
  EXPECT_NEAR(kNorth + 5, diagonals->GetResult().GetLatitude(), 1e-6);
  EXPECT_NEAR(kEast + 5, diagonals->GetResult().GetLongitude(), 1e-6);
  EXPECT_NEAR(100.0, diagonals->GetResult().GetHeight(), 1e-9) << "P1's height";
  auto* offset = Open<CoGoOffsetScreen>(CoGoOffsetScreen::kScreenId);
  ASSERT_NE(offset, nullptr);
  // The line runs north, so 4 along it and 3 to the right give 4 m north and 3 m east of P1.
  EXPECT_NEAR(kNorth + 4, offset->GetResult().GetLatitude(), 1e-6);
  EXPECT_NEAR(kEast + 3, offset->GetResult().GetLongitude(), 1e-6);
}

// Without a solution the chart still shows the given points, and no result or station.
TEST_F(CoGoTaskScreensTest, WithoutASolutionTheChartShowsTheGivenPointsAlone) {
  // Direct from a P1 without a height (P2's would be no number); Offset on a line of no length.
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, std::nan(""));
  SetPoint("Stng/Cogo/Offset/Point1", kNorth, kEast, 100);
  SetPoint("Stng/Cogo/Offset/Point2", kNorth, kEast, 100);
  // The number of points each task can still draw: the one start point of Direct and the two ends
  // of the Offset line.
  const struct {
    int id;
    std::size_t given;
  } cases[] = {{CoGoDirectScreen::kScreenId, 1}, {CoGoOffsetScreen::kScreenId, 2}};
  for (const auto& c : cases) {
    auto* screen = Open<BaseCoGoScreen>(c.id);
    ASSERT_NE(screen, nullptr) << c.id;
    ASSERT_FALSE(screen->HasResult()) << c.id;
    MapControl::MapSelection selection;
    bool showOnMap = false;
    // The two calls are set against each other: the preview succeeds with the given points, while
    // Calculate with its last argument true fails and stores nothing.
    EXPECT_TRUE(screen->CalculatePreview(selection)) << c.id;
    EXPECT_EQ(c.given, selection.second.size()) << c.id;
    EXPECT_TRUE(selection.first.empty()) << c.id;
    EXPECT_TRUE(selection.third.empty()) << c.id;
    EXPECT_FALSE(screen->Calculate(selection, showOnMap, true)) << c.id;
    EXPECT_TRUE(LayerPoints().empty()) << c.id;
  }
}

// Inverse and Offset take their titles from the translation without a context; their captions
// read in the title's.
TEST_F(CoGoTaskScreensTest, InverseAndOffsetTitlesAreTranslatedWithoutAContext) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  LocalizationTest::LanguageFolderFixture folder;
  // Each title has a second translation in the context of its own name, which must not appear,
  // while P1 is translated there and nowhere else.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        Group("", Entry("Inverse", "Umkehrung") + Entry("Offset", "Versatz")) +
                                        Group("Inverse", Entry("Inverse", "Im Titelkontext") + Entry("P1", "Q1")) +
                                        Group("Offset", Entry("Offset", "Im Titelkontext") + Entry("P1", "Q1"))));
  Localization::GetProviderHolder().SetKind(1);
  const struct {
    int id;
    const wchar_t* title;
  } cases[] = {{CoGoInverseScreen::kScreenId, L"Umkehrung"}, {CoGoOffsetScreen::kScreenId, L"Versatz"}};
  for (const auto& c : cases) {
    // Set before the screen is opened, because title and captions are translated while it is
    // built, and set again in each pass after the reset below.
    GetStringResourceProvider()->SetLanguage(L"de-DE");
    auto* screen = Open<CKP4BaseScreen>(c.id);
    const std::wstring title = screen ? screen->GetTitle().ToWide() : std::wstring();
    auto* caption = screen ? dynamic_cast<CKP4LabelControl*>(screen->FindAutoTestObject("Caption:P1")) : nullptr;
    // Copied out as text before the language changes back, so the comparison does not depend on
    // what the label shows afterwards.
    const std::wstring captionText = caption ? caption->GetLabel()->GetText().ToWide() : std::wstring();
    GetStringResourceProvider()->SetLanguage(L"");
    ASSERT_NE(screen, nullptr) << c.id;
    EXPECT_EQ(c.title, title) << c.id;
    EXPECT_EQ(L"Q1", captionText) << c.id;
  }
}

}  // namespace CoGoTaskScreensTesting
