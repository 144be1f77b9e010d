/*
 * Checks how survey points and poly shapes are written to a map database, by calling the storage
 * functions and then reading the tables with SQL. A point is stored first and later changed by the
 * remeasure and stake functions, which are given its object id. Its positions are rows of Coords,
 * told apart by CoordsType. The storage functions reach the map through the process-wide
 * environment, so tests that want no map, or one that records its calls, put it there.
 */
#include "Survey/SurveyStorage.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapFixture.h"
#include "Survey/ISurveyAction.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyMapStore.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/WallClock.h"

#include <gtest/gtest.h>

namespace {

using SurveyTest::MapFixture;

// In upper case because SQL's hex() prints blobs so. The object ids further down are compared
// through lower() instead, since their own text is in lower case.
const char kWgs84Hex[] = "9C61CD097B400E4EB02E195FC33C803D";

// Fills the stored quantities with recognisable values, so that a column written from the wrong
// field shows up. The ten accuracies run from 0 to 9, each equal to its place in the array.
CoordPoint Measured(double lat, double lon, double h) {
  CoordPoint p;
  p.SetLatitude(lat).SetLongitude(lon).SetHeight(h);
  p.SolutionType = 4;
  p.HRms = 0.01;
  p.VRms = 0.02;
  p.Epochs = 12;
  for (int i = 0; i < 10; ++i) p.Accuracy[i] = static_cast<float>(i);
  p.Time.wYear = 2026;
  p.Time.wMonth = 12;
  p.Time.wDay = 19;
  return p;
}

class SurveyStorage : public MapFixture {
 protected:
  // The setting is given the address of keys_, so the record is a member of the fixture and not a
  // local: it has to outlive the setting that the test holds.
  std::unique_ptr<SURVEY::SurveySetting> Setting() {
    SURVEY::FillSettingKeys(keys_, "Stng/Common/Survey/PointSurvey/");
    return std::make_unique<SURVEY::SurveySetting>(&keys_);
  }
  SURVEY::SurveySettingKeys keys_;
};

TEST_F(SurveyStorage, APointIsOneShapeWithItsMeasuredAndBaseRows) {
  auto setting = Setting();
  const GUID id = SURVEY::NewObjectGuid();
  const Util::GeodeticPosition base("BASE", 47.1, 19.1, 120.0);
  // The kind passed in, 2 here, becomes the CoordsType of the point's own row. The base position
  // adds a second row with type 3.
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), id, Measured(47.5, 19.0, 130.0), 2, base, GUID{}));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  EXPECT_EQ(Text("SELECT Name FROM GeometryObjects WHERE OType=1"), "P1");
  // The id's text has dashes at 8, 13, 18 and 23. Each erase moves the rest one place left, so the
  // places to drop become 8, 12, 16 and 20, and the 32 digits left match the blob's hex text.
  EXPECT_EQ(Text("SELECT lower(hex(ID)) FROM GeometryObjects WHERE OType=1"),
            MapsDb::Guid::FromGUID(id).ToString().erase(8, 1).erase(12, 1).erase(16, 1).erase(20, 1));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords"), 2);
  EXPECT_EQ(Text("SELECT hex(CoordSysID) FROM Coords WHERE CoordsType=2"), kWgs84Hex);
  EXPECT_EQ(Text("SELECT DataType || ',' || Epochs || ',' || R1 || ',' || C2 FROM Coords WHERE CoordsType=2"),
            "4,12,47.5,4.0");
  EXPECT_EQ(Text("SELECT R1 || ',' || R3 FROM Coords WHERE CoordsType=3"), "47.1,120.0");
  // Kind 0 stores nothing; an undefined base gives one row.
  EXPECT_FALSE(SURVEY::StoreNewPoint(setting.get(), GUID{}, Measured(1, 2, 3), 0, base, GUID{}));
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), GUID{}, Measured(1, 2, 3), 1, Util::GeodeticPosition(), GUID{}));
  // Two rows came from the first point and one from the last; the refused call in between added
  // none.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords"), 3);
}

