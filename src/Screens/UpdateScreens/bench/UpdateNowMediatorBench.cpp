// One refresh of the update-now mediator with a new list of 200 offered applications: the table
// rebuilt, the status, the buttons and the download display worked out, over a view of fields.

#include <benchmark/benchmark.h>

#include "../tests/UpdateNowFixtures.h"
#include "Screens/UpdateScreens/UpdateNowMediator.h"

namespace {

void UpdateNowRefreshWith200Applications(benchmark::State& state) {
  FakeUpdateNowView view;
  auto model = MakeDetachedModel();
  UpdateNowMediator mediator(view, *model, {});
  CKP4UpdateNowScreenModel::ApplicationList list;
  for (int i = 0; i < 200; ++i)
    list.push_back(MakeApplication(static_cast<unsigned char>(i), "Application " + std::to_string(i), L"1.0.0.0",
                                   i % 2 ? L"1.1.0.0" : L"", 1572864));
  model->OnApplicationsReceived(list);
  model->updateSoftwareManagerState.action = 1;
  model->updateSoftwareManagerState.returnCode = 1;
  for (auto _ : state) {
    model->applicationsState = 1;
    mediator.Update();
    benchmark::DoNotOptimize(view.table->GetNumberOfRows());
  }
}
BENCHMARK(UpdateNowRefreshWith200Applications)->Unit(benchmark::kMillisecond);

}  // namespace
