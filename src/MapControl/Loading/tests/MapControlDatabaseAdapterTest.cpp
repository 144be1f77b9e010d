// The full load of a real map into the renderer: layers, then shapes read on the loader thread and
// created on this one.

#include "MapLoadingFixture.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "Enumerations/StyleEnumerations.h"
#include "TestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using MapControl::MapLoadOutcome;
using MapControlTest::MapLoadingTest;
using namespace _MapAnticorruptionLayer_;

class MapControlDatabaseAdapterTest : public MapLoadingTest {
 protected:
  // Three points, a polyline over two of them, a polygon over all three, and a trajectory with
  // three coordinates of its own.
  void WriteSite() {
    a = AddPointAt(L"A", 47.0);
    b = AddPointAt(L"B", 47.1);
    c = AddPointAt(L"C", 47.2);
    line = AddShape(_DB_Specs_::e_Polyline, L"L");
    Link(a, line);
    Link(b, line);
    parcel = AddShape(_DB_Specs_::e_Parcel, L"P");
    for (const uuid& p : {a, b, c}) Link(p, parcel);
    track = AddShape(_DB_Specs_::e_Trajectory, L"T", 3);
  }
  // Every layer without a style, as in a map that no program has shown yet.
  void DropLayerStyles() {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    for (LayerObject& layer : *layers) {
      layer.StyleID = boost::uuids::uuid{};
      ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap(layer)));
    }
  }
  // What the renderer shows of the site and the point `d`: each point's northing ("-" where it is
  // missing), then the three shapes' vertex counts.
  std::string Look(const uuid& d) {
    std::string s;
    for (const uuid& p : {a, b, c, d}) s += Find(p) ? std::to_string(PositionOf(p).y).substr(0, 6) + " " : "- ";
    return s + std::to_string(VertexCount(line)) + " " + std::to_string(VertexCount(parcel)) + " " +
           std::to_string(VertexCount(track));
  }
  uuid a{}, b{}, c{}, line{}, parcel{}, track{};
};

TEST_F(MapControlDatabaseAdapterTest, LoadsEveryShapeOnTheLoaderThread) {
  WriteSite();
  LoadOnLoaderThread();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  EXPECT_EQ(10, VectorLayers().GetLayerCount());
  EXPECT_EQ(3u, adapter.Points().size());
  adapter.FillMapControlByShapes();

  for (const uuid& p : {a, b, c}) {
    ASSERT_NE(nullptr, Find(p));
    EXPECT_NE(nullptr, Find(p)->AsSimplePointShape());
  }
  EXPECT_EQ(2u, VertexCount(line));
  ASSERT_NE(nullptr, Find(parcel));
  EXPECT_NE(nullptr, Find(parcel)->AsPolygonShape());
  EXPECT_EQ(4u, VertexCount(parcel)) << "three vertices and the closing one";
  ASSERT_NE(nullptr, Find(track));
  EXPECT_NE(nullptr, Find(track)->AsTrajectoryShape());
  EXPECT_EQ(3u, VertexCount(track)) << "the trajectory's vertices come from its coordinates";
  EXPECT_EQ(Find(a)->GetLayer(), VectorLayers().GetLayer(0));
}

TEST_F(MapControlDatabaseAdapterTest, LayersTakeVisibilityAndStyleFromTheirRecords) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  LayerObject& second = (*layers)[1];
  second.State = false;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap(second)));

  adapter.LoadAndFillLayers();
  ASSERT_EQ(10, VectorLayers().GetLayerCount());
  for (int i = 0; i < 10; ++i) {
    Cartavel::ILayer* layer = VectorLayers().GetLayer(i);
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ((*layers)[static_cast<std::size_t>(i)].State.GetValue(), layer->IsVisible()) << i;
    EXPECT_EQ(MapControl::ToShapeId((*layers)[static_cast<std::size_t>(i)].ID.Value), layer->GetId());
    EXPECT_EQ(1, layer->GetOuterCoordSystem().kind);
  }
  EXPECT_FALSE(VectorLayers().GetLayer(1)->IsVisible());
}

