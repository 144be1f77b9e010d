// Surveys through the manager into a real "data.db": points, re-measures, parcels and the
// refresh of stored measures when vertices change.
#include "Survey/AveragingActions.h"
#include "Survey/PointNames.h"
#include "Survey/PolyShapeMeasure.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"
#include "Survey/SurveyStorage.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "MapFixture.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/PolygonArea.hpp>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SurveyTest::ScriptedEpoch;

class SurveyLifecycle : public SurveyTest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    settings.Set("Stng/Gnss/ReceiveData/AcceptPosition", L"AcceptAll");
    settings.Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
    manager_ = std::make_unique<SURVEY::SurveyManager>();
  }
  void TearDown() override {
    manager_.reset();
    MapFixture::TearDown();
  }
  // One start-stop with n epochs scattered around (lat, lon).
  void Measure(double lat, double lon, int n = 3) {
    manager_->StartSurvey();
    for (int i = 0; i < n; ++i) {
      ScriptedEpoch epoch(4, lat + (i - 1) * 1e-8, lon, 100.0 + i);
      manager_->GetMediator().OnSolution(&epoch);
    }
    manager_->StopSurvey();
  }
  // A parcel survey of two one-epoch vertices 111 m apart, ended: the polyline it stored.
  MapsDb::Guid SurveyTwoVertexParcel() {
    settings.Set("Stng/Survey/Actions/ActionType", L"ParcelSurvey");
    manager_->CreateSurveyAction(3);
    Measure(47.0, 19.0, 1);
    Measure(47.001, 19.0, 1);
    const MapsDb::Guid polyline =
        MapsDb::Guid::FromGUID(dynamic_cast<SURVEY::CSurveyPolyline*>(SURVEY::GetSurveyAction())->GetPolylineId());
    manager_->EndSurvey();
    return polyline;
  }
  std::unique_ptr<SURVEY::SurveyManager> manager_;
};

TEST_F(SurveyLifecycle, APointSurveyStoresOnePointAndAdvancesTheName) {
  manager_->CreateSurveyAction(1);
  Measure(47.5, 19.0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  EXPECT_EQ(Text("SELECT Epochs || ',' || CoordsType || ',' || DataType FROM Coords"), "3,2,4");
  EXPECT_NEAR(std::atof(Text("SELECT R1 FROM Coords").c_str()), 47.5, 1e-12);
  EXPECT_EQ(settings.GetText("Stng/Common/Survey/PointSurvey/Name"), L"P2");
  // A stop without an epoch stores nothing and the name stays.
  manager_->StartSurvey();
  manager_->StopSurvey();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  // Taken names are skipped: P2 exists now, so the next proposal after storing P2 is P3.
  Measure(47.6, 19.1);
  EXPECT_EQ(settings.GetText("Stng/Common/Survey/PointSurvey/Name"), L"P3");
  settings.Set("Stng/Common/Survey/PointSurvey/Name", L"P1");
  EXPECT_EQ(SURVEY::MakeUniquePointName(L"P1", nullptr), L"P3");
}

// A run's first start takes the Name setting as it stands, also when the map holds that name
// already (as a setting restored from an earlier save does); the stop then advances past the
// names the map holds.
TEST_F(SurveyLifecycle, ANewRunsFirstPointTakesTheNameSettingAsItStands) {
  manager_->CreateSurveyAction(1);
  settings.Set("Stng/Common/Survey/PointSurvey/Name", L"Yellow Stone 84");
  Measure(47.5, 19.0);
  Measure(47.6, 19.1);
  settings.Set("Stng/Common/Survey/PointSurvey/Name", L"Yellow Stone 84");
  manager_.reset();
  manager_ = std::make_unique<SURVEY::SurveyManager>();
  manager_->CreateSurveyAction(1);
  EXPECT_EQ(SURVEY::GetPointNameWithCode(), L"Yellow Stone 84");
  EXPECT_EQ(SURVEY::GetSurveyDisplayName(), L"Yellow Stone 84");
  Measure(47.7, 19.2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1 AND Name='Yellow Stone 84'"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1 AND Name='Yellow Stone 86'"), 0);
  EXPECT_EQ(settings.GetText("Stng/Common/Survey/PointSurvey/Name"), L"Yellow Stone 86");
}

