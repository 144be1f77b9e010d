// The simulator's NMEA and RTCM 3 output, decoded by gpsd's independent decoder (`gpsdecode`
// of the gpsd-clients package). Skipped where it is not installed.

#include "EpochModel.h"
#include "EpochWriter.h"
#include "Scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

const char* kGpsdecode = "/usr/bin/gpsdecode";

// Runs each test in a temporary folder of its own. Decode uses fixed file names there, so a second
// call in one test overwrites the first one's files.
class GpsdecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once, before a folder exists.
    if (::access(kGpsdecode, X_OK) != 0) GTEST_SKIP() << "gpsdecode is not installed";
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/gnss-board-sim-XXXXXX";
    folder_ = ::mkdtemp(pattern);
  }
  void TearDown() override {
    // TearDown also runs after a skip in SetUp, when folder_ is still empty and there is nothing
    // to remove.
    if (!folder_.empty()) std::system(("rm -rf '" + folder_ + "'").c_str());
  }

  // The JSON lines gpsdecode prints for the bytes.
  std::vector<std::string> Decode(const std::string& bytes) {
    const std::string input = folder_ + "/in.bin", output = folder_ + "/out.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the decoder opens it.
    std::ofstream(input, std::ios::binary) << bytes;
    const std::string command =
        std::string(kGpsdecode) + " -j < '" + input + "' > '" + output + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(line);
    return lines;
  }

  // Searches the text for the first occurrence of the key and does not parse the JSON. The 3 skips
  // two quotes and the colon: for "lat" the number starts six characters on. A missing key gives
  // NAN, which fails every EXPECT_NEAR and EXPECT_EQ, so it cannot pass as a value.
  static double Number(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\":");
    return at == std::string::npos ? NAN : std::atof(json.c_str() + at + key.size() + 3);
  }

  std::string folder_;
};

// Runs the model and the writer without a board and returns the bytes of consecutive epochs one
// second apart. When `snapshots` is given, it receives the state behind each epoch, so a test can
// compare decoded values with what was encoded.
std::string Output(const GnssSim::Scenario& scenario, const std::vector<GnssSim::MessageItem>& items,
                   int epochs, std::vector<GnssSim::EpochSnapshot>* snapshots = nullptr) {
  GnssSim::EpochModel model(scenario);
  GnssSim::EpochWriterOptions options;
  options.station = scenario.station;
  GnssSim::EpochWriter writer(options, nullptr);
  std::string bytes;
  for (int i = 0; i < epochs; ++i) {
    const GnssSim::EpochSnapshot epoch = model.At(model.FirstEpochGpsMs(1000) + 1000LL * i);
    if (snapshots) snapshots->push_back(epoch);
    bytes += writer.Write(epoch, items);
  }
  return bytes;
}

TEST_F(GpsdecodeTest, NmeaSentencesDecodeToTheSimulatedFix) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("position 48.1173 11.5167 545.4\naccuracy 0 fixed 0.01 0.02\n", scenario,
                                     error));
  std::vector<GnssSim::MessageItem> items;
  for (const char* type : {"GGA", "GSA", "GSV", "RMC", "ZDA", "VTG", "GLL"})
    items.push_back({"nmea", type, 0});
  std::vector<GnssSim::EpochSnapshot> epochs;
  // gpsd reports a fix when the next epoch's sentences begin: four epochs give three.
  const auto lines = Decode(Output(scenario, items, 4, &epochs));
  int tpv = 0, sky = 0;
  for (const std::string& line : lines) {
    // Position reports without a latitude give NAN here and are passed over, so only real fixes
    // are counted.
    if (line.find("\"class\":\"TPV\"") != std::string::npos && !std::isnan(Number(line, "lat"))) {
      ++tpv;
      // Each fix is compared with the first epoch, so the position has to stay put over the run:
      // 1e-5 degrees of latitude is about 1.1 m.
      EXPECT_NEAR(Number(line, "lat"), epochs[0].latitudeDeg, 1e-5) << line;
      EXPECT_NEAR(Number(line, "lon"), epochs[0].longitudeDeg, 1e-5) << line;
      EXPECT_NEAR(Number(line, "altHAE"), epochs[0].heightM, 0.1) << line;
    }
    if (line.find("\"class\":\"SKY\"") != std::string::npos) ++sky;
  }
  EXPECT_GE(tpv, 3);
  EXPECT_GE(sky, 1);
  EXPECT_THAT(lines, ::testing::Contains(HasSubstr("\"mode\":3,\"time\":\"2024-03-01T10:00:01.000Z\"")));
}

