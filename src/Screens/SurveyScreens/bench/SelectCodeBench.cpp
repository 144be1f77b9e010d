// The code browser over a library of 10 000 codes, drawn through the program's headless EGL
// wrapper: its first show (built, switched to, first frame) and one page flip (sixteen cells
// refilled, with and without the frame drawn again). The library is read once, when the code
// model is made; a page touches only its sixteen names.

#include <sqlite3.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "MapTableMapping/Code/CodeStorage.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Screens/SurveyScreens/SelectCodeScreen.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;
constexpr int kCodes = 10000;

// "Code.db3" with the library, written in one transaction before the model first reads it.
// Removed with the static at exit, so that each run of the benchmark leaves no folder behind.
struct BenchFolder {
  fs::path path;
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const fs::path& Library() {
  static const BenchFolder folder{[] {
    const fs::path path = fs::temp_directory_path() / ("yq-codebench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    CodeDB::SetDataDirectory(Util::Utf8ToWide(path.string()));
    _CodeNS_::CodeStorage().SelectAll();  // makes the file with its schema
    sqlite3* db = nullptr;
    sqlite3_open((path / "Code.db3").c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < kCodes; ++i) {
      const std::string name = "CODE" + std::to_string(100000 + i);
      const std::string sql =
          "INSERT INTO Code VALUES (randomblob(16), '" + name + "', '1', " + std::to_string(i) +
          ", 'bench', 'Cat" + std::to_string(i % 40) + "', '', '', '', '', '', '', '', '', '', '')";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>();
    return path;
  }()};
  return folder.path;
}

void SelectCodeFirstShow(benchmark::State& state) {
  Library();
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    for (auto _ : state) {
      world.Manager().SwitchToScreen(SelectCodeScreen::kScreenId, nullptr, 0);
      DrawWholeFrame(root);
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  });
}
BENCHMARK(SelectCodeFirstShow)->Unit(benchmark::kMillisecond);

// Argument 0: the page's cells alone; 1: with the frame drawn again.
void SelectCodePageFlip(benchmark::State& state) {
  Library();
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    world.Manager().SwitchToScreen(SelectCodeScreen::kScreenId, nullptr, 0);
    auto* screen = dynamic_cast<SelectCodeScreen*>(world.Manager().GetCurrentScreen());
    if (!screen) return state.SkipWithError("the code browser did not open");
    const int pages = screen->GetPageCount();
    const bool redraw = state.range(0) != 0;
    int page = 0;
    for (auto _ : state) {
      screen->SetCurrentIndex(++page % pages);
      if (redraw) DrawWholeFrame(root);
    }
  });
}
BENCHMARK(SelectCodePageFlip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
