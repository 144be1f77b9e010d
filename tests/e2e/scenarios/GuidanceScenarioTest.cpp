// Tractor guidance end to end on the vehicle simulator: screen 113 reached by its id, a boundary
// recorded by driving a circle, A and B taken on the way, the swaths planned and tracked with the
// deviation shown and the light bar lit, the field saved as "Field A" through 122 and the
// keyboard; a second run opens "Field A" from 121 and 120 and shows its name as the title.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGuidance = 113;
constexpr int kOpenField = 121;
constexpr int kFields = 120;
constexpr int kSaveField = 122;
constexpr int kKeyboard = 174;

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

  // A circle: 10 m/s and the wheel 3 degrees to the left; a point every 2.5 m, once round.
  ASSERT_NO_FATAL_FAILURE(Tap("Boundary", kGuidance));
  ASSERT_NO_FATAL_FAILURE(Key("UP", 20));
  ASSERT_NO_FATAL_FAILURE(Key("LEFT", 1));
  ASSERT_TRUE(WaitView("BoundaryPoints", [](const std::string& v) { return AtLeast(v, 50); }, 120))
      << View("BoundaryPoints") << " " << View("Position") << " " << View("Speed");
  ASSERT_NO_FATAL_FAILURE(Tap("Boundary", kGuidance));
  ASSERT_EQ(View("HasBoundary"), "1");

  // A on the circle, B a few seconds later; the plan follows.
  ASSERT_NO_FATAL_FAILURE(Tap("Point A/B", kGuidance));
  const std::string a = View("Position");
  ASSERT_TRUE(WaitView("Position", [&](const std::string& v) { return v != a; }, 10));
  ASSERT_NO_FATAL_FAILURE(Key("RIGHT", 1));  // straight on for B
  const std::string straight = View("Position");
  ASSERT_TRUE(WaitView("Position", [&](const std::string& v) { return v != straight; }, 10));
  ASSERT_NO_FATAL_FAILURE(Tap("Point A/B", kGuidance));
  ASSERT_TRUE(WaitView("Rows", [](const std::string& v) { return AtLeast(v, 1); }, 30)) << View("Message");
  EXPECT_EQ(View("HasABLine"), "1");

  ASSERT_NO_FATAL_FAILURE(Tap("Tracking", kGuidance));
  ASSERT_TRUE(WaitView("Deviation", [](const std::string& v) { return !v.empty(); }, 30));
  const std::string first = View("Deviation");
  EXPECT_TRUE(WaitView("Deviation", [&](const std::string& v) { return v != first; }, 30)) << first;
  // Tracking lights the bar: some LED of it is lit once the deviation is shown.
  EXPECT_TRUE(WaitView("LitLeds", [](const std::string& v) { return v.find_first_of("0123456789") != std::string::npos; },
                       10))
      << View("LitLeds") << " at " << View("Deviation");
  session_->Shot("113-e2e-tracking");
  ASSERT_NO_FATAL_FAILURE(Tap("Tracking", kGuidance));

  // Saved as "Field A".
  ASSERT_NO_FATAL_FAILURE(Tap("Save Field", kSaveField));
  ASSERT_NO_FATAL_FAILURE(Tap("Field Name:", kKeyboard));
  for (const char* key : {"clear", "F", "i", "e", "l", "d", "space", "shift", "A", "done"})
    ASSERT_TRUE(session_->Tap(std::string("Key:") + key).Ok()) << key;
  ASSERT_EQ(session_->CurrentScreenId(), kSaveField);
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Plus", kGuidance));  // "Apply"
  const fs::path folder = session_->DataFolder() / "Guidance" / "Field A";
  EXPECT_TRUE(fs::exists(folder / "refpoint.shp"));
  EXPECT_TRUE(fs::exists(folder / "boundary.shp"));
  EXPECT_TRUE(fs::exists(folder / "swaths.shp"));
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
  session_->Shot("113-e2e-field-a");
}
