// The analyzer's range check, the sweep's state machine and line parser (text split anywhere),
// and the picture it draws.

#include "Screens/RadioScreens/AnalyzerDrawing.h"
#include "Screens/RadioScreens/AnalyzerSweep.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"
#include "Utils/Text/TextConversion.h"

namespace {

using RadioScreens::AnalyzerRange;
using RadioScreens::AnalyzerSweep;
using RadioScreens::MakeAnalyzerRange;

// Each text read for its leading number, and (stop - start) / step points, none for a span
// below one step. A stop not above the start, or a step of 0 where the radio's model would widen
// it, gives the message and the built-in range; the internal modem and the FQ915 module sweep
// the range as read with 100 points for a step of 0, the internal modem's third value the count.
TEST(AnalyzerRangeTest, RangeIsReadAsLeadingNumbersAndAReversedOneRefused) {
  const struct {
    int type;
    const wchar_t *start, *stop, *step;
    bool valid;
    std::uint32_t first, last, count, third;
  } cases[] = {{1, L"400000000", L"470000000", L"50000", true, 400000000, 470000000, 1400, 1400},
               {2, L"850000000", L"990000000", L"25000", true, 850000000, 990000000, 5600, 25000},
               {4, L"400000000", L"470000000", L"1", true, 400000000, 470000000, 70000000, 1},
               {4, L"400000000abc", L"470000000 Hz", L"50000x", true, 400000000, 470000000, 1400, 50000},
               {4, L"400000000", L"470000000", L"0", false, 406000000, 470000000, 100, 50000},
               {3, L"400000000", L"470000000", L"0", false, 406000000, 470000000, 100, 50000},
               {1, L"400000000", L"470000000", L"0", true, 400000000, 470000000, 100, 100},
               {2, L"850000000", L"990000000", L"0", true, 850000000, 990000000, 100, 0},
               {4, L"400000000", L"470000000", L"x", false, 406000000, 470000000, 100, 50000},
               {4, L"400000000", L"400010000", L"50000", true, 400000000, 400010000, 0, 50000},
               {1, L"400000000", L"400010000", L"50000", true, 400000000, 400010000, 0, 0},
               {4, L"400000000", L"400000000", L"50000", false, 406000000, 470000000, 100, 50000},
               {4, L"470000000", L"400000000", L"50000", false, 406000000, 470000000, 100, 50000},
               {1, L"470000000", L"400000000", L"0", false, 406000000, 470000000, 100, 100},
               {2, L"990000000", L"850000000", L"0", false, 406000000, 470000000, 100, 50000},
               {1, L"x", L"470000000", L"50000", true, 0, 470000000, 9400, 9400},
               {4, L"400000000", L"-5", L"50000", true, 400000000, 4294967291u, 77899, 50000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Util::WideToUtf8(c.start) + " " + Util::WideToUtf8(c.stop) + " " + Util::WideToUtf8(c.step));
    const AnalyzerRange range = MakeAnalyzerRange(c.type, c.start, c.stop, c.step);
    EXPECT_EQ(range.problem.empty(), c.valid);
    EXPECT_EQ(range.start, c.first);
    EXPECT_EQ(range.stop, c.last);
    EXPECT_EQ(range.pointCount, c.count);
    EXPECT_EQ(range.step, c.third);
  }
}

TEST(AnalyzerSweepTest, StartsOnTheSeventhRedrawAndParsesSplitLines) {
  RecordingRadio radio;
  AnalyzerSweep sweep(4, MakeAnalyzerRange(4, L"461000000", L"461100000", L"25000"));
  // Neither the waiting redraws nor the one that starts the sweep draw its trace.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(sweep.Advance(radio));
  EXPECT_TRUE(radio.Calls().empty());
  EXPECT_FALSE(sweep.Advance(radio));
  EXPECT_EQ(radio.Calls(), std::vector<std::string>{"SCAN 461000000 461100000 25000"});
  EXPECT_EQ(sweep.GetState(), AnalyzerSweep::kSweeping);

  radio.scanText = "461025000 RSSI -8";
  EXPECT_TRUE(sweep.Advance(radio));
  EXPECT_TRUE(sweep.Points().empty());
  // The rest of the line, a line without a level (a point at the level before it), a short one,
  // then the next data line split, and one whose "-" has no digits after it.
  radio.scanText = "7\r\n461050000 no level\r\n4610\r\n461075000 RS";
  sweep.Advance(radio);
  radio.scanText = "SI -91\r\n461100000 RSSI -?\r\n";  // the last with no level: skipped
  sweep.Advance(radio);
  ASSERT_EQ(sweep.Points().size(), 3u);
  EXPECT_EQ(sweep.Points()[0].hz, 461025000u);
  EXPECT_EQ(sweep.Points()[0].dbm, -87);
  EXPECT_EQ(sweep.Points()[1].hz, 461050000u);
  EXPECT_EQ(sweep.Points()[1].dbm, -87);
  EXPECT_EQ(sweep.Points()[2].dbm, -91);
  EXPECT_EQ(radio.Calls().size(), 1u) << "an external radio is never asked into command mode by the sweep";
}

TEST(AnalyzerSweepTest, AFullSweepIsOverwrittenFromTheStartAfterTheStopFrequency) {
  AnalyzerSweep sweep(4, MakeAnalyzerRange(4, L"461000000", L"461100000", L"25000"));  // 4 points
  sweep.Feed("461000000 RSSI -80\r\n461025000 RSSI -81\r\n461050000 RSSI -82\r\n461075000 RSSI -83\r\n");
  ASSERT_EQ(sweep.Points().size(), 4u);
  EXPECT_EQ(sweep.WritePosition(), 0u);
  sweep.Feed("461000000 RSSI -70\r\n461025000 RSSI -71\r\n");
  EXPECT_EQ(sweep.Points()[0].dbm, -70);
  EXPECT_EQ(sweep.Points()[1].dbm, -71);
  EXPECT_EQ(sweep.Points()[2].dbm, -82);
  EXPECT_EQ(sweep.WritePosition(), 2u);
  sweep.Feed("461100000 RSSI -60\r\n");
  EXPECT_EQ(sweep.WritePosition(), 0u);
}

// The status line restarts the sweep and is then read as the other lines are: long enough to
// be a measurement, at 0 Hz, with the level of the line before it.
TEST(AnalyzerSweepTest, TheInternalModemRestartsWhenItsScanStops) {
  RecordingRadio radio;
  AnalyzerSweep sweep(1, MakeAnalyzerRange(1, L"400000000", L"470000000", L"50000"));
  for (int i = 0; i < 7; ++i) sweep.Advance(radio);
  sweep.Advance(radio);  // nothing yet: the radio is asked into command mode again
  radio.scanText = "400050000 RSSI -90\r\nScanning Stopped...\r\n";
  sweep.Advance(radio);
  EXPECT_EQ(radio.Calls(), (std::vector<std::string>{"SCAN 400000000 470000000 1400", "COMMAND MODE",
                                                     "SCAN 400000000 470000000 1400"}));
  EXPECT_TRUE(sweep.SweepFlag());
  ASSERT_EQ(sweep.Points().size(), 2u);
  EXPECT_EQ(sweep.Points()[1].hz, 0u);
  EXPECT_EQ(sweep.Points()[1].dbm, -90);
  EXPECT_TRUE(sweep.Pending().empty());
}

// Any line of 13 characters or more is a measurement, whatever its first nine characters hold:
// a frequency read from them, or 0 when they begin with no number.
TEST(AnalyzerSweepTest, ALineIsAMeasurementByItsLengthAlone) {
  AnalyzerSweep sweep(4, MakeAnalyzerRange(4, L"461000000", L"461100000", L"25000"));
  sweep.Feed("461000000 RSSI -80\r\nRSSI only -70\r\n  4610500 -75\r\n");
  ASSERT_EQ(sweep.Points().size(), 3u);
  EXPECT_EQ(sweep.Points()[1].hz, 0u);
  EXPECT_EQ(sweep.Points()[1].dbm, -70);
  EXPECT_EQ(sweep.Points()[2].hz, 4610500u);
  EXPECT_EQ(sweep.Points()[2].dbm, -75);
}

// A span below one step asks for no point, so none is kept.
TEST(AnalyzerSweepTest, ASpanBelowOneStepKeepsNoPoint) {
  AnalyzerSweep sweep(4, MakeAnalyzerRange(4, L"400000000", L"400010000", L"50000"));
  sweep.Feed("400000000 RSSI -80\r\n400000000 RSSI -81\r\n");
  EXPECT_TRUE(sweep.Points().empty());
}

class RecordingCanvas : public RadioScreens::IAnalyzerCanvas {
 public:
  void Colour(int r, int g, int b, int a) override { colour = {r, g, b, a}; }
  void Fill(float, float, float, float) override { ++fills; }
  void Line(float x1, float y1, float x2, float y2) override { lines.push_back({colour, {x1, y1, x2, y2}}); }
  void Text(float x, float y, const std::wstring& text) override { texts.push_back({text, {x, y}}); }

