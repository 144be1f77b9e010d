#include "NetworkServices/Ntrip/NtripClient.h"
#include "NetworkServices/Ntrip/SourceTable.h"
#include "TestCaster.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class CountingDestination : public Util::IDataDestination {
 public:
  int Write(const std::vector<unsigned char>& data) override {
    bytes += data.size();
    return 1;
  }
  int GetType() override { return 0; }
  std::atomic<std::size_t> bytes{0};
};

void ClientThroughput(benchmark::State& state) {
  NtripTest::TestCaster caster;
  caster.Start();
  Ntrip::NtripSettings settings;
  settings.port = caster.GetPort();
  settings.mountPoint = "MOUNT";
  settings.user = "user";
  settings.password = "pass";
  settings.version = static_cast<int>(state.range(0));
  CountingDestination destination;
  Ntrip::NtripClient client(settings, destination);
  client.Start();
  while (caster.GetClientCount("MOUNT") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string block(64 * 1024, '\x5A');
  std::size_t sent = 0;
  for (auto _ : state) {
    caster.Publish("MOUNT", block);
    sent += block.size();
  }
  while (destination.bytes < sent) std::this_thread::sleep_for(std::chrono::microseconds(100));
  state.SetBytesProcessed(static_cast<std::int64_t>(sent));
  client.Stop();
}
BENCHMARK(ClientThroughput)->Arg(1)->Arg(2)->UseRealTime();

void ParseSourceTable5000(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 5000; ++i)
    text += "STR;MP" + std::to_string(i) + ";\"Station; " + std::to_string(i) +
            "\";RTCM 3.2;1004(1),1006(10);2;GPS+GLO;NET;DEU;50.12;8.68;1;0;gen;none;B;N;9600;\r\n";
  text += "ENDSOURCETABLE\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(Ntrip::ParseSourceTable(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseSourceTable5000)->Unit(benchmark::kMillisecond);

}  // namespace
