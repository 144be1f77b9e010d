// The mount-point list's work once a caster's table has arrived: the table parsed, its streams
// checked and paged (on the request's thread), and the first page's rows taken (the GUI's part).

#include <benchmark/benchmark.h>

#include <string>

#include "NetworkServices/Ntrip/SourceTable.h"
#include "Screens/NetworkScreens/MountPointPages.h"

namespace {

std::string Table(std::size_t streams) {
  std::string text;
  for (std::size_t i = 0; i < streams; ++i)
    text += "STR;MOUNT" + std::to_string(i) + ";Town " + std::to_string(i) +
            ";RTCM 3.2;1004(1),1005(10),1012(1);2;GPS+GLO+GAL;NET;DEU;50.11;8.68;1;0;sNTRIP;none;B;N;9600;\r\n";
  return text + "ENDSOURCETABLE\r\n";
}

void TableToFirstPage(benchmark::State& state) {
  const std::string text = Table(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const NetworkScreens::MountPointPages pages(Ntrip::ParseSourceTable(text));
    benchmark::DoNotOptimize(pages.PageRows());
  }
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(TableToFirstPage)->Arg(5000)->Unit(benchmark::kMillisecond);

void FirstPageOfPagedTable(benchmark::State& state) {
  const NetworkScreens::MountPointPages pages(Ntrip::ParseSourceTable(Table(5000)));
  for (auto _ : state) benchmark::DoNotOptimize(pages.PageRows());
}
BENCHMARK(FirstPageOfPagedTable)->Unit(benchmark::kMicrosecond);

}  // namespace
