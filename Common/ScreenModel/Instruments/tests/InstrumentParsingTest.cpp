// The received-text rules: point lines, the byte buffer under them, meter readings and the sent
// fields.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "Ports/PortTestSupport.h"
#include "ScreenModel/Instruments/LaserMeterReading.h"
#include "ScreenModel/Instruments/LeicaDistoD8ReceivingManager.h"
#include "ScreenModel/Instruments/ReceivedLineBuffer.h"
#include "ScreenModel/Instruments/TotalStationPointImport.h"
#include "ScreenModel/Instruments/TotalStationSendText.h"

namespace {

using SCREEN_MODEL::ReceivedPoint;

// One row of the table below. For a line that must be refused, only `line` and `parses` are looked
// at; the other fields are fillers.
struct LineCase {
  std::wstring line;
  bool parses;
  std::wstring name;
  double x, y, z;
  std::wstring code;
};

// Covers the edges of the line format: the required fourth comma, commas inside the code, blanks
// or units next to a number, the 50-character limit from both sides, and numbers that are not
// finite. An empty name and an empty code are both accepted.
TEST(PointLineTest, FieldsAndRefusals) {
  const std::wstring code50(50, L'C');
  const std::wstring code51(51, L'C');
  // A character outside the BMP is one character of the code, whatever UTF-16 makes of it.
  const std::wstring astral50 = std::wstring(49, L'C') + L"\U0001F332";
  const std::wstring astral51 = std::wstring(50, L'C') + L"\U0001F332";
  const std::vector<LineCase> cases = {
      {L"P1,100.5,200.25,10,TREE", true, L"P1", 100.5, 200.25, 10, L"TREE"},
      {L"P2,1,2,3", false, L"", 0, 0, 0, L""},
      {L"P3,1,2,3,", true, L"P3", 1, 2, 3, L""},
      {L"P4,1,2,3,A,B", true, L"P4", 1, 2, 3, L"A,B"},
      {L"P5,1.5m,2,3,X", false, L"", 0, 0, 0, L""},
      {L"P6,1, 2,3,X", false, L"", 0, 0, 0, L""},
      {L",-1e3,2E-2,0,", true, L"", -1000, 0.02, 0, L""},
      {L"Baum \u00e4,1,2,3,K\u00fc", true, L"Baum \u00e4", 1, 2, 3, L"K\u00fc"},
      {L"P7,1,2,3," + code50, true, L"P7", 1, 2, 3, code50},
      {L"P8,1,2,3," + code51, false, L"", 0, 0, 0, L""},
      {L"P9,1,2,3," + astral50, true, L"P9", 1, 2, 3, astral50},
      {L"P10,1,2,3," + astral51, false, L"", 0, 0, 0, L""},
      // The number reader takes these in any case; none is a place.
      {L",nAn,0,1,", false, L"", 0, 0, 0, L""},
      {L"N1,1,-nan,3,", false, L"", 0, 0, 0, L""},
      {L"N2,1,2,INF,", false, L"", 0, 0, 0, L""},
      {L"N3,-Infinity,2,3,", false, L"", 0, 0, 0, L""},
      {L"N4,1e999,2,3,", false, L"", 0, 0, 0, L""},
      {L"N5,1.7976931348623157e308,2,-0,", true, L"N5", 1.7976931348623157e308, 2, 0, L""},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ReceivedPoint point;
    // The failing row's index is printed, and the table stops there, because the field checks
    // below make no sense after a wrong verdict.
    ASSERT_EQ(SCREEN_MODEL::ParsePointLine(cases[i].line, point), cases[i].parses) << i;
    if (!cases[i].parses) continue;
    EXPECT_EQ(point.name, cases[i].name) << i;
    EXPECT_DOUBLE_EQ(point.X, cases[i].x) << i;
    EXPECT_DOUBLE_EQ(point.Y, cases[i].y) << i;
    // This comparison treats -0 and 0 as equal, which the row with "-0" relies on.
    EXPECT_DOUBLE_EQ(point.Z, cases[i].z) << i;
    EXPECT_EQ(point.code, cases[i].code) << i;
  }
  // The trailing blank makes the conversion fail, and the preset 7.0 shows that a failure does not
  // write to the output.
  double untouched = 7.0;
  EXPECT_FALSE(SCREEN_MODEL::ParseNumberToken(L"12 ", untouched));
  EXPECT_EQ(untouched, 7.0);
}

// The literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  // N counts the literal's closing NUL, hence the minus one. Passing the length matters: a string
  // built from the bare pointer would end at the first NUL inside the text.
  return std::string(text, N - 1);
}

