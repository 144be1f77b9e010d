// MD5 and the part signature check over a 64 MiB file, and storing an application with 100
// files, in a temporary device root.

#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "SoftwareUpdate/Repository/PackageSignature.h"
#include "Utils/Paths/FolderRoots.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace Repo = WQDom::DomainModelNS::ApplicationNS;

constexpr std::int64_t kFileSize = 64 * 1024 * 1024;

// The static is filled once per process, so the 64 MiB file and the key pair are made on the first
// call and shared by all benchmarks, even when the library runs a function several times to settle
// its iteration count.
fs::path BenchRoot() {
  static const fs::path root = [] {
    const fs::path folder = fs::temp_directory_path() / "yq-repository-bench";
    fs::create_directories(folder / "part");
    std::ofstream(folder / "part" / "big.bin", std::ios::binary).write(std::string(kFileSize, 'b').data(), kFileSize);
    // Both key files lie beside "part", not in it, because every regular file below the signed
    // folder except "package.sig" goes into the manifest.
    std::system(("openssl genpkey -algorithm ed25519 -out '" + (folder / "key.pem").string() + "' && openssl pkey -in '" +
                 (folder / "key.pem").string() + "' -pubout -out '" + (folder / "key.pub").string() + "'")
                    .c_str());
    return folder;
  }();
  return root;
}

void Md5(benchmark::State& state) {
  const std::string file = (BenchRoot() / "part" / "big.bin").string();
  // 32 hex digits of an MD5 and the terminating null.
  char text[33];
  for (auto _ : state) {
    Repo::CalculateFileMd5(file.c_str(), text);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(Md5)->Unit(benchmark::kMillisecond);

void SignatureCheck(benchmark::State& state) {
  const std::string part = (BenchRoot() / "part").string();
  const Util::CVersion version(1, 0, 0, 0);
  const char uuid[] = "6f1c2b3a-0000-4000-8000-00000000abcd";
  // Signing happens once, ahead of the timed loop, so that the loop measures verification alone.
  Repo::PackageSignature::SignFolder((BenchRoot() / "key.pem").string(), part, uuid, version);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        Repo::PackageSignature::VerifyFolder((BenchRoot() / "key.pub").string(), part, uuid, version));
  state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(SignatureCheck)->Unit(benchmark::kMillisecond);

void SaveApplicationWith100Files(benchmark::State& state) {
  const fs::path nand = BenchRoot() / "nand";
  // The variable must be set before ReloadFolderRoots, and both must come before the model is
  // used, or the repository would not land in the temporary root.
  setenv("YQ_NAND_ROOT", nand.c_str(), 1);
  Util::ReloadFolderRoots();
  Repo::KP4DomainModel model(&Repo::GetInternalRepositoryDirectory, &Repo::GetCardRepositoryDirectory);
  Repo::Application application;
  // The 13 bytes not given are zero, which still leaves a UUID that is not nil.
  application.SetUUID(boost::uuids::uuid{{1, 2, 3}});
  auto part = boost::make_shared<Repo::ApplicationPart>(Util::CVersion(1, 0, 0, 0), 0);
  // The index keeps the names distinct, "file0" to "file99".
  for (int i = 0; i < 100; ++i)
    part->AddFile(boost::make_shared<Repo::ApplicationPartFile>("file" + std::to_string(i), "", 0));
  application.AddPart(part);
  // Each pass saves the same application object again, not a new one.
  for (auto _ : state) benchmark::DoNotOptimize(model.SaveApplication(application));
}
BENCHMARK(SaveApplicationWith100Files)->Unit(benchmark::kMillisecond);

}  // namespace
