// The 3D surface screens through the remote-control host: a map whose first layer holds 200
// scattered points (the map tool fills it before the program starts, sqlite3 spreads the points
// out), the survey action type "Surface", so the action screen opens as "3D Surface". The layer's
// points become the model, its convex hull is made and selected, and the volume the view shows is
// compared with qhull's own "qconvex QJ FA" over the same points; the model is then saved as "Pile",
// which fails until the data folder has its "Surface" folder.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSurface = 393, kLayerPoints = 394, kPointsMenu = 396, kSaveModel = 398;
const char kMapName[] = "SurfaceSite";

fs::path MapDatabase(const fs::path& dataFolder) { return dataFolder / "Maps" / kMapName / "data.db"; }

std::string Sql(const fs::path& database, const std::string& statements) {
  const fs::path script = database.parent_path() / "e2e-surface.sql";
  std::ofstream(script) << statements;
  return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' < '" + script.string() + "' 2>&1");
}

// 200 points of the first layer, spread over about 110 m by 110 m and 5 m of height.
bool MakeScatteredLayer(const fs::path& root) {
  const fs::path data = root / "Mounted Volume" / "YQ Data";
  if (E2e::E2eSession::RunTool(root, "maps --data '" + data.string() + "' fill " + kMapName + " 200") != 0) return false;
  return Sql(MapDatabase(data),
             "UPDATE Coords SET R1 = 47.0 + ((rowid * 7919) % 1009) * 1e-6, "
             "R2 = 19.0 + ((rowid * 104729) % 1013) * 1.4e-6, R3 = 120.0 + ((rowid * 31337) % 101) * 0.05, "
             // The tool's points carry no system; surveyed ones carry their layer's (WGS-84 here).
             "CoordSysID = (SELECT CoordSysID FROM Layers WHERE Name = 'Layer 0');\n")
      .empty();
}

// The hull volume of the layer's points by qconvex, in earth-centred metres around the first point.
double QconvexVolume(const fs::path& dataFolder) {
  std::istringstream rows(Sql(MapDatabase(dataFolder), "SELECT R1 || ' ' || R2 || ' ' || R3 FROM Coords;\n"));
  const double a = 6378137.0, f = 1.0 / 298.257223563, e2 = f * (2 - f), rad = 3.14159265358979323846 / 180.0;
  std::vector<double> xyz;
  double lat = 0, lon = 0, h = 0;
  while (rows >> lat >> lon >> h) {
    const double n = a / std::sqrt(1 - e2 * std::sin(lat * rad) * std::sin(lat * rad));
    xyz.push_back((n + h) * std::cos(lat * rad) * std::cos(lon * rad));
    xyz.push_back((n + h) * std::cos(lat * rad) * std::sin(lon * rad));
    xyz.push_back((n * (1 - e2) + h) * std::sin(lat * rad));
  }
  if (xyz.size() != 600) return -1;
  const fs::path input = dataFolder / "e2e-qconvex.txt";
  {
    std::ofstream out(input);
    out.precision(12);
    out << "3\n" << xyz.size() / 3 << "\n";
    for (size_t i = 0; i < xyz.size(); i += 3)
      out << xyz[i] - xyz[0] << " " << xyz[i + 1] - xyz[1] << " " << xyz[i + 2] - xyz[2] << "\n";
  }
  const std::string report = E2e::E2eSession::CommandOutput("qconvex QJ FA < '" + input.string() + "' 2>&1");
  const std::string::size_type at = report.find("Total volume:");
  return at == std::string::npos ? -1 : std::atof(report.c_str() + at + 13);
}

