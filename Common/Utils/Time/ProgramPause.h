#pragma once
// The factor of the program's own fixed pauses that only wait for a person or a device (a
// self-test's retry pause, a calibration's countdown, the phone module's power cycle): 1, or 1/N
// when YQ_PAUSE_DIVISOR holds a whole number N from 2 to 100, so that an end-to-end walk on
// simulated devices does not spend its minutes waiting out pauses meant for a hand or real
// hardware. Read once at the first call; anything else in the variable leaves the pauses as they
// are.

namespace Util {

double ProgramPauseFactor();
// The factor a divisor's text gives (null or refused text: 1).
double PauseFactorOf(const char* divisorText);

// A pause of ms at the program's factor, never below 1 ms.
unsigned ProgramPauseMs(unsigned ms);

}  // namespace Util
