// Upload throughput over loopback to the pyftpdlib test server: the program's uploader against
// the plain `curl -T` command on the same file (both through libcurl; the command adds a process
// start per upload).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FtpTestServer.h"
#include "Services/FtpPusher/FtpUploader.h"

namespace {

constexpr std::size_t kFileBytes = 16 * 1024 * 1024;

struct Fixture {
  FtpTesting::FtpTestServer server;
  std::string file = std::filesystem::temp_directory_path() / "yq-ftp-bench.bin";
  Fixture() { std::ofstream(file, std::ios::binary) << std::string(kFileBytes, 'x'); }
  ~Fixture() { std::filesystem::remove(file); }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_FtpUploader(benchmark::State& state) {
  Fixture& fixture = Shared();
  YQService::FtpServerSettings settings;
  settings.address = "127.0.0.1";
  settings.port = fixture.server.Port();
  settings.user = FtpTesting::FtpTestServer::kUser;
  settings.password = FtpTesting::FtpTestServer::kPassword;
  settings.allowPlain = true;  // the test server offers no TLS
  for (auto _ : state) {
    const auto result = YQService::FtpUploader().Upload(settings, fixture.file, "bench.bin", {});
    if (result.kind != YQService::FtpUploadResult::Done) state.SkipWithError(result.detail.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_FtpUploader)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlCommand(benchmark::State& state) {
  Fixture& fixture = Shared();
  const std::string command = "curl -s -T " + fixture.file + " -u " + FtpTesting::FtpTestServer::kUser + ":" +
                              FtpTesting::FtpTestServer::kPassword + " ftp://127.0.0.1:" +
                              std::to_string(fixture.server.Port()) + "/curl.bin";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_CurlCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
