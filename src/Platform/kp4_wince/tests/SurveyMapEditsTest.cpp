// A polyline's vertex edited through the map data access, as the point screens write it, reaches
// the survey manager the program installs: the stored length of the polyline follows the vertex.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "MapWorld/PointMapFixture.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "Survey/SurveyManager.h"

namespace {

// Holds the survey manager as a member, so that it lives past the test body and TearDown decides
// when it goes.
class SurveyMapEdits : public ScreenModelsTest::PointMapTest {
 protected:
  void TearDown() override {
    // Undoes the set-up in reverse: the manager was made after the environment was installed, so
    // it goes first, and the fixture's own clean-up comes last. The reset does nothing when the
    // test stopped before making a manager.
    manager_.reset();
    AppStartup::RemoveSurveyEnvironment();
    PointMapTest::TearDown();
  }
  double StoredLength() {
    // Reads the length back from the map file by SQL, past the map access objects. Unless exactly
    // one row matches, the answer is -1, which no real length can equal.
    const std::vector<std::string> rows = Rows(MapFile(), "SELECT Length FROM GeometryObjects WHERE OType=5");
    return rows.size() == 1 ? std::atof(rows[0].c_str()) : -1.0;
  }
  std::unique_ptr<SURVEY::SurveyManager> manager_;
};

TEST_F(SurveyMapEdits, AVertexEditedOnTheMapRefreshesItsPolylinesLength) {
  AppStartup::InstallSurveyEnvironment();
  manager_ = std::make_unique<SURVEY::SurveyManager>();
  const auto first = AddShape(L"V1", 0, {Coordinate(47.0, 19.0, 100, Wgs84(), 1)});
  const auto second = AddShape(L"V2", 0, {Coordinate(47.001, 19.0, 100, Wgs84(), 1)});
  auto line = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
  line->OType.Set(_DB_Specs_::e_Polyline);
  line->Name.Set(std::wstring(L"L1"));
  line->Layer.Set(layers_.at(0).ID.Value);
  boost::uuids::uuid lineId{};
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(line, &lineId)));
  // Each vertex is linked to the end of the line, so the order of this list is the order of the
  // vertices: V1, then V2.
  for (const auto& vertex : {first, second})
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(
        factory_->GetShapeCommands()->LinkPointToTheEndOfPolyShape_CurMap(vertex, lineId)));

  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> edited;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(
      factory_->GetShapeCommands()->ReadShape_CurMap(second, &edited, true, false, false)));
  ASSERT_TRUE(edited && !edited->Coords.Value.empty());
  // This is a copy, so the changed coordinates have to be set back on the shape before the update.
  auto editedCoords = edited->Coords.GetValue();
  editedCoords[0].R1.Set(47.002);
  edited->Coords.Set(editedCoords);
  ASSERT_TRUE(
      MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->UpdateShape(edited, true, true, true)));
  // The line now spans 0.002 degrees of latitude, about 222.4 m. With V2 still at 47.001 it would
  // be about 111.2 m, far outside the tolerance.
  EXPECT_NEAR(StoredLength(), 222.4, 0.1);
}

}  // namespace
