// The survey the program installs stores its results through the map data access's commands, on
// either setting of "Stng/Common/UormSelector/IsOldUormUsed": the context hears each write as it
// hears any command, and what the survey stored reads back through the commands whole
// (coordinates, base row, members, type, name, length), re-measures and vertices included, and
// the survey manager measures a polyline or parcel again after each vertex written to it; a point
// whose link fails is not left behind. On the SQL stores, each write reaches the context's
// listeners once, and a re-measure writes each of its rows with a row update of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "MapAccess/IDatabaseEvent.h"
#include "MapAccess/IdentifierForms.h"
#include "MapWorld/ProgramModelsFixture.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "Survey/ISurveyAction.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStorage.h"

namespace {

using namespace _MapAnticorruptionLayer_;

// Answers as a survey setting with constants, except for the point name and the layer, which a
// test may change between stores. The constants come back in the checks: code KB, attribute
// Height, parcel name Yard and antenna ANT1.
class KerbSetting : public SURVEY::ISurveySetting {
 public:
  // Read at the moment of each store, so a test that wants distinct point names must set it before
  // the call. A shape made before any change is stored as P7.
  std::wstring name = L"P7";
  // Zero until SetUp puts the first layer of the new map here; both layer getters return it, so
  // points and shapes land on the same layer.
  GUID layer{};
  std::wstring GetPointName() override { return name; }
  GUID GetLayerId() override { return layer; }
  GUID GetCoordinateSystemId() override { return CS::Wgs84SystemId; }
  std::wstring GetComment() override { return L"kerb"; }
  std::wstring GetCodeName() override { return L"KB"; }
  int GetCodeNumber() override { return 4; }
  std::wstring GetCodeCategory() override { return L"roads"; }
  std::wstring GetCodeDescription() override { return L"kerb stone"; }
  wchar_t GetSymbol() override { return L'K'; }
  std::vector<std::wstring> GetAttributeNames() override { return {L"Height"}; }
  std::vector<std::wstring> GetAttributeValues() override { return {L"12"}; }
  std::wstring GetParcelName() override { return L"Yard"; }
  GUID GetShapeLayerId() override { return layer; }
  int GetAverageTime() override { return 0; }
  double GetDeltaDistance() override { return 0; }
  void GetAntennaInfo(std::wstring& antenna, double& height, int& mode) override {
    antenna = L"ANT1";
    height = 1.8;
    mode = 1;
  }
};

// What the context published, in order.
struct Heard {
  int type;
  int objectType;
  uuid object;
  int parentType;
  uuid parent;
};

// Builds a map on the chosen stores, installs the survey environment over it and listens to the
// context beside the survey. Tests write through the SURVEY functions and check through Read and
// the two event lists. The survey manager is left to each test, because only some of them want
// shapes measured again after a vertex.
class SurveyThroughCommands : public ScreenModelsTest::ProgramModelsTest {
 protected:
  explicit SurveyThroughCommands(bool isOldUormUsed) : isOldUormUsed_(isOldUormUsed) {}
  void SetUp() override {
    ProgramModelsTest::SetUp();
    MapAccess::MapDataAccessSettings settings;
    settings.isOldUormUsed = isOldUormUsed_;
    // The settings have to be in force before the factory is fetched, since the factory reports
    // which setting it was made for and the assertion below checks exactly that.
    MapAccess::InitMapDataAccess(settings);
    factory_ = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(factory_ && factory_->IsOldUormUsed() == isOldUormUsed_);
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    layers_ = ReadLayers();
    ASSERT_FALSE(layers_.empty());
    setting_.layer = ToGuid(layers_.at(0).ID.Value);
    AppStartup::InstallSurveyEnvironment();
    // The callback holds a bare pointer to this fixture, so the subscription must end before the
    // fixture does; TearDown removes it with the same key.
    MapAccess::GetMapDomainInfo()->SubscribeDatabaseEvent(
        [this](const boost::shared_ptr<IDatabaseEvent>& event) {
          // Both lists are filled here and read by the test body, so every access goes through
          // this lock. The helpers take it themselves: code that already holds it must not call
          // them, as the mutex is not recursive.
          std::lock_guard<std::mutex> hold(lock_);
          if (!event) return;
          // Added ids go into a list of their own that is never emptied, so HeardAdded still finds
          // an object after TakeHeard has drained the full events.
          if (event->GetEventType() == ObjectAdded) added_.push_back(event->GetObjectID());
          heard_.push_back({event->GetEventType(), event->GetObjectType(), event->GetObjectID(),
                            event->GetParentType(), event->GetParentID()});
        },
        EventHandling::KeyOf(this));
  }
  void TearDown() override {
    // The manager reacts to the context's events and works through the survey environment, so it
    // goes first, while both still stand.
    manager_.reset();
    // A SetUp that stopped at an early assertion still comes through here, hence the check for a
    // missing data access.
    if (const auto access = MapAccess::GetMapDomainInfo()) access->UnsubscribeDatabaseEvent(EventHandling::KeyOf(this));
    AppStartup::RemoveSurveyEnvironment();
    ProgramModelsTest::TearDown();
  }
  bool HeardAdded(const GUID& id) {
    std::lock_guard<std::mutex> hold(lock_);
    return std::find(added_.begin(), added_.end(), ToUuid(id)) != added_.end();
  }
  boost::shared_ptr<ShapeObject> Read(const GUID& id) {
    boost::shared_ptr<ShapeObject> shape;
    // The command's own result is dropped: a shape that could not be read stays a null pointer, so
    // callers assert on the pointer before they use it. The three flags ask for the optional parts
    // as well.
    MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->ReadShape(ToUuid(id), &shape, true, true, true));
    return shape;
  }
  // Keeps the order of the stored rows, so comparing the whole vector checks the number of rows,
  // their kinds and which comes first in one go.
  static std::vector<int> Kinds(const ShapeObject& shape) {
    std::vector<int> kinds;
    for (const CoordObject& c : shape.Coords.Value) kinds.push_back(c.CoordsType.Value);
    return kinds;
  }
  // Only the latitude varies. It comes back as R1 of the coordinate row, which is how the tests
  // tell one measurement from another, and points on one meridian give lengths that are easy to
  // work out by hand.
  static CoordPoint Measured(double latitude) {
    CoordPoint point;
    point.SetX(latitude).SetY(19.0).SetZ(130.0);
    point.SolutionType = 4;
    point.Epochs = 5;
    // SYSTEMTIME has the day of the week as its third member, so the 0 is that and the 12 is the
    // day of the month.
    point.Time = SYSTEMTIME{2026, 5, 0, 12, 10, 30, 0, 0};
    return point;
  }

