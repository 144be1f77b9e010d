// Receive Data's first show (built over the real settings model with the catalogue, bound,
// locked, switched to, first frame) through the program's headless EGL wrapper.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "GuiKit/Loop/CGUI.h"
#include "Quillet/Quillet.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"
#include "Screens/ReceiverSettingsScreens/CKP4ReceiveDataScreen.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// The settings model over a temporary data folder, as the program has it once started.
class TemporarySettings {
 public:
  TemporarySettings() {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/yq-rxbench-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    // The roots and paths are refreshed only after both variables are set and the folder exists,
    // so that they follow the temporary location.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // Created before the model, which receives it as a raw pointer; this object keeps the
    // ownership.
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  // Takes things down in reverse: the model closes while its command handler still lives, and the
  // folder goes after both. The paths are refreshed last, once the variables are gone.
  ~TemporarySettings() {
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    ::unsetenv("YQ_DEVICE_ROOT");
    ::unsetenv("YQ_DATA_DIR");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  // A copy would close the model and remove the folder a second time.
  TemporarySettings(const TemporarySettings&) = delete;
  TemporarySettings& operator=(const TemporarySettings&) = delete;

 private:
  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

// Measures switching from the home screen to Receive Data together with the first drawn frame.
// Without headless drawing the benchmark is skipped, not failed.
void ReceiveDataFirstShow(benchmark::State& state) {
  if (!StartProgramDrawing()) {
    state.SkipWithError("headless EGL is not available");
    return;
  }
  {
    // The inner block makes the world, the root and the settings go, in that order, before drawing
    // is stopped.
    TemporarySettings settings;
    CGUI root(0, 0, 800, 480, 5);
    ScreenWorld world(&root);
    world.animation = false;
    // Starts from home, so the first iteration makes the same switch as the later ones.
    world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
    for (auto _ : state) {
      world.Manager().SwitchToScreen(CKP4ReceiveDataScreen::kScreenId, nullptr, 0);
      CGfxWrap::GetInstance()->Refresh();
      root.Redraw();
      // The way back home is left out of the timing; it is needed so that the next iteration shows
      // the screen anew.
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  }
  StopProgramDrawing();
}
BENCHMARK(ReceiveDataFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
