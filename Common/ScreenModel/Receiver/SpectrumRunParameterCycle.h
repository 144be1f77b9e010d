#pragma once
// The receiver parameter combinations an environment measurement steps through (antenna input,
// interference blocking), one applied before each run; successful passes counted; the test and
// its measurements recorded in the current map when recording is on; and the receiver's own
// values put back at the end. It reads from the device manager's receiver and writes through the
// map data layer's receiver services, so it needs nothing from its owner. Driven by the
// environment analyzer from its measurement sequence only, so it has no lock.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "MapAccess/ReceiverHelpers.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

using ReceiverParameter = std::pair<std::string, std::string>;  // path, value text
// Sent to the device's receiver with MapAccess::ApplyReceiverParameterBatch.
using ReceiverParameterSet = MapAccess::ReceiverParameterBatch;

class SpectrumRunParameterCycle {
 public:
  SpectrumRunParameterCycle() = default;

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
};

}  // namespace SCREEN_MODEL
