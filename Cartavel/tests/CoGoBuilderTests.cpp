#include "CoGoManager.h"
#include "CoreFixture.h"
#include "Geometry.h"
#include "Layer.h"
#include "LineStripShape.h"
#include "PointLabels.h"
#include "ShapeVisitors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Cartavel;

namespace {

// Counts what each layer holds.
struct LayerContents : AbstractShapeVisitor {
  void BeginLineStrip(LineStripShape* line) override { lines.push_back(line); }
  std::vector<LineStripShape*> lines;
};

class CoGoBuilderTest : public CartavelTest::CoreFixture {
 protected:
  CoGoBuilderTest() {
    ConnectHost();
    UseWgsSystem();  // the CoGo layers show
    for (int i = 0; i < 8; ++i) {
      names.push_back(L"S" + std::to_wstring(i));
      names.push_back(L"T" + std::to_wstring(i));
    }
    for (int i = 0; i < 8; ++i) {
      sources.push_back({{CoordKind::Wgs84, 1.0 * i, 1.0, 0}, names[2 * i].c_str()});
      targets.push_back({{CoordKind::Wgs84, 1.0 * i, 5.0, 0}, names[2 * i + 1].c_str()});
    }
  }
  MarshalCoGoObject Object(std::int32_t kind, int sourceCount, int targetCount) {
    MarshalCoGoObject o{};
    o.kind = kind;
    o.sourcePoints = sources.data();
    o.sourceCount = sourceCount;
    o.targetPoints = targets.data();
    o.targetCount = targetCount;
    o.auxPoints = targets.data() + 7;
    o.auxCount = 1;
    o.text1 = L"12.5 m";
    o.text2 = L"8 m";
    o.text3 = L"30 m2";
    o.text4 = L"4 m2";
    return o;
  }
  Dll::StaticResult Build(const MarshalCoGoObject& o) {
    Dll::StaticResult result = Dll::StaticResult::UnknownError();
    Layers().GetCoGoVectorLayersManager()->Build(result, &o, &pool);
    return result;
  }
  CoGoManager& Manager() { return Layers().GetCoGoManager(); }
  std::vector<LineStripShape*> LinesOf(std::size_t layer) {
    LayerContents contents;
    Manager().GetLayers().at(layer)->Accept(contents);
    return contents.lines;
  }
  RgbaColour ColourOf(std::size_t layer) { return Manager().GetLayers().at(layer)->GetStyle().colour; }
  std::vector<std::wstring> names;
  std::vector<MarshalCoGoPoint> sources, targets;
  Dll::AutoReleasePool pool;
};

bool SameColour(RgbaColour a, RgbaColour b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.opacity == b.opacity;
}

TEST_F(CoGoBuilderTest, LayersAndLinesPerKind) {
  struct Case {
    std::int32_t kind;
    int sources, targets;
    std::vector<std::size_t> linesPerLayer;  // the kind's layers, then the two marker layers
  };
  const Case cases[] = {
      {1, 1, 1, {1, 1, 1, 1}},   {2, 2, 2, {0, 0}},          {3, 2, 1, {2, 1, 1, 2}}, {4, 2, 1, {1, 2, 1, 2}},
      {5, 2, 1, {4, 1, 2}},      {6, 0, 0, {1, 0, 0}},       {7, 1, 3, {4, 3, 1}},    {7, 0, 0, {1, 0, 0}},
      {8, 2, 1, {4, 1, 2}},      {9, 2, 1, {3, 1, 2}},       {10, 2, 0, {1, 0, 2}},   {11, 4, 0, {2, 0, 4}},
      {12, 4, 0, {2, 0, 4}},     {13, 2, 7, {4, 7, 2}},      {14, 2, 0, {1, 0, 2}},   {14, 2, 3, {3, 2, 3, 2}},
      {15, 2, 0, {1, 0, 2}},     {16, 3, 3, {3, 3, 3}},      {18, 3, 0, {1, 0, 3}},   {19, 3, 0, {1, 0, 3}},
      {20, 3, 3, {1, 1, 3, 3}},  {21, 3, 3, {1, 1, 3, 3}},   {22, 1, 1, {1, 1}},      {0, 1, 1, {1, 1}},
      {99, 1, 1, {1, 1}},
  };
  for (const Case& c : cases) {
    Dll::StaticResult cleared = Dll::StaticResult::UnknownError();
    Manager().Clear(cleared, &pool);
    MarshalCoGoObject o = Object(c.kind, c.sources, c.targets);
    o.option = 3;
    ASSERT_EQ(Build(o).code, 0) << c.kind << ": " << Build(o).message;
    Manager().Clear(cleared, &pool);
    ASSERT_EQ(Build(o).code, 0);
    ASSERT_EQ(Manager().GetLayers().size(), c.linesPerLayer.size()) << "kind " << c.kind;
    const std::size_t n = c.linesPerLayer.size();
    for (std::size_t i = 0; i + 2 < n; ++i)
      EXPECT_EQ(LinesOf(i).size(), c.linesPerLayer[i]) << "kind " << c.kind << " layer " << i;
    // The marker layers hold named points, not lines: red targets, then green sources.
    EXPECT_TRUE(SameColour(ColourOf(n - 2), {255, 0, 0, 255})) << c.kind;
    EXPECT_TRUE(SameColour(ColourOf(n - 1), {0, 255, 0, 255})) << c.kind;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(Manager().GetLayers()[i]->GetIndex(), static_cast<std::int32_t>(i));
      EXPECT_EQ(Manager().GetLayers()[i]->GetManagerKind(), 2);
      EXPECT_EQ(Manager().GetLayers()[i]->GetDrawingLevel(), 4);
      EXPECT_TRUE(Manager().GetLayers()[i]->IsVisible());
    }
  }
}