// A point's rows carry the receiver's time of its measurement, whatever the program's clock read
// as it was stored (here the host's new year, far from the board's day); the point's shape, and a
// row without a time of its own, are dated by that clock as the store writes them.
TEST_F(SurveyStorage, APointsRowsAreDatedByItsMeasurementAndItsShapeByTheStore) {
  // Holds the program's clock at 2027-01-01 00:00:00 UTC, given in milliseconds since 1970. The
  // destructor removes the source even when an ASSERT leaves the test early, so later tests do not
  // run in the new year.
  struct ClockAtNewYear {
    ClockAtNewYear() { Util::SetWallClockSource([] { return std::int64_t{1798761600000}; }); }
    ~ClockAtNewYear() { Util::SetWallClockSource(nullptr); }
  } clock;
  auto setting = Setting();
  CoordPoint measured = Measured(47.5, 19.0, 130.0);
  // SYSTEMTIME has the weekday in third place, so this is Friday, 1 March 2024, 10:00:31.250 and
  // not the fifth of the month.
  measured.Time = SYSTEMTIME{2024, 3, 5, 1, 10, 0, 31, 250};
  const Util::GeodeticPosition base("BASE", 47.1, 19.1, 120.0);
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), GUID{}, measured, 2, base, GUID{}));
  CoordPoint computed = Measured(1, 2, 3);
  // Clears the date that Measured filled in. This row therefore takes the store's clock and comes
  // out as 2027, the last of the three below.
  computed.Time = SYSTEMTIME{};
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), GUID{}, computed, 1, Util::GeodeticPosition(), GUID{}));
  // CTime counts modified Julian days; adding 2400000.5 gives the Julian day that datetime()
  // expects. The text has whole seconds, so 31.250 shows as 31.
  EXPECT_EQ(Text("SELECT group_concat(t, ',') FROM (SELECT datetime(CTime + 2400000.5) AS t FROM GeometryObjects "
                 "ORDER BY rowid)"),
            "2027-01-01 00:00:00,2027-01-01 00:00:00");
  EXPECT_EQ(Text("SELECT group_concat(t, ',') FROM (SELECT datetime(CTime + 2400000.5) AS t FROM Coords ORDER BY rowid)"),
            "2024-03-01 10:00:31,2024-03-01 10:00:31,2027-01-01 00:00:00");
}

// The five attribute pairs go in as the settings hold them, in order, one without a name too.
TEST_F(SurveyStorage, APointCarriesAllFiveAttributePairsInOrder) {
  auto setting = Setting();
  const char* const names[5] = {"Owner", "", "Use", "", ""};
  const char* const values[5] = {"City", "x", "", "", ""};
  for (int i = 0; i < 5; ++i) {
    // The keys count from 1 while the arrays count from 0, so the pair at index 4 goes to
    // AttrName_5 and AttrValue_5.
    settings.Set("Stng/Common/Survey/PointSurvey/AttrName_" + std::to_string(i + 1), Util::Utf8ToWide(names[i]));
    settings.Set("Stng/Common/Survey/PointSurvey/AttrValue_" + std::to_string(i + 1), Util::Utf8ToWide(values[i]));
  }
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), GUID{}, Measured(1, 2, 3), 2, Util::GeodeticPosition(), GUID{}));
  // The inner query orders by rowid so that the joined text shows the order of insertion. Pairs
  // with neither name nor value are rows too, which is why the text ends in two bare equals signs.
  EXPECT_EQ(Text("SELECT group_concat(Name || '=' || Value, ';') FROM (SELECT Name, Value FROM GeomObjectInfo "
                 "ORDER BY rowid)"),
            "Owner=City;=x;Use=;=;=");
}

// The point is added first and linked after: a link that fails leaves it stored alone, with none
// of the survey's queued files, and the caller hears that it was not stored.
TEST_F(SurveyStorage, APointWhoseLinkFailsStaysStoredAsALonePoint) {
  auto setting = Setting();
  const GUID id = SURVEY::NewObjectGuid();
  store_->QueuePendingResource(Util::Utf8ToWide(root_ + "/photo.jpg"), MapsDb::ObjectType::Picture, 1);
  // The fresh id passed as the polyline names no shape in the map, and that is what makes the link
  // fail.
  EXPECT_FALSE(SURVEY::StoreNewPoint(setting.get(), id, Measured(1, 2, 3), 2, Util::GeodeticPosition(),
                                     SURVEY::NewObjectGuid()));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  EXPECT_EQ(Text("SELECT lower(hex(ID)) FROM GeometryObjects WHERE OType=1"),
            MapsDb::Guid::FromGUID(id).ToString().erase(8, 1).erase(12, 1).erase(16, 1).erase(20, 1));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ObjectSets"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Resources"), 0) << "no files attached to the lone point";

  // With its polyline there, the next point is added and linked, and takes the files.
  const GUID line = SURVEY::CreatePolyShape(setting.get());
  ASSERT_NE(line, GUID{});
  const GUID vertex = SURVEY::NewObjectGuid();
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), vertex, Measured(1, 2, 3), 2, Util::GeodeticPosition(), line));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ObjectSets"), 1);
  // The photo queued at the start was still waiting: the failed store neither attached it nor
  // dropped it from the queue.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Resources"), 1);
}

