// The states the screen gallery draws of the spectrum screens, over the made-up result.

#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/GalleryKeptSettings.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Receiver/ScriptedMeasurementService.h"
#include "Screens/SpectrumScreens/CKP4CalibratingSpectrum.h"
#include "Screens/SpectrumScreens/DemoSpectrum.h"
#include "Screens/SpectrumScreens/EnvironmentAnalyzerScreen.h"
#include "Screens/SpectrumScreens/GalleryStoredTests.h"
#include "Screens/SpectrumScreens/SpectrumAnalyzerScreen.h"
#include "Screens/SpectrumScreens/SpectrumDifferenceScreen.h"
#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumSettingsScreens.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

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

// One finished spectrum-only run of the analyzer's model over the made-up result, received to the
// given percentage; the screen then ends its run as after its last tick.
ShootStates::Prepare Calibration(double receivedPercent, bool run) {
  return [receivedPercent, run](CKP4BaseScreen& base) {
    auto* screen = dynamic_cast<CKP4CalibratingSpectrum*>(&base);
    if (!screen) return;
    SCREEN_MODEL::MeasurementScript script;
    script.spectrumSnapshot = SpectrumScreens::MakeDemoSpectrum(kDemoSamples);
    script.spectrumSnapshot->SetInternalAntenna(false);
    script.spectrumSnapshot->SetReceivedPercentage(receivedPercent);
    script.gnssPolls = 0;
    script.spectrumPolls = 0;
    auto& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnvironmentAnalyzerModel>();
    model.ReplaceMeasurementService(std::make_shared<SCREEN_MODEL::ScriptedMeasurementService>(script));
    if (!run) {
      screen->OnStart();
      return;
    }
    screen->AllowInternalAntenna();
    model.StartMeasurement(true);
    model.BeginScreenRun();
    for (int step = 0; step < 50 && model.IsRunActive(); ++step) model.Step();
    screen->OnTick();
  };
}

ShootStates::Prepare Analyzer(void (*arrange)(EnvironmentAnalyzerScreen&)) {
  return [arrange](CKP4BaseScreen& base) {
    if (auto* screen = dynamic_cast<EnvironmentAnalyzerScreen*>(&base)) arrange(*screen);
  };
}

constexpr const char* kGraphSlices = "Stng/Gnss/Spectrum/SpectrumGraphSlices";

// The number of strips before the analyzer's first state set its own: given back after its last
// picture, so that the settings screen shows the stored number in either order.
ScreenBases::GalleryKeptSettings& SlicesBefore() {
  static ScreenBases::GalleryKeptSettings slices(Settings::kStoreAndMap);
  return slices;
}

ShootStates::Prepare Strips(const wchar_t* slices, bool withData) {
  return [slices, withData](CKP4BaseScreen& base) {
    auto* screen = dynamic_cast<SpectrumAnalyzerScreen*>(&base);
    if (!screen) return;
    SlicesBefore().Keep(kGraphSlices);
    Settings::SetValueTextById(kGraphSlices, slices, Settings::kStoreAndMap);
    SpectrumAnalyzerScreen::SetSourceProvider([withData] {
      auto source = std::make_shared<WQRM::IFSpectrum>(nullptr);
      if (withData) source->SetSnapshot(SpectrumScreens::MakeDemoSpectrum(kDemoSamples));
      return source;
    });
    screen->ReloadGraph();
    SpectrumAnalyzerScreen::SetSourceProvider({});
  };
}

// The settings as the device's test mode shows them.
void ShowTestMode(CKP4BaseScreen& base) {
  if (auto* screen = dynamic_cast<CKP4SpectrumSettings*>(&base)) screen->ShowCombinations(true);
}

constexpr const char* kSelectedTest = "Stng/Gnss/Spectrum/Analysis/SpectraID";

