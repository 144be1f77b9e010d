// The analyzer's drawing calls against the reference worked out on its own in Python
// (analyzer_reference.py) from the same sweep text: call by call, colours exact, coordinates
// within a pixel, texts equal. Once for the picture alone over a logging canvas, once for the
// screen 330 as the recording graphics wrapper saw it draw a sweep the radio gave it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Screens/RadioScreens/AnalyzerDrawing.h"
#include "Screens/RadioScreens/AnalyzerSweep.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "Screens/RadioScreens/tests/AnalyzerReference.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;

// The calls in the reference's text form, one a line.
class LoggingCanvas : public RadioScreens::IAnalyzerCanvas {
 public:
  void Colour(int r, int g, int b, int a) override { Add("colour", {double(r), double(g), double(b), double(a)}); }
  void Fill(float x1, float y1, float x2, float y2) override { Add("fill", {x1, y1, x2, y2}); }
  void Line(float x1, float y1, float x2, float y2) override { Add("line", {x1, y1, x2, y2}); }
  void Text(float x, float y, const std::wstring& text) override {
    Add("text", {x, y});
    // Add has just pushed the call, so back() is this one. The text goes last because it may
    // contain blanks, and the comparison takes the rest of the line as one piece.
    calls.back() += " " + Util::WideToUtf8(text);
  }
  std::vector<std::string> calls;

 private:
  void Add(const char* name, std::initializer_list<double> values) {
    std::string call = name;
    char number[32];
    for (double value : values) {
      // %g drops trailing zeros, so a whole number prints without a decimal point: 255 gives "
      // 255" and 12.5 gives " 12.5".
      std::snprintf(number, sizeof number, " %g", value);
      call += number;
    }
    calls.push_back(call);
  }
};

// Same name and text; numbers within one pixel (colours too, which are whole numbers).
bool CallsAgree(const std::string& drawn, const std::string& expected) {
  std::istringstream a(drawn), b(expected);
  std::string nameA, nameB;
  a >> nameA;
  b >> nameB;
  if (nameA != nameB) return false;
  // A text call has only its position as numbers; reading four would run into the text itself,
  // which may start with digits.
  const int numbers = nameA == "text" ? 2 : 4;
  for (int i = 0; i < numbers; ++i) {
    double x = 0, y = 0;
    // A missing or unreadable number on either side is a disagreement, not a zero.
    if (!(a >> x) || !(b >> y)) return false;
    // Colours allow no difference at all, so 254 against 255 fails, while a coordinate of 10
    // against 11 still agrees.
    if (std::fabs(x - y) > (nameA == "colour" ? 0.0 : 1.0)) return false;
  }
  std::string restA, restB;
  std::getline(a, restA);
  std::getline(b, restB);
  // For a text call this compares the whole text with its leading blank. For the others both rests
  // are normally empty, so a surplus number on one side fails here.
  return restA == restB;
}

