#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Guidance/SettingsAppliers.h"

namespace {

class FakeSettings : public Guidance::ISettingValues {
 public:
  // Reading an id that was not set inserts it with an empty text. An empty number fails its check,
  // so a test must fill in the numbers that have to pass.
  std::wstring Get(const std::string& id) override { return values[id]; }
  void Set(const std::string& id, const std::wstring& text) override { values[id] = text; }
  void Commit() override { ++commits; }
  std::map<std::string, std::wstring> values;
  int commits = 0;
};

class RecordingSink : public Guidance::IMessageSink {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// Notes how many messages the sink held when the colours were loaded, which lets a test check the
// order of the two. The start value of 99 differs from the expected count, so a load that never
// happens is noticed.
class RecordingColours : public Guidance::IColourLoaders {
 public:
  explicit RecordingColours(const RecordingSink& sink) : sink_(sink) {}
  void LoadFieldColors() override { messagesBefore = sink_.shown.size(); }
  std::size_t messagesBefore = 99;

 private:
  const RecordingSink& sink_;
};

class SettingsAppliersTest : public ::testing::Test {
 protected:
  // The order is turning radius, implement width, overlap, hitch, speed threshold. They are texts,
  // not numbers, so that malformed input such as "5x" can be given.
  void SetTractor(const wchar_t* r, const wchar_t* w, const wchar_t* o, const wchar_t* h, const wchar_t* s) {
    settings.values["Stng/Guidance/Tractor/MinTurnRadius"] = r;
    settings.values["Stng/Guidance/Tractor/ImplementWidth"] = w;
    settings.values["Stng/Guidance/Tractor/Overlap"] = o;
    settings.values["Stng/Guidance/Tractor/Hitch"] = h;
    settings.values["Stng/Guidance/Tractor/SpeedThreshold"] = s;
  }
  // The appliers write the program's parameters; each case starts from their start values.
  void SetUp() override { engine = Guidance::EngineParameters(); }
  void TearDown() override { engine = Guidance::EngineParameters(); }
  FakeSettings settings;
  RecordingSink sink;
  // A reference, so the assignments in SetUp and TearDown change the shared instance itself, not a
  // copy.
  Guidance::EngineParameters& engine = Guidance::EngineParameters::Instance();
  Guidance::VehicleSimulator simulator;
  // Declared after the three objects it is given, because members are constructed in the order of
  // declaration and destroyed in reverse.
  Guidance::SettingsAppliers appliers{settings, sink, simulator};
};

}  // namespace

TEST_F(SettingsAppliersTest, TractorMessagesListEveryViolationOnce) {
  // Five input texts and the single message they must produce. An overlap equal to the width, 3
  // and 3, is already refused, and several violations share one message with a line for each.
  struct Case {
    const wchar_t *r, *w, *o, *h, *s;
    const char* message;
  } cases[] = {
      {L"5", L"3", L"3", L"1", L"5", "Overlap is out of range.\nMust be less than the implement width: 3 m\n"},
      {L"0.5", L"3", L"0", L"12", L"5",
       "Turning Radius is out of range 1..100\nHitch is out of range 0..10\n"},
      {L"5", L"3", L"0", L"1", L"31", "Speed Threshold is out of range 0..30\n"},
      {L"5", L"0.4", L"0", L"1", L"5", "Implement Width is out of range 0.5..100\n"},
      // A text that is no number reads as not-a-number and fails its check.
      {L"5", L"3", L"0", L"", L"5x", "Hitch is out of range 0..10\nSpeed Threshold is out of range 0..30\n"},
  };
  for (const auto& c : cases) {
    sink.shown.clear();
    // The refusal in the previous case wrote engine values over these texts, so all five are set
    // again.
    SetTractor(c.r, c.w, c.o, c.h, c.s);
    EXPECT_FALSE(appliers.ApplyTractorSettings());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0], c.message);
  }
}