TEST_F(SurveyStorage, RemeasureReplacesTheMeasuredRowAndKeepsEnteredOnes) {
  auto setting = Setting();
  const GUID id = SURVEY::NewObjectGuid();
  // Stored with kind 1, this position gets CoordsType 1, the row that a remeasure must leave at
  // 10.0.
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), id, Measured(10, 20, 30), 1, Util::GeodeticPosition(), GUID{}));
  // Without the id of a stored point there is nothing to remeasure, and the call reports failure.
  EXPECT_FALSE(SURVEY::UpdateRemeasuredPoint(setting.get(), Measured(11, 21, 31), GUID{}, Util::GeodeticPosition()));
  ASSERT_TRUE(SURVEY::UpdateRemeasuredPoint(setting.get(), Measured(11, 21, 31), id,
                                            Util::GeodeticPosition("B", 1, 2, 3)));
  EXPECT_EQ(Text("SELECT R1 FROM Coords WHERE CoordsType=1"), "10.0");
  EXPECT_EQ(Text("SELECT R1 FROM Coords WHERE CoordsType=2"), "11.0");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords WHERE CoordsType=3"), 1);
  // The first remeasure added a measured row and a base row to the existing one, making three.
  // This one replaces the measured row and brings no base, so the count stays at three.
  ASSERT_TRUE(SURVEY::UpdateRemeasuredPoint(setting.get(), Measured(12, 22, 32), id, Util::GeodeticPosition()));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords"), 3);
  EXPECT_EQ(Text("SELECT R1 FROM Coords WHERE CoordsType=2"), "12.0");
}

TEST_F(SurveyStorage, AStakeSurveyWritesIntoTheTargetAndKeepsItsName) {
  auto setting = Setting();
  const GUID target = SURVEY::NewObjectGuid();
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), target, Measured(10, 20, 30), 1, Util::GeodeticPosition(), GUID{}));
  // The name in the settings is changed before the stake survey, so reading back P1 shows that the
  // target kept its own name and did not take the current one.
  settings.Set("Stng/Common/Survey/PointSurvey/Name", L"Other");
  ASSERT_TRUE(SURVEY::UpdateStakeSurveyPoint(setting.get(), Measured(10.5, 20.5, 31), target, Util::GeodeticPosition()));
  EXPECT_EQ(Text("SELECT Name FROM GeometryObjects WHERE OType=1"), "P1");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords"), 2);
  EXPECT_EQ(Text("SELECT R1 FROM Coords WHERE CoordsType=2"), "10.5");
  // A second stake survey on the same target replaces the measured row of the first: one row of
  // each kind remains.
  ASSERT_TRUE(SURVEY::UpdateStakeSurveyPoint(setting.get(), Measured(10.6, 20.6, 32), target, Util::GeodeticPosition()));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords"), 2);
  EXPECT_FALSE(SURVEY::UpdateStakeSurveyPoint(setting.get(), Measured(1, 2, 3), GUID{}, Util::GeodeticPosition()));
}

