#include "ScreenModel/Receiver/SpectrumRunParameterCycle.h"

#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/SpectrumRecording.h"
#include "ScreenModel/Receiver/ReceiverLink.h"

namespace SCREEN_MODEL {

namespace {
const char* const kRecordSpectrum = "Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Data";
}

SpectrumRecorder CurrentMapSpectrumRecorder() {
  SpectrumRecorder recorder;
  recorder.createTest = [](GUID& id) { MapAccess::CreateSpectrumTest(id); };
  recorder.recordMeasurement = [](const GUID& id) { MapAccess::RecordSpectrumMeasurement(id); };
  return recorder;
}

SpectrumRunParameterCycle::SpectrumRunParameterCycle(std::shared_ptr<IReceiverLink> receiver,
                                                     SpectrumRecorder recorder,
                                                     std::function<std::uint64_t()> nowMs)
    : receiver_(std::move(receiver)), recorder_(std::move(recorder)), nowMs_(std::move(nowMs)) {}

void SpectrumRunParameterCycle::StartRun() {
  runStartMs = nowMs_();
  running = true;
  lastRunOk = false;
  if (spectrumOnly) return;
  ApplyCurrentSet();
  if (!parameterSets.empty()) cycling = true;
}

void SpectrumRunParameterCycle::ApplyCurrentSet() {
  if (currentSet < parameterSets.size()) MapAccess::ApplyReceiverParameterBatch(parameterSets[currentSet]);
}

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
  if (ok && !spectrumOnly) RecordMeasurements();
  lastRunOk = ok;
  running = false;
  if (!spectrumOnly) NextSet();
  if (ok && !cycling) ++completedPasses;
}

void SpectrumRunParameterCycle::RestoreParameters() {
  if (!spectrumOnly) MapAccess::ApplyReceiverParameterBatch(savedParameters);
}

void SpectrumRunParameterCycle::SaveParameter(const std::string& path) {
  std::string value;
  if (receiver_ && receiver_->ReadParameter(path, value)) savedParameters.emplace_back(path, value);
}

void SpectrumRunParameterCycle::RecordTest() {
  // A measurement never records under the test of an earlier one.
  testId = GUID{};
  if (Settings::GetValueBoolById(kRecordSpectrum) && recorder_.createTest) recorder_.createTest(testId);
}

void SpectrumRunParameterCycle::RecordMeasurements() {
  // Nothing is stored under the nil id (no test was stored for this measurement).
  if (Settings::GetValueBoolById(kRecordSpectrum) && recorder_.recordMeasurement && testId != GUID{})
    recorder_.recordMeasurement(testId);
}

}  // namespace SCREEN_MODEL