TEST_F(CoGoBuilderTest, StakeoutLineJoinsEachGroupFirstToLast) {
  MarshalCoGoObject o = Object(13, 2, 7);
  o.option = 3;  // groups of 2; T6 belongs to none
  ASSERT_EQ(Build(o).code, 0);
  const std::vector<LineStripShape*> lines = LinesOf(0);
  ASSERT_EQ(lines.size(), 4u);
  const int ends[][2] = {{0, 1}, {2, 3}, {4, 5}};
  for (int g = 0; g < 3; ++g) {
    for (int e = 0; e < 2; ++e) {
      const PointD p = Wgs84ToMercator(GeoPosition{1.0 * ends[g][e], 5.0, 0.0});
      EXPECT_DOUBLE_EQ(lines[g + 1]->Vertices()[e]->GetPosition().y, p.y) << g << " " << e;
    }
  }
}

TEST_F(CoGoBuilderTest, MarkersKeepTheirNamesAndBuildsAccumulate) {
  ASSERT_EQ(Build(Object(1, 1, 1)).code, 0);
  ASSERT_EQ(Build(Object(2, 2, 0)).code, 0);
  ASSERT_EQ(Manager().GetLayers().size(), 6u);
  EXPECT_EQ(Manager().GetLayers()[4]->GetIndex(), 4);
  const TMarshalRect<double> bounds = Manager().GetBoundRect();
  ASSERT_TRUE(bounds.IsValid());
  // The north arrow is on the screen, so only map points count: longitudes 1 to 5.
  EXPECT_DOUBLE_EQ(bounds.left, (1.0 + 180.0) / 360.0);
  EXPECT_DOUBLE_EQ(bounds.right, (5.0 + 180.0) / 360.0);

  Dll::StaticResult cleared = Dll::StaticResult::UnknownError();
  int clears = 0;
  Manager().layersCleared.Subscribe([&] { ++clears; }, 3);
  EXPECT_EQ(Manager().Clear(cleared, &pool).code, 0);
  EXPECT_STREQ(cleared.message, "No errors");
  EXPECT_EQ(clears, 1);
  EXPECT_FALSE(Manager().GetBoundRect().IsValid());
  EXPECT_EQ(Manager().CreateLayer()->GetIndex(), 0);
  Manager().layersCleared.Unsubscribe(3);
}

// A count below zero holds no point: the walks over it make nothing, whatever the kind, and the
// auxiliary count is read by the offset alone.
TEST_F(CoGoBuilderTest, ANegativeCountIsAnEmptyList) {
  struct Case {
    std::int32_t kind;
    int sources, targets;
    std::vector<std::size_t> linesPerLayer;
  };
  const Case cases[] = {
      {2, -1, 0, {0, 0}}, {14, 2, -2, {1, 0, 2}}, {16, -3, -4, {0, 0, 0}}, {7, 0, -1, {1, 0, 0}}, {18, -1, 0, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    Dll::StaticResult cleared = Dll::StaticResult::UnknownError();
    Manager().Clear(cleared, &pool);
    MarshalCoGoObject o = Object(c.kind, c.sources, c.targets);
    o.auxCount = -5;
    const Dll::StaticResult result = Build(o);
    ASSERT_EQ(result.code, 0) << c.kind << ": " << result.message;
    ASSERT_EQ(Manager().GetLayers().size(), c.linesPerLayer.size()) << "kind " << c.kind;
    for (std::size_t i = 0; i + 2 < c.linesPerLayer.size(); ++i)
      EXPECT_EQ(LinesOf(i).size(), c.linesPerLayer[i]) << "kind " << c.kind << " layer " << i;
  }
}

// The host keeps each record within what its kind reads; the builder tests nothing itself. A
// stake-out preview of the lines made before a failing one may hold fewer points than groups:
// each group is then empty and joins nothing. The offset reads its first auxiliary point whatever
// the count says.
TEST_F(CoGoBuilderTest, RecordsAreTakenAsTheHostGivesThem) {
  struct Case {
    const char* what;
    MarshalCoGoObject object;
    std::vector<std::size_t> linesPerLayer;
  };
  std::vector<Case> cases;
  MarshalCoGoObject o = Object(13, 2, 2);
  o.option = 3;
  cases.push_back({"more groups than points", o, {1, 2, 2}});
  o = Object(4, 2, 1);
  o.auxCount = 0;
  cases.push_back({"offset with no auxiliary count", o, {1, 2, 1, 2}});
  for (const Case& c : cases) {
    Dll::StaticResult cleared = Dll::StaticResult::UnknownError();
    Manager().Clear(cleared, &pool);
    const Dll::StaticResult result = Build(c.object);
    ASSERT_EQ(result.code, 0) << c.what << ": " << result.message;
    ASSERT_EQ(Manager().GetLayers().size(), c.linesPerLayer.size()) << c.what;
    for (std::size_t i = 0; i + 2 < c.linesPerLayer.size(); ++i)
      EXPECT_EQ(LinesOf(i).size(), c.linesPerLayer[i]) << c.what << " layer " << i;
  }
}

// The construction layer is fixed on the screen for its north arrow; its lines and arrows keep
// their points' places on the map.
TEST_F(CoGoBuilderTest, TheConstructionLayerIsScreenFixedAndItsLinesStayOnTheMap) {
  ASSERT_EQ(Build(Object(5, 2, 1)).code, 0);  // construction layer: N2, N1, S0 -> T0, S1 -> T0
  ASSERT_EQ(Manager().GetLayers().size(), 3u);
  const Layer& construction = *Manager().GetLayers()[0];
  EXPECT_FALSE(construction.GetInnerCoordSystem().HasMapPositions());
  const std::vector<LineStripShape*> lines = LinesOf(0);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_FALSE(lines[0]->GetInnerSystem().HasMapPositions()) << "the north arrow is the screen's";
  const LineStripShape& line = *lines[2];
  ASSERT_TRUE(line.GetInnerSystem().HasMapPositions());
  const PointD start = const_cast<LineStripShape&>(line).GetPoint(0)->GetMapPosition();
  const PointD expected = Wgs84ToMercator({sources[0].position.x, sources[0].position.y, 0});
  EXPECT_DOUBLE_EQ(start.x, expected.x);
  EXPECT_DOUBLE_EQ(start.y, expected.y);
}

}  // namespace

