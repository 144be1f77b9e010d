#pragma once
// The board's IF spectrum output: while "/par/spectr/data" is "y" and "sP" is enabled, one sweep
// of asic/curfrq x 50 samples, one "sP" message per sample with six bands, a scenario rate of
// samples per epoch, and the scripted faults (a stall after k samples, a skipped sample, a body
// shorter than its band count). Scenario lines start with "spectrum".

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace GnssSim {

struct SpectrumScenario {
  int samplesPerEpoch = 100;
  int stallAfter = -1;  // samples sent before the board stops sending (-1: never)
  int skipIndex = -1;   // a sample never sent: the sweep is one sample short
  int shortIndex = -1;  // an index whose body ends before its third array
};

// "spectrum rate N" | "spectrum stall K" | "spectrum skip I" | "spectrum short I" after its
// keyword. Empty on success, else what is wrong.
std::string ParseSpectrumLine(std::istringstream& in, SpectrumScenario& spectrum);

// The body of the sample `index` of a sweep of `count` samples: index, last index, band count,
// then per band the level (0.1 dB units), the second and the third byte (0.5 units).
std::string SpectrumSampleBody(int index, int count);

// One sweep from sample 0 each time the data flag is set to "y".
class SpectrumSweep {
 public:
  void SetData(bool on) {
    running_ = on;
    next_ = 0;
  }
  // The bodies due in this epoch; none while the data flag is off or after the sweep.
  std::vector<std::string> Next(const SpectrumScenario& scenario, double asicFrequency);

 private:
  bool running_ = false;
  int next_ = 0;
};

}  // namespace GnssSim
