// The localization screens over a real map: the pairing and fit of the points screen, the pair
// choice, the parameters with their settings and the save as a local favourite, and the
// localization summary.

#include <gtest/gtest.h>

#include <regex>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Coordinates/LocalizationFit.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationIdenticalPointSelect.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationIdenticalPointsScreen.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationInformScreen.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationScreen.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Screens/CoordinateSystemScreens/LocalSystemSaving.h"
#include "Screens/CoordinateSystemScreens/tests/LocalizationWorld.h"
#include "Utils/tests/Generic/LogCapture.h"

// Drives the localization screens against a temporary map and checks what they leave in the shared
// localization model, the settings, the favourites and the map data. The screen tests put points
// on two layers, open a screen by its id and run its button commands; pairs and fitted parameters
// pass from screen to screen in Model(), and the parameter values go on through the settings into
// the saved system. The model's initialized flag ties the steps together: when true, the points
// screen pairs the layers anew and clears it, and the parameters screen sets it again. A test that
// wants hand-made pairs therefore clears the flag before opening a screen. The plain TEST cases
// call the text and script builders directly, without a map.
bool LocalizationPointsScreenRegistered();
bool IdenticalPointScreenRegistered();
bool LocalizationScreenRegistered();
bool LocalizationDataScreenRegistered();

namespace {

using namespace CoordSystemScreens;
using CoordSystemTest::kFixture;
using SCREEN_MODEL::IdenticalPoint;

// Reads the setting's text as a number. The id must exist, and std::stod throws if the text does
// not begin with a number.
double Setting(const char* id) { return std::stod(Settings::GetObjectById(id)->GetValue()); }

class LocalizationScreens : public CoordSystemTest::LocalizationWorld {
 protected:
  void SetUp() override {
    LocalizationWorld::SetUp();
    // A fatal failure here makes gtest skip the test body, so a screen that is not registered
    // shows up at once and not later as a null pointer from Shown.
    ASSERT_TRUE(LocalizationPointsScreenRegistered() && IdenticalPointScreenRegistered() &&
                LocalizationScreenRegistered() && LocalizationDataScreenRegistered());
  }
  // Opening does the work, not just the display: the screen pairs the layers if initialized is set
  // and fits the parameters, so the model is ready to inspect on return.
  CKP4LocalizationIdenticalPointsScreen* OpenPoints() {
    Open(kLocalizationPoints);
    return Shown<CKP4LocalizationIdenticalPointsScreen>();
  }
  // Works for text cells alone, since the cast result is used without a null check.
  std::wstring Cell(const CGUITableModel& table, int row, int column) {
    return dynamic_cast<const CKP4ModelItemText*>(table.GetItem(row, column))->GetText().ToWide();
  }
  // The button counts as offered if it has a command and that command either has no IShownCommand
  // side or says it can execute. With a null command both casts and tests fall through to false.
  bool LocalizeOffered() {
    const BottomLineButton& right = Current()->GetBottomLineButtons().right;
    auto* shown = dynamic_cast<IShownCommand*>(right.command.get());
    return right.command && (!shown || shown->CanExecute());
  }
  // A live reference to the model's pairs: edits through it are seen by the next screen, while
  // references to single elements do not outlive a new pairing.
  std::vector<IdenticalPoint>& Points() { return Model().localization.pairs; }
};

TEST_F(LocalizationScreens, ANewLocalizationPairsByGeometryAndRecoversTheKnownSimilarity) {
  AddFixture();
  StartLocalization();
  auto* screen = OpenPoints();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetWgsCountText(), L"There are 5 points in WGS 84 layer");
  EXPECT_EQ(screen->GetLocalCountText(), L"There are 5 points in Local layer");
  EXPECT_EQ(screen->GetComputedText(), L"Parameters were computed with 5 identical points");
  ASSERT_EQ(Points().size(), 5u);
  // Pairs are looked up by WGS name because their order is not part of the contract. W1 must meet
  // P5; going by sorted names it would have met P1.
  for (const IdenticalPoint& point : Points()) {
    const auto fixture = std::find_if(std::begin(kFixture), std::end(kFixture),
                                      [&](const auto& p) { return point.wgsName == p.wgsName; });
    ASSERT_NE(fixture, std::end(kFixture));
    EXPECT_EQ(point.localName, fixture->localName) << "paired by geometry, not by position";
    // The largest noise is hypot(0.0003, 0.0002), about 0.00036, so a correct pairing stays well
    // under 0.001.
    EXPECT_LT(std::hypot(point.residualNorth, point.residualEast), 0.001);
  }
  const auto& p = Model().localization.parameters;
  EXPECT_TRUE(Model().localization.parametersValid);
  // Rotation is held in radians and scale as its difference from one, here 0.0001. Noise of 0.0003
  // over points some 3 km apart turns the fit by about 1e-7, which leaves room within the
  // tolerance.
  EXPECT_NEAR(p[SCREEN_MODEL::kRotation], CoordSystemTest::kRotation, 1e-6);
  EXPECT_NEAR(p[SCREEN_MODEL::kScaleMinusOne], CoordSystemTest::kScale - 1, 1e-6);
  EXPECT_NEAR(p[SCREEN_MODEL::kHeightShift], CoordSystemTest::kLift, 1e-6);
  // Opening the points screen has used up the request to pair, so coming back to it will not
  // replace the pairs.
  EXPECT_FALSE(Model().initialized);
  // The model's keys carry a closing "$" that the system records do not: the map holds CSG_WGS_84.
  // The script builder drops it again.
  EXPECT_EQ(Model().localization.sourceSystem.first, L"CSG_WGS_84$");
  EXPECT_EQ(Model().localization.targetSystem.first, L"CSL_LOCAL_SITE$");
  EXPECT_EQ(screen->GetTable().GetNumberOfRows(), 5);
  EXPECT_EQ(Cell(screen->GetTable(), 0, 2), L"H+V");
  EXPECT_TRUE(LocalizeOffered());
}

