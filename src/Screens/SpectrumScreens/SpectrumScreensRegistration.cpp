// The spectrum screens' registrations, one per id.

#include "Localization/Translate.h"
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

// A row of the table below: the id a screen is switched to by, its source title and the function
// that builds it.
struct Entry {
  int id;
  const wchar_t* title;
  ScreenCreator creator;
};

// The registry keeps the source text; each screen translates it when it shows its title.
eC_String Title(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String()).SourceText; }

// Walks the table and registers each row with the same last two arguments, 8 and 0; the
// calibration screen is registered apart because its last argument is 1. The result is true when
// no registration returned false.
bool RegisterAll() {
  const Entry entries[] = {
      {SpectrumScreenIds::kAnalyzer, L"Spectrum Analysis", &CreateScreen<EnvironmentAnalyzerScreen>},
      {SpectrumScreenIds::kSpectrumAnalyzer, L"Spectrum Analyzer Screen", &CreateScreen<SpectrumAnalyzerScreen>},
      {SpectrumScreenIds::kSummaryAverage, L"Summary Average", &CreateScreen<SpectrumAverageScreen>},
      {SpectrumScreenIds::kSummaryDifference, L"Summary Difference", &CreateScreen<SpectrumDifferenceScreen>},
      {SpectrumScreenIds::kSpectrumFiles, L"Spectrum Files", &CreateScreen<SpectrumFilesScreen>},
      {SpectrumScreenIds::kSelectAnalysis, L"Select Analysis", &CreateScreen<SpectrumSelectAnalysisScreen>},
      {SpectrumScreenIds::kInterferenceSpectrum, L"Spectrum Settings", &CreateScreen<CKP4InterferenceSpectrum>},
      {SpectrumScreenIds::kSpectrumSettings, L"Spectrum Set.", &CreateScreen<CKP4SpectrumSettings>},
      {SpectrumScreenIds::kCombinations, L"Combinations", &CreateScreen<CKP4SpectrumCombinations>},
      {SpectrumScreenIds::kUploadSettings, L"FTP Server Settings", &CreateScreen<CKP4SpectrumUploadToFTPServerSettings>},
      {SpectrumScreenIds::kWhatToRecord, L"What To Record", &CreateScreen<CKP4SpectrumWhatToRecord>},
  };
  bool all = true;
  // The call stands to the left of the && so that it runs for each row. Written the other way
  // round, the first false would skip the registration of the screens after it.
  for (const Entry& entry : entries) all = RegisterScreen(entry.id, Title(entry.title), entry.creator, 8, 0) && all;
  all = RegisterScreen(SpectrumScreenIds::kCalibration, Title(L"Antenna Calibration"),
                       &CreateScreen<CKP4CalibratingSpectrum>, 8, 1) &&
        all;
  return all;
}

// The initialiser runs with the program's static initialisation, so the screens are registered
// without a call from elsewhere. The order against statics of other source files is not fixed, so
// RegisterScreen has to work that early.
const bool registered = RegisterAll();

}  // namespace

// False if even one id was turned down, not only when none was registered.
bool SpectrumScreensRegistered() { return registered; }
