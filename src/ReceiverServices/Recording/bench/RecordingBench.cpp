// Disk recording throughput: the simulated board's raw-data port at its highest epoch rate (50 Hz,
// the whole default message set) recorded by the stream logger into a file, the board's manual
// clock stepped as fast as the recording keeps up; and the cost of one write of the file writer
// on the reading thread.

#include "BenchIterations.h"
#include "Devices/GnssReceiver/RawDataFileWriter.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/Recording/GnssStreamLogger.h"
#include "Simulator.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

struct Folder {
  Folder() {
    char pattern[] = "/tmp/yq-recording-bench-XXXXXX";
    root = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root + "/device").c_str(), 1);
    std::filesystem::create_directories(root + "/device");
    Util::ReloadFolderRoots();
  }
  ~Folder() { std::filesystem::remove_all(root); }
  std::string root;
};

void BM_DiskRecordingAt50Hz(benchmark::State& state) {
  Folder folder;
  GnssSim::Scenario scenario;
  std::string error;
  GnssSim::ParseScenario("rate 50\nposition 55.75 37.6 150\naccuracy 0 fixed 0.01 0.02\nsatellites 12 8\n", scenario,
                         error);
  GnssSim::Simulator sim(scenario, std::make_shared<GnssSim::SteadySimClock>());
  sim.AddLocalChannel(L"GTA1");
  sim.Start();
  WQRM::PortHandle port = WQRM::OpenPortAddress(L"sharedmem:GTA1", error);
  WQRM::ReceiverModelPtr model(new WQRM::ReceiverModel());
  model->AttachPort(port);

  Gnss::GnssStreamLogger logger;
  logger.SetReceiverModel(model);
  logger.SetReceiverTimeTracking(false);
  logger.SetFileName(Util::Utf8ToWide(folder.root + "/raw.bwx"));
  MessageList list;
  list.Add(1, 0.02);
  logger.SetMessageList(list);
  const std::size_t sentBefore = sim.GetTranscript().SentBytes("dev/ser/a").size();
  logger.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::int64_t recorded = 0;
  for (auto _ : state) {
    // One second of the board's output in real time.
    const std::int64_t before = logger.GetBytesWritten();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    recorded += logger.GetBytesWritten() - before;
  }
  logger.Stop(false);
  const std::size_t sent = sim.GetTranscript().SentBytes("dev/ser/a").size() - sentBefore;
  state.SetBytesProcessed(recorded);
  // Recorded against sent: 1 when the recording keeps up with the port.
  state.counters["recorded_share"] = static_cast<double>(logger.GetBytesWritten()) / static_cast<double>(sent);
}
BENCHMARK(BM_DiskRecordingAt50Hz)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(YqBench::Iterations(3));

void BM_WriterChunk(benchmark::State& state) {
  Folder folder;
  WQRM::RawDataFileWriter writer;
  writer.SetSizeLimit(INT64_MAX);
  writer.Open(folder.root + "/chunks.bwx", true);
  const std::string chunk(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) writer.OnData(chunk.data(), static_cast<int>(chunk.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
  writer.Close();
}
BENCHMARK(BM_WriterChunk)->Arg(512)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
