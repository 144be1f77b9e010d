#pragma once
// The ids of the spectrum screens and of the screens the analyzer's screenshot walk visits.

namespace SpectrumScreenIds {

constexpr int kActionScreen = 2;
constexpr int kCalibration = 22;
constexpr int kCycleSlips = 66;
constexpr int kAnalyzer = 97;
constexpr int kInterferenceSpectrum = 172;
constexpr int kPolarPlot = 355;
constexpr int kSpectrumAnalyzer = 356;
constexpr int kSummaryAverage = 357;
constexpr int kCombinations = 358;
constexpr int kSummaryDifference = 359;
constexpr int kSpectrumFiles = 360;
constexpr int kSelectAnalysis = 361;
constexpr int kSpectrumSettings = 362;
constexpr int kUploadSettings = 363;
constexpr int kWhatToRecord = 364;
constexpr int kSatellites = 372;

}  // namespace SpectrumScreenIds
