// Tractor guidance end to end on the vehicle simulator: screen 113 reached by its id, a boundary
// recorded by driving a circle, A inside it and B 50 m on, the swaths planned and tracked: on the
// line the light bar's centre is green (as reported and as drawn), off it a side LED lights while a
// coverage run is logged. The field is saved as "Field A" through 122 and the keyboard, its files
// read back with GDAL's ogrinfo; a second run opens "Field A" from 121 and 120 and shows its name
// as the title, with the same coverage.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGuidance = 113;
constexpr int kOpenField = 121;
constexpr int kFields = 120;
constexpr int kSaveField = 122;
constexpr int kKeyboard = 174;
constexpr const char* kGreen = "#00ff00";

// Standard output of a shell command; empty when it could not run.
std::string Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
  std::string out;
  char buffer[512];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

bool HaveOgrInfo() { return !Shell("command -v ogrinfo").empty(); }

// ogrinfo's summary of the one layer of a shapefile: its geometry type and feature count.
struct LayerSummary {
  std::string geometry;
  int features = -1;
};
LayerSummary Summary(const fs::path& shapefile) {
  const std::string out = Shell("ogrinfo -ro -so -al '" + shapefile.string() + "'");
  LayerSummary summary;
  std::smatch match;
  if (std::regex_search(out, match, std::regex("Geometry: ([^\\n]+)"))) summary.geometry = match[1];
  if (std::regex_search(out, match, std::regex("Feature Count: (\\d+)"))) summary.features = std::stoi(match[1]);
  return summary;
}

// A number ogrinfo's SQLite dialect gives for the layer: the one named column of the one row;
// NaN when it cannot tell.
double SqlNumber(const fs::path& shapefile, const std::string& column, const std::string& select) {
  const std::string out = Shell("ogrinfo -ro -q -dialect SQLite -sql \"" + select + "\" '" + shapefile.string() + "'");
  std::smatch match;
  if (!std::regex_search(out, match, std::regex(column + " \\((Integer|Real)\\) = ([-0-9.eE+]+)"))) return std::nan("");
  return std::stod(match[2]);
}

// The LED colours the light bar reports ("#rrggbb" each, left to right).
std::vector<std::string> Leds(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> leds;
  for (std::string led; in >> led;) leds.push_back(led);
  return leds;
}
bool CentreIsGreen(const std::string& text) {
  const auto leds = Leds(text);
  return !leds.empty() && leds[leds.size() / 2] == kGreen;
}
// The first lit LED outside the centre three; -1 when none.
int LitSideLed(const std::string& text) {
  const auto leds = Leds(text);
  const int centre = static_cast<int>(leds.size()) / 2;
  for (int i = 0; i < static_cast<int>(leds.size()); ++i)
    if (std::abs(i - centre) > 1 && (leds[static_cast<std::size_t>(i)] == kGreen ||
                                     leds[static_cast<std::size_t>(i)] == "#ffff00" ||
                                     leds[static_cast<std::size_t>(i)] == "#ff0000"))
      return i;
  return -1;
}

// Degrees between two headings, 0..180.
double TurnedBy(double from, double to) {
  const double turn = std::fmod(std::fabs(to - from), 360.0);
  return turn > 180 ? 360 - turn : turn;
}

double Distance(const std::string& a, const std::string& b) {
  double ax = 0, ay = 0, bx = 0, by = 0;
  std::istringstream(a) >> ax >> ay;
  std::istringstream(b) >> bx >> by;
  return std::hypot(ax - bx, ay - by);
}

class GuidanceScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession(E2e::SessionOptions options = {}) {
    options.settings.push_back("Stng/Guidance/Tractor/UseSimulator=on");
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  void Key(const char* name, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(Run(std::string("PressHardwareKey(") + name + ")").Ok()) << name;
  }
  std::string View(const std::string& property) { return session_->Value(screen_, property); }
  std::string LightBar(const std::string& property) { return session_->Value("LightBar", property); }
  bool Stopped() {
    return WaitView("Speed", [](const std::string& v) { return !v.empty() && std::stod(v) == 0; }, 10);
  }
  // The colour drawn at the middle of LED i of the light bar in a screenshot, by the PNG reader
  // beside the Python client; empty when it cannot tell.
  std::string DrawnLed(const std::string& name, int i) {
    const auto leds = Leds(LightBar("LedColours"));
    float left = 0, top = 0, right = 0, bottom = 0;
    if (leds.empty() || std::sscanf(LightBar("BoundingRectAbs").c_str(), "%f, %f, %f, %f", &left, &top, &right,
                                    &bottom) != 4)
      return {};
    const std::string png = session_->Shot(name);
    if (png.empty()) return {};
    const fs::path file = fs::temp_directory_path() / ("guidance-e2e-" + std::to_string(::getpid()) + "-" + name + ".png");
    std::ofstream(file, std::ios::binary) << png;
    const float pitch = (right - left) / static_cast<float>(leds.size());
    const int x = static_cast<int>(left + pitch * (static_cast<float>(i) + 0.5f));
    const int y = static_cast<int>((top + bottom) / 2);
    const fs::path script = fs::path(E2E_PYTHON_SCRIPTS) / "png_pixel.py";
    std::string out = Shell("/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' " + std::to_string(x) +
                            " " + std::to_string(y));
    std::error_code ignored;
    fs::remove(file, ignored);
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    return out;
  }
  // Bounded: the simulator moves the vehicle 20 times a second while the screen shows.
  bool WaitView(const std::string& property, const std::function<bool(const std::string&)>& done, int seconds) {
    return session_->WaitForValue(screen_, property, done, seconds);
  }
  static bool AtLeast(const std::string& text, int n) { return !text.empty() && std::stoi(text) >= n; }

  void OpenGuidance() {
    const E2e::CommandResult switched = Run("SwitchToScreen(\"Guidance\")");
    ASSERT_TRUE(switched.Ok()) << switched.text;
    ASSERT_EQ(session_->CurrentScreenId(), kGuidance);
    screen_ = session_->CurrentScreenObject();
  }

  std::unique_ptr<E2e::E2eSession> session_;
  std::string screen_;
};

}  // namespace

