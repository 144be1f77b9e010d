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
      layer.StyleID.Set(boost::uuids::uuid{});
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
  second.State.Set(false);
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
  green->Color.Set(0xFF00FF00u);
  green->Font.Set(std::wstring(L"FNT_16"));
  green->LineWidth.Set(3);
  green->FlagsBit0.Set(true);
  green->FlagsBit1.Set(true);
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->AddMapStyle_CurMap(green)));
  (*layers)[2].StyleID.Set(green->ID.Value);
  ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap((*layers)[2])));
  (*layers)[3].StyleID.Set(boost::uuids::uuid{});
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
  foreign->Color.Set(0xFF0000FFu);
  foreign->Font.Set(std::wstring(L"FNT_NO_SUCH_FONT"));
  foreign->LineWidth.Set(2);
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->AddMapStyle_CurMap(foreign)));
  (*layers)[4].StyleID.Set(foreign->ID.Value);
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

// A reload makes the layers anew from their records before the read: the shown shapes go with the
// old layers, and the fill after the read puts the whole map in.
TEST_F(MapControlDatabaseAdapterTest, AReloadMakesTheLayersAnewBeforeTheRead) {
  WriteSite();
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  ASSERT_TRUE(VectorLayers().GetLayer(1)->IsVisible());
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  (*layers)[1].State.Set(false);
  ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap((*layers)[1])));
  const uuid d = AddPointAt(L"D", 47.3);

  adapter.LoadAndFillLayers();
  ASSERT_EQ(10, VectorLayers().GetLayerCount());
  EXPECT_FALSE(VectorLayers().GetLayer(1)->IsVisible());
  for (const uuid& id : {a, b, c, line, parcel, track}) EXPECT_EQ(nullptr, Find(id));
  RunLoader();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  EXPECT_EQ(4u, adapter.Points().size());
  adapter.FillMapControlByShapes();
  for (const uuid& p : {a, b, c, d}) EXPECT_NE(nullptr, Find(p));
  EXPECT_EQ(4u, VertexCount(parcel));
  EXPECT_EQ(3u, VertexCount(track));
}

// The load's timing lines name its steps.
TEST_F(MapControlDatabaseAdapterTest, TheLoadsTimingLinesNameItsSteps) {
  WriteSite();
  const auto steps = [](const std::wstring& text) {
    std::vector<std::pair<std::size_t, std::wstring>> found;
    for (const wchar_t* step : {L"LoadAndFillLayers (reading)", L"LoadAndFillLayers (filling)", L"LoadAllShapes",
                                L"FillMapControlByShapes"}) {
      for (std::size_t at = text.find(step); at != std::wstring::npos; at = text.find(step, at + 1))
        found.emplace_back(at, step);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::wstring> names;
    for (const auto& step : found) names.push_back(step.second);
    return names;
  };
  TestSupport::LogCapture log(Util::LogMapScreen);
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  EXPECT_EQ((std::vector<std::wstring>{L"LoadAndFillLayers (reading)", L"LoadAndFillLayers (filling)",
                                       L"LoadAllShapes", L"FillMapControlByShapes"}),
            steps(log.TextNow()));
}

// A second load over a filled map makes every shape once: none of the first stays beside it.
TEST_F(MapControlDatabaseAdapterTest, TheNextLoadsFillIsWholeAndEachShapeOnce) {
  WriteSite();
  LoadOnLoaderThread();
  adapter.FillMapControlByShapes();
  const std::string whole = Look(uuid{});
  ASSERT_EQ(std::string::npos, whole.substr(0, 6).find('-')) << whole;
  LoadOnLoaderThread();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  adapter.FillMapControlByShapes();
  EXPECT_EQ(whole, Look(uuid{}));
  Dll::Result result = Dll::Result::Success();
  for (const uuid& p : {a, b, c}) {
    Manager().RemovePointShape(result, Find(p)->AsSimplePointShape());
    EXPECT_EQ(nullptr, Find(p)) << "a point put in twice would still be found once removed";
  }
}

TEST_F(MapControlDatabaseAdapterTest, UnreferencedLayersAreDrawnInLocalCoordinates) {
  unreferenced = [](int n) { return n == 3; };
  adapter.Init(&mapControl, nullptr, unreferenced);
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
  auto byHandCoords = byHand->Coords.GetValue();
  byHandCoords[0].CoordsType.Set(_DB_Specs_::e_Target);
  byHand->Coords.Set(byHandCoords);
  uuid typedIn{};
  ASSERT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(byHand, &typedIn)));
  // A base-station coordinate is no position of the point itself.
  auto unplaceable = NewShape(_DB_Specs_::e_Point, L"N", 1);
  auto unplaceableCoords = unplaceable->Coords.GetValue();
  unplaceableCoords[0].CoordsType.Set(_DB_Specs_::e_BaseStation);
  unplaceable->Coords.Set(unplaceableCoords);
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

// Ten stored layers, one numbered past the renderer's 0..9 (a file of another writer): a line of
// that layer finds its renderer layer by id, but none by its number.
TEST_F(MapControlDatabaseAdapterTest, ALineOfALayerNumberedPastTheRenderersStopsTheFill) {
  AddShape(_DB_Specs_::e_Polyline, L"L");
  MapsDbTest::FileLook(SiteFile()).Exec("UPDATE Layers SET LayerNum = 10 WHERE LayerNum = 0");
  LoadOnLoaderThread();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  try {
    adapter.FillMapControlByShapes();
    ADD_FAILURE() << "the fill went on";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Shape was not added to map", error.what());
  }
}

