// The simulators' script, their generated lines and readings, and both ends of the pty.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "InstrumentScript.h"
#include "InstrumentSimulator.h"

namespace {

using InstrumentSim::ParseScript;
using InstrumentSim::Script;
using InstrumentSim::ScriptStep;

// Covers the step kinds except wait-file, which the pty tests below use. The comment and the empty
// line add no step, which leaves 11.
TEST(InstrumentScriptTest, StepsEscapesAndErrors) {
  Script script;
  std::string error;
  ASSERT_TRUE(ParseScript("# comment\n\nsend A\\r\\n\\x00\\u00e9\\\\\nchunk random 1 5 9\nchunk 10\ngap 120\n"
                          "pause 5\npoints 3 7\nend\nflood 100\nreading -40597\nevery 500\nwait-input 100\n",
                          script, error))
      << error;
  ASSERT_EQ(script.steps.size(), 11u);
  // The length is given because the text holds a zero byte, where a plain C string would end: A,
  // CR, LF, 0, the two bytes of U+00E9 and the backslash make 7.
  EXPECT_EQ(script.steps[0].bytes, std::string("A\r\n\0\xC3\xA9\\", 7));
  EXPECT_EQ(script.steps[1].kind, ScriptStep::ChunkRandom);
  EXPECT_EQ(script.steps[1].second, 5);
  EXPECT_EQ(script.steps[2].kind, ScriptStep::Chunk);
  EXPECT_EQ(script.steps[2].first, 10);
  EXPECT_EQ(script.steps[8].first, -40597);

  // Each text breaks one rule: an unknown word, a missing or negative time, B below A, an unknown
  // or short escape, a count that is no number, and wait-file without a path or without its time.
  for (const char* bad : {"jump 3\n", "pause\n", "pause -1\n", "chunk random 5 1 0\n", "send \\q\n", "send \\x4\n",
                          "points many 1\n", "wait-file\n", "wait-file /tmp/go\n"}) {
    EXPECT_FALSE(ParseScript(bad, script, error)) << bad;
    // rfind with position 0 matches only at the start, so this tests the prefix.
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
}

TEST(InstrumentScriptTest, GeneratedLinesAndReadings) {
  const auto lines = InstrumentSim::GeneratePointLines(200, 42);
  ASSERT_EQ(lines.size(), 200u);
  // The same seed must repeat the lines exactly, since the pty test builds its expected bytes with
  // a second call.
  EXPECT_EQ(lines, InstrumentSim::GeneratePointLines(200, 42));
  EXPECT_NE(lines, InstrumentSim::GeneratePointLines(200, 43));
  EXPECT_EQ(lines[0].rfind("S42-1,", 0), 0u);
  for (const std::string& line : lines) {
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    // The five fields need four commas even when the code is empty.
    EXPECT_GE(std::count(line.begin(), line.end(), ','), 4);
  }
  EXPECT_EQ(InstrumentSim::FormatMeterReading(512763), "31..00+00512763 ");
  EXPECT_EQ(InstrumentSim::FormatMeterReading(-40597), "31..00-00040597 ");
  // Ten digits do not fit and are clamped to eight nines, which keeps the width.
  EXPECT_EQ(InstrumentSim::FormatMeterReading(1000000000), "31..00+99999999 ");
}

// Reads from the program's end until `count` bytes arrived or a second passed.
std::string ReadFrom(int fd, std::size_t count) {
  std::string got;
  char buffer[4096];
  while (got.size() < count) {
    pollfd wait{fd, POLLIN, 0};
    // The second applies to each wait, not to the total, so data that keeps trickling in is read
    // on. Silence returns what has arrived, and the caller's comparison fails instead of hanging.
    if (::poll(&wait, 1, 1000) <= 0) break;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

TEST(InstrumentSimulatorTest, PlaysInChunksAndKeepsTheTranscript) {
  InstrumentSim::InstrumentSimulator simulator;
  ASSERT_TRUE(simulator.IsOpen());
  // O_NOCTTY keeps the pty from becoming the test's controlling terminal.
  const int fd = ::open(simulator.GetDevicePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  Script script;
  std::string error;
  // wait-input holds the points back until the write below has reached the transcript. "chunk 0"
  // ends the random sizes, so the marker goes out whole.
  ASSERT_TRUE(ParseScript("wait-input 2000\nchunk random 1 7 3\npoints 50 1\nchunk 0\nend\n", script, error));
  simulator.Play(script);
  ASSERT_EQ(::write(fd, "P 1 2 3 C\n", 10), 10);
  std::string expected;
  for (const std::string& line : InstrumentSim::GeneratePointLines(50, 1)) expected += line;
  expected += '\x1A';
  // However the random writes cut the block, the bytes must join up to the generated lines and the
  // end marker.
  EXPECT_EQ(ReadFrom(fd, expected.size()), expected);
  ASSERT_TRUE(simulator.WaitUntilPlayed(2000));
  EXPECT_EQ(simulator.Transcript(), "P 1 2 3 C\n");
  // Counts only what the simulator wrote, not the ten bytes it received.
  EXPECT_EQ(simulator.BytesSent(), expected.size());

  simulator.ClosePty();
  // The test's own descriptor is still open, but with the near end closed the write must not take
  // the byte.
  EXPECT_LT(::write(fd, "x", 1), 1);
  ::close(fd);
}

TEST(InstrumentSimulatorTest, WaitFileHoldsTheBytesUntilTheGoAhead) {
  // An array and not a pointer to a literal, because mkdtemp writes the final name over the X's.
  char folder[] = "/tmp/instrument-sim-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string go = std::string(folder) + "/go";
  InstrumentSim::InstrumentSimulator simulator;
  ASSERT_TRUE(simulator.IsOpen());
  const int fd = ::open(simulator.GetDevicePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  Script script;
  std::string error;
  // The limit of 10 seconds is far above the 100 ms checked below, so it is the file that ends the
  // wait, not the deadline.
  ASSERT_TRUE(ParseScript("wait-file " + go + " 10000\nsend OK\n", script, error)) << error;
  ASSERT_EQ(script.steps[0].kind, ScriptStep::WaitFile);
  simulator.Play(script);
  pollfd quiet{fd, POLLIN, 0};
  EXPECT_EQ(::poll(&quiet, 1, 100), 0) << "nothing before the file is there";
  // A timeout of 0 only asks for the present state.
  EXPECT_FALSE(simulator.WaitUntilPlayed(0));
  // The temporary stream creates and closes the file within this statement; the step looks only
  // for its existence.
  std::ofstream(go).put('1');
  EXPECT_EQ(ReadFrom(fd, 2), "OK");
  EXPECT_TRUE(simulator.WaitUntilPlayed(2000));
  ::close(fd);
  std::remove(go.c_str());
  ::rmdir(folder);
}

// Runs the built program as a separate process and knows it only by the path it prints, its exit
// code and the transcript file.
TEST(InstrumentSimulatorTest, TheProgramPrintsItsPtyAndWritesTheTranscript) {
  char folder[] = "/tmp/instrument-sim-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string script = std::string(folder) + "/script.txt";
  const std::string transcript = std::string(folder) + "/transcript.txt";
  std::ofstream(script) << "wait-input 3000\nsend A1,1,2,3,X\\r\\n\nend\n";
  const std::string command = std::string(TOTAL_STATION_SIM_PROGRAM) + " --script " + script + " --transcript " +
                              transcript + " --hold 200";
  FILE* program = ::popen(command.c_str(), "r");
  ASSERT_NE(program, nullptr);
  char path[256] = {};
  ASSERT_NE(std::fgets(path, sizeof path, program), nullptr);
  std::string device(path);
  // The line end has to go before the path can be opened. If nothing else were in the line, npos +
  // 1 is 0 and the string becomes empty.
  device.erase(device.find_last_not_of("\r\n") + 1);
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0) << device;
  ASSERT_EQ(::write(fd, "Q 4 5 6 K\n", 10), 10);
  // Ten characters, CR, LF and the end marker make 13 bytes.
  EXPECT_EQ(ReadFrom(fd, 13), "A1,1,2,3,X\r\n\x1A");
  // pclose waits for the program to end, hold time included. The transcript is written only after
  // the hold, so it must not be read earlier. Exit code 0 also means that no write failed.
  EXPECT_EQ(::pclose(program), 0);
  ::close(fd);
  std::ifstream in(transcript, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "Q 4 5 6 K\n");
  std::remove(script.c_str());
  std::remove(transcript.c_str());
  ::rmdir(folder);
}

}  // namespace