TEST_F(SurveyStorage, PolyShapeHeaderLengthAreaAndLayers) {
  auto setting = Setting();
  const GUID shape = SURVEY::CreatePolyShape(setting.get());
  ASSERT_NE(shape, GUID{});
  EXPECT_EQ(Count("SELECT OType FROM GeometryObjects"), 5);
  settings.Set("Stng/Common/Survey/PointSurvey/ParcelName", L"Field 7");
  // The 2 turns the shape from OType 5 into 6. The name comes from the ParcelName key and not from
  // the Name key that points use.
  SURVEY::UpdatePolyShapeHeader(setting.get(), shape, 2);
  EXPECT_EQ(Text("SELECT OType || ',' || Name FROM GeometryObjects"), "6,Field 7");
  SURVEY::SetShapeLength(shape, 12.5);
  SURVEY::SetShapeArea(shape, 6.25);
  // A length that is not a number is ignored, so the 12.5 written before is still there.
  SURVEY::SetShapeLength(shape, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Text("SELECT Length || ',' || Area FROM GeometryObjects"), "12.5,6.25");

  // Indexes outside the range, -1 and 10, give a nil id. Inside it, index and id lead back to each
  // other, and an id that belongs to no layer gives -1.
  EXPECT_TRUE(SURVEY::GetLayerIDByIndex(-1).IsNil());
  EXPECT_TRUE(SURVEY::GetLayerIDByIndex(10).IsNil());
  const MapsDb::Guid third = SURVEY::GetLayerIDByIndex(2);
  EXPECT_FALSE(third.IsNil());
  EXPECT_EQ(SURVEY::FindLayerIndexByID(third), 2);
  EXPECT_EQ(SURVEY::FindLayerIndexByID(MapsDb::Guid::New()), -1);
  EXPECT_EQ(SURVEY::GetLayerStateBits().size(), 10u);
  std::wstring name;
  ASSERT_TRUE(SURVEY::ReadShapeName(shape, name));
  EXPECT_EQ(name, L"Field 7");
}

TEST_F(SurveyStorage, LayerQueriesWithoutAMapGiveTheirNoneValues) {
  // Puts an environment without a map in place of the fixture's. The state bits then come back all
  // set, unlike the nil id, the -1 and the zero count of the other queries.
  Install(nullptr);
  EXPECT_TRUE(SURVEY::GetLayerIDByIndex(0).IsNil());
  EXPECT_EQ(SURVEY::FindLayerIndexByID(MapsDb::Guid(CS::Wgs84SystemId)), -1);
  EXPECT_TRUE(SURVEY::GetLayerStateBits().all());
  EXPECT_EQ(SURVEY::CountShapeCoordinates(GUID{}), 0);
}

// A name is read with the whole shape, as are the counts and the rewrites; a length or an area
// is read and written without its rows.
TEST(SurveyStorageReads, ANameReadsTheWholeShapeALengthOnlyItsHeader) {
  // Notes whether a call asks for the whole shape or the header. Reads answer true, because a
  // caller that sees a failed read may stop before the write this test wants to see.
  struct Reads : SURVEY::ISurveyMapStore {
    bool AddShape(MapsDb::MapsDbShapeRecord&) override { return false; }
    bool LinkPointToPolyShape(const MapsDb::Guid&, const MapsDb::Guid&) override { return false; }
    bool ReadShape(MapsDb::MapsDbShapeRecord&, const MapsDb::Guid&, bool whole) override {
      asked.push_back(whole ? "read whole" : "read header");
      return true;
    }
    bool UpdateShape(MapsDb::MapsDbShapeRecord&, bool whole) override {
      asked.push_back(whole ? "write whole" : "write header");
      return true;
    }
    bool ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>&) override { return false; }
    bool PointNameExists(const std::wstring&) override { return false; }
    void QueuePendingResource(const std::wstring&, int, int) override {}
    void AttachPendingResources(const MapsDb::Guid&) override {}
    void ClearPendingResources() override {}
    void SetEventHandler(std::function<void(const SURVEY::MapDatabaseEvent&)>) override {}
    std::vector<std::string> asked;
  } map;
  const SURVEY::SurveyEnvironment saved = SURVEY::GetSurveyEnvironment();
  SURVEY::SurveyEnvironment environment = saved;
  environment.map = &map;
  SURVEY::SetSurveyEnvironment(environment);
  std::wstring name;
  SURVEY::ReadShapeName(SURVEY::NewObjectGuid(), name);
  SURVEY::SetShapeLength(SURVEY::NewObjectGuid(), 12.5);
  // Restored before the check, since map is a local and the environment must not point to it after
  // the test.
  SURVEY::SetSurveyEnvironment(saved);
  // The name costs one read. The length costs a read and a write, because the header is fetched,
  // changed and written back.
  EXPECT_EQ(map.asked, (std::vector<std::string>{"read whole", "read header", "write header"}));
}

}  // namespace
