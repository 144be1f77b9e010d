#pragma once
// What the receiver needs of the program around it, given once at creation: the millisecond clock
// of its time-outs, the device kind, the power board's clock, the further listeners to register
// with the command port (the network service manager among them) and the clock of its receiver
// models, the radio states of the spectrum readers. The device manager fills it; tests pass their
// own.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Utils/Time/WaitClock.h"
#include "Devices/GnssReceiver/IReceiverModelRegisterable.h"
#include "SpectrumModel/ISpectrumRadioStates.h"
#include "Utils/Time/SystemTime.h"

namespace WQRM {

struct ReceiverHost {
  // Monotonic milliseconds; empty means the program's own clock.
  std::function<std::int64_t()> nowMs;
  // The device kind whose power board keeps a clock of its own.
  bool isRodellYQ = false;
  // Writes the board's UTC time into the power board's clock; empty when there is none.
  std::function<void(const SYSTEMTIME&)> setPowerBoardClock;
  // Registered after the receiver's own listeners, in this order; not owned.
  std::vector<IReceiverModelRegisterable*> registerables;
  // The clock of the three receiver models; empty means real time.
  std::shared_ptr<Util::IWaitClock> modelClock;
  // The radio states the spectrum readers flag; empty when nobody answers them.
  std::shared_ptr<ISpectrumRadioStates> spectrumRadios;
};

// The clock given, or the program's monotonic clock when it is empty.
std::function<std::int64_t()> ClockOrProgramClock(std::function<std::int64_t()> nowMs);
inline std::function<std::int64_t()> HostClock(const ReceiverHost& host) { return ClockOrProgramClock(host.nowMs); }

}  // namespace WQRM
