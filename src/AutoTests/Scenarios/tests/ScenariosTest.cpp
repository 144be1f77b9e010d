// The scripted runs on a fake screen set: screens that follow taps and keys, a map view with its
// points, selection and layers, and the checks that end a run.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "AutoTests/Commands/MapReadCommands.h"
#include "AutoTests/Scenarios/Scenarios.h"

namespace ScenarioTests {

using Coord = Cartavel::MarshalUnivCoord;

class FakeScreens : public AutoTests::IScenarioUi {
 public:
  void SwitchToScreen(int screenId) override { screen = screenId; }
  void Tap(const std::string& id) override {
    taps.push_back(id);
    if (screen == 203 && id == "MapRightButton:5") {
      ++autoscaleTaps;
      if (++rightFiveSinceMove >= 3 && !points.empty()) selected = 1;
    }
    if (screen == 203 && id == "MapLeftButton:1") {
      for (int& layer : layers) layer = 1 - layer;
      coord = {2, 0, 0, 0};
    }
    if (screen == 168 && id == "TopStatusBar:6" && !points.empty()) {
      selected = 1;
      coord = points.front();
    }
    if (screen == 189 && id == "BottomStatusBar:Plus") points.push_back(coord);
    if (id == "Show Current Position") showPosition = "0";
    const auto next = transitions.find({screen, id});
    if (next != transitions.end()) screen = next->second;
  }
  void Press(int keyCode) override {
    presses.push_back(keyCode);
    if (keyCode == 12) screen = 168;
  }
  void MoveTo(const Coord& to) override {
    coord = to;
    selected = 0;
    rightFiveSinceMove = 0;
  }
  void EnterText(const std::wstring& text) override { typed = text; }
  int ScreenId() override { return screen; }
  std::string Value(const std::string& id, const std::string& property) override {
    if (id == "MapRightButton:5" && property == "StandartIcon")
      return autoscaleShowsAfter >= 0 && autoscaleTaps >= autoscaleShowsAfter ? "IMG_SMALLICONS_MAP_AUTOSCALE_DISABLE"
                                                                                : "IMG_SMALLICONS_MAP_AUTOSCALE";
    if (id == "Show Current Position" && property == "Value") return showPosition;
    return "";
  }
  int IsPointSelected() override { return selected; }
  int IsLayerVisible(int layer) override { return layer >= 0 && layer < 3 ? layers[layer] : 0; }
  Coord MapCoord() override { return coord; }
  bool SameCoordinate(const Coord& a, const Coord& b) override {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.z == b.z;
  }
  unsigned RenderedPointCount() override {
    if (lateReads > 0) {
      --lateReads;
      return 0;
    }
    return unsigned(points.size());
  }
  // The renderer draws the points from west to east.
  std::vector<OpenGL::Vertex2> PreTransformedPoints() override {
    std::vector<OpenGL::Vertex2> drawn;
    for (const Coord& p : points) drawn.push_back({float(p.y), float(p.x)});
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return drawn;
  }

