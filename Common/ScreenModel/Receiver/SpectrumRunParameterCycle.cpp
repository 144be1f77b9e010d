/*
 * Steps the receiver through parameter sets, one per run, and records good runs under the current
 * test id. The owner saves parameters and fills the sets first, calls RecordTest for a new id,
 * pairs each StartRun with a FinishRun, and ends with RestoreParameters. With spectrumOnly set, no
 * parameters are applied and no measurements recorded.
 */
#include "ScreenModel/Receiver/SpectrumRunParameterCycle.h"

#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/SpectrumRecording.h"
#include "ScreenModel/Receiver/ReceiverLink.h"
#include "Utils/Time/Clock.h"

namespace SCREEN_MODEL {

namespace {
const char* const kRecordSpectrum = "Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Data";
}

void SpectrumRunParameterCycle::StartRun() {
  runStartMs = Util::GetTimeMs();
  running = true;
  lastRunOk = false;
  if (spectrumOnly) return;
  ApplyCurrentSet();
  if (!parameterSets.empty()) cycling = true;
}

void SpectrumRunParameterCycle::ApplyCurrentSet() {
  if (currentSet < parameterSets.size()) MapAccess::ApplyReceiverParameterBatch(parameterSets[currentSet]);
}

// With three sets the index goes 0, 1, 2 and back to 0, where cycling ends and the first set is
// applied again, ready for another pass.
void SpectrumRunParameterCycle::NextSet() {
  if (currentSet + 1 < parameterSets.size()) {
    ++currentSet;
  } else {
    currentSet = 0;
    cycling = false;
  }
  ApplyCurrentSet();
}

void SpectrumRunParameterCycle::FinishRun(bool ok) {
  // Recording comes before NextSet, while the finished run's own parameter set is still applied.
  if (ok && !spectrumOnly) RecordMeasurements();
  lastRunOk = ok;
  running = false;
  if (!spectrumOnly) NextSet();
  // NextSet must have run by now, since it clears cycling after the last set. A pass therefore
  // counts when its last run is good.
  if (ok && !cycling) ++completedPasses;
}

void SpectrumRunParameterCycle::RestoreParameters() {
  if (!spectrumOnly) MapAccess::ApplyReceiverParameterBatch(savedParameters);
}

void SpectrumRunParameterCycle::SaveParameter(const std::string& path) {
  std::string value;
  // A parameter that could not be read is not saved, so RestoreParameters leaves it alone.
  if (DeviceManagerReceiverLink()->ReadParameter(path, value)) savedParameters.emplace_back(path, value);
}

void SpectrumRunParameterCycle::RecordTest() {
  // A measurement never records under the test of an earlier one.
  testId = GUID{};
  if (Settings::GetValueBoolById(kRecordSpectrum)) MapAccess::CreateSpectrumTest(testId);
}

void SpectrumRunParameterCycle::RecordMeasurements() {
  // Nothing is stored under the nil id (no test was stored for this measurement).
  if (Settings::GetValueBoolById(kRecordSpectrum) && testId != GUID{}) MapAccess::RecordSpectrumMeasurement(testId);
}

}  // namespace SCREEN_MODEL