// 178 asks 179 to pair again, and 181 always pairs: the pairs are made anew, but a pair of the
// same two points keeps the use flags chosen for it on 180.
TEST_F(LocalizationScreens, PairingAgainMakesThePairsAnewAndKeepsTheirUseFlags) {
  AddFixture();
  StartLocalization();
  auto* points = OpenPoints();
  ASSERT_EQ(Points().size(), 5u);
  // The pair choice edits the pair at selectedPair, so the index is set before the Edit command
  // opens it.
  Model().selectedPair = 0;
  Run(points->GetEditButton()->GetCommand());
  ASSERT_EQ(CurrentId(), kIdenticalPoint);
  auto* select = Shown<CKP4LocalizationIdenticalPointSelect>();
  select->GetHeightBox()->SetChecked(false);
  // The right button stores the boxes in the pair and returns to the points screen. As initialized
  // is already false there, no new pairing intervenes before the flag is checked.
  Run(select->GetBottomLineButtons().right.command);
  ASSERT_EQ(CurrentId(), kLocalizationPoints);
  ASSERT_FALSE(Points()[0].useForHeight);
  // Copies, because pairing again rebuilds the vector and references into it would dangle.
  const std::wstring wgsName = Points()[0].wgsName, localName = Points()[0].localName;

  Open(kLocalization);
  ASSERT_TRUE(Model().initialized) << "178 has 179 pair again";
  points = OpenPoints();
  ASSERT_EQ(Points().size(), 5u) << "no pair is made twice";
  EXPECT_EQ(Points()[0].wgsName, wgsName);
  EXPECT_EQ(Points()[0].localName, localName);
  EXPECT_FALSE(Points()[0].useForHeight) << "the point left out of the height fit stays out";
  EXPECT_TRUE(Points()[0].useForPlane);
  // The H stands for the plane part and V for the height part, so a pair with useForHeight off
  // reads "H only".
  EXPECT_EQ(Cell(points->GetTable(), 0, 2), L"H only");
  for (std::size_t i = 1; i < Points().size(); ++i) EXPECT_TRUE(Points()[i].useForHeight) << i;

  Open(kLocalizationData);
  ASSERT_EQ(Points().size(), 5u);
  EXPECT_FALSE(Points()[0].useForHeight) << "the summary's pairing keeps it out too";
}

TEST_F(LocalizationScreens, OnePointEachPairedAgainKeepsItsUseFlags) {
  AddFixture(1);
  StartLocalization();
  OpenPoints();
  ASSERT_EQ(Points().size(), 1u);
  Points()[0].useForPlane = false;
  // Asks for a new pairing by hand, in place of a visit to the parameters screen. The changed flag
  // has to survive it even with a single pair.
  Model().initialized = true;
  OpenPoints();
  ASSERT_EQ(Points().size(), 1u);
  EXPECT_FALSE(Points()[0].useForPlane);
  EXPECT_TRUE(Points()[0].useForHeight);
}