  std::array<int, 4> colour{};
  int fills = 0;
  std::vector<std::pair<std::array<int, 4>, std::array<float, 4>>> lines;
  std::vector<std::pair<std::wstring, std::array<float, 2>>> texts;
};

TEST(AnalyzerDrawingTest, GridLabelsMarkersAndTraceColours) {
  AnalyzerSweep sweep(4, MakeAnalyzerRange(4, L"400000000", L"470000000", L"50000"));
  sweep.Feed("400000000 RSSI -40\r\n410000000 RSSI -90\r\n");
  RecordingCanvas canvas;
  RadioScreens::DrawAnalyzer(canvas, {800, 480, false}, sweep);
  EXPECT_EQ(canvas.fills, 1);
  std::vector<std::wstring> labels;
  for (const auto& text : canvas.texts) labels.push_back(text.first);
  const std::vector<std::wstring> expected = {L"400.000", L"410.000", L"420.000", L"430.000", L"440.000", L"450.000",
                                              L"460.000", L"-40",     L"-50"};
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + 9, labels.begin()));
  EXPECT_EQ(labels.back(), L"MHz");
  // xsp = trunc(700 / 14) = 50, ysp = trunc(370 * 0.1) = 37: the first label at (40, 400), the
  // next ones 25 px left of their lines, "MHz" 40 px from the right and 76 px from the bottom.
  EXPECT_EQ(canvas.texts[0].second, (std::array<float, 2>{40, 400}));
  EXPECT_EQ(canvas.texts[1].second, (std::array<float, 2>{125, 400}));
  EXPECT_EQ(canvas.texts.back().second, (std::array<float, 2>{760, 404}));
  ASSERT_EQ(canvas.lines.size(), 15u + 11u + 1u);
  // The trace: red, x = trunc(f * 700 / 70e6) + 51, y = trunc((|dBm| - 40) * 3.7) + 30.
  EXPECT_EQ(canvas.lines.back().first, (std::array<int, 4>{250, 0, 0, 255}));
  EXPECT_EQ(canvas.lines.back().second, (std::array<float, 4>{51, 30, 151, 215}));

  AnalyzerSweep fq(2, MakeAnalyzerRange(2, L"850000000", L"990000000", L"25000"));
  RecordingCanvas markers;
  RadioScreens::DrawAnalyzer(markers, {800, 480, true}, fq);
  const auto cyan = std::count_if(markers.lines.begin(), markers.lines.end(),
                                  [](const auto& line) { return line.first == std::array<int, 4>{0, 255, 255, 255}; });
  EXPECT_EQ(cyan, 128);
}

