// "CSS" cycle-slip lines among the realistic 10 Hz stream: the stream parser with the five
// standard detectors and the cycle-slip detector added (as the cycle-slip capture adds it),
// against the same stream without it, where the lines are dropped byte by byte. Counts the
// cycle-slip messages per second.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/KezCssParser.h"
#include "ReceiverData/Parsers/TUnknown.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"
#include "ReceiverSupport/RealisticStream.h"

namespace {

class CycleSlipSink : public IParsedMessageSink {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override {
    if (std::strcmp(record->GetFormat(), KezCssParser::kName) == 0) lines.fetch_add(1, std::memory_order_relaxed);
    return WQRM::GnssMessage::Create(*record);
  }
  int Dispatch(WQRM::IGnssMessage*) override { return 1; }
  std::atomic<long> lines{0};
};

// Two lines before each epoch of the realistic stream (its "~~" frames), as the board writes them
// after an epoch's messages.
struct MixedStream {
  std::string bytes;
  long lines = 0;
};

const MixedStream& Mixed() {
  static const MixedStream stream = [] {
    const RealisticStreams::Stream base = RealisticStreams::Make(1u << 20);
    MixedStream mixed;
    std::size_t from = 0;
    for (std::size_t at = base.bytes.find("~~", 1); at != std::string::npos; at = base.bytes.find("~~", at + 2)) {
      mixed.bytes.append(base.bytes, from, at - from);
      for (int i = 0; i < 2; ++i) mixed.bytes += "CSS,1393322419,1,17,2,3," + std::to_string(mixed.lines++) + "\r\n";
      from = at;
    }
    mixed.bytes.append(base.bytes, from, std::string::npos);
    return mixed;
  }();
  return stream;
}

// Argument: 1 with the cycle-slip detector, 0 without.
void BM_CycleSlipLinesInMixedStream(benchmark::State& state) {
  const MixedStream& stream = Mixed();
  CycleSlipSink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  front->Start(&sink);
  if (state.range(0) != 0) {
    const ParserDataPtr prototype(new TUnknown<KezCssParser>());
    front->GetDetectors()->AddDetector(prototype.get());
  }
  for (int i = 0; i < front->GetDetectors()->GetDetectorCount(); ++i)
    front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
  for (auto _ : state) {
    front->Write(stream.bytes.data(), static_cast<int>(stream.bytes.size()));
    front->WaitIdle();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.bytes.size()));
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(sink.lines.load()), benchmark::Counter::kIsRate);
  state.counters["lines/pass"] = static_cast<double>(sink.lines.load()) / static_cast<double>(state.iterations());
  state.counters["linesSent/pass"] = static_cast<double>(stream.lines);
  state.counters["dropped/pass"] =
      static_cast<double>(front->GetDroppedCount()) / static_cast<double>(state.iterations());
  front->Stop();
}
BENCHMARK(BM_CycleSlipLinesInMixedStream)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