// An unsaved model left by an earlier run, as the program keeps it: one surface (two triangles
// over 400 m by 400 m at height 0) in a frame whose axes are the earth-centred ones, with the
// surface as the default object of measurements.
template <typename T>
void Put(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool WriteFlatAutosave(const fs::path& root) {
  std::string b;
  b += 'S'; Put<int32_t>(b, 1); Put<int32_t>(b, 1); b += '\n';
  b += 't'; Put<int32_t>(b, 0); b += '\n';
  b += 's'; Put<int32_t>(b, 0); Put<int32_t>(b, 1); b += '\n';
  b += 'f'; Put<int32_t>(b, 4); Put<int32_t>(b, 2);
  for (float v : {-200.f, -200.f, 0.f, 200.f, -200.f, 0.f, 200.f, 200.f, 0.f, -200.f, 200.f, 0.f}) Put(b, v);
  for (uint16_t i : {0, 1, 2, 0, 2, 3}) Put<uint16_t>(b, i);
  b += '\n';
  b += 'g';
  for (double v : {0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 0., 1.}) Put(b, v);
  b += '\n';
  const fs::path data = root / "Mounted Volume" / "YQ Data";
  std::error_code error;
  fs::create_directories(data, error);
  std::ofstream out(data / "autosaved.yq3d", std::ios::binary);
  out << b;
  return static_cast<bool>(out);
}

class SurfaceScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string ViewTexts() { return session_->Value("SurfaceView", "Texts"); }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(SurfaceScenario, LayerPointsBecomeAHullWhoseVolumeMatchesQconvexAndTheModelIsSaved) {
  if (E2e::E2eSession::CommandOutput("command -v qconvex").empty()) GTEST_SKIP() << "qconvex (qhull-bin) is not installed";
  E2e::SessionOptions options;
  options.settings = {"Stng/Survey/Actions/ActionType=Surface", "Stng/Surface/UseOnlyRTKFixedSol=off",
                      "Stng/Surface/SimulatedGPS=on"};
  options.prepareRoot = &MakeScatteredLayer;
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  // The action screen of the "Surface" action type.
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSurface) << session_->CurrentScreenObject();
  session_->Shot("393-e2e-empty");

  ASSERT_TRUE(session_->Tap("GetPoints").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointsMenu) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Get all points from layer").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kLayerPoints) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  ASSERT_EQ(session_->CurrentScreenId(), kSurface) << session_->CurrentScreenObject();
  session_->Shot("393-e2e-points");
  EXPECT_EQ(session_->Value("SurfaceView", "Objects"), "1") << "the layer's points are one object";

  ASSERT_TRUE(session_->Tap("ConvexHull").Ok());
  // The tap queues the hull's command; the hull joins the view, an object of its own, once the
  // GUI has run it.
  ASSERT_TRUE(session_->WaitForValue("SurfaceView", "Objects", [](const std::string& v) { return v == "2"; }, 30))
      << session_->Value("SurfaceView", "Objects");
  session_->Shot("393-e2e-points-hull");
  // The hull fills the middle of the view, but the points' line may lie over it there: a tap
  // highlights what is under the finger, Down adds it to the selection and Minus (the bottom
  // line's "Hide") hides the selection, so the next tap reaches the hull.
  ASSERT_TRUE(session_->Tap("SurfaceView").Ok());
  if (session_->Value("SurfaceView", "Highlighted") == "0") {
    ASSERT_TRUE(Run("PressHardwareKey(DOWN)").Ok());
    ASSERT_TRUE(Run("PressHardwareKey(MINUS)").Ok());
    ASSERT_TRUE(session_->Tap("SurfaceView").Ok());
  }
  ASSERT_EQ(session_->Value("SurfaceView", "Highlighted"), "1") << "the hull is under the finger";
  ASSERT_TRUE(Run("PressHardwareKey(DOWN)").Ok());
  ASSERT_TRUE(session_->WaitForValue("SurfaceView", "Texts",
                                     [](const std::string& v) { return v.rfind("Volume:", 0) == 0; }, 20))
      << ViewTexts() << "\n" << session_->CurrentScreenObject();
  session_->Shot("393-e2e-hull");
  const std::string texts = ViewTexts();
  const double shown = std::atof(texts.c_str() + texts.find('\n') + 1);
  const double expected = QconvexVolume(session_->DataFolder());
  ASSERT_GT(expected, 1000.0) << "qconvex gave no volume";
  EXPECT_NEAR(shown, expected, expected * 1e-3) << texts;

  // The models' folder is the device's own: on a device without it the save says it failed.
  const fs::path models = session_->DataFolder() / "Surface";
  ASSERT_FALSE(fs::exists(models));
  ASSERT_TRUE(session_->Tap("Save").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSaveModel) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->EnterString("Model Name:", "Pile").Ok());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  EXPECT_EQ(session_->Value("MessageBox", "Text"), "Can't save model: Pile");
  EXPECT_EQ(session_->CurrentScreenId(), kSaveModel) << session_->CurrentScreenObject();
  EXPECT_FALSE(fs::exists(models));
  ASSERT_TRUE(Run("PressHardwareKey(ACTION)").Ok()) << "the box's button";
  ASSERT_NE(session_->Value("MessageBox", "IsVisible"), "True");

  fs::create_directory(models);
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  EXPECT_EQ(session_->CurrentScreenId(), kSurface) << session_->CurrentScreenObject();
  EXPECT_TRUE(fs::is_regular_file(models / "Pile.yq3d"));
}

// "Continuously" measures by itself: the reopened backup's default surface lies 12 m above the
// simulated receiver (which circles the frame's origin at a height of -12 m), and the view shows
// the vertical offset without the offset button being pressed.
TEST_F(SurfaceScenario, ContinuousMeasurementShowsTheOffsetToTheDefaultSurfaceWithoutAPress) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Survey/Actions/ActionType=Surface", "Stng/Surface/UseOnlyRTKFixedSol=off",
                      "Stng/Surface/SimulatedGPS=on", "Stng/Surface/Measurement=Continuously",
                      "Stng/Surface/IsModelModified=on"};
  options.prepareRoot = &WriteFlatAutosave;
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSurface) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("SurfaceView", "Objects"), "1") << "the backup is reopened";
  ASSERT_TRUE(session_->WaitForValue("SurfaceView", "Texts",
                                     [](const std::string& v) { return v.rfind("Vertical offset\n", 0) == 0; }, 20))
      << ViewTexts();
  session_->Shot("393-e2e-continuous-offset");
  const std::string texts = ViewTexts();
  EXPECT_NEAR(std::atof(texts.c_str() + texts.find('\n') + 1), -12.0, 0.01) << texts;
}

}  // namespace