// Every text of the plot in its own box: none over another, all on the screen and above the
// bottom line (the lowest 56 pixels of the 800 x 480 screen). Boxes as the screen's font draws
// them: digits and letters about 9.5 pixels wide, a line 17 pixels high.
TEST(AnalyzerDrawingTest, NoLabelRunsIntoAnotherOrUnderTheBottomLine) {
  struct Box {
    std::wstring text;
    float x1, y1, x2, y2;
  };
  const struct {
    int type;
    const wchar_t *start, *stop, *step;
  } ranges[] = {{4, L"406000000", L"470000000", L"50000"}, {2, L"902000000", L"928000000", L"25000"}};
  for (const auto& range : ranges) {
    AnalyzerSweep sweep(range.type, MakeAnalyzerRange(range.type, range.start, range.stop, range.step));
    RecordingCanvas canvas;
    RadioScreens::DrawAnalyzer(canvas, {800, 480, false}, sweep);
    std::vector<Box> boxes;
    for (const auto& text : canvas.texts) {
      const float x = text.second[0], y = text.second[1];
      boxes.push_back({text.first, x, y, x + 9.5f * float(text.first.size()), y + 17});
    }
    ASSERT_EQ(boxes.size(), 7u + 11u + 2u);
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      const Box& box = boxes[a];
      const std::string name = Util::WideToUtf8(box.text);
      EXPECT_TRUE(box.x1 >= 0 && box.y1 >= 0 && box.x2 <= 800 && box.y2 <= 480 - 56) << name;
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const Box& other = boxes[b];
        const bool apart = box.x2 <= other.x1 || other.x2 <= box.x1 || box.y2 <= other.y1 || other.y2 <= box.y1;
        EXPECT_TRUE(apart) << name << " runs into " << Util::WideToUtf8(other.text);
      }
    }
  }
}

}  // namespace