  // The events heard since the last call.
  std::vector<Heard> TakeHeard() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<Heard> taken;
    // Swapping with an empty list hands over the events and clears the store in one step under the
    // lock, so no event is lost or counted twice between two calls.
    taken.swap(heard_);
    return taken;
  }
  static std::size_t Count(const std::vector<Heard>& heard, int type, int objectType, const GUID& object) {
    return static_cast<std::size_t>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
      // A negative object type and a zero GUID both mean "any". Count(heard, ObjectChanged,
      // e_Coordinate, GUID{}) therefore counts the changes of all coordinate rows, whichever row
      // each one names.
      return h.type == type && (objectType < 0 || h.objectType == objectType) &&
             (object == GUID{} || h.object == ToUuid(object));
    }));
  }

  bool isOldUormUsed_;
  KerbSetting setting_;
  std::unique_ptr<SURVEY::SurveyManager> manager_;
  std::mutex lock_;
  std::vector<uuid> added_;
  std::vector<Heard> heard_;
};

// The parameter: the setting's value (true: the SQL stores).
class SurveyOnEitherSetting : public SurveyThroughCommands, public ::testing::WithParamInterface<bool> {
 protected:
  // GetParam is static and gtest sets the parameter before it builds the fixture, so it can be
  // read here although the WithParamInterface base is constructed after SurveyThroughCommands.
  SurveyOnEitherSetting() : SurveyThroughCommands(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Setting, SurveyOnEitherSetting, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "SqlStores" : "DomainModel";
                         });

class SurveyOnSqlStores : public SurveyThroughCommands {
 protected:
  SurveyOnSqlStores() : SurveyThroughCommands(true) {}
};

class SurveyOnDomainModel : public SurveyThroughCommands {
 protected:
  SurveyOnDomainModel() : SurveyThroughCommands(false) {}
};