TEST_F(MapControlDatabaseAdapterTest, LayersAreDrawnWithTheirStyleOrANewDefaultOne) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  auto green = boost::make_shared<MapStyleObject>();
  green->ID.GenerateNew();
  green->Color = 0xFF00FF00u;
  green->Font = std::wstring(L"FNT_16");
  green->LineWidth = 3;
  green->FlagsBit0 = true;
  green->FlagsBit1 = true;
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->AddMapStyle_CurMap(green)));
  (*layers)[2].StyleID = green->ID.Value;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap((*layers)[2])));
  (*layers)[3].StyleID = boost::uuids::uuid{};
  ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap((*layers)[3])));

  adapter.LoadAndFillLayers();
  const Cartavel::LayerStyle styled = VectorLayers().GetLayer(2)->GetStyle();
  EXPECT_EQ(0, styled.colour.red);
  EXPECT_EQ(255, styled.colour.green);
  EXPECT_EQ(255, styled.colour.opacity) << "drawn opaque whatever the stored opacity";
  EXPECT_EQ(FontResource_t_FromString(L"FNT_16"), styled.font);
  EXPECT_EQ(3, styled.width);
  EXPECT_EQ(1, styled.showDecorations);
  EXPECT_EQ(1, styled.showNames);

  // The layer without a style got the default one, and both were written.
  const Cartavel::LayerStyle fallback = VectorLayers().GetLayer(3)->GetStyle();
  EXPECT_EQ(255, fallback.colour.red);
  EXPECT_EQ(0, fallback.colour.green);
  EXPECT_EQ(1, fallback.width);
  EXPECT_EQ(0, fallback.showNames);
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  const boost::uuids::uuid written = (*layers)[3].StyleID.Value;
  ASSERT_FALSE(written.is_nil());
  boost::shared_ptr<MapStyleObject> stored;
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->ReadMapStyle_CurMap(written, &stored)));
  EXPECT_EQ(1, stored->LineWidth.GetValue());
}

// A style written elsewhere may name a font this program lacks: the map still loads, and the
// layer's labels use the default font.
TEST_F(MapControlDatabaseAdapterTest, AStyleNamingAnUnknownFontStillLoadsTheLayer) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  auto foreign = boost::make_shared<MapStyleObject>();
  foreign->ID.GenerateNew();
  foreign->Color = 0xFF0000FFu;
  foreign->Font = std::wstring(L"FNT_NO_SUCH_FONT");
  foreign->LineWidth = 2;
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->AddMapStyle_CurMap(foreign)));
  (*layers)[4].StyleID = foreign->ID.Value;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap((*layers)[4])));

  ASSERT_NO_THROW(adapter.LoadAndFillLayers());
  ASSERT_EQ(10, VectorLayers().GetLayerCount());
  const Cartavel::LayerStyle style = VectorLayers().GetLayer(4)->GetStyle();
  EXPECT_EQ(FontResource_t_FromString(L"FNT_16"), style.font);
  EXPECT_EQ(255, style.colour.blue);
  EXPECT_EQ(2, style.width);
}

// A map whose layer records cannot be read is refused, not shown as an empty map that looks loaded.
TEST_F(MapControlDatabaseAdapterTest, LayersThatCannotBeReadAreAnErrorNotAnEmptyMap) {
  MapsDbTest::FileLook(SiteFile()).Exec("ALTER TABLE Layers RENAME TO LayersGone");
  try {
    adapter.LoadAndFillLayers();
    ADD_FAILURE() << "a layer set that cannot be read is an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Can't read layer", error.what());
  }
}

// A reload that reads the layer records on the loader: the renderer keeps the layers and shapes it
// shows until the read ones are applied, then shows the new records' state.
TEST_F(MapControlDatabaseAdapterTest, AReloadReadsTheLayersOnTheLoaderAndReplacesThemWhenApplied) {
  WriteSite();
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  ASSERT_TRUE(VectorLayers().GetLayer(1)->IsVisible());
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  (*layers)[1].State = false;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap((*layers)[1])));
  const uuid d = AddPointAt(L"D", 47.3);

  adapter.BeginLoadWithLayers();
  RunLoader();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  EXPECT_EQ(4u, adapter.Points().size());
  EXPECT_TRUE(VectorLayers().GetLayer(1)->IsVisible()) << "the shown layers stay until the fill";
  EXPECT_NE(nullptr, Find(a));
  EXPECT_EQ(nullptr, Find(d));

  adapter.ApplyReadLayers();
  adapter.FillMapControlByShapes();
  ASSERT_EQ(10, VectorLayers().GetLayerCount());
  EXPECT_FALSE(VectorLayers().GetLayer(1)->IsVisible());
  for (const uuid& p : {a, b, c, d}) EXPECT_NE(nullptr, Find(p));
  EXPECT_EQ(4u, VertexCount(parcel));
  // A later load of the plain kind reads nothing on the loader and applies nothing.
  adapter.ApplyReadLayers();
  EXPECT_NE(nullptr, Find(d));
}