// The test chosen before a summary's arrangement chose the stored one: given back after the
// summary's last picture, so that no screen after it shows the summary's test as its own.
ScreenBases::GalleryKeptSettings& TestBefore() {
  static ScreenBases::GalleryKeptSettings test(Settings::kStoreAndMap);
  return test;
}

// A summary is opened on a test the files screen chose (after a run stored one): the stored
// tests are there and the first is chosen before the summary opens, so its first look shows it.
void SelectStoredTest() {
  TestBefore().Keep(kSelectedTest);
  const GUID test = SpectrumScreens::StoreGalleryTests();
  Settings::SetValueTextById(kSelectedTest, Util::GuidToBracedWString(test), Settings::kStoreAndMap);
}

// The chosen test and the stored tests go after the summary's last picture: left in the map, the
// tests, dated on the board's day, marked that day in the calendar drawn after them.
void GiveBackTests() {
  TestBefore().GiveBack();
  SpectrumScreens::RemoveGalleryTests();
}

ShootStates::Prepare Difference(bool antenna) {
  return [antenna](CKP4BaseScreen& base) {
    if (auto* screen = dynamic_cast<SpectrumDifferenceScreen*>(&base)) screen->ShowComparison(antenna);
  };
}

const bool states[] = {
    ShootStates::RegisterArrange(SpectrumScreenIds::kSummaryDifference, &SelectStoredTest),
    ShootStates::RegisterLeave(SpectrumScreenIds::kSummaryDifference, &GiveBackTests),
    ShootStates::Register(SpectrumScreenIds::kSummaryDifference, "ibir", Difference(false)),
    ShootStates::Register(SpectrumScreenIds::kSummaryDifference, "antenna", Difference(true)),
    // The stored tests are there before the list opens: its first look lists them.
    ShootStates::RegisterArrange(SpectrumScreenIds::kSpectrumFiles, [] { SpectrumScreens::StoreGalleryTests(); }),
    ShootStates::RegisterLeave(SpectrumScreenIds::kSpectrumFiles, &SpectrumScreens::RemoveGalleryTests),
    ShootStates::RegisterArrange(SpectrumScreenIds::kSummaryAverage, &SelectStoredTest),
    ShootStates::RegisterLeave(SpectrumScreenIds::kSummaryAverage, &GiveBackTests),
    ShootStates::Register(SpectrumScreenIds::kSpectrumSettings, "test-mode", &ShowTestMode),
    // The analyzer's first look is its idle one ("No data").
    ShootStates::Register(SpectrumScreenIds::kAnalyzer, "countdown",
                          Analyzer([](EnvironmentAnalyzerScreen& s) { s.ShowCountdown(4); })),
    ShootStates::Register(SpectrumScreenIds::kAnalyzer, "results", Analyzer(&GiveAnalyzerResults)),
    ShootStates::Register(SpectrumScreenIds::kCalibration, "countdown", Calibration(100.0, false)),
    ShootStates::Register(SpectrumScreenIds::kCalibration, "results", Calibration(100.0, true)),
    ShootStates::Register(SpectrumScreenIds::kCalibration, "repeat", Calibration(79.9, true)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "one-strip", Strips(L"1", true)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "two-strips", Strips(L"2", true)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "three-strips", Strips(L"3", true)),
    ShootStates::Register(SpectrumScreenIds::kSpectrumAnalyzer, "no-data", Strips(L"2", false)),
    // The calibration's states hand the program's analyzer model a scripted service that holds
    // their finished run; kept, Spectrum Analysis after it would show that run as its own. The
    // model makes its own service again once the scripted one is gone.
    ShootStates::RegisterLeave(SpectrumScreenIds::kCalibration,
                               [] {
                                 auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnvironmentAnalyzerModel>();
                                 if (!model) return;
                                 model->StopMeasurement();
                                 model->ReplaceMeasurementService(nullptr);
                               }),
    ShootStates::RegisterLeave(SpectrumScreenIds::kSpectrumAnalyzer,
                               [] { SlicesBefore().GiveBack(); }),
};

}  // namespace