TEST_F(SettingsAppliersTest, ARefusedFirstCheckWritesTheEngineStartValuesBack) {
  SetTractor(L"0.5", L"3", L"0", L"1", L"5");
  EXPECT_FALSE(appliers.ApplyTractorSettings());
  // The engine holds the radius at 1.3 times the setting, so writing it back multiplies by 1/1.3:
  // 6.07 becomes about 4.669.
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/MinTurnRadius"]), 6.07 * 0.7692308, 1e-4);
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/ImplementWidth"]), 8, 1e-5);
  // Swath width is implement width less overlap, so -2.01 with an 8 m implement means a swath of
  // 10.01 m, with a gap between passes. A negative overlap therefore has to pass the checks below.
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/Overlap"]), -2.01, 1e-4);
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/Hitch"]), 1, 1e-5);
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/SpeedThreshold"]), 0.5, 1e-5);
  // What was written back passes the checks.
  sink.shown.clear();
  EXPECT_TRUE(appliers.ApplyTractorSettings());
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(SettingsAppliersTest, AcceptedValuesReachTheEngineAndRefusedOnesAreRevertedToThem) {
  SetTractor(L"4", L"3", L"0.2", L"1.5", L"25");
  settings.values["Stng/Guidance/Tractor/UseOnlyRTKFixedSol"] = L"on";
  ASSERT_TRUE(appliers.ApplyTractorSettings());
  EXPECT_FLOAT_EQ(engine.turnRadius, 4 * 1.3f);
  EXPECT_FLOAT_EQ(engine.simulatorTurnRadius, 4);
  // A vehicle steered by the front wheels turns on a radius of wheelbase / tan(steering angle).
  // This wheelbase gives the entered 4 m at full steering lock, not the 5.2 m that the engine
  // plans with.
  EXPECT_NEAR(simulator.Wheelbase(), std::tan(simulator.GetMaxSteeringAngle()) * 4, 1e-9);
  EXPECT_FLOAT_EQ(engine.swathWidth, 2.8f);
  // The threshold is kept squared, 25 * 25, while the text written back further down is the plain
  // 25.
  EXPECT_FLOAT_EQ(engine.speedThresholdSquared, 625);
  EXPECT_TRUE(engine.useOnlyFixed);
  EXPECT_TRUE(engine.vehicleGeometryChanged);

  // Only the radius is out of range now. The engine and the simulator must keep the accepted 4 m,
  // and the text must return to it.
  SetTractor(L"200", L"3", L"0.2", L"1.5", L"25");
  EXPECT_FALSE(appliers.ApplyTractorSettings());
  EXPECT_FLOAT_EQ(engine.turnRadius, 4 * 1.3f);
  EXPECT_NEAR(simulator.Wheelbase(), std::tan(simulator.GetMaxSteeringAngle()) * 4, 1e-9);
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/MinTurnRadius"]), 4, 1e-5);
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/Overlap"]), 0.2, 1e-5);
  EXPECT_NEAR(std::stof(settings.values["Stng/Guidance/Tractor/SpeedThreshold"]), 25, 1e-5);
  // One commit in total over the accepted and the refused apply.
  EXPECT_EQ(settings.commits, 1);
}

TEST_F(SettingsAppliersTest, LightBarAndLoadAllOrder) {
  settings.values["Stng/Guidance/Lightbar/OneLEDDeviation"] = L"0.05";
  settings.values["Stng/Guidance/Lightbar/LEDsCount"] = L"40";
  EXPECT_FALSE(appliers.ApplyLightBarSettings());
  EXPECT_EQ(sink.shown.back(), "Number of LEDs is out of range 5..35\n");
  // The refusal wrote values back into the settings, so both texts are set again for the attempt
  // that must pass.
  settings.values["Stng/Guidance/Lightbar/OneLEDDeviation"] = L"50";
  settings.values["Stng/Guidance/Lightbar/LEDsCount"] = L"10";
  EXPECT_TRUE(appliers.ApplyLightBarSettings());
  EXPECT_EQ(engine.ledCount, 10);

  // An out-of-range stored radius: one tractor message, then colours, light bar and debug go on.
  sink.shown.clear();
  SetTractor(L"0", L"3", L"0", L"1", L"5");
  settings.values["Stng/Guidance/Tractor/UseSimulator"] = L"on";
  RecordingColours colours(sink);
  // The light bar texts accepted above are still in the map, so the radius of 0 is the one
  // violation that gives a message. It must be shown before the colours load, and the simulator
  // switch turning on shows that loading went on after the refusal.
  appliers.LoadAllSettings(colours);
  EXPECT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(colours.messagesBefore, 1u);
  EXPECT_TRUE(engine.simulatorOn);
}

// A switch written back is in the switch's own form, and what is written reads back the same.
TEST_F(SettingsAppliersTest, SwitchesAreWrittenAsOnOffAndReadBack) {
  const char* const debug[] = {"Stng/Guidance/Tractor/UseSimulator", "Stng/Guidance/Tractor/Logging",
                               "Stng/Guidance/Field/Show/DoShowDebugInfo"};
  for (const bool on : {true, false}) {
    engine.simulatorOn = engine.logging = engine.showDebugInfo = on;
    appliers.RevertDebugSettings();
    for (const char* id : debug) EXPECT_EQ(settings.values[id], on ? L"on" : L"off") << id;
    // Turned to the opposite first, so that only reading the texts can bring the values back.
    engine.simulatorOn = engine.logging = engine.showDebugInfo = !on;
    appliers.ApplyDebugSettings();
    EXPECT_EQ(engine.simulatorOn, on);
    EXPECT_EQ(engine.logging, on);
    EXPECT_EQ(engine.showDebugInfo, on);

    // The fixed-only switch belongs to the tractor settings, so the five numbers must be valid for
    // this apply to succeed.
    SetTractor(L"4", L"3", L"0.2", L"1.5", L"25");
    settings.values["Stng/Guidance/Tractor/UseOnlyRTKFixedSol"] = on ? L"on" : L"off";
    ASSERT_TRUE(appliers.ApplyTractorSettings());
    EXPECT_EQ(engine.useOnlyFixed, on);
    appliers.RevertTractorSettings();
    EXPECT_EQ(settings.values["Stng/Guidance/Tractor/UseOnlyRTKFixedSol"], on ? L"on" : L"off");
  }
}

// The typed reads: a count must be a whole number, and a switch is on only for "on".
TEST_F(SettingsAppliersTest, CountsAndSwitchesReadAsTheSettingsFrameworkTypesThem) {
  // 12.5 lies within 5..35 and is refused for not being whole, yet the message is the same as for
  // a count out of range.
  for (const wchar_t* count : {L"12.5", L"", L"ten"}) {
    sink.shown.clear();
    settings.values["Stng/Guidance/Lightbar/OneLEDDeviation"] = L"0.05";  // a refusal reverts it
    settings.values["Stng/Guidance/Lightbar/LEDsCount"] = count;
    EXPECT_FALSE(appliers.ApplyLightBarSettings());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0], "Number of LEDs is out of range 5..35\n");
  }
  for (const wchar_t* text : {L"1", L"true", L"True", L"On"}) {
    settings.values["Stng/Guidance/Tractor/UseSimulator"] = text;
    // Set to on beforehand, so that off afterwards shows the text was read and not taken as "on".
    // The match is case-sensitive: "On" counts as off.
    engine.simulatorOn = true;
    appliers.ApplyDebugSettings();
    EXPECT_FALSE(engine.simulatorOn);
  }
}