// The load's timing lines name its steps, whether the layers are read on this thread or on the
// loader with the shapes.
TEST_F(MapControlDatabaseAdapterTest, TheLoadsTimingLinesNameItsSteps) {
  WriteSite();
  const auto steps = [](const std::wstring& text) {
    std::vector<std::pair<std::size_t, std::wstring>> found;
    for (const wchar_t* step : {L"LoadAndFillLayers (reading)", L"LoadAndFillLayers (filling)", L"LoadAllShapes",
                                L"FillMapControlByShapes", L"ReadLayerRecords", L"ApplyReadLayers"}) {
      for (std::size_t at = text.find(step); at != std::wstring::npos; at = text.find(step, at + 1))
        found.emplace_back(at, step);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::wstring> names;
    for (const auto& step : found) names.push_back(step.second);
    return names;
  };
  const std::vector<std::wstring> expected{L"LoadAndFillLayers (reading)", L"LoadAndFillLayers (filling)",
                                           L"LoadAllShapes", L"FillMapControlByShapes"};
  {
    TestSupport::LogCapture log(Util::LogMapScreen);
    LoadOnLoaderThread();
    adapter.FillMapControlByShapes();
    EXPECT_EQ(expected, steps(log.TextNow()));
  }
  {
    TestSupport::LogCapture log(Util::LogMapScreen);
    adapter.BeginLoadWithLayers();
    RunLoader();
    ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
    adapter.ApplyReadLayers();
    adapter.FillMapControlByShapes();
    // The layers are made once the shapes are read.
    EXPECT_EQ((std::vector<std::wstring>{L"LoadAndFillLayers (reading)", L"LoadAllShapes",
                                         L"LoadAndFillLayers (filling)", L"FillMapControlByShapes"}),
              steps(log.TextNow()));
  }
}

// The fill in slices of one unit: a point each, a line whole however many vertices it has, a
// trajectory made in one slice and then a vertex each; the result is the fill in one go.
TEST_F(MapControlDatabaseAdapterTest, AFillInSlicesAddsTheSameShapesInTheSameOrder) {
  WriteSite();
  LoadOnLoaderThread();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  adapter.BeginFill();
  std::vector<std::string> after;
  for (int slice = 0; slice < 20; ++slice) {
    const bool done = adapter.FillSlice(1);
    std::string look;
    for (const uuid& p : {a, b, c}) look += Find(p) ? "p" : "-";
    look += Find(line) ? " L" + std::to_string(VertexCount(line)) : " -";
    look += Find(parcel) ? " P" + std::to_string(VertexCount(parcel)) : " -";
    look += Find(track) ? " T" + std::to_string(VertexCount(track)) : " -";
    after.push_back(look);
    if (done) break;
  }
  EXPECT_EQ(after, (std::vector<std::string>{"p-- - - -", "pp- - - -", "ppp - - -", "ppp L2 - -", "ppp L2 P4 -",
                                             "ppp L2 P4 T0", "ppp L2 P4 T1", "ppp L2 P4 T2", "ppp L2 P4 T3"}));
  EXPECT_FALSE(adapter.IsFilling());

  // A larger budget splits the trajectory where it runs out.
  adapter.ClearFilledShapes();
  adapter.BeginFill();
  EXPECT_FALSE(adapter.FillSlice(7)) << "3 points, the line (3), the polygon counts beyond";
  EXPECT_EQ(nullptr, Find(track));
  EXPECT_NE(nullptr, Find(parcel)) << "a shape is never split but for a trajectory's vertices";
  EXPECT_FALSE(adapter.FillSlice(2));
  EXPECT_EQ(1u, VertexCount(track));
  EXPECT_TRUE(adapter.FillSlice(2));
  EXPECT_EQ(3u, VertexCount(track));
}

// A reload takes the last fill's points down in steps before its layers replace the old ones;
// a point gone meanwhile is passed over.
TEST_F(MapControlDatabaseAdapterTest, TheLastFillsPointsAreTakenDownInSteps) {
  WriteSite();
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  adapter.BeginLoadWithLayers();
  RunLoader();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  Dll::Result result = Dll::Result::Success();
  Manager().RemovePointShape(result, Find(b)->AsSimplePointShape());
  EXPECT_FALSE(adapter.TakeDownSlice(1));
  EXPECT_EQ(nullptr, Find(c)) << "the last point first";
  EXPECT_NE(nullptr, Find(a));
  EXPECT_FALSE(adapter.TakeDownSlice(1)) << "b, gone already";
  EXPECT_NE(nullptr, Find(a));
  EXPECT_TRUE(adapter.TakeDownSlice(1));
  EXPECT_EQ(nullptr, Find(a));
  EXPECT_NE(nullptr, Find(line)) << "lines go with their layers";
  EXPECT_TRUE(adapter.TakeDownSlice(1));

  adapter.ApplyReadLayers();
  EXPECT_EQ(nullptr, Find(line));
  adapter.FillMapControlByShapes();
  for (const uuid& id : {a, b, c, line, parcel, track}) EXPECT_NE(nullptr, Find(id));
  EXPECT_EQ(4u, VertexCount(parcel));
}

// A fill given up half way leaves layers without shapes, as they were made, and the next fill
// is whole.
TEST_F(MapControlDatabaseAdapterTest, AFillGivenUpLeavesEmptyLayersAndTheNextFillIsWhole) {
  WriteSite();
  LoadOnLoaderThread();
  const Cartavel::LayerStyle style = VectorLayers().GetLayer(0)->GetStyle();
  adapter.BeginFill();
  ASSERT_FALSE(adapter.FillSlice(2));
  ASSERT_NE(nullptr, Find(a));
  adapter.ClearFilledShapes();
  EXPECT_FALSE(adapter.IsFilling());
  EXPECT_EQ(10, VectorLayers().GetLayerCount());
  for (const uuid& id : {a, b, c, line, parcel, track}) EXPECT_EQ(nullptr, Find(id));
  EXPECT_EQ(style.colour.red, VectorLayers().GetLayer(0)->GetStyle().colour.red);
  EXPECT_EQ(style.width, VectorLayers().GetLayer(0)->GetStyle().width);

  adapter.FillMapControlByShapes();
  for (const uuid& id : {a, b, c, line, parcel, track}) EXPECT_NE(nullptr, Find(id));
  EXPECT_EQ(4u, VertexCount(parcel));
}

TEST_F(MapControlDatabaseAdapterTest, UnreferencedLayersAreDrawnInLocalCoordinates) {
  unreferenced = [](int n) { return n == 3; };
  adapter.Init(&Manager(), nullptr, unreferenced);
  adapter.LoadAndFillLayers();
  EXPECT_EQ(2, VectorLayers().GetLayer(3)->GetOuterCoordSystem().kind);
  EXPECT_EQ(1, VectorLayers().GetLayer(4)->GetOuterCoordSystem().kind);
}

TEST_F(MapControlDatabaseAdapterTest, ACancelledLoadAbortsAndTheNextLoadSucceeds) {
  WriteSite();
  adapter.RequestCancel();
  adapter.Run();  // a cancel given before the loader ran
  EXPECT_EQ(MapLoadOutcome::Kind::AbortByUser, LastOutcome().kind);

  LoadOnLoaderThread();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  adapter.FillMapControlByShapes();
  EXPECT_NE(nullptr, Find(c));
}

TEST_F(MapControlDatabaseAdapterTest, APointWithoutASurveyPositionNeitherStopsTheFillNorHidesTheOthers) {
  const uuid placed = AddPointAt(L"A", 47.0);
  // A point added by hand carries only its target coordinate.
  auto byHand = PointAt(L"T", 47.3);
  byHand->Coords.Edit()[0].CoordsType = _DB_Specs_::e_Target;
  uuid typedIn{};
  ASSERT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(byHand, &typedIn)));
  // A base-station coordinate is no position of the point itself.
  auto unplaceable = NewShape(_DB_Specs_::e_Point, L"N", 1);
  unplaceable->Coords.Edit()[0].CoordsType = _DB_Specs_::e_BaseStation;
  uuid unplaced{};
  ASSERT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(unplaceable, &unplaced)));
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  Link(placed, line);
  Link(unplaced, line);
  const uuid after = AddPointAt(L"Z", 47.3);

  LoadOnLoaderThread();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  {
    TestSupport::LogCapture log(Util::LogMapScreen);
    ASSERT_NO_THROW(adapter.FillMapControlByShapes());
    EXPECT_EQ(std::wstring::npos, log.Text().find(L"left out")) << "what the map leaves out is not logged";
  }

  EXPECT_NE(nullptr, Find(placed));
  EXPECT_NE(nullptr, Find(after)) << "records after the unplaceable one are filled";
  EXPECT_EQ(nullptr, Find(unplaced));
  ASSERT_NE(nullptr, Find(typedIn)) << "a point added by hand is drawn at its target position";
  EXPECT_DOUBLE_EQ(PositionOf(after).x, PositionOf(typedIn).x);
  EXPECT_DOUBLE_EQ(PositionOf(after).y, PositionOf(typedIn).y);
  EXPECT_EQ(1u, VertexCount(line)) << "the line keeps the vertex that is on the map";
  EXPECT_EQ(2u, adapter.SkippedCount()) << "the point and its place in the line";
}