// Another survey type chosen while a survey runs: the running action is left as it is, neither
// stopped nor stored, and stops being current; a caller stops it first with StopAndEndSurvey.
TEST_F(SurveyLifecycle, ChangingTheTypeWhileASurveyRunsLeavesTheRunningActionAlone) {
  manager_->CreateSurveyAction(1);
  const std::shared_ptr<SURVEY::ISurveyAction> point = SURVEY::GetSurveyActionShared();
  manager_->StartSurvey();
  for (int i = 0; i < 3; ++i) {
    ScriptedEpoch epoch(4, 47.5, 19.0, 100.0);
    manager_->GetMediator().OnSolution(&epoch);
  }
  manager_->CreateSurveyAction(4);
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 4);
  EXPECT_TRUE(point->IsRunning());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 0);
  EXPECT_EQ(settings.GetText("Stng/Common/Survey/PointSurvey/Name"), L"P1");

  // Back to the point survey: the action still runs, and the caller's stop stores it.
  manager_->CreateSurveyAction(1);
  EXPECT_TRUE(SURVEY::IsSurveyStarted());
  SURVEY::StopAndEndSurvey();
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1 AND Name='P1'"), 1);
}

TEST_F(SurveyLifecycle, ARemeasureReplacesThePointOnceThenNewPointsFollow) {
  manager_->CreateSurveyAction(1);
  Measure(47.5, 19.0);
  const std::string id = Text("SELECT hex(ID) FROM GeometryObjects WHERE OType=1");
  auto* point = dynamic_cast<SURVEY::CSurveyPoint*>(SURVEY::GetSurveyAction());
  ASSERT_NE(point, nullptr);
  // The stored point carries the object id of its start.
  point->SetRemeasureId(point->GetObjectId());
  Measure(47.7, 19.2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  EXPECT_NEAR(std::atof(Text("SELECT R1 FROM Coords WHERE CoordsType=2").c_str()), 47.7, 1e-9);
  EXPECT_EQ(point->GetRemeasureId(), GUID{});
  Measure(47.8, 19.3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 2);
  EXPECT_EQ(Text("SELECT hex(ID) FROM GeometryObjects WHERE OType=1 ORDER BY CTime LIMIT 1"), id);
}

TEST_F(SurveyLifecycle, AParcelOfFourVerticesEndsAsOneParcelWithGeodesicLengthAndArea) {
  settings.Set("Stng/Survey/Actions/ActionType", L"ParcelSurvey");
  manager_->CreateSurveyAction(2);
  const double corners[4][2] = {{47.0, 19.0}, {47.0, 19.01}, {47.007, 19.01}, {47.007, 19.0}};
  for (const auto& c : corners) Measure(c[0], c[1], 1);
  EXPECT_EQ(Count("SELECT OType FROM GeometryObjects WHERE OType IN (5, 6)"), 5);  // open until finished
  manager_->EndSurvey();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=6"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 4);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ObjectSets"), 4);
  EXPECT_EQ(Text("SELECT Name FROM GeometryObjects WHERE OType=6"), "Parcel1");
  EXPECT_EQ(settings.GetText("Stng/Common/Survey/ParcelSurvey/ParcelName"), L"Parcel2");

  GeographicLib::PolygonArea polygon(GeographicLib::Geodesic::WGS84());
  for (const auto& c : corners) polygon.AddPoint(c[0], c[1]);
  double perimeter = 0, area = 0;
  polygon.Compute(false, true, perimeter, area);
  const double length = std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=6").c_str());
  const double stored = std::atof(Text("SELECT Area FROM GeometryObjects WHERE OType=6").c_str());
  // The bounds of the coordinate library for figures of a few kilometres.
  EXPECT_NEAR(length, perimeter, perimeter * 2e-8);
  EXPECT_NEAR(stored, std::fabs(area), std::fabs(area) * 1e-6);
}