// A fit that fails is reported as the program reports its other refusals: the box and the log
// (the summary's own case: LocalizationDataAndSavingTest).
TEST_F(LocalizationScreens, AFailedFitIsReportedInTheBoxAndTheLog) {
  AddFixture();
  StartLocalization();
  OpenPoints();
  ASSERT_EQ(Points().size(), 5u);
  // With no pair used for plane or height the fit has nothing to work on. The pairs themselves
  // stay, so the failure comes from the fit and not from an empty list.
  for (IdenticalPoint& point : Points()) point.useForPlane = point.useForHeight = false;
  // The trial fit runs on a copy to learn the result code, leaving the model as it is for the
  // screen to fail on by itself.
  SCREEN_MODEL::LocalizationRecord copy = Model().localization;
  const int result = Localizing::FitParameters(copy);
  ASSERT_NE(result, Localizing::kFitDone);
  for (const auto& [id, context] : {std::pair<int, const wchar_t*>{kLocalizationPoints, L"Localization Points"}}) {
    // The capture has to exist before the screen opens, as the failure is logged during Open.
    TestSupport::LogCapture log;
    Open(id);
    const std::wstring expected = Localizing::FitFailureText(result, context) + L" exception:\n";
    EXPECT_EQ(MessageText(), expected) << context;
    EXPECT_NE(log.TextNow().find(expected), std::wstring::npos) << log.TextNow();
    // The first opening had left a valid fit; the failed one must withdraw it.
    EXPECT_FALSE(Model().localization.parametersValid) << context;
  }
}

TEST_F(LocalizationScreens, OnePointEachGivesOneIdenticalPointWithoutIndices) {
  AddFixture(1);
  StartLocalization();
  OpenPoints();
  ASSERT_EQ(Points().size(), 1u);
  // A lone pair carries -1 for both indices, unlike a pair picked in the pair choice, which
  // records the chosen row. Code that uses an index has to allow for this.
  EXPECT_EQ(Points()[0].wgsIndex, -1);
  EXPECT_EQ(Points()[0].localIndex, -1);
  EXPECT_TRUE(Points()[0].useForPlane && Points()[0].useForHeight);
}

TEST_F(LocalizationScreens, NothingPairedOffersNoLocalizeAndTheSummaryGoesToThePairChoice) {
  // A and B lie 0.1 degree of latitude apart, about 11 km, while X and Y are 5 apart in the grid.
  // No similarity near scale one fits both, so no pair is made.
  AddPoint(L"A", 0, 47.5, 19.0, 100);
  AddPoint(L"B", 0, 47.6, 19.0, 100);
  AddPoint(L"X", 1, 0, 0, 0);
  AddPoint(L"Y", 1, 5, 0, 0);
  StartLocalization();
  auto* screen = OpenPoints();
  EXPECT_TRUE(Points().empty());
  EXPECT_EQ(screen->GetComputedText(), L"Parameters were computed with 0 identical points");
  EXPECT_FALSE(LocalizeOffered());
  Open(kLocalizationData);
  // The summary's move to the pair choice is not finished when Open returns: the queued work and
  // then the slide have to run before the current screen is read.
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(CurrentId(), kIdenticalPoint);
  EXPECT_FALSE(Model().pairChoicePending) << "the pair choice clears it";
}

TEST_F(LocalizationScreens, DeleteStaysResetsTheSelectionAndWithdrawsTheFit) {
  AddFixture();
  StartLocalization();
  auto* screen = OpenPoints();
  ASSERT_TRUE(LocalizeOffered());
  // SelectedRow returns a reference, so this selects the row that Delete will act on.
  screen->SelectedRow() = 1;
  const std::wstring second = Points()[1].wgsName;
  Run(screen->GetDeleteButton()->GetCommand());
  EXPECT_EQ(CurrentId(), kLocalizationPoints);
  ASSERT_EQ(Points().size(), 4u);
  // The former third pair has moved up into index 1.
  EXPECT_NE(Points()[1].wgsName, second);
  EXPECT_EQ(screen->SelectedRow(), -1);
  EXPECT_EQ(Model().selectedPair, -1);
  EXPECT_FALSE(Model().localization.parametersValid) << "the fit no longer describes the points";
  // The offer follows the number of pairs, not parametersValid: four remain here and the button
  // stays, while with none it is withdrawn.
  EXPECT_TRUE(LocalizeOffered()) << "the Localization screen keeps its settings instead";
  Run(screen->GetDeleteButton()->GetCommand());
  EXPECT_EQ(Points().size(), 4u) << "no selected row: nothing deleted";
}

