// Translate lookups on the program's English language file, and that file's load time.

#include <benchmark/benchmark.h>

#include "Localization/LanguageFolder.h"
#include "Localization/ProtoBufStringResourceProvider.h"
#include "Localization/Translate.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Has to run before SetLanguage, which leads to the file path being built from this folder.
void UseProgramLanguages() { Localization::SetLanguageFolder(Util::Utf8ToWide(LANGUAGE_FOLDER)); }

void BM_LoadEnglishFile(benchmark::State& state) {
  UseProgramLanguages();
  for (auto _ : state) {
    // A new provider for each round, because setting the same language again on one provider reads
    // nothing; its construction and destruction are therefore timed too.
    Localization::ProtoBufStringResourceProvider provider;
    provider.SetLanguage(L"en-US");
  }
}
BENCHMARK(BM_LoadEnglishFile)->Unit(benchmark::kMicrosecond);

void BM_TranslateOnEnglishFile(benchmark::State& state) {
  UseProgramLanguages();
  Localization::GetProviderHolder().SetKind(1);
  // The file is loaded ahead of the loop, so only lookups are timed.
  GetStringResourceProvider()->SetLanguage(L"en-US");
  const eC_String text("QA24"), context("Subject");
  for (auto _ : state) benchmark::DoNotOptimize(Localization::Translate(text, context));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranslateOnEnglishFile);

}  // namespace
