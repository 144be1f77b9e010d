#pragma once
// Lock counters of the tracked satellites and the scripted cycle slips that restart them. Every
// satellite's "SC" (L1) and "S2" (L2) counter counts whole seconds of continuous lock; a lock is
// taken to have begun a minute before the scenario starts, so the counters rise from 60. A slip
// line restarts one counter from 0 at its time. Scenario lines start with "slip".

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace GnssSim {

struct SlipEvent {
  double timeS = 0;
  int system = 1;  // 1 GPS, 2 GLONASS
  int number = 0;  // GPS PRN, GLONASS slot
  int band = 1;    // 1 L1 ("SC"), 2 L2 ("S2")
};

constexpr double kLockBeforeStartS = 60;
constexpr std::uint16_t kMaxLockCounter = 0xFFFE;  // 0xFFFF is the board's "no value"

// "slip T SYSTEM NUMBER [BAND]" after its keyword: SYSTEM gps or glonass, BAND L1 (default) or L2.
// Empty on success, else what is wrong.
std::string ParseSlipLine(std::istringstream& in, std::vector<SlipEvent>& slips);

// The counter of one satellite's band at `elapsedS` seconds after the scenario start.
std::uint16_t LockCounterAt(const std::vector<SlipEvent>& slips, int system, int number, int band, double elapsedS);

}  // namespace GnssSim