TEST_F(MapControlDatabaseAdapterTest, ShapesOfALayerTheRendererLacksStopTheFill) {
  AddPointAt(L"A", 47.0);
  LoadOnLoaderThread();
  Dll::Result result = Dll::Result::Success();
  VectorLayers().RemoveAllLayers(result);
  EXPECT_THROW(
      {
        try {
          adapter.FillMapControlByShapes();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ("Can't find shape layer", error.what());
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(MapControlDatabaseAdapterTest, TheMapsCoordinateSystemIsHandedOnOnceRead) {
  boost::uuids::uuid expected{};
  ASSERT_TRUE(Run(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&expected)));
  std::vector<GUID> stored;
  adapter.ReadMapCoordSystemId([&](const GUID& id) { stored.push_back(id); });
  ASSERT_EQ(1u, stored.size());
  EXPECT_EQ(_MapAnticorruptionLayer_::ToGuid(expected), stored[0]);
}

}  // namespace

namespace {

// Points handed over while the loader reads, filled before the read ends, then the fill after
// the read from behind them: the same shapes as a fill after the read, none twice. The renderer
// was emptied before (a fill given up), so the reload has nothing to take down: the points that
// come early under the last fill's ids stay.
TEST_F(MapControlDatabaseAdapterTest, PointsFilledWhileTheyAreReadMakeTheSameMap) {
  WriteSite();
  const uuid d = AddPointAt(L"D", 47.3);
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  const auto look = [&] { return Look(d); };
  const std::string whole = look();
  ASSERT_EQ(std::string::npos, whole.find('-')) << whole;
  EXPECT_TRUE(adapter.HoldsShapes());
  adapter.ClearFilledShapes();
  EXPECT_FALSE(adapter.HoldsShapes());

  adapter.BeginLoadWithLayers();
  std::atomic<int> signals{0};
  adapter.HandOverWhileReading(2, [&] { ++signals; });
  RunLoader();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  EXPECT_EQ(1, signals.load()) << "once until the points waiting are taken";
  EXPECT_EQ(3u, adapter.FillHandedOver(1));
  EXPECT_TRUE(adapter.HasEarlyShapes());
  EXPECT_NE(nullptr, Find(a));
  EXPECT_EQ(nullptr, Find(b));
  EXPECT_EQ(1u, adapter.FillHandedOver(2));
  EXPECT_NE(nullptr, Find(c));

  // As the screen goes on after the read.
  EXPECT_TRUE(adapter.TakeDownSlice(100));
  adapter.ApplyReadLayers();
  EXPECT_NE(nullptr, Find(a)) << "the layers were made once, before the first point";
  adapter.BeginFill();
  while (!adapter.FillSlice(1)) {
  }
  EXPECT_EQ(whole, look());
  EXPECT_EQ(0u, adapter.SkippedCount());
  // A point put in twice would still be found once removed.
  Dll::Result result = Dll::Result::Success();
  for (const uuid& p : {a, b, c}) {
    Manager().RemovePointShape(result, Find(p)->AsSimplePointShape());
    EXPECT_EQ(nullptr, Find(p));
  }
}

// Where the records are dropped once filled (the map screen's way), the map is the one a fill
// that keeps them makes, whether the points come as they are read or after the read; the points
// handed over never join the list. A reload still takes the filled points down by their ids.
TEST_F(MapControlDatabaseAdapterTest, RecordsDroppedOnceFilledMakeTheSameMap) {
  WriteSite();
  const uuid d = AddPointAt(L"D", 47.3);
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  const auto look = [&] { return Look(d); };
  const std::string whole = look();
  ASSERT_EQ(std::string::npos, whole.find('-')) << whole;
  adapter.ClearFilledShapes();
  adapter.SetDropsRecordsOnceFilled(true);

  for (const bool early : {true, false}) {
    SCOPED_TRACE(early ? "handed over while read" : "after the read");
    adapter.BeginLoadWithLayers();
    if (early) adapter.HandOverWhileReading(2, [] {});
    RunLoader();
    ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
    if (early) {
      EXPECT_EQ(0u, adapter.Points().size()) << "the points handed over stay out of the list";
      EXPECT_EQ(3u, adapter.FillHandedOver(1));
      EXPECT_NE(nullptr, Find(a));
    } else {
      EXPECT_EQ(4u, adapter.Points().size());
    }
    adapter.TakeDownSlice(100);
    adapter.ApplyReadLayers();
    adapter.BeginFill();
    while (!adapter.FillSlice(1)) {
    }
    EXPECT_EQ(whole, look());
    // The next reload takes every filled point down before its fill.
    adapter.BeginLoadWithLayers();
    RunLoader();
    ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind);
    EXPECT_TRUE(adapter.TakeDownSlice(100));
    for (const uuid& p : {a, b, c, d}) EXPECT_EQ(nullptr, Find(p));
    adapter.ClearFilledShapes();
  }
}

// Where records are dropped, the read waits while the bound's worth of points wait to be filled:
// no more ever wait, the read ends once the fill has taken them (the map whole), and a cancel
// ends the wait at once.
TEST_F(MapControlDatabaseAdapterTest, TheReadWaitsWhileTheBoundsWorthOfPointsWaitToBeFilled) {
  WriteSite();
  std::vector<uuid> more;
  for (int i = 0; i < 12; ++i) more.push_back(AddPointAt(L"Q" + std::to_wstring(i), 47.0 + i * 1e-3));
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  adapter.ClearFilledShapes();
  adapter.SetDropsRecordsOnceFilled(true, 2);
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "read to its end");
    outcomes.clear();
    adapter.BeginLoadWithLayers();
    std::atomic<bool> ready{false};
    adapter.HandOverWhileReading(1, [&] { ready = true; });
    Util::CommandHandler loader("Map Database Loader", 1);
    struct RunAdapter : Util::AbstractCommand {
      explicit RunAdapter(MapControl::MapControlDatabaseAdapter& a) : adapter(a) {}
      void Execute() override { adapter.Run(); }
      MapControl::MapControlDatabaseAdapter& adapter;
    };
    ASSERT_TRUE(loader.Post(boost::shared_ptr<Util::AbstractCommand>(new RunAdapter(adapter))));
    while (!ready) std::this_thread::yield();
    const auto outcome = [&] {
      std::lock_guard<std::mutex> lock(outcomesMutex);
      return !outcomes.empty();
    };
    if (cancel) {
      EXPECT_LE(adapter.FillHandedOver(1), 2u);
      adapter.RequestCancel();
      loader.WaitIdle();
      EXPECT_EQ(MapLoadOutcome::Kind::AbortByUser, LastOutcome().kind);
      adapter.ClearFilledShapes();
      continue;
    }
    while (!outcome()) EXPECT_LE(adapter.FillHandedOver(1), 2u) << "the bound was passed";
    loader.WaitIdle();
    ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
    adapter.TakeDownSlice(100);
    adapter.ApplyReadLayers();
    adapter.BeginFill();
    while (!adapter.FillSlice(3)) {
    }
    for (const uuid& p : more) EXPECT_NE(nullptr, Find(p));
    for (const uuid& p : {a, b, c}) EXPECT_NE(nullptr, Find(p));
    EXPECT_EQ(3u, VertexCount(track));
    adapter.ClearFilledShapes();
  }
}