// A length or area write reads and writes the shape's own fields alone, and the refresh's read
// takes the members without the code attributes; the domain model honours those choices (the SQL
// stores read and write every part whatever they are asked).
TEST_F(SurveyOnDomainModel, AMeasureWriteLeavesTheShapesPartsAsStored) {
  const GUID parcel = SURVEY::CreatePolyShape(&setting_);
  ASSERT_NE(parcel, GUID{});
  std::vector<GUID> vertices;
  for (double latitude : {47.5, 47.501}) {
    vertices.push_back(SURVEY::NewObjectGuid());
    // The empty base position means no base row is written, which is why the point later reads
    // back with a single measured row.
    ASSERT_TRUE(SURVEY::StoreNewPoint(&setting_, vertices.back(), Measured(latitude), SURVEY::kMeasuredCoordinate,
                                      {}, parcel));
  }
  SURVEY::ISurveyMapStore* store = SURVEY::GetSurveyEnvironment().map;
  ASSERT_NE(store, nullptr);
  const MapsDb::Guid point = MapsDb::Guid::FromGUID(vertices[0]);
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_TRUE(store->ReadShape(shape, point, true));
  ASSERT_EQ(shape.info.size(), 1u);
  // Emptying the attributes makes the next write telling: if UpdateShape wrote them too, the
  // stored Height would be gone afterwards.
  shape.info.clear();
  // This test makes no survey manager, so no refresh replaces this length with a measured one
  // before it is read back.
  shape.length = 3.5;
  ASSERT_TRUE(store->UpdateShape(shape, false));
  const auto written = Read(vertices[0]);
  ASSERT_TRUE(written);
  EXPECT_DOUBLE_EQ(written->Length.Value, 3.5);
  EXPECT_EQ(written->InfoNames.Value, std::vector<std::wstring>{L"Height"}) << "the attributes were not written";
  EXPECT_EQ(Kinds(*written), std::vector<int>{SURVEY::kMeasuredCoordinate});

  MapsDb::MapsDbShapeRecord read;
  ASSERT_TRUE(store->ReadShape(read, point, false));
  EXPECT_TRUE(read.info.empty());
  ASSERT_TRUE(store->ReadShape(read, MapsDb::Guid::FromGUID(parcel), false));
  EXPECT_EQ(read.setLinks.size(), 2u);
  MapsDb::MapsDbShapeRecord fields;
  ASSERT_TRUE(store->ReadShapeFields(fields, MapsDb::Guid::FromGUID(parcel)));
  EXPECT_TRUE(fields.setLinks.empty());
  EXPECT_EQ(fields.Name(), L"P7");
}

