/*
 * Checks how picked point ids become the target of the current stake action. A test makes an
 * action through the manager, stores points in the map, puts their ids into the shared choice and
 * runs a resolve function, then inspects both the action and the choice. The resolve functions are
 * not handed the action, so it has to be made before they run. Further tests switch the action by
 * the survey type setting and compare a converted grid point with PROJ.
 */
#include "Survey/StakeTargetResolution.h"
#include "Survey/SurveyScreenHooks.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "MapFixture.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"

namespace {

class StakeTargets : public SurveyTest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    settings.Set("Stng/Survey/Actions/ActionType", L"StakeOut");
    manager_ = std::make_unique<SURVEY::SurveyManager>();
    SURVEY::FillSettingKeys(keys_, "Stng/Common/Survey/PointSurvey/");
    setting_ = std::make_unique<SURVEY::SurveySetting>(&keys_);
    system_.Assign(CS::TransformationHandle(), 2, L"WGS 84", CS::Wgs84SystemId, 0);
    // Indexes 0 to 9 all give the same system and others give null. The lambda returns the address
    // of system_, so a test that reassigns system_ later changes what the lookup answers.
    systems_ = [this](int index) -> const CoordinateSystem* { return index >= 0 && index < 10 ? &system_ : nullptr; };
  }
  void TearDown() override {
    // The manager goes before the base fixture is torn down, the reverse of the order in SetUp.
    manager_.reset();
    MapFixture::TearDown();
  }
  // Stores a point and returns its id. StoreNewPoint takes no name, so the name goes in through
  // the settings first; longitude and height are fixed, and tests tell points apart by name and
  // latitude.
  GUID Point(const wchar_t* name, double lat, int kind) {
    settings.Set("Stng/Common/Survey/PointSurvey/Name", name);
    CoordPoint p;
    p.SetLatitude(lat).SetLongitude(19.0).SetHeight(130);
    const GUID id = SURVEY::NewObjectGuid();
    EXPECT_TRUE(SURVEY::StoreNewPoint(setting_.get(), id, p, kind, {}, GUID{}));
    return id;
  }
  // As the point list's selection hands a point to the action screen's model.
  void Pick(const GUID& id) {
    choice_.pendingFirst = id;
    SURVEY::ResolveStakePointTarget(choice_, systems_);
  }
  // Gives null when the manager's current action is not an Action, which is why tests that use the
  // pointer check it first.
  template <class Action>
  Action* Make(int type) {
    manager_->CreateSurveyAction(type);
    return dynamic_cast<Action*>(manager_->GetCurrentAction());
  }

  std::unique_ptr<SURVEY::SurveyManager> manager_;
  // Declared before setting_, which is built from its address, so that it is destroyed after it.
  SURVEY::SurveySettingKeys keys_;
  std::unique_ptr<SURVEY::SurveySetting> setting_;
  CoordinateSystem system_;
  SURVEY::LayerSystemLookup systems_;
  SURVEY::StakeTargetChoice choice_;
};

TEST_F(StakeTargets, APickedPointBecomesTheTargetAndItsNameIsShown) {
  auto stake = Make<SURVEY::CSurveyStakeOut>(7);
  ASSERT_TRUE(stake);
  const GUID id = Point(L"T1", 47.5, SURVEY::kEnteredCoordinate);
  Pick(id);
  ASSERT_TRUE(stake->HasTarget());
  EXPECT_NEAR(stake->GetTarget().GetLatitude(), 47.5, 1e-9);
  EXPECT_EQ(choice_.targetName, L"T1");
  EXPECT_EQ(stake->GetObjectId(), id);
  EXPECT_EQ(choice_.pendingFirst, GUID{});

  // A pending id whose shape is gone is dropped; the action's own target id is read again.
  Pick(GUID{9, 9, 9, {9}});
  EXPECT_EQ(choice_.pendingFirst, GUID{});
  EXPECT_EQ(stake->GetObjectId(), id);
  EXPECT_EQ(choice_.targetName, L"T1");
}

// The shape's writes: a write of the whole shape is a change the map's listeners hear of.
class ShapeWriteCounter : public SURVEY::MapDbSurveyStore {
 public:
  using MapDbSurveyStore::MapDbSurveyStore;
  // Counts the attempt before passing it on, so a failed write would count as well.
  bool UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) override {
    ++shapeWrites;
    return MapDbSurveyStore::UpdateShape(shape, withCoordinates);
  }
  int shapeWrites = 0;
};