// A map shown for the first time: its layers have no styles yet. The points still come while they
// are read, drawn with the layers' new styles, and each style is written once, after the read
// (the loader holds the map's commands until then), so the next load reads the same ones.
TEST_F(MapControlDatabaseAdapterTest, ANewMapsPointsComeWhileTheyAreReadAndItsNewStylesAreWrittenOnce) {
  WriteSite();
  const uuid d = AddPointAt(L"D", 47.3);
  DropLayerStyles();
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  for (const LayerObject& layer : *layers) ASSERT_TRUE(layer.StyleID.IsNil());
  const auto styles = [&] { return MapsDbTest::FileLook(SiteFile()).Int("SELECT COUNT(*) FROM Styles"); };
  const long long before = styles();

  adapter.BeginLoadWithLayers();
  adapter.HandOverWhileReading(2, [] {});
  RunLoader();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  EXPECT_EQ(3u, adapter.FillHandedOver(1));
  ASSERT_TRUE(adapter.HasEarlyShapes()) << "a layer without a style no longer holds the points back";
  EXPECT_NE(nullptr, Find(a));
  const Cartavel::LayerStyle drawn = VectorLayers().GetLayer(0)->GetStyle();
  EXPECT_EQ(255, drawn.colour.red);
  EXPECT_EQ(0, drawn.colour.green);
  EXPECT_EQ(1, drawn.width);
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  EXPECT_TRUE((*layers)[0].StyleID.IsNil()) << "nothing is written before the read is over";
  EXPECT_EQ(before, styles());

  EXPECT_TRUE(adapter.TakeDownSlice(100));
  adapter.ApplyReadLayers();
  adapter.BeginFill();
  while (!adapter.FillSlice(1)) {
  }
  for (const uuid& p : {a, b, c, d}) EXPECT_NE(nullptr, Find(p));
  EXPECT_EQ(2u, VertexCount(line));
  EXPECT_EQ(0u, adapter.SkippedCount());
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  std::vector<boost::uuids::uuid> written;
  for (std::size_t i = 0; i < layers->size(); ++i) {
    const boost::uuids::uuid id = (*layers)[i].StyleID.Value;
    ASSERT_FALSE(id.is_nil()) << i;
    EXPECT_EQ(id, adapter.Layers()->at(i).StyleID.Value) << "the shown records name the written style";
    boost::shared_ptr<MapStyleObject> stored;
    ASSERT_TRUE(Run(factory->GetMapStyleCommands()->ReadMapStyle_CurMap(id, &stored))) << i;
    EXPECT_EQ(1, stored->LineWidth.GetValue());
    written.push_back(id);
  }
  EXPECT_EQ(before + static_cast<long long>(layers->size()), styles()) << "one style a layer";

  // The next load reads those styles and writes none.
  adapter.ClearFilledShapes();
  adapter.BeginLoadWithLayers();
  adapter.HandOverWhileReading(2, [] {});
  RunLoader();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  adapter.FillHandedOver(10);
  adapter.ApplyReadLayers();
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  for (std::size_t i = 0; i < layers->size(); ++i) EXPECT_EQ(written[i], (*layers)[i].StyleID.Value) << i;
  EXPECT_EQ(before + static_cast<long long>(layers->size()), styles());
}

