// The analyzer's drawing calls against the reference worked out on its own in Python
// (analyzer_reference.py) from the same sweep text: call by call, colours exact, coordinates
// within a pixel, texts equal.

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
#include "Screens/RadioScreens/tests/AnalyzerReference.h"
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
    calls.back() += " " + Util::WideToUtf8(text);
  }
  std::vector<std::string> calls;

 private:
  void Add(const char* name, std::initializer_list<double> values) {
    std::string call = name;
    char number[32];
    for (double value : values) {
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
  const int numbers = nameA == "text" ? 2 : 4;
  for (int i = 0; i < numbers; ++i) {
    double x = 0, y = 0;
    if (!(a >> x) || !(b >> y)) return false;
    if (std::fabs(x - y) > (nameA == "colour" ? 0.0 : 1.0)) return false;
  }
  std::string restA, restB;
  std::getline(a, restA);
  std::getline(b, restB);
  return restA == restB;
}

TEST(AnalyzerReferenceTest, DrawingAgreesWithTheIndependentReference) {
  if (!RadioScreens::ReferenceAvailable()) GTEST_SKIP() << "no python3";
  const fs::path folder = fs::temp_directory_path() / ("analyzer-reference-" + std::to_string(::getpid()));
  fs::create_directories(folder);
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
    EXPECT_EQ(canvas.calls.size(), expected.size()) << c.start << "-" << c.stop;
    int differing = 0;
    for (std::size_t i = 0; i < std::min(expected.size(), canvas.calls.size()); ++i)
      if (!CallsAgree(canvas.calls[i], expected[i]) && differing++ < 5)
        ADD_FAILURE() << "call " << i << ": drawn \"" << canvas.calls[i] << "\", reference \"" << expected[i] << "\"";
    EXPECT_EQ(differing, 0) << c.start << "-" << c.stop;
  }
  fs::remove_all(folder);
}

}  // namespace