TEST_F(SurveyLifecycle, AVertexChangeRefreshesTheStoredMeasures) {
  settings.Set("Stng/Survey/Actions/ActionType", L"ParcelSurvey");
  manager_->CreateSurveyAction(3);
  Measure(47.0, 19.0, 1);
  // A length set by hand is replaced by what the second vertex's link refreshes.
  SURVEY::SetShapeLength(dynamic_cast<SURVEY::CSurveyPolyline*>(SURVEY::GetSurveyAction())->GetPolylineId(), 99.0);
  Measure(47.0, 19.0, 1);  // second vertex: the link refreshes the length
  const double length = std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str());
  EXPECT_NEAR(length, 0.0, 1e-6);
  Measure(47.001, 19.0, 1);
  EXPECT_NEAR(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 111.2, 0.1);
  // Events that do not concern a polyline or polygon do nothing.
  manager_->OnDatabaseEvent({MapsDb::Guid{}, 5, MapsDb::Guid::New()});
  manager_->OnDatabaseEvent({MapsDb::Guid::New(), 1, MapsDb::Guid::New()});
}

// A polyline left with one vertex that can be read measures 0, and 0 is what it stores.
TEST_F(SurveyLifecycle, APolylineWithOneReadableVertexStoresLengthZero) {
  const MapsDb::Guid polyline = SurveyTwoVertexParcel();
  ASSERT_NEAR(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 111.2, 0.1);
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_TRUE(store_->ReadShape(shape, polyline, false));
  ASSERT_EQ(shape.setLinks.size(), 2u);
  shape.setLinks.back().objId = MapsDb::Guid::New();  // a vertex that is no longer there
  manager_->RefreshShapeMeasures(shape);
  EXPECT_EQ(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 0.0);
}

// Vertices in a system of no known kind are not measured: the shape gets length 0 and area 0.
TEST_F(SurveyLifecycle, VerticesInASystemOfNoKnownKindStoreLengthZero) {
  const MapsDb::Guid polyline = SurveyTwoVertexParcel();
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_TRUE(store_->ReadShape(shape, polyline, false));
  MapsDb::MapsDbCoordSysRecord system;
  system.SetID(MapsDb::Guid::New());
  system.SetName(L"No kind");
  system.SetCoordSysType(MapsDb::CoordSysType::None);
  ASSERT_EQ(maps_.CurrentMap().AddCoordSysNotify(system, true), MapsDb::Result::Ok);
  const MapsDb::Guid unknown = system.ID();
  for (const MapsDb::ObjectSetLink& member : shape.setLinks) {
    MapsDb::MapsDbShapeRecord vertex;
    ASSERT_TRUE(store_->ReadShape(vertex, member.objId, true));
    ASSERT_FALSE(vertex.coordinates.empty());
    vertex.coordinates.front().coordSysId = unknown;
    ASSERT_TRUE(store_->UpdateShape(vertex, true));  // its event refreshes the polyline
  }
  EXPECT_EQ(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 0.0);
  EXPECT_EQ(std::atof(Text("SELECT Area FROM GeometryObjects WHERE OType=5").c_str()), 0.0);
}

// "Survey Again" on a polyline's vertex: the re-measured point changes the polyline it belongs to.
TEST_F(SurveyLifecycle, ARemeasuredVertexRefreshesItsPolylinesLength) {
  settings.Set("Stng/Survey/Actions/ActionType", L"ParcelSurvey");
  manager_->CreateSurveyAction(3);
  Measure(47.0, 19.0, 1);
  Measure(47.001, 19.0, 1);
  const GUID vertex = SURVEY::GetSurveyAction()->GetObjectId();
  manager_->EndSurvey();
  ASSERT_NEAR(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 111.2, 0.1);

  settings.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
  manager_->CreateSurveyAction(1);
  ASSERT_TRUE(SURVEY::SetRemeasureTarget(vertex));
  Measure(47.002, 19.0, 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 2) << "re-measured, not added";
  EXPECT_NEAR(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 222.4, 0.1);
}