// A load given up while its points were read leaves its layers' new styles unwritten; the next
// load makes and writes its own, once.
TEST_F(MapControlDatabaseAdapterTest, StylesOfALoadGivenUpAreNotWrittenByTheNext) {
  WriteSite();
  DropLayerStyles();
  const auto styles = [&] { return MapsDbTest::FileLook(SiteFile()).Int("SELECT COUNT(*) FROM Styles"); };
  const long long before = styles();
  adapter.BeginLoadWithLayers();
  adapter.HandOverWhileReading(2, [] {});
  RunLoader();
  adapter.FillHandedOver(1);
  ASSERT_TRUE(adapter.HasEarlyShapes());
  adapter.ClearFilledShapes();
  EXPECT_EQ(before, styles());

  adapter.BeginLoadWithLayers();
  RunLoader();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  adapter.ApplyReadLayers();
  adapter.FillMapControlByShapes();
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  for (std::size_t i = 0; i < layers->size(); ++i) {
    EXPECT_EQ((*layers)[i].StyleID.Value, adapter.Layers()->at(i).StyleID.Value) << i;
    boost::shared_ptr<MapStyleObject> stored;
    EXPECT_TRUE(Run(factory->GetMapStyleCommands()->ReadMapStyle_CurMap((*layers)[i].StyleID.Value, &stored))) << i;
  }
  EXPECT_EQ(before + static_cast<long long>(layers->size()), styles()) << "the given-up load's styles were not written";
}

