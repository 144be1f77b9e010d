// DownloadUpdate of one 50 MiB attachment over loopback from the simulator (run in this process
// on its own thread), streamed into the download folder; reports the throughput and how much the
// peak resident size grew during the transfers (the attachment must stream, not be buffered).

#include "BenchIterations.h"
#include "SoftwareUpdate/Service/UpdateServiceCommands.h"
#include "UpdateServiceSim.h"
#include "Utils/FileSystem/Device.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <benchmark/benchmark.h>
#include <boost/uuid/string_generator.hpp>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace App = WQDom::DomainModelNS::ApplicationNS;
constexpr const char* kUuid = "6f1c2b3a-0000-4000-8000-00000000abcd";
constexpr std::size_t kSize = 50u << 20;

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_DownloadUpdate50MiB(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("yq-upd-bench-" + std::to_string(std::random_device()()));
  const fs::path offer = root / "offers" / kUuid / "1.0.0.0";
  fs::create_directories(offer);
  {
    std::ofstream out(offer / "big.bin", std::ios::binary);
    std::string block(1 << 20, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7);
    for (std::size_t written = 0; written < kSize; written += block.size()) out.write(block.data(), block.size());
  }
  UpdateSim::Options options;
  options.root = (root / "offers").string();
  UpdateSim::Server server(options);
  const int port = server.Start();
  std::thread serving([&server] { server.Run(); });

  boost::shared_ptr<App::Application> application(new App::Application());
  application->SetName("bench");
  application->SetUUID(boost::uuids::string_generator()(std::string(kUuid)));
  application->AddPart(boost::shared_ptr<App::ApplicationPart>(new App::ApplicationPart(Util::CVersion(1, 0, 0, 0), kSize)));
  fs::create_directories(root / "download");
  const Util::FileSystem::Directory download(new Util::FileSystem::WStringDevice(Util::Utf8ToWide(root.string())),
                                             L"download");
  const long before = PeakKiB();
  for (auto _ : state) {
    SoftwareRepositoryClient::DownloadFromInternetCmd command(download, "bench", application, nullptr, {});
    command.endpoint.address = "http://127.0.0.1:" + std::to_string(port) + "/cgi-bin/wqgnss/cgi";
    command.DownloadApplicationFromInternet();
    if (!command.errors.empty()) state.SkipWithError(command.errors[0].c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
  state.counters["peak_growth_MiB"] = static_cast<double>(PeakKiB() - before) / 1024.0;
  server.Stop();
  serving.join();
  fs::remove_all(root);
}
BENCHMARK(BM_DownloadUpdate50MiB)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

}  // namespace