std::vector<std::wstring> Names(SCREEN_MODEL::TotalStationReceivedData& data) {
  std::vector<std::wstring> names;
  for (const auto& point : data.points) names.push_back(point.name);
  return names;
}

// Feeds the buffer in awkward pieces and checks after each one which records exist. Decoding has
// to wait for the full line, or the split "é" would be malformed in both halves.
TEST(ReceivedLinesTest, OnlyCompleteLinesAreDecoded) {
  SCREEN_MODEL::TotalStationReceivedData data;
  // "é" (C3 A9) split between two reads, a NUL inside a chunk, two lines in one chunk.
  data.text.Append(Bytes("A1,1,2,3,X\r\nB\xC3"));
  SCREEN_MODEL::ParseReceivedLines(data);
  EXPECT_EQ(Names(data), (std::vector<std::wstring>{L"A1"}));
  // The line now has its CR but not its LF, so it is still incomplete and the count stays at one.
  data.text.Append(Bytes("\xA9,4,5,6,Y\r"));
  SCREEN_MODEL::ParseReceivedLines(data);
  EXPECT_EQ(data.points.size(), 1u);
  // The leading LF completes the second point. The NUL vanishes from the name, giving "C1", and
  // the last line is dropped because its bytes are not UTF-8. The literal is split after \0 since
  // "\01" would be read as a single octal escape.
  data.text.Append(Bytes("\nC\0" "1,7,8,9,Z\r\nD1,1,2,3,W\r\n\xFF\xFE,1,2,3,V\r\n"));
  SCREEN_MODEL::ParseReceivedLines(data);
  EXPECT_EQ(Names(data), (std::vector<std::wstring>{L"A1", L"B\u00e9", L"C1", L"D1"}));
  EXPECT_TRUE(data.text.Pending().empty());

  data.text.Append(std::string("\x1A"));
  EXPECT_TRUE(SCREEN_MODEL::IsEndOfTransmission(data));
  // A second byte after the marker makes the remainder ordinary pending text again.
  data.text.Append(std::string("E"));
  EXPECT_FALSE(SCREEN_MODEL::IsEndOfTransmission(data));
}

// Only G1 has three finite numbers. The other lines fail on "nAn", "inf" and the unit in "1m", and
// none of them may leave a total-station entry in the log.
TEST(ReceivedLinesTest, ARefusedLineIsDroppedSilentlyAndNoPointIsMadeOfIt) {
  TestSupport::PortLogCapture log;
  SCREEN_MODEL::TotalStationReceivedData data;
  data.text.Append(std::string(",nAn,0,1,\r\nG1,1,2,3,\r\nG2,inf,2,3,\r\nG3,1m,2,3,\r\n"));
  SCREEN_MODEL::ParseReceivedLines(data);
  EXPECT_EQ(Names(data), (std::vector<std::wstring>{L"G1"}));
  EXPECT_EQ(log.Text().find("Total station"), std::string::npos) << log.Text();
}

// Parses after every chunk, as the worker does: 200 chunks of 1000 lines plus one last line make
// 200001 records, with none discarded and nothing logged.
TEST(ReceivedLinesTest, EveryReceivedPointIsKeptHoweverManyWait) {
  TestSupport::PortLogCapture log;
  SCREEN_MODEL::TotalStationReceivedData data;
  std::string chunk;
  for (int i = 0; i < 1000; ++i) chunk += "P,1,2,3,\r\n";
  for (int i = 0; i < 200; ++i) {
    data.text.Append(chunk);
    SCREEN_MODEL::ParseReceivedLines(data);
  }
  data.text.Append(std::string("last,1,2,3,\r\n"));
  SCREEN_MODEL::ParseReceivedLines(data);
  // An assertion that stops the test, because `back()` below needs a non-empty vector.
  ASSERT_EQ(data.points.size(), 200001u);
  EXPECT_EQ(data.points.back().name, L"last");
  EXPECT_EQ(log.Text(), "");
}