// Points written to the store in one go (commands one by one would take seconds here): the i-th
// at latitude 47 + i / 10 000 in layer 0, and where `storedAt` says, one whose coordinate is in
// a grid system stored in the map (its place needs the system's look-up).
std::vector<boost::uuids::uuid> WritePoints(const boost::uuids::uuid& layer, int count, int storedAt = -1) {
  MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
  std::vector<boost::uuids::uuid> ids;
  MapsDb::MapsDbCoordSysRecord grid;
  if (storedAt >= 0) {
    grid.SetName(L"Grid");
    grid.Set(L"CSP_UTM", L"34N", L"", L"", L"<TRANSFORM_LIST/>", MapsDb::CoordSysType::Grid);
    EXPECT_EQ(0, map.AddCoordSysNotify(grid, true));
  }
  EXPECT_EQ(0, map.BeginTransaction());
  for (int i = 0; i < count; ++i) {
    MapsDb::MapsDbShapeRecord shape;
    shape.SetType(_DB_Specs_::e_Point);
    shape.SetName(L"Q" + std::to_wstring(i));
    shape.layer = MapsDb::Guid::FromUuid(layer);
    MapsDb::MapsDbCoordRecord c;
    c.SetCoordsType(_DB_Specs_::e_Survey);
    c.r = {47.0 + i * 1e-4, 19.0, 100.0};
    if (i == storedAt) c.coordSysId = grid.ID();
    shape.AddCoordinate(c);
    EXPECT_EQ(0, map.AddShape(shape, false));
    ids.push_back(shape.ID().ToUuid());
  }
  EXPECT_EQ(0, map.CommitTransaction());
  return ids;
}