TEST(PolyShapeMeasure, PlaneShapes) {
  auto point = [](double n, double e) {
    CoordPoint p;
    p.SetNorth(n).SetEast(e);
    return p;
  };
  const std::vector<CoordPoint> three = {point(0, 0), point(0, 3), point(4, 3)};
  double length = 0, area = 0;
  SURVEY::PlaneLengthAndArea(three, 5, length, area);
  EXPECT_DOUBLE_EQ(length, 7);
  EXPECT_DOUBLE_EQ(area, 0);
  SURVEY::PlaneLengthAndArea(three, 6, length, area);
  EXPECT_DOUBLE_EQ(length, 12);
  EXPECT_DOUBLE_EQ(area, 6);
  SURVEY::PlaneLengthAndArea({three[2], three[1], three[0]}, 6, length, area);
  EXPECT_DOUBLE_EQ(area, 6);
  SURVEY::PlaneLengthAndArea({point(0, 0), point(0, 3)}, 6, length, area);
  EXPECT_DOUBLE_EQ(length, 6);
  EXPECT_DOUBLE_EQ(area, 0);
  SURVEY::PlaneLengthAndArea({point(1, 1)}, 6, length, area);
  EXPECT_DOUBLE_EQ(length + area, 0);
}

TEST_F(SurveyLifecycle, AnUnknownSystemMeasuresNothing) {
  CoordPoint a, b;
  a.Keys = {L"{11111111-2222-3333-4444-555555555555}", L"$"};
  b = a;
  b.SetX(10);
  double length = 5, area = 5;
  SURVEY::MeasurePolyShape({a, b}, 5, length, area);
  EXPECT_EQ(length + area, 0);
}

// The measured vertices carry their system's braced id as the whole horizontal key; a key with a
// zone part names no system the conversion reads, and the list ends there.
TEST_F(SurveyLifecycle, TheConversionReadsTheWholeHorizontalKeyAsTheSystemId) {
  const std::wstring wgs84 = Util::GuidToBracedWString(CS::Wgs84SystemId);
  CoordPoint a, b;
  a.SetLatitude(47.0).SetLongitude(19.0).SetHeight(100);
  b.SetLatitude(47.001).SetLongitude(19.0).SetHeight(100);
  a.Keys = b.Keys = {wgs84, L""};
  b.Epochs = 7;
  std::vector<CoordPoint> converted;
  SURVEY::ConvertPointsToWgs84({a, b}, converted);
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_NEAR(converted[1].GetLatitude(), 47.001, 1e-9);
  EXPECT_EQ(converted[1].Epochs, 0) << "a converted point carries the position alone";
  double length = 0, area = 0;
  SURVEY::MeasurePolyShape({a, b}, 5, length, area);
  EXPECT_NEAR(length, 111.2, 0.1);

  a.Keys = b.Keys = {wgs84 + L"$", L""};
  converted.clear();
  SURVEY::ConvertPointsToWgs84({a, b}, converted);
  EXPECT_TRUE(converted.empty());
  SURVEY::MeasurePolyShape({a, b}, 5, length, area);
  EXPECT_EQ(length + area, 0);
}

// Without the map's systems nothing is measured, and the 0 is what the refresh stores.
TEST_F(SurveyLifecycle, ARefreshWithoutTheMapsSystemsStoresLengthZero) {
  const MapsDb::Guid polyline = SurveyTwoVertexParcel();
  ASSERT_NEAR(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 111.2, 0.1);
  Install(store_.get(), nullptr);
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_TRUE(store_->ReadShape(shape, polyline, false));
  manager_->RefreshShapeMeasures(shape);
  EXPECT_EQ(std::atof(Text("SELECT Length FROM GeometryObjects WHERE OType=5").c_str()), 0.0);
}

TEST_F(SurveyLifecycle, AKilledStoreLeavesTheFileConsistent) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    settings.Set("Stng/Survey/Actions/ActionType", L"ParcelSurvey");
    manager_->CreateSurveyAction(3);
    for (int i = 0;; ++i) {
      Measure(47.0 + i * 1e-5, 19.0, 1);
      if (i == 3) (void)!::write(ready[1], "x", 1);
    }
  }
  char byte;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // A kill inside a commit leaves a hot journal, which only a writing connection may roll back:
  // the read-only looks below would fail on it. The program's next read of the map does it.
  std::vector<MapsDb::MapsDbLayerRecord> layers;
  ASSERT_TRUE(store_->ReadLayers(layers));
  EXPECT_EQ(Text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Text("PRAGMA foreign_key_check"), "");
  // Every stored vertex is linked: no lone points.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), Count("SELECT COUNT(*) FROM ObjectSets"));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects g WHERE OType=1 AND NOT EXISTS "
                  "(SELECT 1 FROM Coords c WHERE c.GeomObjID=g.ID)"),
            0);
}

}  // namespace
