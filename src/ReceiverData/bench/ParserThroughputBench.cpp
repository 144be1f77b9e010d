// Parsing throughput of the data-stream parser with the five standard parsers over a mixed stream
// of receiver frames, NMEA sentences and RTCM 3 frames.

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/Crc24q.h"
#include "ReceiverData/Parsers/FrameChecksums.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"

namespace {

class CountingSink : public IParsedMessageSink {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override {
    return WQRM::GnssMessage::Create(*record);
  }
  int Dispatch(WQRM::IGnssMessage*) override {
    ++count;
    return 1;
  }
  std::atomic<long> count{0};
};

std::string Hex3(std::size_t v) {
  char b[8];
  std::snprintf(b, sizeof b, "%03X", static_cast<unsigned>(v));
  return b;
}

std::string Frame(const std::string& id, std::size_t bodyBytes) {
  std::string frame = id + Hex3(bodyBytes + 1) + std::string(bodyBytes, '\x21');
  frame += static_cast<char>(Checksum8(frame.data(), static_cast<int>(frame.size())));
  return frame;
}

std::string Nmea(const std::string& fields) {
  unsigned sum = 0;
  for (unsigned char c : fields) sum ^= c;
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
  return "$" + fields + tail;
}

std::string Rtcm3(int number, int length) {
  std::string frame = {'\xD3', static_cast<char>((length >> 8) & 3), static_cast<char>(length & 0xFF)};
  frame += static_cast<char>(number >> 4);
  frame += static_cast<char>((number & 15) << 4);
  for (int i = 2; i < length; ++i) frame += static_cast<char>(i);
  const std::uint32_t crc = Crc24q(frame.data(), static_cast<int>(frame.size()) * 8);
  frame += static_cast<char>(crc >> 16);
  frame += static_cast<char>(crc >> 8);
  frame += static_cast<char>(crc);
  return frame;
}

// One epoch-like block: position, satellites and raw data frames, two NMEA sentences, RTCM 3
// observations.
std::string EpochBlock() {
  std::string block;
  block += Frame("~~", 5);
  block += Frame("PV", 44);
  block += Frame("SI", 40);
  block += Frame("RC", 600);
  block += Nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
  block += Nmea("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
  block += Rtcm3(1077, 400);
  block += Rtcm3(1087, 300);
  block += Rtcm3(1005, 19);
  return block;
}

void BM_MixedStream(benchmark::State& state) {
  CountingSink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  front->Start(&sink);
  for (int i = 0; i < 5; ++i) front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
  std::string stream;
  while (stream.size() < (1u << 20)) stream += EpochBlock();
  for (auto _ : state) {
    front->Write(stream.data(), static_cast<int>(stream.size()));
    front->WaitIdle();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(stream.size()));
  state.counters["messages"] = static_cast<double>(sink.count.load());
  front->Stop();
}
BENCHMARK(BM_MixedStream)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cost floor of the same stream: one CRC-24Q over every byte, nothing else.
void BM_Crc24qFloor(benchmark::State& state) {
  std::string stream;
  while (stream.size() < (1u << 20)) stream += EpochBlock();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Crc24q(stream.data(), static_cast<int>(stream.size()) * 8));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_Crc24qFloor)->Unit(benchmark::kMillisecond);

}  // namespace