TEST_F(GpsdecodeTest, Rtcm3MessagesDecodeWithTheirContents) {
  GnssSim::Scenario scenario;
  scenario.station.stationId = 2003;
  scenario.station.antennaHeightM = 1.5;
  const std::vector<GnssSim::MessageItem> items = {
      {"rtcm3", "1004", 0}, {"rtcm3", "1012", 0}, {"rtcm3", "1006", 0}, {"rtcm3", "1008", 0}};
  std::vector<GnssSim::EpochSnapshot> epochs;
  const auto lines = Decode(Output(scenario, items, 2, &epochs));
  std::map<int, std::string> byType;
  for (const std::string& line : lines) {
    if (line.find("\"class\":\"RTCM3\"") == std::string::npos) continue;
    // A later message replaces an earlier one of its type, so after two epochs the map holds the
    // second one's messages. That is why the values below are compared with epochs[1].
    byType[static_cast<int>(Number(line, "type"))] = line;
  }
  ASSERT_EQ(byType.size(), 4u) << (lines.empty() ? "" : lines.front());
  for (const auto& entry : byType) EXPECT_EQ(Number(entry.second, "station_id"), 2003) << entry.second;
  EXPECT_NEAR(Number(byType[1006], "x"), epochs[1].ecef[0], 0.001);
  EXPECT_NEAR(Number(byType[1006], "z"), epochs[1].ecef[2], 0.001);
  EXPECT_NEAR(Number(byType[1006], "h"), 1.5, 0.001);
  EXPECT_THAT(byType[1008], HasSubstr("KLVORVANTE_YQ   NONE"));
  // The observables of every GPS satellite, with its pseudorange folded back to metres.
  EXPECT_THAT(byType[1004], HasSubstr("\"satellites\":["));
  EXPECT_THAT(byType[1004], HasSubstr("\"ident\":" + std::to_string(epochs[1].satellites[0].prn)));
}

}  // namespace

// rtklib's `convbin` joins the RTCM 3 observation messages of one epoch by their synchronous GNSS
// flag: the simulator's 1004 and 1012 must give one RINEX epoch per time holding both systems.
TEST(RtklibConvbin, Rtcm3ObservationsOfAnEpochGiveOneRinexEpoch) {
  const char* convbin = "/usr/bin/convbin";
  if (::access(convbin, X_OK) != 0) GTEST_SKIP() << "convbin (rtklib) is not installed";
  char pattern[] = "/tmp/gnss-board-sim-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  GnssSim::Scenario scenario;
  const std::vector<GnssSim::MessageItem> items = {
      {"rtcm3", "1004", 0}, {"rtcm3", "1012", 0}, {"rtcm3", "1006", 0}};
  std::vector<GnssSim::EpochSnapshot> epochs;
  std::ofstream(folder + "/in.rtcm3", std::ios::binary) << Output(scenario, items, 3, &epochs);
  // The -tr option supplies an approximate time, because the RTCM observation messages carry only
  // a time within the week or day and no date.
  const std::string command = std::string(convbin) + " -r rtcm3 -tr 2024/03/01 10:00:00 -v 3.04 -od -os -o '" +
                              folder + "/out.obs' '" + folder + "/in.rtcm3' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(folder + "/out.obs");
  std::vector<std::string> epochLines;
  std::map<std::string, std::string> systemsByTime;
  std::string time;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("> ", 0) == 0) {
      epochLines.push_back(line);
      // The 27 characters after "> " are the date and time of a RINEX 3 epoch line. As long as
      // `time` is empty the header is still being read, and lines there that begin with G or R are
      // ignored.
      time = line.substr(2, 27);
    } else if (!time.empty() && !line.empty() && (line[0] == 'G' || line[0] == 'R') &&
               systemsByTime[time].find(line[0]) == std::string::npos) {
      // Each system letter is added once per time, so two characters mean that GPS and GLONASS are
      // both present.
      systemsByTime[time] += line[0];
    }
  }
  // The folder goes before the closing assertions, as a failing ASSERT leaves the test at once.
  std::system(("rm -rf '" + folder + "'").c_str());
  // The map joins entries of equal time, so an epoch split into one part per system would still
  // look complete in it. Only the number of epoch lines shows the split: six instead of three.
  ASSERT_EQ(epochLines.size(), 3u);
  for (const auto& entry : systemsByTime) EXPECT_EQ(entry.second.size(), 2u) << entry.first;
  EXPECT_EQ(systemsByTime.size(), 3u);
}