TEST_F(GuidanceScenario, AFieldDrivenTrackedAndSavedOpensAgainUnderItsName) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_NO_FATAL_FAILURE(OpenGuidance());
  session_->Shot("113-e2e-start");

  // A circle: 10 m/s and the wheel 3 degrees to the left (near 60 m in radius with the default
  // turning radius, room for a 50 m AB line); a point every 2.5 m, once round, back to where it
  // started.
  // The lap is the vehicle's own: its heading has turned three quarters round (each poll sees a
  // small part of a turn more, whatever the polls' pace), and then the distance to the start has
  // stopped falling: the closest point is passed, by one poll's travel at most. No poll has to
  // land in a window near the start.
  const std::string start = View("Position");
  ASSERT_NO_FATAL_FAILURE(Tap("Boundary", kGuidance));
  ASSERT_NO_FATAL_FAILURE(Key("UP", 20));
  ASSERT_NO_FATAL_FAILURE(Key("LEFT", 1));
  double lastHeading = std::stod(View("Heading")), turned = 0, lastDistance = 1e9;
  const auto lapClosed = [&](const std::string& v) {
    if (v.empty()) return false;
    const double heading = std::stod(v);
    turned += TurnedBy(lastHeading, heading);
    lastHeading = heading;
    if (turned < 270) return false;
    const double distance = Distance(View("Position"), start);
    const bool passed = distance > lastDistance;
    lastDistance = distance;
    return passed;
  };
  ASSERT_TRUE(WaitView("Heading", lapClosed, 120))
      << turned << " deg " << View("BoundaryPoints") << " " << View("Position") << " " << View("Speed");
  // A poll's travel past the closest point: a few metres, tens on a machine that polls slowly.
  ASSERT_LT(lastDistance, 30) << "the circle does not come back to its start";
  ASSERT_NO_FATAL_FAILURE(Tap("Boundary", kGuidance));
  ASSERT_EQ(View("HasBoundary"), "1");

  // At walking pace a sharp quarter turn to the left heads the vehicle about 9 m into the field:
  // A there, B 50 m on, straight across. A row lies on the AB line only when A is more than half
  // a swath inside the boundary; the vehicle standing at B is then on the line while the plan
  // follows.
  ASSERT_NO_FATAL_FAILURE(Key("DOWN", 16));
  ASSERT_TRUE(WaitView("Speed", [](const std::string& v) { return !v.empty() && std::stod(v) == 2; }, 10));
  const double heading = std::stod(View("Heading"));
  ASSERT_NO_FATAL_FAILURE(Key("LEFT", 7));
  ASSERT_TRUE(WaitView("Heading", [&](const std::string& v) { return TurnedBy(heading, std::stod(v)) > 80; }, 30));
  ASSERT_NO_FATAL_FAILURE(Key("RIGHT", 8));  // straight on
  ASSERT_NO_FATAL_FAILURE(Tap("Point A/B", kGuidance));
  const std::string a = View("Position");
  ASSERT_NO_FATAL_FAILURE(Key("UP", 8));  // 6 m/s
  ASSERT_TRUE(WaitView("Position", [&](const std::string& v) { return Distance(v, a) > 50; }, 30));
  ASSERT_NO_FATAL_FAILURE(Tap("Point A/B", kGuidance));
  ASSERT_NO_FATAL_FAILURE(Key("DOWN", 12));
  ASSERT_TRUE(Stopped()) << View("Speed");
  ASSERT_TRUE(WaitView("Rows", [](const std::string& v) { return AtLeast(v, 1); }, 30)) << View("Message");
  EXPECT_EQ(View("HasABLine"), "1");

  // On the line the centre LED is green, as reported and as drawn.
  ASSERT_NO_FATAL_FAILURE(Tap("Tracking", kGuidance));
  ASSERT_TRUE(WaitView("Deviation", [](const std::string& v) { return !v.empty(); }, 30));
  const std::string onLine = View("Deviation");
  EXPECT_TRUE(session_->WaitForValue("LightBar", "LedColours", CentreIsGreen, 10))
      << LightBar("LedColours") << " at " << onLine;
  const auto leds = Leds(LightBar("LedColours"));
  ASSERT_FALSE(leds.empty());
  const int centre = static_cast<int>(leds.size()) / 2;
  EXPECT_EQ(DrawnLed("113-e2e-on-line", centre), kGreen) << onLine;
  EXPECT_EQ(LitSideLed(LightBar("LedColours")), -1) << LightBar("LedColours");

  // Steered off the line with a coverage run logged: a side LED lights, the deviation grows.
  ASSERT_NO_FATAL_FAILURE(Tap("Coverage", kGuidance));
  const std::string runStart = View("Position");
  ASSERT_NO_FATAL_FAILURE(Key("LEFT", 4));
  ASSERT_NO_FATAL_FAILURE(Key("UP", 4));
  EXPECT_TRUE(session_->WaitForValue("LightBar", "LedColours", [](const std::string& v) { return LitSideLed(v) >= 0; },
                                     60))
      << LightBar("LedColours") << " at " << View("Deviation");
  ASSERT_TRUE(WaitView("Position", [&](const std::string& v) { return Distance(v, runStart) > 6; }, 30));
  ASSERT_NO_FATAL_FAILURE(Tap("Coverage", kGuidance));
  ASSERT_NO_FATAL_FAILURE(Key("DOWN", 4));
  ASSERT_TRUE(Stopped()) << View("Speed");
  EXPECT_NE(View("Deviation"), onLine);
  const std::string offLine = LightBar("LedColours");
  const int side = LitSideLed(offLine);
  ASSERT_GE(side, 0) << offLine << " at " << View("Deviation");
  EXPECT_FALSE(CentreIsGreen(offLine)) << offLine;
  EXPECT_EQ(DrawnLed("113-e2e-off-line", side), Leds(offLine)[static_cast<std::size_t>(side)]) << offLine;
  const std::string quadsText = View("CoverQuads");
  ASSERT_TRUE(AtLeast(quadsText, 1)) << quadsText;
  const int quads = std::stoi(quadsText);
  session_->Shot("113-e2e-tracking");
  ASSERT_NO_FATAL_FAILURE(Tap("Tracking", kGuidance));

  // Saved as "Field A".
  ASSERT_NO_FATAL_FAILURE(Tap("Save Field", kSaveField));
  ASSERT_TRUE(session_->EnterString("Field Name:", "Field A").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSaveField);
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Plus", kGuidance));  // "Apply"
  const fs::path folder = session_->DataFolder() / "Guidance" / "Field A";
  for (const char* file : {"refpoint.shp", "boundary.shp", "boundary.prj", "swaths.shp", "swaths.dbf", "cover.shp"})
    EXPECT_TRUE(fs::exists(folder / file)) << file;
  // What another GIS reads of them.
  if (HaveOgrInfo()) {
    const LayerSummary refpoint = Summary(folder / "refpoint.shp");
    EXPECT_EQ(refpoint.geometry, "3D Point");
    EXPECT_EQ(refpoint.features, 1);
    const LayerSummary boundary = Summary(folder / "boundary.shp");
    EXPECT_EQ(boundary.geometry, "Polygon");
    EXPECT_EQ(boundary.features, 1);
    const LayerSummary swaths = Summary(folder / "swaths.shp");
    EXPECT_EQ(swaths.geometry, "Line String");
    EXPECT_EQ(swaths.features, 1);
    const LayerSummary cover = Summary(folder / "cover.shp");
    EXPECT_EQ(cover.geometry, "Polygon");
    EXPECT_EQ(cover.features, quads);
    // Closed rings, and ground covered: the implement is 5 m wide and each quad spans at least 3 m.
    const fs::path coverFile = folder / "cover.shp";
    EXPECT_EQ(SqlNumber(coverFile, "closed", "SELECT MIN(ST_IsClosed(ST_ExteriorRing(geometry))) AS closed FROM cover"), 1);
    EXPECT_GT(SqlNumber(coverFile, "area", "SELECT SUM(ST_Area(geometry, 1)) AS area FROM cover"), 10.0 * quads);
    EXPECT_EQ(SqlNumber(folder / "boundary.shp", "closed",
                        "SELECT MIN(ST_IsClosed(ST_ExteriorRing(geometry))) AS closed FROM boundary"),
              1);
  } else {
    ADD_FAILURE() << "ogrinfo (GDAL) is not installed: scripts/setup.sh installs it";
  }
  EXPECT_EQ(session_->Stop(), 0);
  const std::string saved = session_->Ini("Stng/Guidance/Field/FieldName").value_or("<none>");
  EXPECT_EQ(saved, "Field A");
  // The session's root goes with it: the field is kept aside for the next run.
  const fs::path kept = fs::temp_directory_path() / ("guidance-e2e-" + std::to_string(::getpid()));
  fs::remove_all(kept);
  fs::copy(folder, kept, fs::copy_options::recursive);
  session_.reset();

  // Another run, an empty field name: "Field A" opened from the list.
  E2e::SessionOptions later;
  later.prepareRoot = [kept](const fs::path& newRoot) {
    const fs::path target = newRoot / "Mounted Volume" / "YQ Data" / "Guidance" / "Field A";
    fs::create_directories(target);
    fs::copy(kept, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(kept);
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(StartSession(later));
  ASSERT_NO_FATAL_FAILURE(OpenGuidance());
  ASSERT_NO_FATAL_FAILURE(Tap("Open Field", kOpenField));
  ASSERT_NO_FATAL_FAILURE(Tap("Load field from shapefile", kFields));
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"0\")").Ok());
  session_->Shot("120-e2e-field-a");
  ASSERT_NO_FATAL_FAILURE(Tap("Open", kGuidance));
  screen_ = session_->CurrentScreenObject();
  EXPECT_TRUE(WaitView("HasBoundary", [](const std::string& v) { return v == "1"; }, 10));
  EXPECT_EQ(View("Title"), "Field A");
  EXPECT_EQ(View("CoverQuads"), std::to_string(quads)) << "the coverage comes back with the field";
  session_->Shot("113-e2e-field-a");
}
