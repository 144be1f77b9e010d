#include "ReceiverServices/Firmware/FirmwareLine.h"

#include "Utils/Time/Clock.h"

#include <chrono>
#include <thread>

namespace Firmware {

namespace {
class SteadyClock final : public IFirmwareClock {
 public:
  std::int64_t NowMs() override { return static_cast<std::int64_t>(Util::GetTimeMs()); }
  void SleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};
}  // namespace

IFirmwareClock& SystemFirmwareClock() {
  static SteadyClock clock;
  return clock;
}

}  // namespace Firmware
