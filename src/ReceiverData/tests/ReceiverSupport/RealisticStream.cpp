#include "ReceiverSupport/RealisticStream.h"

#include <cstdint>
#include <vector>

#include "EpochModel.h"
#include "EpochWriter.h"
#include "FrameEncoder.h"
#include "MessageSpec.h"
#include "Scenario.h"
#include "ReceiverSupport/TestEncoders.h"

namespace RealisticStreams {
namespace {

std::vector<GnssSim::MessageItem> Items(const char* list) {
  std::vector<GnssSim::MessageItem> items;
  GnssSim::ParseMessageList(list, items);
  return items;
}

}  // namespace

// 31 GPS and 24 GLONASS satellites, the board working as a reference station. Every epoch: the
// position frames (8-bit checksums), GGA and the RTCM 3 observations 1004 and 1012. Once a
// second: the satellite and raw-data frames (8-bit and hexadecimal checksums), GSA, GSV, RMC and
// ZDA, the station messages 1005 and 1008, a CRC-16 frame, a text reply and four garbage bytes.
Stream Make(std::size_t minBytes) {
  GnssSim::Scenario scenario;
  std::string error;
  GnssSim::ParseScenario("rate 10\nsatellites 31 24\nstation 2003 1.5\n", scenario, error);
  const GnssSim::EpochModel model(scenario);
  GnssSim::EpochWriterOptions options;
  options.station = scenario.station;
  GnssSim::EpochWriter writer(options, nullptr);
  const auto everyEpoch = Items(
      "{/msg/bwx/RT,/msg/bwx/RD,/msg/bwx/PG,/msg/bwx/VG,/msg/bwx/PS,/msg/bwx/SG,/msg/bwx/DP,/msg/bwx/ET,"
      "/msg/nmea/GGA}");
  const auto observations = Items("rtcm3{/1004,/1012}");
  const auto everySecond = Items(
      "{/msg/bwx/SI,/msg/bwx/SS,/msg/bwx/EL,/msg/bwx/AZ,/msg/bwx/E1,/msg/bwx/E2,/msg/bwx/E3,/msg/bwx/E5,"
      "/msg/bwx/EC,/msg/bwx/DL,/msg/nmea/GSA,/msg/nmea/GSV,/msg/nmea/RMC,/msg/nmea/ZDA}");
  const auto antenna = Items("rtcm3{/1008}");
  // The board writes 1006; 1005 is the same station record without the antenna height.
  const std::string station1005 = TestEncoders::Rtcm3Frame(TestEncoders::Rtcm3Message(1005, 19));

  Stream stream;
  const std::int64_t first = model.FirstEpochGpsMs(100);
  for (int epoch = 0; stream.bytes.size() < minBytes; ++epoch) {
    const GnssSim::EpochSnapshot snapshot = model.At(first + 100 * epoch);
    stream.bytes += writer.Write(snapshot, everyEpoch);
    std::string rtcm = writer.Write(snapshot, observations);
    if (epoch % 10 == 0) {
      stream.bytes += writer.Write(snapshot, everySecond);
      rtcm += station1005;
      rtcm += writer.Write(snapshot, antenna);
      stream.bytes += GnssSim::EncodeFrame("FC", std::string(24, '\x5A'), GnssSim::FrameCheck::Crc16);
      stream.bytes += GnssSim::EncodeReply(true, "em");
      stream.bytes += std::string("\x01\x02\xFF\x7F", 4);
      stream.garbageBytes += 4;
    }
    stream.rtcm3Bytes += rtcm.size();
    stream.bytes += rtcm;
  }
  return stream;
}

}  // namespace RealisticStreams