TEST_F(LocalizationScreens, ThePairChoiceEditsAppendsAndLeavesAloneOnBack) {
  AddFixture(3);
  AddPoint(L"W1", 0, 47.0, 19.0, 0);  // a second "W1", read after the first in name order
  Model().Start(LayerId(0), LayerId(1));
  // Start leaves a pairing due. Without this reset, the points screen shown after the edit would
  // replace the hand-made pair with pairs found by geometry.
  Model().initialized = false;
  // A new pair has both use flags on, so after the next lines only the plane flag is off.
  Points().push_back(IdenticalPoint());
  Points()[0].wgsName = L"W1";
  Points()[0].localName = L"P3";
  Points()[0].useForPlane = false;
  Model().selectedPair = 0;
  Open(kIdenticalPoint);
  auto* select = Shown<CKP4LocalizationIdenticalPointSelect>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->WgsRow(), 0) << "the first of the two equal names";
  EXPECT_EQ(select->LocalRow(), 1) << "P1, P3, P5";
  EXPECT_FALSE(select->GetPlaneBox()->IsChecked());
  EXPECT_TRUE(select->GetHeightBox()->IsChecked());
  select->GetHeightBox()->SetChecked(false);
  // Rows follow the sorted names, so row 2 is P5, and the same number is stored as localIndex.
  select->LocalRow() = 2;
  Run(select->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kLocalizationPoints);
  ASSERT_EQ(Points().size(), 1u);
  EXPECT_EQ(Points()[0].localName, L"P5");
  EXPECT_EQ(Points()[0].localIndex, 2);
  EXPECT_FALSE(Points()[0].useForHeight);
  EXPECT_EQ(Cell(Shown<CKP4LocalizationIdenticalPointsScreen>()->GetTable(), 0, 2), L"Off");

  // With -1 there is no pair to load, so no row is preselected and both boxes start checked.
  Model().selectedPair = -1;
  Open(kIdenticalPoint);
  select = Shown<CKP4LocalizationIdenticalPointSelect>();
  EXPECT_EQ(select->WgsRow(), -1);
  EXPECT_TRUE(select->GetPlaneBox()->IsChecked() && select->GetHeightBox()->IsChecked());
  Run(select->GetBottomLineButtons().left.command);
  EXPECT_EQ(Points().size(), 1u) << "Back changes nothing";

  Open(kIdenticalPoint);
  select = Shown<CKP4LocalizationIdenticalPointSelect>();
  // The sorted WGS rows are W1, W1, W2, W3: the added second W1 pushes W2 to row 2.
  select->WgsRow() = 2;
  select->LocalRow() = 0;
  Run(select->GetBottomLineButtons().right.command);
  ASSERT_EQ(Points().size(), 2u) << "an index out of range appends";
  EXPECT_EQ(Points()[1].wgsName, L"W2");
}

TEST_F(LocalizationScreens, AddThenSelectFillsTheNewPointOnce) {
  AddFixture(2);
  Model().Start(LayerId(0), LayerId(1));
  // Keeps the points screen from pairing the two fixture points, so the list starts empty and Add
  // makes its first pair.
  Model().initialized = false;
  auto* screen = OpenPoints();
  Run(screen->GetAddButton()->GetCommand());
  ASSERT_EQ(CurrentId(), kIdenticalPoint);
  // Add appends an empty pair and selects it before the choice opens. The right button then fills
  // index 0, which is why the count below is still one and not two.
  ASSERT_EQ(Points().size(), 1u);
  EXPECT_EQ(Model().selectedPair, 0);
  auto* select = Shown<CKP4LocalizationIdenticalPointSelect>();
  EXPECT_EQ(select->WgsRow(), -1) << "the new point's empty names preselect nothing";
  select->WgsRow() = 0;
  select->LocalRow() = 1;
  Run(select->GetBottomLineButtons().right.command);
  ASSERT_EQ(Points().size(), 1u);
  EXPECT_EQ(Points()[0].wgsName, L"W1");
}

