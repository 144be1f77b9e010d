// The map controller drawing a polygon into a real map: the survey engine's parcel action over
// the survey's map store, the commands of the map screens through the controller's command port,
// and the file read back with SQLite.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/DrawingSteps.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "MapControl/Controller/CMapController.h"
#include "MapControl/Controller/MapControllerCommandPort.h"
#include "Survey/tests/MapFixture.h"

namespace {

class DrawingOnARealMap : public SurveyTest::MapFixture {
 protected:
  void SetUp() override {
    SurveyTest::MapFixture::SetUp();
    Commands::SetScreenServices(&screens_);
    MapControl::MapControllerServices services = MapControl::DefaultMapControllerServices();
    services.readCurrentMapName = [](std::wstring& name) {
      name = L"Survey";
      return true;
    };
    services.polyName = &polyName_;
    services.showMessage = [this](const std::wstring& text) { messages_.push_back(text); };
    controller_ = std::make_unique<MapControl::CMapController>(services);
    port_ = std::make_unique<MapControl::MapControllerCommandPort>(*controller_);
    Commands::MapCommandEnvironment environment;
    environment.controller = port_.get();
    Commands::SetMapCommandEnvironment(environment);
  }
  void TearDown() override {
    Commands::SetMapCommandEnvironment(Commands::MapCommandEnvironment());
    Commands::SetScreenServices(nullptr);
    port_.reset();
    controller_.reset();
    SurveyTest::MapFixture::TearDown();
  }

  // What the add-point screen's apply does, with a typed name: the name into the drawing's
  // setting, the point to the controller.
  GUID AddVertex(const std::wstring& name, double latitude, double longitude) {
    Commands::FillDrawPolySetting(port_->GetDrawingRecord().get(), Commands::PointAttributes{name, L"", nullptr});
    CoordPoint point;
    point.SetLatitude(latitude).SetLongitude(longitude).SetHeight(100.0);
    return port_->AddPoint(point).id;
  }

  RecordingScreenServices screens_;
  Settings::TModelProperty<std::wstring> polyName_{std::wstring(L"Shape")};
  std::vector<std::wstring> messages_;
  std::unique_ptr<MapControl::CMapController> controller_;
  std::unique_ptr<MapControl::MapControllerCommandPort> port_;
};

TEST_F(DrawingOnARealMap, ViewDrawAndBackStoresThePolygonWithItsVertices) {
  ASSERT_TRUE(controller_->IsViewMode());
  EXPECT_EQ("Survey", controller_->GetCaption().ToUtf8());

  // A tap on the empty map opens the draw menu; its polygon entry starts the shape and opens the
  // polygon screen.
  controller_->GetMainCommand()->Do();
  ASSERT_EQ(1u, screens_.switches.size());
  EXPECT_EQ(194, screens_.switches[0].screenId);
  CGUICommandPtr(new Commands::SwitchToAddPolyScreenCommand())->Do();
  ASSERT_EQ(2u, screens_.switches.size());
  EXPECT_EQ(192, screens_.switches[1].screenId);
  ASSERT_TRUE(controller_->IsDrawPolyActive());
  EXPECT_EQ("Drawing polygon/polyline \"Shape\"", controller_->GetCaption().ToUtf8());
  EXPECT_FALSE(controller_->DrawPolyHasFirstPoint());

  const double corners[3][2] = {{47.0, 19.0}, {47.0, 19.01}, {47.007, 19.01}};
  std::vector<GUID> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(AddVertex(L"V" + std::to_wstring(i + 1), corners[i][0], corners[i][1]));
  for (const GUID& id : ids) EXPECT_NE(GUID{}, id);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(3, controller_->GetPointCount());
  ASSERT_TRUE(controller_->DrawPolyHasFirstPoint());
  EXPECT_EQ(L"V1", controller_->GetDrawPolyState().GetFirstPoint()->name);
  // A tap on the map while drawing opens the polygon screen again.
  EXPECT_NE(nullptr, dynamic_cast<Commands::SwitchToAddPolyScreenCommand*>(controller_->GetObjectTapCommand().get()));
  // Open until closed.
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=5"));

  // "End as Polygon", confirmed.
  SmartPtr::SharedPtr<Commands::MapControllerAction> end(new Commands::MapControllerAction(1, "End as Polygon?"));
  end->Do();
  ASSERT_EQ(1u, screens_.questions.size());
  screens_.questions[0].yes->Do();
  EXPECT_TRUE(controller_->IsViewMode());
  EXPECT_EQ("Survey", controller_->GetCaption().ToUtf8());

  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=6"));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=5"));
  EXPECT_EQ("Shape", Text("SELECT Name FROM GeometryObjects WHERE OType=6"));
  EXPECT_EQ(3, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"));
  EXPECT_EQ(3, Count("SELECT COUNT(*) FROM ObjectSets"));
  // Each vertex has the entered coordinate that places it on the map.
  EXPECT_EQ(3, Count("SELECT COUNT(*) FROM Coords c JOIN GeometryObjects g ON c.GeomObjID=g.ID "
                     "WHERE g.OType=1 AND c.CoordsType=1"));
  EXPECT_EQ("V1,V2,V3", Text("SELECT group_concat(Name) FROM (SELECT Name FROM GeometryObjects WHERE OType=1 "
                             "ORDER BY Name)"));
  // The ids the controller answered are the stored points'.
  for (const GUID& id : ids) {
    char hex[33];
    std::snprintf(hex, sizeof hex, "%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", id.Data1, id.Data2, id.Data3,
                  id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6],
                  id.Data4[7]);
    SCOPED_TRACE(hex);
    EXPECT_EQ(1, Count(std::string("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1 AND hex(ID)='") + hex + "'"));
  }
  EXPECT_GT(std::atof(Text("SELECT Area FROM GeometryObjects WHERE OType=6").c_str()), 0.0);
}

TEST_F(DrawingOnARealMap, ARenamedPolylineKeepsItsNameAndACancelledDrawingStoresNoShapeHeader) {
  ASSERT_TRUE(controller_->BeginDrawPoly(1));
  polyName_.SetValue(L"Fence");
  AddVertex(L"F1", 47.0, 19.0);
  AddVertex(L"F2", 47.001, 19.0);
  controller_->EndDrawPoly(1);
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=5"));
  EXPECT_EQ("Fence", Text("SELECT Name FROM GeometryObjects WHERE OType=5"));

  ASSERT_TRUE(controller_->BeginDrawPoly(1));
  controller_->CancelDrawPoly();
  EXPECT_TRUE(controller_->IsViewMode());
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType IN (5, 6)"));
}

TEST_F(DrawingOnARealMap, APointAddedInTheViewModeIsAPointOfTheMapWithItsPosition) {
  CoordPoint point;
  point.SetLatitude(47.2).SetLongitude(19.3).SetHeight(90.0);
  const GUID id = controller_->AddPoint(point);
  ASSERT_NE(GUID{}, id);
  EXPECT_TRUE(controller_->IsViewMode());
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType IN (5, 6)"));
  // A point placed by hand is entered, not measured; the map places it by that coordinate.
  EXPECT_NEAR(47.2, std::atof(Text("SELECT R1 FROM Coords WHERE CoordsType=1").c_str()), 1e-9);
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM Coords WHERE CoordsType=2"));
}

}  // namespace
