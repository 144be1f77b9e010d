#pragma once
// The total-station receiving worker: one run receives one transmission. It waits (as long as
// the user lets it) for the first bytes, then reads until the line has been quiet for one read
// time-out, the end marker arrives (it is dropped) or a stop is requested. Each chunk is cut into
// records at once; the notification follows the start, every chunk and the end.
//
// The run shares the received data with the model (shared ownership), so a run that outlives its
// model never touches freed memory.

#include <functional>
#include <memory>
#include <mutex>

#include "ScreenModel/Instruments/InstrumentPortSource.h"
#include "ScreenModel/Instruments/InstrumentTimings.h"
#include "ScreenModel/Instruments/InstrumentWorker.h"
#include "ScreenModel/Instruments/TotalStationReceivedData.h"

namespace SCREEN_MODEL {

class TotalStationReceivingManager : public NotifyingRunnable {
 public:
  TotalStationReceivingManager(std::shared_ptr<TotalStationReceivedData> data, InstrumentPortSource port,
                               InstrumentTimings timings);

  void Run() override;

 private:
  std::shared_ptr<TotalStationReceivedData> data_;
  InstrumentPortSource port_;
  InstrumentTimings timings_;
};

}  // namespace SCREEN_MODEL
