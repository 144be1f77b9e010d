// The localization summary (screen 181) over a real map, and the local system it leads to: the
// pairs it makes again from the layers, its residual line, and the saved script.

#include <gtest/gtest.h>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationInformScreen.h"
#include "Screens/CoordinateSystemScreens/CKP4LocalizationScreen.h"
#include "Screens/CoordinateSystemScreens/CKP4Transformation.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/LocalSystemSaving.h"
#include "Screens/CoordinateSystemScreens/tests/LocalizationWorld.h"
#include "Settings/Model/SettingsAccess.h"

bool LocalizationPointsScreenRegistered();
bool LocalizationScreenRegistered();
bool LocalizationDataScreenRegistered();
bool TransformationScreenRegistered();

namespace {

using namespace CoordSystemScreens;
using SCREEN_MODEL::IdenticalPoint;

class LocalizationData : public CoordSystemTest::LocalizationWorld {
 protected:
  void SetUp() override {
    LocalizationWorld::SetUp();
    ASSERT_TRUE(LocalizationPointsScreenRegistered() && LocalizationScreenRegistered() &&
                LocalizationDataScreenRegistered());
  }
  std::vector<IdenticalPoint>& Points() { return Model().localization.pairs; }
  CKP4LocalizationInformScreen* OpenSummary() {
    Open(kLocalizationData);
    return Shown<CKP4LocalizationInformScreen>();
  }
};

// Whatever the points screen left (a default point of "Add", residuals of an earlier fit), the
// summary pairs the two layers again and counts only those pairs; a pair switched off for the
// plane stays off.
TEST_F(LocalizationData, TheSummaryMakesThePairsAgainFromTheLayers) {
  AddFixture();
  StartLocalization();
  Open(kLocalizationPoints);
  ASSERT_EQ(Points().size(), 5u);
  Points()[0].useForPlane = false;
  Points()[1].residualNorth = 7.0;
  Points().push_back(IdenticalPoint());
  auto* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  ASSERT_EQ(Points().size(), 5u) << "the left-over default point is gone";
  EXPECT_FALSE(Points()[0].useForPlane);
  EXPECT_TRUE(Points()[0].useForHeight);
  for (const IdenticalPoint& point : Points()) {
    if (&point != &Points()[0]) {
      EXPECT_TRUE(point.useForPlane && point.useForHeight) << point.wgsName;
    }
    EXPECT_FALSE(point.wgsName.empty());
    EXPECT_LT(std::abs(point.residualNorth), 0.01) << point.wgsName;
  }
  ASSERT_GE(summary->GetTexts().size(), 3u);
  EXPECT_EQ(summary->GetTexts()[2], L"Parameters were computed with 5 identical points");
  EXPECT_TRUE(Model().localization.parametersValid);
}

// A fit that fails on the summary is shown in the summary's context; the pairs the matching could
// not make again stay as they were, with the residuals they had.
TEST_F(LocalizationData, AFailedFitIsReportedInTheSummarysContext) {
  AddFixture(2);
  StartLocalization();
  Model().pairChoicePending = false;
  for (const CoordSystemTest::FixturePoint& p : {CoordSystemTest::kFixture[0], CoordSystemTest::kFixture[1]}) {
    IdenticalPoint point;
    point.wgsName = p.wgsName;
    point.localName = p.localName;
    point.wgsLatitude = p.latitude;
    point.wgsLongitude = p.longitude;
    point.useForPlane = point.useForHeight = false;
    Points().push_back(point);
  }
  SCREEN_MODEL::LocalizationRecord copy = Model().localization;
  const int result = Localizing::FitParameters(copy);
  ASSERT_NE(result, Localizing::kFitDone);
  auto* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(MessageText(), Localizing::FitFailureText(result, L"Localization Data") + L" exception:\n");
  EXPECT_FALSE(Model().localization.parametersValid);
  ASSERT_EQ(Points().size(), 2u);
  EXPECT_EQ(summary->GetTexts().back(), L"Parameters were computed with 2 identical points");
}

// One layer point each: the one identical point replaces whatever was there.
TEST_F(LocalizationData, OnePointEachReplacesTheIdenticalPoints) {
  AddFixture(1);
  StartLocalization();
  Points().assign(3, IdenticalPoint());
  OpenSummary();
  ASSERT_EQ(Points().size(), 1u);
  EXPECT_EQ(Points()[0].wgsName, L"W1");
  EXPECT_EQ(Points()[0].localName, L"P5");
  EXPECT_EQ(Points()[0].wgsIndex, -1);
}

// Each maximum with one decimal in the unit its size calls for, the number and the unit joined.
TEST_F(LocalizationData, TheLargestResidualsShowOneDecimal) {
  std::vector<IdenticalPoint> points(4);
  points[1].residualNorth = 2.345;
  points[2].residualEast = 0.05;
  points[3].residualHeight = 12.36;
  points[0].residualHeight = -3.0;
  EXPECT_EQ(CKP4LocalizationInformScreen::MaximumResidualText(points),
            L"Maximum residual are  2.3m  5.0cm 12.4m");
}

TEST(IdenticalPointRecord, TakesTheNamesAndCoordinatesOfBothCandidatesLocalFirst) {
  SCREEN_MODEL::IdenticalPointCandidate local, wgs;
  local.name = L"P1";
  local.point.SetNorth(100.0).SetEast(200.0).SetHeight(3.0);
  wgs.name = L"W1";
  wgs.point.SetLatitude(47.5).SetLongitude(19.0).SetHeight(120.0);
  const IdenticalPoint point(local, wgs);
  EXPECT_EQ(point.wgsName, L"W1");
  EXPECT_EQ(point.localName, L"P1");
  EXPECT_EQ(point.wgsLatitude, 47.5);
  EXPECT_EQ(point.wgsLongitude, 19.0);
  EXPECT_EQ(point.wgsHeight, 120.0);
  EXPECT_EQ(point.localNorth, 100.0);
  EXPECT_EQ(point.localEast, 200.0);
  EXPECT_EQ(point.localHeight, 3.0);
  EXPECT_EQ(point.wgsIndex, -1);
  EXPECT_EQ(point.localIndex, -1);
  EXPECT_TRUE(point.useForPlane && point.useForHeight);
}

TEST(LocalSystemScript, OnlyTheNameIsEscapedAndEachTagFollowsOneBlank) {
  SCREEN_MODEL::LocalizationRecord::Parameters p{};
  const std::wstring script =
      Localizing::BuildLocalizationScript(L"O'Neil \"B\" & <C>", {L"CSG_WGS_84$", L"$"}, {L"CSL_O'K$", L"$"}, p);
  EXPECT_NE(script.find(L"TARGET_COORDINATE_SYSTEM_NAME=\"O'Neil &quot;B&quot; &amp; &lt;C&gt;\" "),
            std::wstring::npos)
      << "the apostrophe stays as it is";
  EXPECT_NE(script.find(L"TARGET_COORDINATE_SYSTEM_ID=\"CSL_O'K\" "), std::wstring::npos) << "keys as they are";
  EXPECT_NE(script.find(L" LANGUAGE_ID=\"en-US\"> <TRANSFORM NAME=\"WGS to Local\" selected=\"true\"> "
                        L"<MDL_GEODETIC_LOCALIZATION  PAR_LATITUDE_OFFSET=\"0.000000000000000\" "),
            std::wstring::npos)
      << std::string(script.begin(), script.end());
  EXPECT_EQ(script.rfind(L"forward=\"true\" /> </TRANSFORM> </TRANSFORM_LIST>"), script.size() - 48);
}

// Saving leaves the model's pairing as the fit made it: only the favourite and the layer change.
TEST_F(LocalizationData, SavingChangesNoneOfTheModelsKeysOrFlags) {
  AddFixture();
  StartLocalization();
  Open(kLocalizationPoints);
  Open(kLocalization);
  Model().localization.targetSystem = {L"CSL_BEFORE$", L"$"};
  const bool pending = Model().initialized;
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kFavorites);
  EXPECT_EQ(Model().localization.targetSystem.first, L"CSL_BEFORE$");
  EXPECT_EQ(Model().initialized, pending);
  EXPECT_TRUE(Model().localization.parametersValid);
}

