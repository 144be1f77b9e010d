#include "CoreFixture.h"
#include "PointLabels.h"
#include "PolyShapes.h"
#include "ShapeLayer.h"

#include <boost/geometry.hpp>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <random>

using namespace Cartavel;

namespace {

// A screen-fixed layer: local (x, y) lands on the screen at (y, -x).
class LabelLayer : public IShapeLayer {
 public:
  const LayerStyle& GetShapeStyle() const override { return style; }
  std::int32_t GetDrawingLevel() const override { return 3; }
  const InnerCoordSystemBase& GetInnerCoordSystem() const override { return *GetAbsoluteCoordSystem(); }
  ILayer* GetLayerInterface() override { return nullptr; }
  bool IsViewAttributeOn(int attribute) const override { return attributes[attribute]; }
  LayerStyle style{{0, 0, 255, 255}, 52, 1};
  bool attributes[8] = {false, true, false, false, false, false, false, false};
};

int heightTextsMade = 0;
int heightTextsAlive = 0;
class HeightText : public Dll::ITString<wchar_t> {
 public:
  explicit HeightText(double v) : text(std::to_wstring(static_cast<int>(v))) { ++heightTextsAlive; }
  ~HeightText() { --heightTextsAlive; }
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
Dll::ITString<wchar_t>* MakeHeightText(const double* value) {
  ++heightTextsMade;
  return new HeightText(*value);
}

class PointLabelTest : public CartavelTest::CoreFixture {
 protected:
  PointLabelTest() : rawIcon(10, 10), imageIcon(12, 20), audioIcon(6, 4) {
    HostRecord host{};
    host.render = &render;
    host.createTextObject = MakeHeightText;
    host.textProvider = CartavelTest::Untranslating();
    Config().SetHost(host);
    ResourceRecord resources{};
    resources.rawDataIcon = &rawIcon;
    resources.imageIcon = &imageIcon;
    resources.audioIcon = &audioIcon;
    resources.symbolFont = 100;
    resources.centerCursor = &cursor;
    Config().SetResources(resources);
  }
  boost::shared_ptr<PointShape> Point(float screenX, float screenY, const wchar_t* name, wchar_t symbol = L'*',
                                      const wchar_t* code = L"", int raw = 0, int image = 0, int audio = 0) {
    auto point = boost::make_shared<PointShape>(*core);
    point->SetOwnerLayer(&layer);
    MarshalPointData record{{CoordKind::Local, -screenY, screenX, 12.0}, {}, name, symbol, code, raw, image, audio};
    point->Update(record);
    return point;
  }
  std::vector<std::string> Drawn() {
    Buffer().Flush();
    std::vector<std::string> drawn;
    for (const auto& c : render.calls)
      if (c.rfind("DrawText", 0) == 0 || c.rfind("DrawImage", 0) == 0) drawn.push_back(c);
    return drawn;
  }

  LabelLayer layer;
  CartavelTest::FakeImage rawIcon, imageIcon, audioIcon;
  std::vector<boost::shared_ptr<PolylineShape>> lines;
  std::vector<boost::shared_ptr<SimplePointShape>> lineVertices;
};

}  // namespace

TEST_F(PointLabelTest, NameSitsCentredOnePixelAboveTheFigure) {
  const auto point = Point(100.3f, 50.7f, L"abcde");  // 40 x 16 in the test back end
  const TMarshalRect<float> name = point->GetNameRect();
  EXPECT_EQ(name.left, 80.0f);  // 100.3 - 20 = 80.3, truncated
  EXPECT_EQ(name.top, 31.0f);   // 50.7 - 1 - 16 - 2.5 = 31.2, truncated
  EXPECT_EQ(name.right, 120.0f);
  EXPECT_EQ(name.bottom, 47.0f);

  layer.attributes[2] = true;  // the symbol (8 x 16) is now the tallest figure
  point->InvalidateLabels();
  EXPECT_EQ(point->GetFigureHeight(), 16.0f);
  EXPECT_EQ(point->GetNameRect().top, std::trunc(50.7f - 1 - 16 - 8));
}

TEST_F(PointLabelTest, NothingShownPlacesNothing) {
  layer.attributes[1] = false;
  const auto point = Point(100, 100, L"name");
  PlacedLabels placed;
  Buffer().GetBatch({GraphicState{}, {1, 1, 0}});
  EXPECT_TRUE(point->Layout(placed));
  EXPECT_TRUE(placed.empty());
  EXPECT_FALSE(point->ComputeLabelsRect().IsValid());
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(PointLabelTest, TouchingLabelsCollideAndTheSecondKeepsOnlyItsMarker) {
  const auto first = Point(100, 100, L"abcde");
  const auto second = Point(140, 100, L"abcde");  // its name starts where the first one ends
  PlacedLabels placed;
  EXPECT_TRUE(first->Layout(placed));
  EXPECT_FALSE(second->Layout(placed));
  EXPECT_EQ(placed.size(), 1u);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"DrawText 80 80 abcde"}));
}

