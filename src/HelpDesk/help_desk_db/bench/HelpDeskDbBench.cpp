// Storing 1 000 received messages (each with its duplicate search) into a fresh database.

#include "HelpDesk/help_desk_db/HelpDeskDataBase.h"
#include "HelpDesk/help_desk_db/HelpDeskMessage.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void StoreThousandMessages(benchmark::State& state) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "yq-helpdesk-bench";
  for (auto _ : state) {
    // Clearing the folder and building the database are setup, kept out of the measured time.
    state.PauseTiming();
    // Every iteration starts from an empty folder: with the previous iteration's file left in
    // place, m0 to m999 would be found as duplicates and the loop would time updates instead of
    // inserts.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    HelpDeskDataBase database(root.wstring(), std::filesystem::path(YQ_BENCH_HELPDESK_TEMPLATE).wstring());
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) {
      WQDomHelpDesk::HelpDeskMessage record;
      record.SetDatabase(database.GetDatabase());
      record.SetConversationID(L"c1");
      // Distinct ids, m0 to m999, so each search finds nothing and each Store inserts.
      record.SetMessageID(L"m" + std::to_wstring(i));
      record.SetCreateTs(L"2026-12-19T10:00:00");
      record.SetType(L"FromKelvo");
      record.SetText(L"A message of an ordinary length from the help desk.");
      benchmark::DoNotOptimize(record.Store());
    }
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(StoreThousandMessages)->Unit(benchmark::kMillisecond);

}  // namespace
