// Loading the whole default theme, and typed property access on a loaded style.

#include <benchmark/benchmark.h>

#include "Pool/StylePool.h"
#include "Utils/Text/TextConversion.h"

namespace {

struct Silent {
  // The empty sink discards the lines the reader and loader report, so writing them costs the
  // measured loop next to nothing. It stays installed after this object is gone.
  Silent() { Styles::SetDebugOutput([](const std::string&) {}); }
};

void BM_LoadDefaultTheme(benchmark::State& state) {
  Silent silent;
  auto* pool = new Styles::StylePool();
  auto* loader = new Styles::ThemeLoader(pool, Util::Utf8ToWide(THEME_FOLDER), nullptr);
  for (auto _ : state) {
    if (!loader->LoadThemes()) state.SkipWithError("the default theme did not load");
  }
  // The loader was built on the pool, so it is released first.
  loader->Release();
  pool->Release();
}
BENCHMARK(BM_LoadDefaultTheme)->Unit(benchmark::kMillisecond);

void BM_TypedPropertyAccess(benchmark::State& state) {
  Silent silent;
  auto* pool = new Styles::StylePool();
  auto* loader = new Styles::ThemeLoader(pool, Util::Utf8ToWide(THEME_FOLDER), nullptr);
  if (!loader->LoadThemes()) state.SkipWithError("the default theme did not load");
  // The lookup stays outside the loop, so only the walk through the accessors down to one colour
  // is timed.
  const StylesGen::IStyle* style = pool->GetStyle(6);
  for (auto _ : state) {
    benchmark::DoNotOptimize(style->Root().GetTopStatusBar().GetWhite().GetTitle().GetTextColor());
  }
  loader->Release();
  pool->Release();
}
BENCHMARK(BM_TypedPropertyAccess);

}  // namespace