TEST_F(LocalizationScreens, TheParametersScreenShowsTheFitOnceAndKeepsTheUsersEdits) {
  AddFixture();
  StartLocalization();
  OpenPoints();
  Open(kLocalization);
  // The settings hold what the user reads: degrees instead of radians, and the full scale, 1 +
  // 0.0001, instead of the difference from one.
  EXPECT_NEAR(Setting("Stng/Common/Localization/Angle"), 1.0, 1e-4);
  EXPECT_NEAR(Setting("Stng/Common/Localization/Scale"), 1.0001, 1e-6);
  // The factor is 180 / pi, turning the stored radians into degrees.
  EXPECT_NEAR(Setting("Stng/Common/Localization/Lat_origin_"), Model().localization.parameters[7] * 57.29577951308232,
              1e-9);
  EXPECT_TRUE(Model().initialized);
  Settings::SetValueTextById("Stng/Common/Localization/Angle", L"2.5", 0);
  // Leaving for another screen makes the next Open a real second visit, where a repeated copy of
  // the fit would overwrite the 2.5.
  Open(kFavorites);
  Open(kLocalization);
  EXPECT_DOUBLE_EQ(Setting("Stng/Common/Localization/Angle"), 2.5);

  Model().localization.parametersValid = false;
  // Clears the flag so that the invalid fit is the one thing left that can keep the screen from
  // writing to the settings.
  Model().initialized = false;
  Settings::SetValueTextById("Stng/Common/Localization/dN", L"7.25", 0);
  Open(kLocalization);
  EXPECT_DOUBLE_EQ(Setting("Stng/Common/Localization/dN"), 7.25) << "nothing valid to show: the settings stay";
}

TEST_F(LocalizationScreens, SaveMakesTheSelectedLocalFavouriteOfTheLayerAndConvertsWithinAMillimetre) {
  AddFixture();
  StartLocalization();
  OpenPoints();
  Settings::SetValueTextById("Stng/Maps/LocalSystemName", L"Site", 0);
  Open(kLocalization);
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kFavorites);
  // Favourites are found by four keys: system, zone, vertical system and vertical zone. Here the
  // system key has no "$" and the other three are empty.
  const CoordinateSystemsManager::Position at = manager_cs_->FindFavorite(L"CSL_LOCAL_SITE", L"", L"", L"");
  ASSERT_NE(at, CoordinateSystemsManager::kEndPosition);
  const CoordinateSystemFavorite favorite = manager_cs_->GetFavorites()[at];
  EXPECT_TRUE(favorite.selected);
  EXPECT_EQ(favorite.compoundName, L"Site");
  EXPECT_EQ(favorite.typeText, L"LOCAL");
  EXPECT_TRUE(manager_cs_->HasNoTransformationFavorite()) << "the unknown system is there again";
  ASSERT_TRUE(LayerSystem(1));
  // The save writes to two places, and the layer's record and the favourite must hold the same
  // script.
  EXPECT_EQ(LayerSystem(1)->Transform.Value, favorite.xmlScript);

  CoordinateSystem local;
  // Rebuilds the system from the saved script alone, so the check covers the written and rounded
  // numbers and not just the fit in memory.
  ASSERT_TRUE(CoordinateSystemsManager::CreateTransformation(favorite.xmlScript, 4, L"Site", GUID{}, local));
  for (const auto& p : kFixture) {
    double n = 0, e = 0, h = 0, expectedN = 0, expectedE = 0, expectedH = 0;
    // Forward takes radians, whereas KnownLocal below takes degrees and converts them itself.
    ASSERT_TRUE(local.Forward(p.latitude * CoordSystemTest::kDeg, p.longitude * CoordSystemTest::kDeg, p.height, n, e, h));
    CoordSystemTest::KnownLocal(p.latitude, p.longitude, p.height, expectedN, expectedE, expectedH);
    // The layer's points include the noise, so it belongs to the expected value. Heights have
    // none.
    EXPECT_NEAR(n, expectedN + p.noiseNorth, 0.001);
    EXPECT_NEAR(e, expectedE + p.noiseEast, 0.001);
    EXPECT_NEAR(h, expectedH, 0.001);
  }

  // Counted after the first save, so an added second entry would show.
  const std::size_t count = manager_cs_->GetFavorites().size();
  Open(kLocalization);
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_EQ(manager_cs_->GetFavorites().size(), count) << "saving again updates the same favourite";
}

