// Parsing throughput of the data-stream parser with the five standard parsers: over the old stream
// of long frames, and over a realistic stream of a 10 Hz receiver with raw data (the simulated
// board's epochs: many short frames, NMEA sentences and RTCM 3 observations, some garbage), fed in
// one write, in 4096-byte and in 64-byte writes. The table CRC-24Q over the same bytes is the
// floor of any parser that checks every byte; each case prints its ratio to it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/Crc24q.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"
#include "ReceiverSupport/RealisticStream.h"
#include "ReceiverSupport/TestEncoders.h"

namespace {

class CountingSink : public IParsedMessageSink {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override {
    return WQRM::GnssMessage::Create(*record);
  }
  int Dispatch(WQRM::IGnssMessage*) override {
    count.fetch_add(1, std::memory_order_relaxed);
    return 1;
  }
  std::atomic<long> count{0};
};

// The old case: one epoch-like block of long frames.
std::string LongFrameBlock() {
  using namespace TestEncoders;
  std::string block;
  block += ReceiverFrame("~~", Bytes(5, '\x21'), FrameCheck::Checksum8);
  block += ReceiverFrame("PV", Bytes(44, '\x21'), FrameCheck::Checksum8);
  block += ReceiverFrame("SI", Bytes(40, '\x21'), FrameCheck::Checksum8);
  block += ReceiverFrame("RC", Bytes(600, '\x21'), FrameCheck::Checksum8);
  block += NmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") + "\r\n";
  block += NmeaSentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W") + "\r\n";
  block += Rtcm3Frame(Rtcm3Message(1077, 400));
  block += Rtcm3Frame(Rtcm3Message(1087, 300));
  block += Rtcm3Frame(Rtcm3Message(1005, 19));
  return block;
}

const std::string& LongFrameStream() {
  static const std::string stream = [] {
    std::string bytes;
    while (bytes.size() < (1u << 20)) bytes += LongFrameBlock();
    return bytes;
  }();
  return stream;
}

const RealisticStreams::Stream& Realistic() {
  static const RealisticStreams::Stream stream = RealisticStreams::Make(1u << 20);
  return stream;
}

double FloorBytesPerSecond(const std::string& stream) {
  // Best of a few runs, so that a busy moment does not lower the floor.
  double best = 0;
  for (int run = 0; run < 20; ++run) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Crc24q(stream.data(), static_cast<int>(stream.size()) * 8));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::max(best, static_cast<double>(stream.size()) / took.count());
  }
  return best;
}

// The whole parser path: writes of writeSize bytes (0: the stream in one write), detection,
// checks, message objects and dispatch to a counting sink, until the worker is idle again.
void RunParser(benchmark::State& state, const std::string& stream, int writeSize) {
  CountingSink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  front->Start(&sink);
  for (int i = 0; i < front->GetDetectors()->GetDetectorCount(); ++i)
    front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
  const int total = static_cast<int>(stream.size());
  const int piece = writeSize > 0 ? writeSize : total;
  std::chrono::duration<double> elapsed{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int offset = 0; offset < total; offset += piece)
      front->Write(stream.data() + offset, std::min(piece, total - offset));
    front->WaitIdle();
    elapsed += std::chrono::steady_clock::now() - start;
  }
  const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(total);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["messages/s"] =
      benchmark::Counter(static_cast<double>(sink.count.load()), benchmark::Counter::kIsRate);
  state.counters["messages/pass"] =
      static_cast<double>(sink.count.load()) / static_cast<double>(state.iterations());
  state.counters["attempts/pass"] =
      static_cast<double>(front->GetParser()->GetAttemptCount()) / static_cast<double>(state.iterations());
  state.counters["dropped/pass"] =
      static_cast<double>(front->GetDroppedCount()) / static_cast<double>(state.iterations());
  state.counters["peakQueueBytes"] =
      static_cast<double>(front->GetParser()->GetInput()->GetStore()->GetPeakHeldBytes());
  // Rate of the floor over this rate: how many times the parser path costs one CRC pass.
  state.counters["floorRatio"] = FloorBytesPerSecond(stream) / (bytes / elapsed.count());
  front->Stop();
}

void BM_MixedStream(benchmark::State& state) { RunParser(state, LongFrameStream(), 0); }
BENCHMARK(BM_MixedStream)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: bytes per write, 0 for the whole stream in one write.
void BM_RealisticStream(benchmark::State& state) {
  const RealisticStreams::Stream& stream = Realistic();
  RunParser(state, stream.bytes, static_cast<int>(state.range(0)));
  state.counters["garbage/pass"] = static_cast<double>(stream.garbageBytes);
  state.counters["rtcm3Share"] =
      static_cast<double>(stream.rtcm3Bytes) / static_cast<double>(stream.bytes.size());
}
BENCHMARK(BM_RealisticStream)->Arg(0)->Arg(4096)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cost floor: one CRC-24Q over every byte, nothing else.
void BM_Crc24qFloor(benchmark::State& state) {
  const std::string& stream = state.range(0) == 0 ? Realistic().bytes : LongFrameStream();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Crc24q(stream.data(), static_cast<int>(stream.size()) * 8));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_Crc24qFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