// The points handed over in batches and those the list keeps come in the read's order: across
// the first batch's end, where the point that needs a stored system cuts the second batch (it and
// every point after it wait for the fill after the read), and where the fill after the read
// takes over inside a batch half filled. With the records kept and with them dropped once filled.
TEST_F(MapControlDatabaseAdapterTest, HandedOverBatchesAndTheListKeepTheReadsOrder) {
  constexpr int kCount = 900, kStored = 300, kFilledEarly = 280;
  const std::vector<uuid> ids = WritePoints(layer0, kCount, kStored);
  // The points in the renderer are exactly the first `n` (the one in the grid system, which the
  // fill places or leaves out, aside).
  const auto firstIn = [&](int n) {
    for (int i = 0; i < kCount; ++i)
      if (i != kStored && (Find(ids[i]) != nullptr) != (i < n)) return false;
    return true;
  };
  for (const bool drops : {false, true}) {
    SCOPED_TRACE(drops ? "records dropped once filled" : "records kept");
    adapter.SetDropsRecordsOnceFilled(drops);
    adapter.BeginLoadWithLayers();
    std::atomic<int> signals{0};
    adapter.HandOverWhileReading(50, [&] { ++signals; });
    RunLoader();
    ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
    EXPECT_EQ(1, signals.load()) << "once until the GUI thread takes them";
    EXPECT_EQ(drops ? std::size_t(kCount - kStored) : std::size_t(kCount), adapter.Points().size());
    int outOfOrder = 0;
    for (int i = 0; i < kFilledEarly; ++i) {
      EXPECT_EQ(std::size_t(kStored - i - 1), adapter.FillHandedOver(1));
      // Checked around the batches' ends, every point would be slow under the sanitizers.
      if ((i < 3 || (i > 250 && i < 260) || i > kFilledEarly - 3) && !firstIn(i + 1)) ++outOfOrder;
    }
    EXPECT_EQ(0, outOfOrder);
    EXPECT_TRUE(firstIn(kFilledEarly));

    EXPECT_TRUE(adapter.TakeDownSlice(100));
    adapter.ApplyReadLayers();
    adapter.BeginFill();
    for (int i = kFilledEarly; i < kCount; ++i) {
      adapter.FillSlice(1);
      if ((i < kStored + 3 || i > kCount - 3 || i % 97 == 0) && !firstIn(i + 1)) ++outOfOrder;
    }
    EXPECT_EQ(0, outOfOrder);
    EXPECT_FALSE(adapter.IsFilling());
    EXPECT_TRUE(firstIn(kCount));
    EXPECT_EQ(1u, adapter.SkippedCount() + (Find(ids[kStored]) ? 1u : 0u)) << "placed or left out, once";
    adapter.ClearFilledShapes();
  }
}

// A cancel that lands while a batch is read is seen at the next point: the read stops there, and
// nothing read after the cancel is handed over to be drawn.
TEST_F(MapControlDatabaseAdapterTest, ACancelInsideABatchStopsTheReadAtTheNextPoint) {
  WritePoints(layer0, 600);
  for (const bool drops : {false, true}) {
    SCOPED_TRACE(drops ? "records dropped once filled" : "records kept");
    adapter.SetDropsRecordsOnceFilled(drops);
    adapter.BeginLoadWithLayers();
    std::atomic<int> signals{0};
    adapter.HandOverWhileReading(1, [&] { ++signals; });
    // As if the surveyor's "Cancel" came while the first point was read.
    adapter.RequestCancel();
    RunLoader();
    EXPECT_EQ(MapLoadOutcome::Kind::AbortByUser, LastOutcome().kind) << LastOutcome().errorText;
    EXPECT_EQ(1, adapter.LoadedCount());
    EXPECT_EQ(0, signals.load());
    EXPECT_EQ(0u, adapter.FillHandedOver(100));
    EXPECT_EQ(1u, adapter.Points().size()) << "kept in order, not drawn";
    adapter.ClearFilledShapes();
  }
}

}  // namespace

namespace {

// The domain model's store reads a map without layers as an empty set: such a map is shown with
// no layers, not refused.
class MapControlDatabaseAdapterDomainTest : public MapLoadingTest {
 protected:
  bool OnDomainSide() const override { return true; }
};

TEST_F(MapControlDatabaseAdapterDomainTest, AnEmptyLayerSetMakesNoLayers) {
  adapter.LoadAndFillLayers();
  ASSERT_EQ(10, VectorLayers().GetLayerCount());
  MapsDbTest::FileLook(SiteFile()).Exec("DELETE FROM Layers");
  ASSERT_NO_THROW(adapter.LoadAndFillLayers());
  EXPECT_EQ(0, VectorLayers().GetLayerCount());
}

}  // namespace