TEST_F(LocalizationScreens, WithoutTheLocalLayerTheSystemGetsNewKeys) {
  Model().Start(GUID{}, GUID{});
  // No screen has run a fit in this test, so the flag is set by hand.
  Model().localization.parametersValid = true;
  Settings::SetValueTextById("Stng/Maps/LocalSystemName", L"Lone", 0);
  ASSERT_TRUE(Localizing::SaveLocalSystem());
  const CoordinateSystemFavorite& saved = manager_cs_->GetFavorites()[manager_cs_->FindSelectedFavorite()];
  // The key is made unique by a GUID in lower-case hex, its 8-4-4-4-12 groups joined by
  // underscores instead of hyphens.
  EXPECT_TRUE(std::regex_match(saved.systemId, std::wregex(L"CSL_LOCAL_[0-9a-f]{8}(_[0-9a-f]{4}){3}_[0-9a-f]{12}")))
      << std::string(saved.systemId.begin(), saved.systemId.end());
  EXPECT_TRUE(saved.systemZone.empty() && saved.verticalId.empty() && saved.verticalZone.empty());
}

TEST_F(LocalizationScreens, ParametersThatAreNoNumbersAreRefusedAndNothingIsSaved) {
  AddFixture();
  StartLocalization();
  OpenPoints();
  Open(kLocalization);
  // Set after the screen has opened, because opening writes the fit to the settings and would
  // replace the "x".
  Settings::SetValueTextById("Stng/Common/Localization/dE", L"x", 0);
  const std::size_t count = manager_cs_->GetFavorites().size();
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kLocalization);
  EXPECT_EQ(manager_cs_->GetFavorites().size(), count);
}

TEST_F(LocalizationScreens, TheSummaryShowsTheLargestResidualsFromFourPointsOn) {
  AddFixture(3);
  StartLocalization();
  // The points screen is skipped on purpose: the summary pairs and fits by itself.
  Open(kLocalizationData);
  auto* summary = Shown<CKP4LocalizationInformScreen>();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->GetTexts().size(), 3u) << "three points: no residual line";
  EXPECT_EQ(summary->GetTexts()[2], L"Parameters were computed with 3 identical points");
  // Still true from StartLocalization; the points screen would have cleared it.
  EXPECT_TRUE(Model().initialized) << "the summary leaves the flag alone";
  // Adds the fourth fixture point by hand, since AddFixture starts from the first again and would
  // duplicate three. Its local side is left without noise.
  AddPoint(L"W4", 0, kFixture[3].latitude, kFixture[3].longitude, kFixture[3].height);
  double n = 0, e = 0, h = 0;
  CoordSystemTest::KnownLocal(kFixture[3].latitude, kFixture[3].longitude, kFixture[3].height, n, e, h);
  AddPoint(L"P4", 1, n, e, h);
  StartLocalization();
  Open(kLocalizationData);
  summary = Shown<CKP4LocalizationInformScreen>();
  ASSERT_EQ(summary->GetTexts().size(), 4u);
  // Finding the text at position 0 is a prefix test; the numbers after it depend on the noise.
  EXPECT_EQ(summary->GetTexts()[3].rfind(L"Maximum residual are ", 0), 0u);
}

TEST(LocalizationTexts, ResidualsTypesAndMaxima) {
  IdenticalPoint point;
  point.residualNorth = 0.01234;
  point.residualEast = -0.0005;
  // Residuals are shown in millimetres with one decimal: 0.01234 gives 12.3, -0.0005 gives -0.5,
  // and the untouched height gives 0.0.
  EXPECT_EQ(CKP4LocalizationIdenticalPointsScreen::ResidualText(point), L"12.3 -0.5 0.0");
  const struct {
    bool plane, height;
    const wchar_t* type;
  } types[] = {{true, true, L"H+V"}, {true, false, L"H only"}, {false, true, L"V only"}, {false, false, L"Off"}};
  for (const auto& row : types) {
    point.useForPlane = row.plane;
    point.useForHeight = row.height;
    EXPECT_EQ(CKP4LocalizationIdenticalPointsScreen::TypeText(point), row.type);
  }
  std::vector<IdenticalPoint> negative(4, point);
  // With every residual at -0.2 the maximum may not turn negative, so the text has no minus sign.
  // Raising a single east residual to 0.5 must then change it.
  for (IdenticalPoint& p : negative) p.residualNorth = p.residualEast = p.residualHeight = -0.2;
  const std::wstring zero = CKP4LocalizationInformScreen::MaximumResidualText(negative);
  negative[2].residualEast = 0.5;
  const std::wstring raised = CKP4LocalizationInformScreen::MaximumResidualText(negative);
  EXPECT_EQ(zero.find(L'-'), std::wstring::npos) << "negative residuals never raise a maximum";
  EXPECT_NE(zero, raised);
}