TEST_P(SurveyOnEitherSetting, AParcelSurveyedIsWrittenByTheMapCommands) {
  ASSERT_TRUE(SURVEY::GetSurveyEnvironment().map != nullptr);
  // Its listener measures the shape again after each vertex, from the context's events.
  manager_ = std::make_unique<SURVEY::SurveyManager>();
  const GUID parcel = SURVEY::CreatePolyShape(&setting_);
  ASSERT_NE(parcel, GUID{});
  EXPECT_TRUE(HeardAdded(parcel)) << "the context heard the new shape";
  const Util::GeodeticPosition base("BASE1", 47.4, 19.1, 120.0);
  std::vector<GUID> vertices;
  for (double latitude : {47.5, 47.501, 47.502}) {
    vertices.push_back(SURVEY::NewObjectGuid());
    // The id is already in the list, so its size gives the running number: the first vertex is V1,
    // the last V3.
    setting_.name = L"V" + std::to_wstring(vertices.size());
    ASSERT_TRUE(SURVEY::StoreNewPoint(&setting_, vertices.back(), Measured(latitude), SURVEY::kMeasuredCoordinate,
                                      base, parcel));
    EXPECT_TRUE(HeardAdded(vertices.back())) << vertices.size();
  }
  // From this write on the shape reads as a parcel with the setting's parcel name. The vertices
  // before it were measured while it was still an open line.
  SURVEY::UpdatePolyShapeHeader(&setting_, parcel, 2);
  SURVEY::SetShapeArea(parcel, 1234.5);

  const auto shape = Read(parcel);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->OType.Value, _DB_Specs_::e_Parcel);
  EXPECT_EQ(shape->Name.Value, L"Yard");
  EXPECT_DOUBLE_EQ(shape->Area.Value, 1234.5);
  // A step of 0.001 degrees of latitude is about 111.2 m, so 47.5 to 47.502 gives two legs, 222.4
  // m. A closed ring would add the way back and give 444.8.
  EXPECT_NEAR(shape->Length.Value, 222.4, 0.5) << "measured open after the last vertex, as a polyline then";
  ASSERT_EQ(shape->Components.Value.size(), 3u) << "the header and area writes kept the members";
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(shape->Components.Value[i].ID.Value, ToUuid(vertices[i])) << i;

  const auto point = Read(vertices[0]);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->Name.Value, L"V1");
  EXPECT_EQ(point->CodeName.Value, L"KB");
  EXPECT_EQ(point->InfoNames.Value, std::vector<std::wstring>{L"Height"});
  // The measured row comes first and the base row second; the at(0) and at(1) checks below rely on
  // that order.
  EXPECT_EQ(Kinds(*point), (std::vector<int>{SURVEY::kMeasuredCoordinate, SURVEY::kBaseCoordinate}));
  EXPECT_DOUBLE_EQ(point->Coords.Value.at(0).R1.Value, 47.5);
  EXPECT_EQ(point->Coords.Value.at(0).AntID.Value, L"ANT1");
  EXPECT_EQ(point->Coords.Value.at(0).Epochs.Value, 5);
  EXPECT_DOUBLE_EQ(point->Coords.Value.at(1).R1.Value, 47.4);
  EXPECT_EQ(SURVEY::GetLayerIDByIndex(0), setting_.layer);

  // A vertex re-measured later: its parcel is measured again, now as a closed ring.
  ASSERT_TRUE(SURVEY::UpdateRemeasuredPoint(&setting_, Measured(47.503), vertices[2], base));
  const auto remeasured = Read(parcel);
  ASSERT_TRUE(remeasured);
  // The latitudes are now 47.5, 47.501 and 47.503: legs of 0.001 and 0.002 degrees and a closing
  // side of 0.003 make 0.006 degrees, about 667.2 m.
  EXPECT_NEAR(remeasured->Length.Value, 667.2, 1.0);
}

TEST_P(SurveyOnEitherSetting, ReMeasuresVerticesAndAFailedLinkGoThroughTheCommandsAsTheSurveyExpects) {
  // A point entered by hand, then re-measured: its entered row stays and a measured one joins it.
  const GUID point = SURVEY::NewObjectGuid();
  ASSERT_TRUE(SURVEY::StoreNewPoint(&setting_, point, Measured(47.5), SURVEY::kEnteredCoordinate, {}, GUID{}));
  ASSERT_TRUE(SURVEY::UpdateRemeasuredPoint(&setting_, Measured(47.6), point, {}));
  auto read = Read(point);
  ASSERT_TRUE(read);
  EXPECT_EQ(Kinds(*read), (std::vector<int>{SURVEY::kEnteredCoordinate, SURVEY::kMeasuredCoordinate}));
  // A second re-measure rewrites the measured row in place.
  ASSERT_TRUE(SURVEY::UpdateRemeasuredPoint(&setting_, Measured(47.7), point, {}));
  read = Read(point);
  ASSERT_TRUE(read);
  // Still two rows after the second re-measure. The index below is only valid with both present,
  // so this check is an assertion.
  ASSERT_EQ(Kinds(*read), (std::vector<int>{SURVEY::kEnteredCoordinate, SURVEY::kMeasuredCoordinate}));
  EXPECT_DOUBLE_EQ(read->Coords.Value[1].R1.Value, 47.7);

  // Trajectory vertices are rows added to the line.
  const GUID line = SURVEY::CreateTrajectoryShape(&setting_);
  ASSERT_NE(line, GUID{});
  EXPECT_TRUE(SURVEY::AddShapeVertex(&setting_, line, Measured(47.5), SURVEY::kMeasuredCoordinate));
  EXPECT_TRUE(SURVEY::AddShapeVertex(&setting_, line, Measured(47.501), SURVEY::kMeasuredCoordinate));
  // These vertices are coordinate rows of the line itself, not member points as in a parcel, so
  // they are counted on the line's own id.
  EXPECT_EQ(SURVEY::CountShapeCoordinates(line), 2);

  // A vertex whose polyline is not there is not counted as stored, and stays as a lone point.
  setting_.name = L"Lone";
  const GUID lone = SURVEY::NewObjectGuid();
  // The parent id is freshly made and belongs to no stored shape, so the point is written but the
  // link fails, and the result is false.
  EXPECT_FALSE(SURVEY::StoreNewPoint(&setting_, lone, Measured(47.8), SURVEY::kMeasuredCoordinate, {},
                                     SURVEY::NewObjectGuid()));
  const auto alone = Read(lone);
  ASSERT_TRUE(alone);
  EXPECT_EQ(Kinds(*alone), std::vector<int>{SURVEY::kMeasuredCoordinate});
  // A false result does not mean that nothing was stored: the name is taken from now on, which
  // matters to a caller that tries again.
  EXPECT_TRUE(SURVEY::GetSurveyEnvironment().map->PointNameExists(L"Lone"));
}