// A setting is read as the settings read a real number: a text with anything after the number is
// not one.
TEST_F(LocalizationData, ASettingWithTrailingCharactersReadsAsNoNumber) {
  Settings::SetValueTextById("Stng/Common/Localization/dN", L"12 ", 0);
  Settings::SetValueTextById("Stng/Common/Localization/dE", L"7.5", 0);
  Localizing::ReadLocalizationSettings();
  EXPECT_TRUE(std::isnan(Model().localization.parameters[SCREEN_MODEL::kShiftNorth]));
  EXPECT_DOUBLE_EQ(Model().localization.parameters[SCREEN_MODEL::kShiftEast], 7.5);
}

class TransformationRows : public CoordSystemTest::CoordSystemWorld {};

// A page only hides the rows it does not fill; hidden or shown, a row stays enabled.
TEST_F(TransformationRows, APageHidesTheRowsItDoesNotFillAndLeavesThemEnabled) {
  ASSERT_TRUE(TransformationScreenRegistered());
  Open(kTransformation);
  auto* screen = Shown<CKP4Transformation>();
  ASSERT_NE(screen, nullptr);
  auto& list = Memory().GetCompoundSystemModel().transformations;
  list.assign(7, {L"t", L"<TRANSFORM_LIST />", {}});
  CKP4TransformationScreenPanel* panel = screen->GetPanel();
  panel->SetCurrentIndex(1);
  int hidden = 0;
  for (CKP4ButtonControl* button : panel->GetButtons()) {
    hidden += button->IsInvisible() ? 1 : 0;
    EXPECT_FALSE(button->IsDisabled());
  }
  EXPECT_EQ(hidden, 3);
}

}  // namespace