TEST(LocalizationScript, EscapesTheNameAndFormatsTheNumbers) {
  // The braces set the parameters to zero; a value left unset might not be finite, and the script
  // would come back empty.
  SCREEN_MODEL::LocalizationRecord::Parameters p{};
  p[SCREEN_MODEL::kRotation] = 1.0 * CoordSystemTest::kDeg;
  p[SCREEN_MODEL::kShiftNorth] = 12.3456789;
  const std::wstring script =
      Localizing::BuildLocalizationScript(L"A \"B\" & <C>", {L"CSG_WGS_84$", L"$"}, {L"CSL_X\"Y$", L"$"}, p);
  EXPECT_NE(script.find(L"TARGET_COORDINATE_SYSTEM_NAME=\"A &quot;B&quot; &amp; &lt;C&gt;\""), std::wstring::npos);
  EXPECT_NE(script.find(L"TARGET_COORDINATE_SYSTEM_ID=\"CSL_X\"Y\""), std::wstring::npos) << "keys as they are";
  // Angles are written in radians with 15 decimals, so one degree ends at ...519943.
  EXPECT_NE(script.find(L"PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES=\"0.017453292519943\""),
            std::wstring::npos);
  // Lengths are written with six decimals: 12.3456789 is rounded to 12.345679.
  EXPECT_NE(script.find(L"PAR_ORDINATE_1_OF_EVALUATION_POINT=\"12.345679\""), std::wstring::npos);
  // The two spaces after the element name belong to the format this test pins down.
  EXPECT_NE(script.find(L"<MDL_GEODETIC_LOCALIZATION  PAR_LATITUDE_OFFSET="), std::wstring::npos);
  EXPECT_EQ(script.find(L'\n'), std::wstring::npos);
  p[SCREEN_MODEL::kTiltEast] = std::numeric_limits<double>::infinity();
  // One value that is not finite voids the whole script; callers can tell failure by the empty
  // string.
  EXPECT_TRUE(Localizing::BuildLocalizationScript(L"n", {L"CSG_WGS_84$", L"$"}, {L"CSL_X$", L"$"}, p).empty());
}

TEST(LocalizationFitTexts, EachFailureHasItsText) {
  // Success gives an empty text, several codes share one text, and a code without its own entry,
  // such as 7, falls back to "-". The context passed in appears in none of them.
  const struct {
    int result;
    const wchar_t* text;
  } rows[] = {{Localizing::kFitDone, L""},
              {Localizing::kNoIdenticalPoints, L"No identical points in the layer!"},
              {LocalizationFit::kNoHorizontalSolution, L"Error: Count!!!"},
              {LocalizationFit::kNoVerticalPair, L"Error: Count!!!"},
              {LocalizationFit::kGeographicTargetPlanarSource, L"Error: No line"},
              {LocalizationFit::kInvalidPoints, L"Error: Geometry!!!"},
              {-6, L"Error: Geometry!!!"},
              {-8, L"Error: Geometry!!!"},
              {7, L"-"}};
  for (const auto& row : rows) EXPECT_EQ(Localizing::FitFailureText(row.result, L"Localization Points"), row.text);
}

