// The whole program in this process, headless: the time from the start of RunProgram to the
// first drawn Home frame, and the time of one full redraw of Home.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "BenchIterations.h"
#include "Commands/ApplicationCommands.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Loop/CGUI.h"
#include "Platform/kp4_wince/AppStartup_Linux.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/ProgramOptions.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs in the loop's second turn (the first one draws after its commands).
class Measure : public CGUICommand {
 public:
  Measure(bool drawn, int redraws, Clock::time_point& firstFrame, double& redrawSeconds)
      : drawn_(drawn), redraws_(redraws), firstFrame_(firstFrame), redrawSeconds_(redrawSeconds) {}
  void Do() override {
    if (!drawn_) {
      CGUICommandHandler::Instance().AddCommand(
          CGUICommandPtr(new Measure(true, redraws_, firstFrame_, redrawSeconds_)));
      return;
    }
    firstFrame_ = Clock::now();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < redraws_; ++i) {
      CGUI::GetInstance()->InvalidateArea();
      CGUI::GetInstance()->Redraw();
    }
    redrawSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
  }

 private:
  bool drawn_;
  int redraws_;
  Clock::time_point& firstFrame_;
  double& redrawSeconds_;
};

// One program run on a fresh device root; the start-up time and the redraw time of each run.
void RunOnce(int redraws, double& startupSeconds, double& redrawSeconds) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("yq-bench-" + std::to_string(std::random_device()()));
  ::setenv("YQ_DEVICE_ROOT", root.c_str(), 1);
  ::setenv("YQ_HEADLESS", "1", 1);
  ::setenv("YQ_PROGRAM_DIR", YQ_PROGRAM_FOLDER, 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  Clock::time_point firstFrame;
  CGUICommandHandler::Instance().RemoveAllCommands();
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Measure(false, redraws, firstFrame, redrawSeconds)));
  AppStrategyQX strategy;
  AppStartup::AppStartup_Linux startup;
  const Clock::time_point start = Clock::now();
  AppStartup::RunProgram(L"", &strategy, &startup);
  startupSeconds = std::chrono::duration<double>(firstFrame - start).count();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

void BM_StartupToFirstHomeFrame(benchmark::State& state) {
  for (auto _ : state) {
    double startup = 0, redraw = 0;
    RunOnce(1, startup, redraw);
    state.SetIterationTime(startup);
  }
}
BENCHMARK(BM_StartupToFirstHomeFrame)->UseManualTime()->Iterations(YqBench::Iterations(3))->Unit(benchmark::kMillisecond);

void BM_FullHomeRedraw(benchmark::State& state) {
  constexpr int kRedraws = 50;
  for (auto _ : state) {
    double startup = 0, redraw = 0;
    RunOnce(kRedraws, startup, redraw);
    state.SetIterationTime(redraw / kRedraws);
  }
}
BENCHMARK(BM_FullHomeRedraw)->UseManualTime()->Iterations(YqBench::Iterations(2))->Unit(benchmark::kMillisecond);

}  // namespace