// Exercises the buffer alone. An unfinished line that grows past the cap is thrown away up to its
// CR LF, while complete lines before and after it survive.
TEST(ReceivedLinesTest, AnOverlongLineIsDroppedUpToItsEnd) {
  SCREEN_MODEL::ReceivedLineBuffer buffer;
  buffer.Append(std::string("K1,1,2,3,\r\n"));
  buffer.Append(std::string(3000, 'x'));
  buffer.Append(std::string(3000, 'x') + "\r");  // over the cap; the CR may start its CR LF
  EXPECT_EQ(buffer.DroppedLines(), 1u);
  // The 12 extra bytes are the complete K1 line with its CR LF, 11 bytes, plus the CR kept from
  // the dropped line.
  EXPECT_LE(buffer.Pending().size(), SCREEN_MODEL::ReceivedLineBuffer::kMaxPendingBytes + 12);
  // Still the same overlong line, so the dropped count must stay at one until its CR LF arrives
  // and K2 begins.
  buffer.Append(std::string(5000, 'y'));
  buffer.Append(std::string("y\r\nK2,1,2,3,\r\n"));
  std::string line;
  std::vector<std::string> lines;
  while (buffer.NextLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"K1,1,2,3,", "K2,1,2,3,"}));
  EXPECT_EQ(buffer.DroppedLines(), 1u);

  // A CR LF split across the end of the dropped line.
  buffer.Append(std::string(5000, 'z') + "\r");
  // The LF pairs with the CR from the previous append and ends the dropped line, so K3 is the next
  // line out.
  buffer.Append(std::string("\nK3,1,2,3,\r\n"));
  ASSERT_TRUE(buffer.NextLine(line));
  EXPECT_EQ(line, "K3,1,2,3,");
}

// The worker's reading record is the distance reading that the map access's parser reads: the
// parser gives the value, and a complete word is what counts as a reading.
static_assert(std::is_base_of<MapAccess::DistanceReading, SCREEN_MODEL::LeicaDistoD8ReceivedData>::value, "");

// A reading is found by position: six characters, a sign place, eight digits and one closing
// character. Without that last character the word is incomplete and refused, and of two words the
// first one counts. The rows with "*" and a blank in the sign place both give non-negative values.
TEST(MeterReadingTest, FormatTable) {
  struct Case {
    std::string text;
    bool parses;
    double value;
  };
  const std::vector<Case> cases = {
      {"31..00+00512763 ", true, 512763},
      {"31..00-00040597 ", true, -40597},
      {"31..00*00080042 ", true, 80042},
      {"31..00+0051A763 ", false, 0},
      {"31..00+00512763", false, 0},
      {"31..00+00512763 31..00+00000001 ", true, 512763},
      {"xxxxxx 00000000xxxx", true, 0},
  };
  for (const Case& c : cases) {
    SCREEN_MODEL::LeicaDistoD8ReceivedData data;
    // No row expects -1 as its value, so finding it afterwards proves the parser left the field
    // alone.
    data.lastValue = -1;
    data.text = c.text;
    MapAccess::ParseDistanceReading(data);
    EXPECT_EQ(SCREEN_MODEL::HoldsReadingWord(c.text), c.parses) << c.text;
    EXPECT_EQ(data.lastValue, c.parses ? c.value : -1) << c.text;
  }
}

// CR and LF are replaced one by one, so "\r\n" becomes two underscores. With 17 significant digits
// 0.1 is written as 0.10000000000000001, enough for a reader to get back exactly the same double.
TEST(SendTextTest, FieldsAndNumbers) {
  EXPECT_EQ(SCREEN_MODEL::SendField(L"P 1"), "P_1");
  EXPECT_EQ(SCREEN_MODEL::SendField(L"A B\r\nC"), "A_B__C");
  EXPECT_EQ(SCREEN_MODEL::SendField(L"B\u00e4ume"), "B\xC3\xA4ume");
  EXPECT_EQ(SCREEN_MODEL::SendNumber(100.5), "100.5");
  EXPECT_EQ(SCREEN_MODEL::SendNumber(10.0), "10");
  EXPECT_EQ(SCREEN_MODEL::SendNumber(0.1), "0.10000000000000001");
  EXPECT_EQ(SCREEN_MODEL::SendNumber(-0.00001), "-1.0000000000000001e-05");
  EXPECT_EQ(SCREEN_MODEL::SendNumber(1e17), "1e+17");
  EXPECT_EQ(SCREEN_MODEL::SendNumber(0.8203047484373349), "0.82030474843733492");
}

}  // namespace
