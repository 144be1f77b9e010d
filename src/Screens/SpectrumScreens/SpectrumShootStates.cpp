// The states the screen gallery draws of the spectrum screens, over the made-up result.

#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModels/Receiver/ScriptedMeasurementService.h"
#include "Screens/SpectrumScreens/DemoSpectrum.h"
#include "Screens/SpectrumScreens/EnvironmentAnalyzerScreen.h"
#include "Screens/SpectrumScreens/SpectrumAnalyzerScreen.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Core/Settings/SettingAccessors.h"
#include "Spectrum/Model/IFSpectrumSnapshot.h"

namespace {

constexpr int kDemoSamples = 2400;

// A scripted service whose one spectrum job has already ended with the made-up result.
void GiveAnalyzerResults(EnvironmentAnalyzerScreen& screen) {
  SCREEN_MODEL::MeasurementScript script;
  script.spectrumSnapshot = SpectrumScreens::MakeDemoSpectrum(kDemoSamples);
  script.gnssSnapshot = SpectrumScreens::MakeDemoGnssResult();
  script.spectrumPolls = 0;
  auto service = std::make_shared<SCREEN_MODEL::ScriptedMeasurementService>(script);
  service->StartSpectrumMeasurement(10, L"", 0.0);
  while (service->IsSpectrumMeasuring()) {
  }
  screen.GetModel().ReplaceMeasurementService(service);
  screen.FillSummaryTable();
  screen.ShowIdleStatus();
}

ShootStates::Prepare Analyzer(void (*arrange)(EnvironmentAnalyzerScreen&)) {
  return [arrange](CKP4BaseScreen& base) {
    if (auto* screen = dynamic_cast<EnvironmentAnalyzerScreen*>(&base)) arrange(*screen);
  };
}

ShootStates::Prepare Strips(const wchar_t* slices, bool withData) {
  return [slices, withData](CKP4BaseScreen& base) {
    auto* screen = dynamic_cast<SpectrumAnalyzerScreen*>(&base);
    if (!screen) return;
    Settings::SetValueTextById("Stng/Gnss/Spectrum/SpectrumGraphSlices", slices, Settings::kStoreAndMap);
    SpectrumAnalyzerScreen::SetSourceProvider([withData] {
      auto source = std::make_shared<WQRM::IFSpectrum>(nullptr);
      if (withData) source->SetSnapshot(SpectrumScreens::MakeDemoSpectrum(kDemoSamples));
      return source;
    });
    screen->ReloadGraph();
    SpectrumAnalyzerScreen::SetSourceProvider({});
  };
}

const bool states[] = {
    ShootStates::Register(SpectrumScreenIds::kAnalyzer, "idle", Analyzer([](EnvironmentAnalyzerScreen& s) {
                            s.ShowIdleStatus();
                          })),
    ShootStates::Register(SpectrumScreenIds::kAnalyzer, "countdown",
                          Analyzer([](EnvironmentAnalyzerScreen& s) { s.ShowCountdown(4); })),
    ShootStates::Register(SpectrumScreenIds::kAnalyzer, "results", Analyzer(&GiveAnalyzerResults)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "one-strip", Strips(L"1", true)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "two-strips", Strips(L"2", true)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "three-strips", Strips(L"3", true)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "no-data", Strips(L"2", false)),
};

}  // namespace