TEST_F(PointLabelTest, FullLabelsAndIcons) {
  for (int a = 1; a <= 7; ++a) layer.attributes[a] = true;
  layer.attributes[5] = false;  // photos hidden: an audio record alone shows the audio icon
  const auto point = Point(200, 200, L"n", L'#', L"cd", 1, 1, 1);
  EXPECT_EQ(point->GetMediaIconRect().right - point->GetMediaIconRect().left, 12.0f);  // sized by the image icon
  const TMarshalRect<float> height = point->GetHeightRect();
  EXPECT_EQ(point->GetCodeRect().top, height.bottom + 1.0f);
  PlacedLabels placed;
  ASSERT_TRUE(point->Layout(placed));
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 6u);  // name, symbol, height, raw-data icon, audio icon, code
  // Batches of different states under one key come out in no fixed order: look for each item.
  const auto has = [&](const std::string& tail) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const std::string& d) {
      return d.size() >= tail.size() && d.compare(d.size() - tail.size(), tail.size(), tail) == 0;
    });
  };
  EXPECT_TRUE(has(" n"));
  EXPECT_TRUE(has(" #"));
  EXPECT_TRUE(has(" 12"));  // the host's text of the height
  EXPECT_TRUE(has(" cd"));
  const TMarshalRect<float> media = point->GetMediaIconRect();
  const float left = std::floor(media.left + (12 - 6) * 0.5f + 0.5f);
  const float top = std::floor(media.top + (20 - 4) * 0.5f + 0.5f);
  std::ostringstream audio;
  audio << "DrawImage " << left << " " << top << " " << left + 6 << " " << top + 4;
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), audio.str()), drawn.end());

  layer.attributes[6] = false;  // no height: the code moves up to its place
  point->InvalidateLabels();
  EXPECT_EQ(point->GetCodeRect().top, 200.0f + point->GetFigureHeight() * 0.5f + 1.0f);
}

// The height's text is asked of the host as a record is applied, once, and its object released
// by the end of the update: the label keeps its own copy, and laying it out (which draws it) asks
// nothing more. A new record asks anew from its height.
TEST_F(PointLabelTest, TheHeightTextIsMadeWhenTheRecordIsApplied) {
  heightTextsMade = 0;
  const auto point = Point(200, 200, L"n");
  EXPECT_EQ(heightTextsMade, 1);
  EXPECT_EQ(heightTextsAlive, 0);
  layer.attributes[6] = true;
  for (int frame = 0; frame < 2; ++frame) {
    PlacedLabels placed;
    ASSERT_TRUE(point->Layout(placed));
  }
  EXPECT_EQ(heightTextsMade, 1);
  const auto has = [](const std::vector<std::string>& drawn, const std::string& tail) {
    return std::any_of(drawn.begin(), drawn.end(), [&tail](const std::string& d) {
      return d.size() >= tail.size() && d.compare(d.size() - tail.size(), tail.size(), tail) == 0;
    });
  };
  EXPECT_TRUE(has(Drawn(), " 12"));
  Buffer().Clear();  // a frame's start
  render.calls.clear();
  point->Update(MarshalPointData{{CoordKind::Local, -200, 200, 30.0}, {}, L"n", L'*', L"", 0, 0, 0});
  EXPECT_EQ(heightTextsMade, 2);
  EXPECT_EQ(heightTextsAlive, 0);
  PlacedLabels after;
  ASSERT_TRUE(point->Layout(after));
  EXPECT_EQ(heightTextsMade, 2);
  const auto redrawn = Drawn();
  EXPECT_TRUE(has(redrawn, " 30"));
  EXPECT_FALSE(has(redrawn, " 12"));
}