TEST(AnalyzerReferenceTest, DrawingAgreesWithTheIndependentReference) {
  if (!RadioScreens::ReferenceAvailable()) GTEST_SKIP() << "no python3";
  // The process id keeps test runs going on at the same time out of each other's sweep file.
  const fs::path folder = fs::temp_directory_path() / ("analyzer-reference-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The cases cover three modem types and very different densities: 41, 1401 and 71 regular
  // measurements, plus the two odd lines that MakeReferenceSweep mixes in. Only the last one draws
  // with the USA flag.
  const struct {
    int type;
    const char *start, *stop, *step;
    bool usa;
  } cases[] = {{4, "433000000", "434000000", "25000", false},
               {1, "400000000", "470000000", "50000", false},
               {2, "850000000", "990000000", "2000000", true}};
  for (const auto& c : cases) {
    const RadioScreens::ReferenceSweep sweep = RadioScreens::MakeReferenceSweep(c.start, c.stop, c.step);
    const fs::path text = folder / "sweep.txt";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Python opens it. Binary mode keeps the "\r\n" endings the same as in the text fed to the
    // sweep below.
    std::ofstream(text, std::ios::binary) << sweep.text;
    RadioScreens::AnalyzerSweep drawnSweep(
        c.type, RadioScreens::MakeAnalyzerRange(c.type, Util::Utf8ToWide(c.start), Util::Utf8ToWide(c.stop),
                                                Util::Utf8ToWide(c.step)));
    drawnSweep.Feed(sweep.text);
    LoggingCanvas canvas;
    RadioScreens::DrawAnalyzer(canvas, {800, 480, c.usa}, drawnSweep);

    std::string arguments = std::string("calls --start ") + c.start + " --stop " + c.stop + " --step " + c.step +
                            " --sweep '" + text.string() + "'" + (c.usa ? " --usa" : "");
    const std::vector<std::string> expected = RadioScreens::RunReference(arguments);
    // A wrong count does not end the test, so the calls that both sides have are still compared
    // and the first difference is reported.
    EXPECT_EQ(canvas.calls.size(), expected.size()) << c.start << "-" << c.stop;
    int differing = 0;
    // Each disagreement raises the count, but only the first five are printed; one early shift in
    // the sequence would otherwise flood the log.
    for (std::size_t i = 0; i < std::min(expected.size(), canvas.calls.size()); ++i)
      if (!CallsAgree(canvas.calls[i], expected[i]) && differing++ < 5)
        ADD_FAILURE() << "call " << i << ": drawn \"" << canvas.calls[i] << "\", reference \"" << expected[i] << "\"";
    EXPECT_EQ(differing, 0) << c.start << "-" << c.stop;
  }
  fs::remove_all(folder);
}

// The recorder's line in the reference's form, relative to the picture's corner; empty for a
// call the picture does not make.
std::string AsReferenceCall(const std::string& recorded, float x0, float y0) {
  std::istringstream in(recorded);
  std::string name;
  in >> name;
  char text[64];
  if (name == "SetForegroundColor") {
    int r = 0, g = 0, b = 0, a = 0;
    in >> r >> g >> b >> a;
    // A colour has no position, so it passes through without the corner being subtracted.
    return "colour " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " + std::to_string(a);
  }
  if (name == "Line" || name == "FilledRect") {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    in >> x1 >> y1 >> x2 >> y2;
    // The recorder holds window coordinates while the reference starts at 0 0, so the corner is
    // taken off both points: with x0 at 10, a line from 15 begins at 5.
    std::snprintf(text, sizeof text, "%s %g %g %g %g", name == "Line" ? "line" : "fill", x1 - x0, y1 - y0, x2 - x0,
                  y2 - y0);
    return text;
  }
  if (name == "Text") {
    // The recorded text call has a font number before its position. The reference form has none,
    // so it is read and dropped.
    int font = 0;
    double x = 0, y = 0;
    in >> font >> x >> y;
    std::string rest;
    std::getline(in, rest);
    std::snprintf(text, sizeof text, "text %g %g", x - x0, y - y0);
    // The rest still has its leading blank, so it joins on directly. It never passes through the
    // 64-character buffer, so a long text is not cut.
    return text + rest;
  }
  return {};
}

TEST_F(RadioScreensTest, TheAnalyzerScreenDrawsTheSweepAsTheReferenceExpects) {
  if (!RadioScreens::ReferenceAvailable()) GTEST_SKIP() << "no python3";
  // The recorder is built on gfx_, so that text calls appear in the same record, and in the same
  // order, as the lines and fills.
  CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
  radio_->type = 4;
  Set("Stng/Communication/UHFModem/FrequecyScanner/StartFrequency", L"433000000");
  Set("Stng/Communication/UHFModem/FrequecyScanner/StopFrequency", L"434000000");
  Set("Stng/Communication/UHFModem/FrequecyScanner/FrequencyStep", L"25000");
  const RadioScreens::ReferenceSweep sweep = RadioScreens::MakeReferenceSweep("433000000", "434000000", "25000");
  // The range settings have to be in place before this, because the sweep is started from screen
  // 332 and its request is checked against them below.
  ShowFresh(332);
  Press("Start");
  ASSERT_EQ(CurrentId(), 330);
  // Redraws until the sweep has started and the radio's text was read.
  bool fed = false;
  // The limit of 40 turns makes a screen that never reads the text fail the assertion below
  // instead of looping forever.
  for (int turn = 0; turn < 40 && !(fed && radio_->scanText.empty()); ++turn) {
    // The text is held back until the radio has had two calls, the second being the sweep request,
    // so it cannot be read before the sweep was asked for.
    if (!fed && radio_->Calls().size() >= 2) {
      radio_->scanText = sweep.text;
      fed = true;
    }
    clock_.Advance(500);
    Current()->InvalidateArea();
    Step();
  }
  // at() throws if the radio had fewer than two calls, so a missing request fails the test instead
  // of reading past the end.
  ASSERT_EQ(radio_->Calls().at(1), "SCAN 433000000 434000000 25000");
  ASSERT_TRUE(fed && radio_->scanText.empty()) << "the text was read";
  // The redraws of the loop are discarded; what is compared is one redraw with the whole sweep
  // already read.
  gfx_->ClearCalls();
  Current()->InvalidateArea();
  Step();

  const CGUIRect area = Current()->GetAbsRect();
  std::vector<std::string> drawn;
  for (const std::string& recorded : gfx_->GetCalls()) {
    const std::string call = AsReferenceCall(recorded, area.x1, area.y1);
    if (!call.empty()) drawn.push_back(call);
  }
  // The picture starts with its white ground over the screen's area (the window's own clear
  // before it fills the same area in another colour).
  const std::string ground = "fill 0 0 " + FormatRecordedValue(area.x2 - area.x1) + " " + FormatRecordedValue(area.y2 - area.y1);
  // The search starts at 1 because each candidate is tested together with the call before it. The
  // fill alone would not do, as the window's own clear covers the same area.
  std::size_t first = 1;
  while (first < drawn.size() && !(drawn[first] == ground && drawn[first - 1] == "colour 255 255 255 255")) ++first;
  ASSERT_LT(first, drawn.size()) << ground;
  // The white colour call becomes entry 0: with the ground found at index 3, entries 0 and 1 go
  // and the colour at 2 stays.
  drawn.erase(drawn.begin(), drawn.begin() + std::ptrdiff_t(first - 1));

  const fs::path text = fs::temp_directory_path() / ("analyzer-screen-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(text, std::ios::binary) << sweep.text;
  const std::vector<std::string> expected = RadioScreens::RunReference(
      "calls --start 433000000 --stop 434000000 --step 25000 --width " + FormatRecordedValue(area.x2 - area.x1) +
      " --height " + FormatRecordedValue(area.y2 - area.y1) + " --sweep '" + text.string() + "'");
  // RunReference has read all the output and waited for Python to end, so the file is no longer
  // needed.
  fs::remove(text);
  // The screen may draw more after the picture, so extra calls at the end are accepted and only
  // the reference's length is compared.
  ASSERT_GE(drawn.size(), expected.size());
  int differing = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (!CallsAgree(drawn[i], expected[i]) && differing++ < 5)
      ADD_FAILURE() << "call " << i << ": drawn \"" << drawn[i] << "\", reference \"" << expected[i] << "\"";
  EXPECT_EQ(differing, 0);
  CFntWrap::DeleteInstance();
}

}  // namespace
