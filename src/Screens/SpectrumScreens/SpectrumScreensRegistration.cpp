// The spectrum screens' registrations, one per id.

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SpectrumScreens/CKP4CalibratingSpectrum.h"
#include "Screens/SpectrumScreens/CKP4SpectrumUploadToFTPServerSettings.h"
#include "Screens/SpectrumScreens/EnvironmentAnalyzerScreen.h"
#include "Screens/SpectrumScreens/SpectrumAnalyzerScreen.h"
#include "Screens/SpectrumScreens/SpectrumAverageScreen.h"
#include "Screens/SpectrumScreens/SpectrumDifferenceScreen.h"
#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"
#include "Screens/SpectrumScreens/SpectrumSelectAnalysisScreen.h"
#include "Screens/SpectrumScreens/SpectrumSettingsScreens.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreensRegistration.h"

namespace {

template <class Screen>
CKP4BaseScreen* Create(ScreenCreateArgs& args) {
  return new Screen(args);
}

struct Entry {
  int id;
  const wchar_t* title;
  ScreenCreator creator;
};

bool RegisterAll() {
  const Entry entries[] = {
      {SpectrumScreenIds::kAnalyzer, L"Spectrum Analysis", &Create<EnvironmentAnalyzerScreen>},
      {SpectrumScreenIds::kSpectrumAnalyzer, L"Spectrum Analyzer Screen", &Create<SpectrumAnalyzerScreen>},
      {SpectrumScreenIds::kSummaryAverage, L"Summary Average", &Create<SpectrumAverageScreen>},
      {SpectrumScreenIds::kSummaryDifference, L"Summary Difference", &Create<SpectrumDifferenceScreen>},
      {SpectrumScreenIds::kSpectrumFiles, L"Spectrum Files", &Create<SpectrumFilesScreen>},
      {SpectrumScreenIds::kSelectAnalysis, L"Select Analysis", &Create<SpectrumSelectAnalysisScreen>},
      {SpectrumScreenIds::kInterferenceSpectrum, L"Spectrum Settings", &Create<CKP4InterferenceSpectrum>},
      {SpectrumScreenIds::kSpectrumSettings, L"Spectrum Set.", &Create<CKP4SpectrumSettings>},
      {SpectrumScreenIds::kCombinations, L"Combinations", &Create<CKP4SpectrumCombinations>},
      {SpectrumScreenIds::kUploadSettings, L"FTP Server Settings", &Create<CKP4SpectrumUploadToFTPServerSettings>},
      {SpectrumScreenIds::kWhatToRecord, L"What To Record", &Create<CKP4SpectrumWhatToRecord>},
  };
  bool all = true;
  for (const Entry& entry : entries) all = RegisterScreen(entry.id, entry.title, entry.creator, 8, 0) && all;
  all = RegisterScreen(SpectrumScreenIds::kCalibration, L"Antenna Calibration", &Create<CKP4CalibratingSpectrum>, 8, 1) &&
        all;
  return all;
}

const bool registered = RegisterAll();

}  // namespace

bool SpectrumScreensRegistered() { return registered; }
