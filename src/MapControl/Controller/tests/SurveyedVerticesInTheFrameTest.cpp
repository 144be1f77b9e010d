// A shape drawn from the draw mode with positions of a receiver: the parcel action stores each
// vertex through the survey's map store, the store's reports become the map's database events,
// and the renderer core draws the vertices in the next frame (recording back end).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>

#include "MapControl/Controller/CMapController.h"
#include "MapControl/Controller/SurveyStoreEvents.h"
#include "MapControl/Loading/tests/MapLoadingFixture.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Survey/tests/SurveyTestKit.h"

namespace {

class SurveyedVerticesInTheFrame : public MapControlTest::MapLoadingTest {
 protected:
  void SetUp() override {
    MapLoadingTest::SetUp();
    store_ = std::make_unique<SURVEY::MapDbSurveyStore>(*MapsDb::MapsStoreHolder::Get());
    SURVEY::SurveyEnvironment environment;
    environment.settings = &settings_;
    environment.receiver = &receiver_;
    environment.map = store_.get();
    SURVEY::SetSurveyEnvironment(environment);
    // The map screen's side, on the GUI thread that writes here. Each report is applied before the
    // next write: a shape read later would already list vertices the map has not been given yet.
    store_->SetEventHandler([this](const SURVEY::MapDatabaseEvent& event) {
      reports_.push_back(event);
      ApplyReports();
    });

    MapControl::MapControllerServices services = MapControl::DefaultMapControllerServices();
    services.showMessage = [this](const std::wstring& text) { messages_.push_back(text); };
    controller_ = std::make_unique<MapControl::CMapController>(services);
  }
  void TearDown() override {
    controller_.reset();
    SURVEY::SetSurveyEnvironment({});
    store_.reset();
    MapLoadingTest::TearDown();
  }

  void ApplyReports() {
    while (!reports_.empty()) {
      for (const auto& event : MapControl::ToMapDatabaseEvents(reports_.front(), MapControl::ShapeTypeFromStore(*store_)))
        MapControl::HandleDatabaseEvent(*event, gate, Target());
      reports_.pop_front();
    }
  }
  // The next frame, centred on the receiver's area.
  std::vector<std::string> Frame() {
    Dll::Result result = Dll::Result::Success();
    core->GetMapViewer()->SetCenter(result, Cartavel::MarshalUnivCoord{1, 19.005, 47.0035, 0});
    core->GetMapViewer()->SetVisibleWidth(result, 1600.0);
    render.calls.clear();
    EXPECT_EQ(0, core->GetController()->DrawFrame().code);
    return render.calls;
  }
  static long Count(const std::vector<std::string>& calls, const std::string& prefix) {
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  // The points drawn in a frame, over all point batches.
  static int PointsDrawn(const std::vector<std::string>& calls) {
    int points = 0;
    for (const std::string& c : calls)
      if (c.rfind("DrawPrimitives 0 ", 0) == 0) points += std::atoi(c.c_str() + 17);
    return points;
  }
  // A fixed solution of the receiver at the position.
  static CoordPoint Fix(double latitude, double longitude) {
    CoordPoint point;
    point.SetLatitude(latitude).SetLongitude(longitude).SetHeight(120.0);
    point.SolutionType = 4;
    return point;
  }

  SurveyTest::TableSettings settings_;
  SurveyTest::FakeReceiver receiver_;
  std::unique_ptr<SURVEY::MapDbSurveyStore> store_;
  std::deque<SURVEY::MapDatabaseEvent> reports_;
  std::vector<std::wstring> messages_;
  std::unique_ptr<MapControl::CMapController> controller_;
};

TEST_F(SurveyedVerticesInTheFrame, EachStoredVertexIsDrawnInTheNextFrameWithoutAReload) {
  LoadOnLoaderThread();
  ASSERT_EQ(MapControl::MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind);
  adapter.FillMapControlByShapes();
  const std::vector<std::string> empty = Frame();

  ASSERT_TRUE(controller_->BeginDrawPoly(1));
  const GUID first = controller_->AddPoint(Fix(47.0, 19.0));
  ASSERT_NE(GUID{}, first);
  EXPECT_EQ(0, reload.load());
  const std::vector<std::string> one = Frame();
  EXPECT_EQ(0, PointsDrawn(empty)) << "no point before the drawing";
  EXPECT_EQ(1, PointsDrawn(one)) << "the first vertex";

  const GUID second = controller_->AddPoint(Fix(47.0, 19.01));
  const GUID third = controller_->AddPoint(Fix(47.007, 19.01));
  for (const GUID& id : {first, second, third}) {
    ASSERT_NE(GUID{}, id);
    EXPECT_NE(nullptr, Find(MapsDb::Guid::FromGUID(id).ToUuid())) << "in the renderer";
  }
  EXPECT_EQ(0, reload.load());
  EXPECT_TRUE(messages_.empty());
  const std::vector<std::string> three = Frame();
  EXPECT_EQ(1, Count(three, "DrawPrimitives 3 3 ")) << "the open line through them";

  // Closed as a polygon: the line is replaced by the polygon with its closing vertex and area.
  controller_->EndDrawPoly(0);
  EXPECT_EQ(0, reload.load());
  EXPECT_TRUE(controller_->IsViewMode());
  const std::vector<std::string> closed = Frame();
  EXPECT_EQ(1, Count(closed, "DrawPrimitives 3 4 "));
  EXPECT_EQ(0, Count(closed, "DrawPrimitives 3 3 "));
}

}  // namespace