// Deleting a favourite deletes its system from the map data; the current system stays in both.
TEST_F(LocalizationScreens, DeletingAFavouriteDeletesItsSystemInTheMapsAndMovesTheRowUp) {
  const boost::uuids::uuid current = AddSystem(L"CSP_A", _DB_Specs_::GRID);
  const boost::uuids::uuid other = AddSystem(L"CSP_B", _DB_Specs_::GRID);
  // The last argument marks the favourite as selected: CSP_A is the current system and CSP_B is
  // not. The keys match the map records added above, which is how a favourite and its system
  // belong together.
  ASSERT_EQ(manager_cs_->AddOrUpdateFavorite(L"CSP_A", L"", L"", L"", L"A", L"GRID", L"x", true), 1);
  ASSERT_EQ(manager_cs_->AddOrUpdateFavorite(L"CSP_B", L"", L"", L"", L"B", L"GRID", L"x", false), 1);
  // Counts a system as stored only if the read succeeds and also returns a record.
  const auto stored = [this](const boost::uuids::uuid& id) {
    boost::shared_ptr<_MapAnticorruptionLayer_::CoordSysObject> system;
    return MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->ReadCoordSys_CurMap(id, &system)) && system;
  };
  ASSERT_TRUE(stored(current) && stored(other));

  // The command shares the row with its caller, so the test sees it move from 1 to 0 once the last
  // entry is gone.
  const std::shared_ptr<int> row = std::make_shared<int>(1);
  CGUICommandPtr remove(new CKP4DeleteFavoriteCommand(row));
  Run(remove);
  ASSERT_EQ(manager_cs_->GetFavorites().size(), 1u);
  EXPECT_EQ(manager_cs_->GetFavorites()[0].systemId, L"CSP_A");
  EXPECT_FALSE(stored(other));
  EXPECT_EQ(*row, 0);

  // Row 0 is now the current system, so the same command must change nothing, the row included.
  Run(remove);
  EXPECT_EQ(manager_cs_->GetFavorites().size(), 1u) << "the current system stays";
  EXPECT_TRUE(stored(current)) << "and so does its row in the map data";
  EXPECT_EQ(*row, 0);
}

// "Update" takes the map data's systems over: a known favourite gets the map's script, each new
// one is added selected, so the last one added ends as the selected favourite.
TEST_F(LocalizationScreens, UpdatingFromTheMapsSelectsTheLastSystemItAdds) {
  ASSERT_EQ(manager_cs_->AddOrUpdateFavorite(L"CSP_A", L"", L"", L"", L"A", L"GRID", L"old", true), 1);
  for (const wchar_t* sys : {L"CSP_A", L"CSP_N1", L"CSP_N2"}) {
    auto record = boost::make_shared<_MapAnticorruptionLayer_::CoordSysObject>();
    record->Name.Set(std::wstring(sys) + L" name");
    record->Sys.Set(sys);
    // The zone and vertical keys are set to empty text so that CSP_A matches the favourite added
    // with empty keys and is updated, not added twice.
    record->Zone.Set(std::wstring());
    record->VSys.Set(std::wstring());
    record->VZone.Set(std::wstring());
    record->CoordSysType.Set(_DB_Specs_::GRID);
    record->Transform.Set(std::wstring(L"<TRANSFORM_LIST>") + sys + L"</TRANSFORM_LIST>");
    boost::uuids::uuid id{};
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->AddCoordSys_CurMap(record, &id)));
  }
  Run(CGUICommandPtr(new UpdateFavoriteCommand()));
  const auto& favorites = manager_cs_->GetFavorites();
  // Looks a favourite up by its system key and turns a position outside the list into nullptr,
  // which the assertion below relies on.
  const auto at = [&](const wchar_t* sys) -> const CoordinateSystemFavorite* {
    const auto found = manager_cs_->FindFavorite(sys, L"", L"", L"");
    return found < favorites.size() ? &favorites[found] : nullptr;
  };
  ASSERT_TRUE(at(L"CSP_A") && at(L"CSP_N1") && at(L"CSP_N2"));
  EXPECT_EQ(at(L"CSP_A")->xmlScript, L"<TRANSFORM_LIST>CSP_A</TRANSFORM_LIST>");
  EXPECT_EQ(at(L"CSP_N2")->compoundName, L"CSP_N2 name");
  EXPECT_EQ(at(L"CSP_N2")->typeText, L"GRID");
  // Selection is exclusive: it starts on CSP_A, goes to CSP_N1 when that is added and ends on
  // CSP_N2, leaving the earlier two unselected.
  EXPECT_TRUE(at(L"CSP_N2")->selected);
  EXPECT_FALSE(at(L"CSP_N1")->selected);
  EXPECT_FALSE(at(L"CSP_A")->selected);
}

}  // namespace