TEST_F(MapControlDatabaseAdapterTest, TheMapsCoordinateSystemIsStoredInTheMapControl) {
  boost::uuids::uuid expected{};
  ASSERT_TRUE(Run(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&expected)));
  adapter.ReadMapCoordSystemId();
  ASSERT_EQ(1u, mapControl.storedSystems.size());
  EXPECT_EQ(_MapAnticorruptionLayer_::ToGuid(expected), mapControl.storedSystems[0]);
}

}  // namespace

namespace {

// A map shown for the first time: its layers have no styles yet. Each layer is drawn with a new
// default style, written with its layer record as the layers are made, so the next load reads the
// same ones and writes none.
TEST_F(MapControlDatabaseAdapterTest, ANewMapsLayersGetTheirStylesWrittenOnce) {
  WriteSite();
  DropLayerStyles();
  const auto styles = [&] { return MapsDbTest::FileLook(SiteFile()).Int("SELECT COUNT(*) FROM Styles"); };
  const long long before = styles();
  adapter.LoadAndFillLayers();
  const Cartavel::LayerStyle drawn = VectorLayers().GetLayer(0)->GetStyle();
  EXPECT_EQ(255, drawn.colour.red);
  EXPECT_EQ(0, drawn.colour.green);
  EXPECT_EQ(1, drawn.width);
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  std::vector<boost::uuids::uuid> written;
  for (std::size_t i = 0; i < layers->size(); ++i) {
    const boost::uuids::uuid id = (*layers)[i].StyleID.Value;
    ASSERT_FALSE(id.is_nil()) << i;
    EXPECT_EQ(id, adapter.Layers()->at(i).StyleID.Value) << "the shown records name the written style";
    written.push_back(id);
  }
  EXPECT_EQ(before + static_cast<long long>(layers->size()), styles()) << "one style a layer";

  adapter.LoadAndFillLayers();
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  for (std::size_t i = 0; i < layers->size(); ++i) EXPECT_EQ(written[i], (*layers)[i].StyleID.Value) << i;
  EXPECT_EQ(before + static_cast<long long>(layers->size()), styles());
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

// The read's list keeps the store's order across its read runs, and the fill puts every point in;
// the one in a grid system stored in the map is placed through that system or left out.
TEST_F(MapControlDatabaseAdapterTest, TheReadsListKeepsTheStoresOrder) {
  constexpr int kCount = 900, kStored = 300;
  const std::vector<uuid> ids = WritePoints(layer0, kCount, kStored);
  LoadOnLoaderThread();
  ASSERT_EQ(MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
  ASSERT_EQ(std::size_t(kCount), adapter.Points().size());
  std::size_t outOfOrder = 0, partial = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const ShapeObject& point = *adapter.Points()[i];
    if (point.ID.Value != ids[i]) ++outOfOrder;
    if (point.CodeName.State != Loaded || point.CTime.State != Loaded || point.Coords.Value.size() != 1u) ++partial;
  }
  EXPECT_EQ(0u, outOfOrder);
  EXPECT_EQ(0u, partial) << "each point is held as its whole record";
  adapter.FillMapControlByShapes();
  int missing = 0;
  for (int i = 0; i < kCount; ++i)
    if (i != kStored && Find(ids[i]) == nullptr) ++missing;
  EXPECT_EQ(0, missing);
  EXPECT_EQ(1u, adapter.SkippedCount() + (Find(ids[kStored]) ? 1u : 0u)) << "placed or left out, once";
}

// A cancel that lands while the points are read is seen at the next point: the read stops there.
TEST_F(MapControlDatabaseAdapterTest, ACancelDuringTheReadStopsItAtTheNextPoint) {
  WritePoints(layer0, 600);
  adapter.LoadAndFillLayers();
  // As if the surveyor's "Cancel" came while the first point was read.
  adapter.RequestCancel();
  RunLoader();
  EXPECT_EQ(MapLoadOutcome::Kind::AbortByUser, LastOutcome().kind) << LastOutcome().errorText;
  EXPECT_EQ(1, adapter.LoadedCount());
  EXPECT_EQ(1u, adapter.Points().size());
}

}  // namespace

namespace {

// The domain model's store gives a map's layer set only when it holds its ten layers: a map
// without layers is a failed read, and the map is refused with the layer error.
class MapControlDatabaseAdapterDomainTest : public MapLoadingTest {
 protected:
  bool OnDomainSide() const override { return true; }
};

TEST_F(MapControlDatabaseAdapterDomainTest, AMapWithoutItsTenLayersIsRefusedWithTheLayerError) {
  adapter.LoadAndFillLayers();
  ASSERT_EQ(10, VectorLayers().GetLayerCount());
  MapsDbTest::FileLook(SiteFile()).Exec("DELETE FROM Layers");
  try {
    adapter.LoadAndFillLayers();
    ADD_FAILURE() << "a map without layers was loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Can't read layer", error.what());
  }
}

}  // namespace