// A point's texts are measured when a frame first lays them out, once, in the fonts of the time of
// its record; a new record's texts are measured anew.
TEST_F(PointLabelTest, TextsAreMeasuredOnceWhenFirstLaidOutAndAnewAfterARecord) {
  for (int a = 1; a <= 7; ++a) layer.attributes[a] = true;
  render.recordMeasures = true;
  const auto point = Point(200, 200, L"abc", L'#', L"cd");
  ResourceRecord later = Config().GetResources();
  later.symbolFont = 200;  // after the record: not the font its symbol is measured in
  Config().SetResources(later);
  EXPECT_EQ(render.measures, 0);
  const auto measured = [&] {
    std::vector<std::string> lines;
    for (const auto& c : render.calls)
      if (c.rfind("MeasureText", 0) == 0) lines.push_back(c);
    render.calls.clear();
    return lines;
  };
  for (int frame = 0; frame < 2; ++frame) {
    PlacedLabels placed;
    ASSERT_TRUE(point->Layout(placed));
  }
  std::vector<std::string> first = measured();
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<std::string>{"MeasureText # 100", "MeasureText 12 52", "MeasureText abc 52",
                                             "MeasureText cd 52"}));

  MarshalPointData record{{CoordKind::Local, -200, 200, 12.0}, {}, L"abcdef", L'%', L"cd", 0, 0, 0};
  point->Update(record);
  PlacedLabels placed;
  ASSERT_TRUE(point->Layout(placed));
  EXPECT_EQ(point->GetNameRect().right - point->GetNameRect().left, 48.0f);
  std::vector<std::string> again = measured();
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, (std::vector<std::string>{"MeasureText % 200", "MeasureText 12 52", "MeasureText abcdef 52",
                                             "MeasureText cd 52"}));
  EXPECT_EQ(render.measures, 8);
}

TEST_F(PointLabelTest, RecordThatCannotBeTakenLeavesThePoint) {
  const auto point = Point(10, 10, L"keep");
  MarshalPointData none{{CoordKind::None, 0, 0, 0}, {}, L"other", L'x', nullptr, 0, 0, 0};
  EXPECT_THROW(point->Update(none), std::exception);
  EXPECT_EQ(point->GetNameRect().right - point->GetNameRect().left, 32.0f);
  MarshalPointData nulls{{CoordKind::Local, -10, 10, 0}, {}, nullptr, L'x', nullptr, 0, 0, 0};
  EXPECT_NO_THROW(point->Update(nulls));  // null texts count as empty
}

// A frame of 300 named points laid out in visiting order places exactly the labels that greedy
// placement with Boost.Geometry's closed-box test places; with two polylines labelled after them,
// no two placed labels overlap.
TEST_F(PointLabelTest, LabelOracleOnThreeHundredPoints) {
  namespace bg = boost::geometry;
  using Box = bg::model::box<bg::model::d2::point_xy<double>>;
  layer.attributes[2] = true;
  std::mt19937 random(5);
  std::uniform_int_distribution<int> x(0, 799), y(0, 479), length(1, 8);
  std::vector<boost::shared_ptr<PointShape>> points;
  for (int i = 0; i < 300; ++i)
    points.push_back(Point(static_cast<float>(x(random)), static_cast<float>(y(random)),
                           std::wstring(static_cast<std::size_t>(length(random)), L'w').c_str()));
  PlacedLabels placed;
  std::vector<std::size_t> byLayout, byOracle;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i]->Layout(placed)) byLayout.push_back(i);
  std::vector<Box> taken;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TMarshalRect<float> r = points[i]->ComputeLabelsRect();
    const Box box({r.left, r.top}, {r.right, r.bottom});
    bool free = true;
    for (const Box& t : taken) free = free && !bg::intersects(box, t);
    if (free) {
      taken.push_back(box);
      byOracle.push_back(i);
    }
  }
  EXPECT_EQ(byLayout, byOracle);
  // Two polylines label after the points, searching around what the points took.
  for (float y0 : {100.0f, 300.0f}) {
    auto line = boost::make_shared<PolylineShape>(*core);
    line->SetOwnerLayer(&layer);
    line->Init({{}, L"road", L"1 km", nullptr});
    for (float x0 : {50.0f, 750.0f}) {
      auto vertex = boost::make_shared<SimplePointShape>(*core);
      vertex->SetOwnerLayer(&layer);
      vertex->Update({{CoordKind::Local, -y0, x0, 0}, {}, nullptr, 0, nullptr, 0, 0, 0});
      line->AddPoint(vertex.get());
      lineVertices.push_back(vertex);
    }
    line->Layout(placed);
    lines.push_back(line);
  }
  EXPECT_GT(byLayout.size(), 20u);
  EXPECT_LT(byLayout.size(), 300u);
  for (std::size_t a = 0; a < placed.size(); ++a)
    for (std::size_t b = a + 1; b < placed.size(); ++b) ASSERT_FALSE(RectsCollide(placed[a], placed[b]));
}