TEST_F(StakeTargets, MeasuredOnlyPointGetsItsFirstCoordinateMarkedEntered) {
  ShapeWriteCounter counter(maps_);
  Install(&counter, &counter);
  Make<SURVEY::CSurveyStakeOut>(7);
  const GUID id = Point(L"M1", 47.6, SURVEY::kMeasuredCoordinate);
  // The point has a single coordinate row at this stage, so no filter is needed. Comparing this ID
  // after the pick shows that the same row was marked entered: an additional row would carry
  // another ID.
  const std::string row = Text("SELECT ID FROM Coords");
  Pick(id);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords WHERE CoordsType=1"), 1);
  // Only that coordinate row is written again; the shape itself is not rewritten.
  EXPECT_EQ(Text("SELECT ID FROM Coords WHERE CoordsType=1"), row);
  EXPECT_EQ(counter.shapeWrites, 0);
  // The counter is a local object, so the fixture's own store is put back before the counter goes
  // out of scope.
  Install(store_.get(), store_.get());
}

TEST_F(StakeTargets, ALayerSystemWithoutTransformationChangesNothing) {
  auto stake = Make<SURVEY::CSurveyStakeOut>(7);
  // The handle is empty here as it is in SetUp; what the system loses is the Wgs84SystemId that
  // let it do without a transformation.
  system_.Assign(CS::TransformationHandle(), 2, L"none", GUID{}, 1);
  Pick(Point(L"T2", 47.5, SURVEY::kEnteredCoordinate));
  EXPECT_FALSE(stake->HasTarget());
  EXPECT_TRUE(choice_.targetName.empty());
}

TEST_F(StakeTargets, StakeSurveyKeepsTheTargetPointId) {
  auto survey = Make<SURVEY::StakeSurvey>(9);
  ASSERT_TRUE(survey);
  const GUID id = Point(L"S1", 47.5, SURVEY::kEnteredCoordinate);
  Pick(id);
  EXPECT_EQ(survey->GetTargetPointId(), id);
  EXPECT_TRUE(survey->HasTarget());
}

TEST_F(StakeTargets, LineEndsAndAnUnreadableStart) {
  auto line = Make<SURVEY::CSurveyStakeLine>(8);
  ASSERT_TRUE(line);
  const GUID missing{7, 7, 7, {7}};
  choice_.pendingFirst = missing;
  // The end is valid while the start is not, which shows that one unreadable id does not keep the
  // other from being set. Unlike a picked point whose shape is gone, the unreadable start stays
  // pending.
  choice_.pendingSecond = Point(L"E1", 47.501, SURVEY::kEnteredCoordinate);
  SURVEY::ResolveStakeLine(choice_, systems_);
  EXPECT_EQ(choice_.pendingFirst, missing);  // kept for the next run
  EXPECT_FALSE(line->IsStartSet());
  EXPECT_TRUE(line->IsEndSet());
  EXPECT_EQ(choice_.targetName, L"E1");

  choice_.pendingFirst = Point(L"A1", 47.5, SURVEY::kEnteredCoordinate);
  SURVEY::ResolveStakeLine(choice_, systems_);
  EXPECT_TRUE(line->IsStartSet());
  EXPECT_EQ(choice_.targetName, L"E1");  // the end is resolved last, from its kept id
}

TEST_F(StakeTargets, SurveyTypeSettingMakesTheActionUnlessASurveyRuns) {
  settings.Set("Stng/Survey/Actions/ActionType", L"StakeOutLine");
  SURVEY::ApplySurveyTypeSetting(choice_, systems_);
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 8);
  settings.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
  SURVEY::ApplySurveyTypeSetting(choice_, systems_);
  manager_->StartSurvey();
  settings.Set("Stng/Survey/Actions/ActionType", L"StakeOut");
  SURVEY::ApplySurveyTypeSetting(choice_, systems_);
  // Type 1 is the action made from PointSurvey before the start; the running survey keeps it
  // although the setting now says StakeOut.
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 1);
  // The survey has to end here, or the FixedBaseStation setting below would be ignored in the same
  // way.
  manager_->StopSurvey();

  // A fixed base made current prepares its screen model.
  int prepared = 0;
  SURVEY::SurveyScreenHooks hooks;
  hooks.prepareFixedBase = [&prepared] { ++prepared; };
  SURVEY::SetSurveyScreenHooks(hooks);
  settings.Set("Stng/Survey/Actions/ActionType", L"FixedBaseStation");
  SURVEY::ApplySurveyTypeSetting(choice_, systems_);
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 10);
  EXPECT_EQ(prepared, 1);
  // The installed hook refers to the local counter, so it is removed before the test returns.
  SURVEY::SetSurveyScreenHooks({});
}

}  // namespace