  int screen = 0;
  std::map<std::pair<int, std::string>, int> transitions = {
      {{168, "Maps"}, 198},       {{198, "Create Map"}, 199},      {{199, "Name"}, 174},
      // As on the program's screens: the units screen's "Apply" is off, "Back" leads to the menu.
      {{168, "Settings"}, 50},    {{50, "Units"}, 51},             {{51, "BottomStatusBar:Minus"}, 50},
      {{199, "BottomStatusBar:Plus"}, 203}, {{203, "Point"}, 189},
      {{203, "MapRightButton:3"}, 207},     {{207, "BottomStatusBar:Minus"}, 203},
      {{189, "BottomStatusBar:Plus"}, 203}, {{168, "TopStatusBar:6"}, 203},     {{203, "MapRightButton:2"}, 196},
      {{196, "EditButton:1"}, 87}, {{87, "BottomStatusBar:Plus"}, 196},         {{196, "BottomStatusBar:Plus"}, 203}};
  std::vector<std::string> taps;
  std::vector<int> presses;
  std::wstring typed;
  int autoscaleShowsAfter = 2;
  int autoscaleTaps = 0;
  std::string showPosition = "1";
  Coord coord{1, 0, 0, 0};
  std::vector<Coord> points;
  int selected = 0;
  int rightFiveSinceMove = 0;
  int layers[3] = {1, 0, 1};
  // Readings before the stored points reach the map.
  int lateReads = 0;
};

long Count(const std::vector<std::string>& taps, const std::string& id, std::size_t until) {
  return std::count(taps.begin(), taps.begin() + long(std::min(until, taps.size())), id);
}

TEST(Scenarios, CreateMapTypesTheNameOnTheKeyboard) {
  FakeScreens ui;
  AutoTests::CreateMapScenario(ui);
  EXPECT_EQ(ui.taps, (std::vector<std::string>{"Maps", "Create Map", "Name"}));
  EXPECT_EQ(ui.screen, 174);
  EXPECT_EQ(ui.typed, L"MapName$TST");
}

TEST(Scenarios, MapViewRunsToTheEndOnAScreenSetThatBehaves) {
  FakeScreens ui;
  ASSERT_NO_THROW(AutoTests::MapViewScenario(ui));
  EXPECT_EQ(ui.presses, (std::vector<int>{12, 12, 12, 4}));
  EXPECT_EQ(ui.points.size(), 3u);
  const std::size_t beforeLayers = std::size_t(std::find(ui.taps.begin(), ui.taps.end(), "MapRightButton:3") - ui.taps.begin());
  EXPECT_EQ(Count(ui.taps, "MapRightButton:5", beforeLayers), 2) << "tapped until the icon showed";
  EXPECT_EQ(Count(ui.taps, "Show Current Position", ui.taps.size()), 1);
  EXPECT_TRUE(ui.SameCoordinate(ui.coord, {2, 2.0, 0.0, 0.0}));
}

TEST(Scenarios, OptionalTapsAreLeftOutWhenTheScreenIsAlreadyThere) {
  FakeScreens ui;
  ui.autoscaleShowsAfter = 0;
  ui.showPosition = "0";
  AutoTests::MapViewScenario(ui);
  const std::size_t beforeLayers = std::size_t(std::find(ui.taps.begin(), ui.taps.end(), "MapRightButton:3") - ui.taps.begin());
  EXPECT_EQ(Count(ui.taps, "MapRightButton:5", beforeLayers), 0);
  EXPECT_EQ(Count(ui.taps, "Show Current Position", ui.taps.size()), 0);
}

TEST(Scenarios, AFailedCheckEndsTheRunAtOnce) {
  {
    FakeScreens ui;
    ui.transitions.erase({198, "Create Map"});
    try {
      AutoTests::MapViewScenario(ui);
      FAIL() << "no assert";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), "AutoTest assert failed");
      // A plain std::exception: a caller's handler of the library's narrower kinds misses it.
      EXPECT_EQ(dynamic_cast<const std::runtime_error*>(&error), nullptr);
    }
    EXPECT_EQ(ui.taps.back(), "Create Map") << "nothing after the failed check";
  }
  {
    // An icon that never shows ends the loop after a bounded number of taps.
    FakeScreens ui;
    ui.autoscaleShowsAfter = -1;
    EXPECT_THROW(AutoTests::MapViewScenario(ui), std::exception);
    EXPECT_EQ(Count(ui.taps, "MapRightButton:5", ui.taps.size()), AutoTests::kAutoScaleTapLimit);
  }
  {
    // The drawn points are read once: a map that does not show them yet fails the check.
    FakeScreens ui;
    ui.lateReads = 1;
    EXPECT_THROW(AutoTests::MapViewScenario(ui), std::exception);
    EXPECT_EQ(ui.lateReads, 0);
    EXPECT_EQ(Count(ui.taps, "MapRightButton:5", ui.taps.size()), 3) << "nothing after the count";
  }
  {
    FakeScreens ui;
    ui.layers[1] = 1;
    EXPECT_THROW(AutoTests::MapViewScenario(ui), std::exception);
    EXPECT_EQ(ui.taps.back(), "BottomStatusBar:Plus") << "the layer check failed before the left button";
  }
}

TEST(RowOfThree, EvenStepsOnOneLineInTheRenderersOrder) {
  using P = std::vector<OpenGL::Vertex2>;
  const struct {
    P points;
    bool even;
  } cases[] = {
      {{{0, 5}, {10, 5}, {20, 5}}, true},
      {{{0, 5}, {10, 5}, {25, 5}}, false},
      {{{0, 5}, {20, 5}, {10, 5}}, false},
      {{{0, 5}, {10, 6}, {20, 5}}, false},
      {{{0, 5}, {10, 5}}, false},
      {{{0, 5}, {10, 5}, {20, 5}, {30, 5}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AutoTests::IsEvenlySpacedRowOfThree(c.points), c.even);
}

}  // namespace ScenarioTests
