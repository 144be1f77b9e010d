// Screen 330 as the recording graphics wrapper sees it: the grid on every redraw, the FQ915
// USA channel markers and the trace only once the sweep runs; a range the settings give with text
// after a number and a 1 Hz step, swept as given; a step of 0 by radio.

#include <algorithm>

#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "Screens/RadioScreens/CKP4UHFAnalyzerScreen.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"

namespace {

using CKP4UHFAnalyzerScreenTest = RadioScreensTest;

const std::string kCyan = "SetForegroundColor 0 255 255 255";

}  // namespace

TEST_F(CKP4UHFAnalyzerScreenTest, TheChannelMarkersShowOnlyOnceTheSweepRuns) {
  radio_->type = 2;
  radio_->region = 1;
  ShowFresh(332);
  Press("Start");
  ASSERT_EQ(CurrentId(), 330);
  int redraws = 0;
  bool markersBeforeScan = false;
  for (; redraws < 20 && radio_->Calls().size() < 2; ++redraws) {
    gfx_->ClearCalls();
    clock_.Advance(500);
    Current()->InvalidateArea();
    Step();
    const auto calls = gfx_->GetCalls();
    markersBeforeScan = markersBeforeScan || std::find(calls.begin(), calls.end(), kCyan) != calls.end();
  }
  ASSERT_EQ(radio_->Calls().size(), 2u) << "the sweep started";
  EXPECT_EQ(radio_->Calls()[1], "SCAN 850000000 990000000 25000");
  EXPECT_FALSE(markersBeforeScan) << "no marker while the sweep waits or starts";
  gfx_->ClearCalls();
  clock_.Advance(500);
  Current()->InvalidateArea();
  Step();
  const auto calls = gfx_->GetCalls();
  const auto cyan = std::find(calls.begin(), calls.end(), kCyan);
  ASSERT_NE(cyan, calls.end()) << "the markers while the sweep runs";
  EXPECT_EQ(std::count_if(cyan + 1, calls.end(), [](const std::string& call) { return call.rfind("Line ", 0) == 0; }),
            128);
  // The automation sees the screen's base properties only.
  const auto properties = Current()->GetAutoTestProperties();
  EXPECT_EQ(properties.count("DrawnPoints") + properties.count("DrawnLatestHz"), 0u);
}

TEST_F(CKP4UHFAnalyzerScreenTest, TheSettingsRangeIsReadForItsLeadingNumbersAndSweptWhole) {
  radio_->type = 4;
  Set("Stng/Communication/UHFModem/FrequecyScanner/StartFrequency", L"400000000 Hz");
  Set("Stng/Communication/UHFModem/FrequecyScanner/StopFrequency", L"470000000");
  Set("Stng/Communication/UHFModem/FrequecyScanner/FrequencyStep", L"1");
  ShowFresh(332);
  Press("Start");
  ASSERT_EQ(CurrentId(), 330);
  for (int i = 0; i < 20 && radio_->Calls().size() < 2; ++i) {
    clock_.Advance(500);
    Current()->InvalidateArea();
    Step();
  }
  EXPECT_EQ(MessageText(), L"") << "no message";
  EXPECT_EQ(radio_->Calls(), (std::vector<std::string>{"HOLD", "SCAN 400000000 470000000 1"}));
  const auto* screen = dynamic_cast<CKP4UHFAnalyzerScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetSweep().Range().pointCount, 70000000u);
}

// A step of 0: the internal modem (handed the 100 points as its third value) and the FQ915
// module sweep the range the settings give, with no message; an external radio, whose model
// would widen the step to 100 Hz, gets the message and the built-in range.
TEST_F(CKP4UHFAnalyzerScreenTest, AZeroStepIsSweptAsGivenOnlyWhereTheRadioTakesIt) {
  const struct {
    int type;
    const char* set;
    bool message;
    const char* scan;
  } cases[] = {{1, "UHFModem", false, "SCAN 400000000 470000000 100"},
               {2, "FQ915", false, "SCAN 850000000 990000000 0"},
               {4, "UHFModem", true, "SCAN 406000000 470000000 50000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string set = std::string("Stng/Communication/") + c.set + "/FrequecyScanner/FrequencyStep";
    Set(set.c_str(), L"0");
    ShowFresh(332);
    // A radio of its own for each case, after the last plot has been left.
    radio_ = std::make_shared<RecordingRadio>();
    radio_->type = c.type;
    RadioScreens::SetRadioDevice(radio_);
    Press("Start");
    ASSERT_EQ(CurrentId(), 330);
    for (int i = 0; i < 20 && radio_->Calls().size() < 2; ++i) {
      clock_.Advance(500);
      Current()->InvalidateArea();
      Step();
    }
    EXPECT_EQ(MessageShown(), c.message) << Util::WideToUtf8(MessageText());
    ASSERT_GE(radio_->Calls().size(), 2u);
    EXPECT_EQ(radio_->Calls()[1], c.scan);
  }
}
