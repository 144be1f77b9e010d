#pragma once
// The receiver parameter combinations an environment measurement steps through (antenna input,
// interference blocking), one applied before each run; successful passes counted; the test and
// its measurements recorded in the current map when recording is on; and the receiver's own
// values put back at the end. Driven by the environment analyzer from its measurement sequence
// only, so it has no lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MapAccess/ReceiverHelpers.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class IReceiverLink;

using ReceiverParameter = std::pair<std::string, std::string>;  // path, value text
// Sent to the device's receiver with MapAccess::ApplyReceiverParameterBatch.
using ReceiverParameterSet = MapAccess::ReceiverParameterBatch;

// Where a measurement is recorded: a new test (its id written into the argument) and one
// measurement of the receiver's current state under a test id. The default stores in the
// current map.
struct SpectrumRecorder {
  std::function<void(GUID&)> createTest;
  std::function<void(const GUID&)> recordMeasurement;
};
SpectrumRecorder CurrentMapSpectrumRecorder();

class SpectrumRunParameterCycle {
 public:
  SpectrumRunParameterCycle(std::shared_ptr<IReceiverLink> receiver, SpectrumRecorder recorder,
                            std::function<std::uint64_t()> nowMs);

  void StartRun();
  void FinishRun(bool ok);
  void RestoreParameters();
  void SaveParameter(const std::string& path);
  void RecordTest();

  // The environment analyzer configures a measurement through the members below.
  bool lastRunOk = false;
  std::uint64_t runStartMs = 0;
  int completedPasses = 0;
  bool running = false;
  bool cycling = false;
  std::vector<ReceiverParameterSet> parameterSets;
  std::size_t currentSet = 0;
  ReceiverParameterSet savedParameters;
  GUID testId{};
  bool spectrumOnly = false;

 private:
  void ApplyCurrentSet();
  void NextSet();
  void RecordMeasurements();

  std::shared_ptr<IReceiverLink> receiver_;
  SpectrumRecorder recorder_;
  std::function<std::uint64_t()> nowMs_;
};

}  // namespace SCREEN_MODEL