namespace {

// A point entered in a grid system of the map: the survey setting of the test names that system.
class GridSetting : public SURVEY::SurveySetting {
 public:
  GridSetting(const SURVEY::SurveySettingKeys* keys, GUID system) : SurveySetting(keys), system_(system) {}
  GUID GetCoordinateSystemId() override { return system_; }

 private:
  GUID system_;
};

// UTM zone 31N as the program's transformation script.
const wchar_t kUtm31Script[] =
    L"<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    L"PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.05235987755982989\" "
    L"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

// PROJ's answer for a UTM 31N point: latitude and longitude in degrees.
bool ProjGeographic(double easting, double northing, double& lat, double& lon) {
  // The doubled percent sign survives snprintf as a single one, so cs2cs receives %.10f as its
  // output format. Input is easting then northing; EPSG:4326 answers latitude first, the order in
  // which the result is scanned.
  char command[160];
  std::snprintf(command, sizeof command, "echo '%.3f %.3f' | cs2cs -f %%.10f EPSG:32631 EPSG:4326 2>/dev/null", easting,
                northing);
  FILE* pipe = ::popen(command, "r");
  if (pipe == nullptr) return false;
  const int got = std::fscanf(pipe, "%lf %lf", &lat, &lon);
  ::pclose(pipe);
  // Without cs2cs the shell still starts but prints nothing, so it is the count of numbers read
  // that reports the failure, and the test is skipped.
  return got == 2;
}

TEST_F(StakeTargets, AGridPointIsConvertedToWgs84AsProjDoes) {
  double lat = 0, lon = 0;
  if (!ProjGeographic(510000, 5265000, lat, lon)) GTEST_SKIP() << "cs2cs is not available";
  MapsDb::MapsDbCoordSysRecord system;
  system.SetID(MapsDb::Guid::New());
  system.SetName(L"UTM 31N");
  system.SetSys(L"CSP_UTM");
  system.SetZone(L"31N");
  system.SetCoordSysType(MapsDb::CoordSysType::Grid);
  // Angles in the script are radians: 0.05235987755982989 is 3 degrees, the central meridian of
  // zone 31.
  system.SetTransform(kUtm31Script);
  // The system goes into the map before the point that refers to it by id. The layer lookup still
  // answers WGS 84, so the map's record is the only source of the UTM definition.
  ASSERT_EQ(maps_.CurrentMap().AddCoordSysNotify(system, true), MapsDb::Result::Ok);

  GridSetting grid(&keys_, system.ID().ToGUID());
  settings.Set("Stng/Common/Survey/PointSurvey/Name", L"G1");
  CoordPoint p;
  // Only plane coordinates are given, so the latitude and longitude checked below have to come
  // from the conversion. Easting 510000 lies 10 km east of the central meridian's 500000 on the
  // grid.
  p.SetNorth(5265000).SetEast(510000).SetElevation(100);
  const GUID id = SURVEY::NewObjectGuid();
  ASSERT_TRUE(SURVEY::StoreNewPoint(&grid, id, p, SURVEY::kEnteredCoordinate, {}, GUID{}));

  auto stake = Make<SURVEY::CSurveyStakeOut>(7);
  Pick(id);
  ASSERT_TRUE(stake->HasTarget());
  // A tolerance of 1e-8 degrees is about a millimetre on the ground, well above the rounding of
  // the ten decimals cs2cs prints.
  EXPECT_NEAR(stake->GetTarget().GetLatitude(), lat, 1e-8);
  EXPECT_NEAR(stake->GetTarget().GetLongitude(), lon, 1e-8);
}

}  // namespace