// The host fits the view after each preview it builds: the fit shows the preview's points, not
// every point of the map.
TEST_F(CoGoBuilderTest, AFitShowsThePreviewNotTheWholeMap) {
  ShapeId layerId{};
  layerId.bytes[0] = 1;
  ILayer* map = Layers().GetStandardVectorLayersManager()->AddLayer(layerId);
  Dll::Result r = Dll::Result::Success();
  ASSERT_EQ(map->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Wgs84, {}}).code, 0);
  ASSERT_EQ(map->SetVisible(r, true).code, 0);
  ShapeId pointId{};
  pointId.bytes[0] = 2;
  auto* far = dynamic_cast<PointShape*>(map->AddPoint({{CoordKind::Wgs84, 40, 60, 0}, pointId, L"far", L'*', L"", 0, 0, 0}));
  ASSERT_NE(far, nullptr);
  ASSERT_EQ(Build(Object(1, 1, 1)).code, 0);
  const TMarshalRect<double> preview = Manager().GetBoundRect();
  ASSERT_TRUE(preview.IsValid());
  Controller().SetFitEnabled(true);
  ASSERT_EQ(Controller().FitView().code, 0);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, (preview.left + preview.right) / 2);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().y, (preview.top + preview.bottom) / 2);
  EXPECT_FALSE(far->IsInView());
}

// On a local map the preview's layers are hidden: while they are there they alone are framed,
// and counting nothing they leave the fit to the system's default extent, not to the map's points.
TEST_F(CoGoBuilderTest, AHiddenPreviewFitsTheDefaultExtent) {
  ASSERT_EQ(Build(Object(1, 1, 1)).code, 0);
  UseLocalSystem();
  ASSERT_FALSE(Manager().GetBoundRect().IsValid());
  ShapeId layerId{};
  layerId.bytes[0] = 1;
  ILayer* map = Layers().GetStandardVectorLayersManager()->AddLayer(layerId);
  Dll::Result r = Dll::Result::Success();
  ASSERT_EQ(map->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Local, {}}).code, 0);
  ASSERT_EQ(map->SetVisible(r, true).code, 0);
  ShapeId a{}, b{};
  a.bytes[0] = 2;
  b.bytes[0] = 3;
  ASSERT_NE(map->AddPoint({{CoordKind::Local, 100, 200, 0}, a, L"a", L'*', L"", 0, 0, 0}), nullptr);
  ASSERT_NE(map->AddPoint({{CoordKind::Local, 300, 400, 0}, b, L"b", L'*', L"", 0, 0, 0}), nullptr);
  Controller().SetFitEnabled(true);
  ASSERT_EQ(Controller().FitView().code, 0);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, 0.0);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().y, 0.0);
  // Cleared, the preview no longer decides: the map's points are framed.
  Dll::StaticResult cleared = Dll::StaticResult::UnknownError();
  ASSERT_EQ(Manager().Clear(cleared, &pool).code, 0);
  ASSERT_EQ(Controller().FitView().code, 0);
  const TMarshalRect<double> all = Layers().GetVisibleShapesBoundRect();
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, (all.left + all.right) / 2);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().y, (all.top + all.bottom) / 2);
}