TEST_F(SurveyOnSqlStores, EachWriteReachesTheContextOnceAndARemeasureUpdatesEachRowInPlace) {
  manager_ = std::make_unique<SURVEY::SurveyManager>();
  const GUID parcel = SURVEY::CreatePolyShape(&setting_);
  ASSERT_NE(parcel, GUID{});
  EXPECT_EQ(Count(TakeHeard(), ObjectAdded, -1, parcel), 1u);
  const Util::GeodeticPosition base("BASE1", 47.4, 19.1, 120.0);
  std::vector<GUID> vertices;
  for (double latitude : {47.5, 47.501, 47.502}) {
    vertices.push_back(SURVEY::NewObjectGuid());
    setting_.name = L"V" + std::to_wstring(vertices.size());
    ASSERT_TRUE(SURVEY::StoreNewPoint(&setting_, vertices.back(), Measured(latitude), SURVEY::kMeasuredCoordinate,
                                      base, parcel));
    // Drained once per vertex, so each count below covers this store alone and a repeated event
    // would show as 2.
    const std::vector<Heard> heard = TakeHeard();
    EXPECT_EQ(Count(heard, ObjectAdded, -1, vertices.back()), 1u) << vertices.size();
    EXPECT_EQ(Count(heard, PointLinked, -1, vertices.back()), 1u) << vertices.size();
    EXPECT_EQ(Count(heard, ObjectChanged, -1, parcel), 1u) << "one refresh of the parcel, vertex " << vertices.size();
  }
  SURVEY::UpdatePolyShapeHeader(&setting_, parcel, 2);
  // Throws away the events of the header write, so that the counts after the re-measure do not
  // include them.
  TakeHeard();

  const auto before = Read(vertices[2]);
  ASSERT_TRUE(before);
  ASSERT_EQ(Kinds(*before), (std::vector<int>{SURVEY::kMeasuredCoordinate, SURVEY::kBaseCoordinate}));
  // Latitude and height both differ from the first base, so an unchanged base row would show in
  // the R1 and R3 checks at the end.
  const Util::GeodeticPosition movedBase("BASE1", 47.45, 19.1, 121.0);
  ASSERT_TRUE(SURVEY::UpdateRemeasuredPoint(&setting_, Measured(47.503), vertices[2], movedBase));
  const std::vector<Heard> heard = TakeHeard();
  EXPECT_EQ(Count(heard, ObjectChanged, _DB_Specs_::e_Coordinate, GUID{}), 2u) << "the measured and the base row";
  EXPECT_EQ(Count(heard, ObjectChanged, _DB_Specs_::e_Point, vertices[2]), 1u) << "the shape, named with its parcel";
  EXPECT_EQ(Count(heard, ObjectChanged, -1, parcel), 1u) << "the parcel is measured again once";

  const auto after = Read(vertices[2]);
  ASSERT_TRUE(after);
  ASSERT_EQ(Kinds(*after), (std::vector<int>{SURVEY::kMeasuredCoordinate, SURVEY::kBaseCoordinate}));
  // Equal row ids before and after show that the rows were updated; deleting and adding them again
  // would have given new ids with the same kinds and values.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(after->Coords.Value[i].ID.Value, before->Coords.Value[i].ID.Value) << i;
  EXPECT_DOUBLE_EQ(after->Coords.Value[0].R1.Value, 47.503);
  EXPECT_DOUBLE_EQ(after->Coords.Value[1].R1.Value, 47.45);
  EXPECT_DOUBLE_EQ(after->Coords.Value[1].R3.Value, 121.0);
  const auto shape = Read(parcel);
  ASSERT_TRUE(shape);
  EXPECT_NEAR(shape->Length.Value, 667.2, 1.0);
}

}  // namespace
